#pragma once
// A list of items held in memory: what a run without a window works on (the command line's PATH
// arguments, a benchmark's files).

#include "core/common/ExplorerList.h"

#include <algorithm>

namespace varnelle {

class ItemListExplorer : public ExplorerList
{
public:
    void Append(const ExplorerItem &item) { m_items.append(item); }
    void Reserve(qsizetype count) { m_items.reserve(count); }
    void SetCurrentFolder(const QString &folder) { m_folder = folder; }

    QList<ExplorerItem> Items() const override { return m_items; }
    QList<ExplorerItem> SelectedItems() const override
    {
        const bool all = std::all_of(m_items.cbegin(), m_items.cend(),
                                     [](const ExplorerItem &i) { return i.selected; });
        if (all)
            return m_items;  // shared, no copy: the usual case of a command-line selection
        QList<ExplorerItem> out;
        for (const ExplorerItem &i : m_items)
            if (i.selected)
                out.append(i);
        return out;
    }
    QString FirstSelectedPath() const override
    {
        for (const ExplorerItem &i : m_items)
            if (i.selected)
                return i.path;
        return {};
    }
    int ItemCount() const override { return int(m_items.size()); }
    int SelectedCount() const override
    {
        return int(std::count_if(m_items.cbegin(), m_items.cend(),
                                 [](const ExplorerItem &i) { return i.selected; }));
    }
    QString CurrentFolder() const override { return m_folder; }
    bool BrowseTo(const QString &folder) override
    {
        m_folder = folder;
        return true;
    }
    void SelectAll() override
    {
        for (ExplorerItem &i : m_items)
            i.selected = true;
    }
    void ClearSelection() override
    {
        for (ExplorerItem &i : m_items)
            i.selected = false;
    }
    bool SetSelected(const QString &path, bool selected) override
    {
        for (ExplorerItem &i : m_items)
            if (i.path == path) {
                i.selected = selected;
                return true;
            }
        return false;
    }
    bool AddItem(const QString &) override { return false; }
    void Clear() override { m_items.clear(); }
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void Refresh() override {}
    ExplorerViewMode ViewMode() const override { return ExplorerViewMode::List; }
    void SetViewMode(ExplorerViewMode) override {}
    ExplorerFilter Filter() const override { return {}; }
    void SetFilter(const ExplorerFilter &) override {}
    void SetEnumerationFilter(const ExplorerEnumerationFilter *) override {}
    QString ItemAt(const QPoint &) const override { return {}; }

private:
    QList<ExplorerItem> m_items;
    QString m_folder;
};

} // namespace varnelle
