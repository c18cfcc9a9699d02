#pragma once
// The tag picker of the IPTC page: the known tags in two lists, those the picture has on the
// right, the others on the left; OK adds the right ones (empty) and removes the left ones.

#include "core/common/Allgemein.h"
#include "core/info/IptcFieldTable.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace varnelle {

class TTagPickDlg : public QDialog
{
    Q_OBJECT
public:
    TTagPickDlg(const std::vector<IptcEntry> &entries, TLanguage language, QWidget *parent = nullptr);

    /// The tags of the right list, sorted.
    QStringList usedTags() const;
    QListWidget *availableList() const { return m_left; }
    QListWidget *usedList() const { return m_right; }
    QPushButton *button(const char *name) const;

    /// What OK does to the picture's data: each used tag added with an empty value when missing
    /// (in table order, after the existing ones), every other known tag removed; "SKIP" stays.
    static std::vector<IptcEntry> ApplyChoice(const std::vector<IptcEntry> &entries,
                                              const QStringList &usedTags);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void move(QListWidget *from, QListWidget *to, bool all);
    void updateButtons();

    QListWidget *m_left = nullptr;
    QListWidget *m_right = nullptr;
};

} // namespace varnelle
