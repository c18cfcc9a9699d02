#pragma once
// A list of items held in memory: what a run without a window works on (a benchmark's files) and
// the list the tests bind tools to. Selection, folder, view mode and filters are kept in memory.

#include "core/common/ExplorerList.h"

namespace varnelle {

class ItemListExplorer : public ExplorerList
{
public:
    void Append(const ExplorerItem &item) { m_items.append(item); }
    void Reserve(qsizetype count) { m_items.reserve(count); }
    /// Replaces the items; the folder flag of each comes from the caller.
    void SetItems(const QList<ExplorerItem> &items) { m_items = items; }
    /// Adds selected file items for full paths (names taken from the paths).
    void SelectFiles(const QStringList &paths);
    void SetCurrentFolder(const QString &folder) { m_folder = folder; }
    /// How often Refresh() was called.
    int RefreshCount() const { return m_refreshes; }
    const ExplorerEnumerationFilter *EnumerationFilter() const { return m_enumFilter; }

    QList<ExplorerItem> Items() const override { return m_items; }
    QList<ExplorerItem> SelectedItems() const override;
    QString FirstSelectedPath() const override;
    int ItemCount() const override { return int(m_items.size()); }
    int SelectedCount() const override;
    QString CurrentFolder() const override { return m_folder; }
    /// Shows an existing folder: the items are cleared (nothing is read from it).
    bool BrowseTo(const QString &folder) override;
    void SelectAll() override;
    void ClearSelection() override;
    bool SetSelected(const QString &path, bool selected) override;
    /// Adds an unselected item for an existing path.
    bool AddItem(const QString &path) override;
    void Clear() override { m_items.clear(); }
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Refresh() override { ++m_refreshes; }
    ExplorerViewMode ViewMode() const override { return m_mode; }
    void SetViewMode(ExplorerViewMode mode) override { m_mode = mode; }
    ExplorerFilter Filter() const override { return m_filter; }
    void SetFilter(const ExplorerFilter &filter) override { m_filter = filter; }
    void SetEnumerationFilter(const ExplorerEnumerationFilter *filter) override { m_enumFilter = filter; }
    QString ItemAt(const QPoint &) const override { return {}; }

private:
    QList<ExplorerItem> m_items;
    QString m_folder;
    ExplorerViewMode m_mode = ExplorerViewMode::Report;
    ExplorerFilter m_filter;
    const ExplorerEnumerationFilter *m_enumFilter = nullptr;
    int m_refreshes = 0;
};

} // namespace varnelle
