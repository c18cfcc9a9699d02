#include "gui/common/ToolRegistry.h"

#include "gui/common/ToolPage.h"

#include <algorithm>

namespace varnelle {

void ToolRegistry::add(const QString &id, ToolPlace place, Factory create)
{
    auto same = [&id](const Entry &e) { return e.id == id; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), same), m_entries.end());
    m_entries.push_back({id, place, std::move(create)});
}

std::vector<ToolRegistry::Entry> ToolRegistry::entries() const
{
    std::vector<Entry> sorted = m_entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) {
        if (a.place.tab != b.place.tab)
            return a.place.tab < b.place.tab;
        return a.place.order < b.place.order;
    });
    return sorted;
}

bool ToolRegistry::isShown(MainTab tab)
{
    return tab != MainTab::ComputerInfo && tab != MainTab::Search;
}

} // namespace varnelle
