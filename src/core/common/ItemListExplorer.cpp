/*
 * Keeps a list of explorer items and their selection flags in memory. SelectFiles and AddItem
 * append and SetItems replaces. BrowseTo only changes the folder after checking it exists, then
 * empties the list. The selection queries walk the list in its stored order.
 */
#include "core/common/ItemListExplorer.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"

#include <algorithm>

namespace varnelle {

void ItemListExplorer::SelectFiles(const QStringList &paths)
{
    m_items.reserve(m_items.size() + paths.size());
    for (const QString &p : paths) {
        ExplorerItem item;
        item.path = p;
        // A path without a slash gives lastIndexOf -1, so the whole path becomes the name.
        item.name = p.mid(p.lastIndexOf(u'/') + 1);
        item.selected = true;
        m_items.append(item);
    }
}

QList<ExplorerItem> ItemListExplorer::SelectedItems() const
{
    // An empty list counts as all selected and comes back empty.
    const bool all = std::all_of(m_items.cbegin(), m_items.cend(), [](const ExplorerItem &i) { return i.selected; });
    if (all)
        return m_items;  // shared, no copy: the usual case of a whole selection
    QList<ExplorerItem> out;
    for (const ExplorerItem &i : m_items)
        if (i.selected)
            out.append(i);
    return out;
}

QString ItemListExplorer::FirstSelectedPath() const
{
    for (const ExplorerItem &i : m_items)
        if (i.selected)
            return i.path;
    return {};
}

int ItemListExplorer::SelectedCount() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(), [](const ExplorerItem &i) { return i.selected; }));
}

bool ItemListExplorer::BrowseTo(const QString &folder)
{
    // A missing folder leaves the current folder and the items as they were.
    if (!platform::DirectoryExists(folder))
        return false;
    m_folder = folder;
    m_items.clear();
    return true;
}

void ItemListExplorer::SelectAll()
{
    for (ExplorerItem &i : m_items)
        i.selected = true;
}

void ItemListExplorer::ClearSelection()
{
    for (ExplorerItem &i : m_items)
        i.selected = false;
}

bool ItemListExplorer::SetSelected(const QString &path, bool selected)
{
    // Only the first item with an equal path changes; duplicates after it keep their flag.
    for (ExplorerItem &i : m_items)
        if (i.path == path) {
            i.selected = selected;
            return true;
        }
    return false;
}

bool ItemListExplorer::AddItem(const QString &path)
{
    // the platform's stat: QFileInfo would look up a name that is not UTF-8 under another spelling
    platform::DirEntry info;
    // A failed stat or a link leaves the list unchanged and returns false.
    if (!platform::StatEntry(path, &info) || info.type == platform::EntryKind::Link)
        return false;
    ExplorerItem item;
    item.path = path;
    item.name = path.mid(platform::LeafStart(path));
    item.folder = info.isDir;
    m_items.append(item);
    return true;
}

} // namespace varnelle
