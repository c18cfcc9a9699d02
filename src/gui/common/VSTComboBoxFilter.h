#pragma once
// The extension box under each folder tree: picks which files the attached list shows.

#include "core/common/Allgemein.h"
#include "core/common/ExplorerList.h"
#include "core/common/fktFilters.h"

#include <QComboBox>

namespace varnelle {

class TVSTComboBoxFilter : public QComboBox, public ExplorerEnumerationFilter
{
    Q_OBJECT
public:
    explicit TVSTComboBoxFilter(QWidget *parent = nullptr);
    ~TVSTComboBoxFilter() override;

    /// Attaches a list (not owned): the box becomes its enumeration filter. Null detaches.
    ExplorerList *VirtualExplorerEasyListview() const { return FListView; }
    void setVirtualExplorerEasyListview(ExplorerList *list);

    /// Stored only; the box has no texts of its own.
    TLanguage Language() const { return FLanguage; }
    void setLanguage(TLanguage language) { FLanguage = language; }

    /// True while a mask other than "*.*" was chosen from the items.
    bool FilterActive() const { return FFilterActive; }
    const TNameFilter &NameFilter() const { return FFilter; }

    /// Folders always pass (a ".zip" folder only through the filter); files pass the filter.
    bool Includes(const QString &name, bool folder) const override;

    /// Choosing an item: sets the filter from it and re-reads the attached list.
    void SelectItem(int index);
    /// Enter or leaving the box: keeps the typed mask (added as an item when new).
    void CommitText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void addSorted(const QString &text);

    ExplorerList *FListView = nullptr;
    TLanguage FLanguage = lgGerman;
    bool FFilterActive = false;
    TNameFilter FFilter;
};

} // namespace varnelle
