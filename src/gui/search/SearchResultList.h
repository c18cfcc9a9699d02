#pragma once
// The search result list of the right pane: every match as a file item that can be opened and
// selected, in the seven views of a file list, with its view buttons below. Other tools can work
// on it through ExplorerList like on any file list.

#include "core/common/ExplorerList.h"
#include "core/common/FoundFile.h"

#include <QWidget>

class QAbstractItemView;
class QButtonGroup;
class QListView;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace varnelle {

class SearchResultModel;

class TSearchResultList : public QWidget, public ExplorerList
{
    Q_OBJECT
public:
    explicit TSearchResultList(QWidget *parent = nullptr);
    ~TSearchResultList() override;

    /// Queues a batch of matches; they reach the list in slices, one per event-loop turn, so a
    /// big batch never blocks the window. UI thread.
    void AddMatches(const QList<FoundFile> &batch);
    /// Adds every queued match now.
    void FlushMatches();
    /// Column captions: name, folder, size, modified.
    void setHeaders(const QStringList &headers);
    /// Tool tips of the seven view buttons.
    void setViewHints(const QStringList &hints);

    // ExplorerList
    QList<ExplorerItem> Items() const override;
    QList<ExplorerItem> SelectedItems() const override;
    QString FirstSelectedPath() const override;
    /// Items listed and queued.
    int ItemCount() const override;
    int SelectedCount() const override;
    QString CurrentFolder() const override { return {}; }   ///< a result list shows no one folder
    bool BrowseTo(const QString &) override { return false; }
    void SelectAll() override;
    void ClearSelection() override;
    bool SetSelected(const QString &path, bool selected) override;
    bool AddItem(const QString &path) override;
    void Clear() override;
    void BeginUpdate() override;
    void EndUpdate() override;
    /// Drops the items whose files are gone (after another tool moved them).
    void Refresh() override;
    ExplorerViewMode ViewMode() const override { return m_mode; }
    void SetViewMode(ExplorerViewMode mode) override;
    ExplorerFilter Filter() const override { return m_filter; }
    void SetFilter(const ExplorerFilter &filter) override { m_filter = filter; }
    void SetEnumerationFilter(const ExplorerEnumerationFilter *) override {}
    QString ItemAt(const QPoint &point) const override;

    QAbstractItemView *currentView() const;

Q_SIGNALS:
    void SelectionChanged();
    void ItemsChanged();

private:
    void open(const QModelIndex &index);
    void addSlice();
    ExplorerItem item(int row, bool selected) const;

    SearchResultModel *m_model;
    QStackedWidget *m_stack;
    QTreeView *m_report;
    QListView *m_icons;
    QButtonGroup *m_viewButtons;
    ExplorerViewMode m_mode = ExplorerViewMode::Report;
    ExplorerFilter m_filter;
    int m_updateDepth = 0;
    QList<FoundFile> m_pending;
    qsizetype m_pendingFrom = 0;
    QTimer *m_sliceTimer;
};

} // namespace varnelle
