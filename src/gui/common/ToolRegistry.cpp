/*
 * Keeps two ordered lists, main tabs and tool entries, where each registration replaces an earlier
 * one of the same id, and hands out the entries sorted by where their tab stands.
 */
#include "gui/common/ToolRegistry.h"

#include "gui/common/ToolPage.h"

#include <algorithm>

namespace varnelle {

void ToolRegistry::addTab(const MainTabSpec &tab)
{
    // Replacing in place keeps a tab at its first position; only a new id is appended.
    const int index = tabIndex(tab.id);
    if (index >= 0)
        m_tabs[size_t(index)] = tab;
    else
        m_tabs.push_back(tab);
}

int ToolRegistry::tabIndex(const QString &id) const
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].id == id)
            return int(i);
    return -1;
}

const MainTabSpec *ToolRegistry::tab(const QString &id) const
{
    const int index = tabIndex(id);
    return index < 0 ? nullptr : &m_tabs[size_t(index)];
}

void ToolRegistry::add(const QString &id, ToolPlace place, Factory create)
{
    auto same = [&id](const Entry &e) { return e.id == id; };
    // The earlier entry of this id is removed before appending, so a re-registered tool moves to
    // the end of the registration order.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), same), m_entries.end());
    m_entries.push_back({id, std::move(place), std::move(create)});
}

std::vector<ToolRegistry::Entry> ToolRegistry::entries() const
{
    std::vector<Entry> sorted = m_entries;
    // tools without a registered tab come last
    auto rank = [this](const Entry &e) {
        const int index = tabIndex(e.place.tab);
        return index < 0 ? int(m_tabs.size()) : index;
    };
    // The stable sort keeps registration order among entries with the same tab rank and order.
    std::stable_sort(sorted.begin(), sorted.end(), [&rank](const Entry &a, const Entry &b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a.place.order < b.place.order;
    });
    return sorted;
}

} // namespace varnelle
