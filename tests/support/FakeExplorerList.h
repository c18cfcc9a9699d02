#pragma once
// An in-memory ExplorerList for tests: items set by the test, selection and folder kept in memory.

#include "core/common/ExplorerList.h"

namespace varnelle::test {

class FakeExplorerList : public ExplorerList
{
public:
    /// Replaces the items; the folder flag of each comes from the caller.
    void SetItems(const QList<ExplorerItem> &items) { m_items = items; }
    /// Adds selected file items for full paths (names taken from the paths).
    void SelectFiles(const QStringList &paths);
    void SetCurrentFolder(const QString &folder) { m_folder = folder; }
    int RefreshCount() const { return m_refreshes; }

    QList<ExplorerItem> Items() const override { return m_items; }
    QList<ExplorerItem> SelectedItems() const override;
    QString FirstSelectedPath() const override;
    int ItemCount() const override { return int(m_items.size()); }
    int SelectedCount() const override;
    QString CurrentFolder() const override { return m_folder; }
    bool BrowseTo(const QString &folder) override;
    void SelectAll() override;
    void ClearSelection() override;
    bool SetSelected(const QString &path, bool selected) override;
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
    const ExplorerEnumerationFilter *EnumerationFilter() const { return m_enumFilter; }
    QString ItemAt(const QPoint &) const override { return {}; }

private:
    QList<ExplorerItem> m_items;
    QString m_folder;
    ExplorerViewMode m_mode = ExplorerViewMode::Report;
    ExplorerFilter m_filter;
    const ExplorerEnumerationFilter *m_enumFilter = nullptr;
    int m_refreshes = 0;
};

} // namespace varnelle::test
