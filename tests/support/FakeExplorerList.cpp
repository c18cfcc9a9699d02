/*
 * Keeps an in-memory list of ExplorerItem entries, each with its own selected flag, for tests to
 * fill and query. SelectFiles and AddItem append entries, and BrowseTo changes the folder and
 * empties the list. The selection calls walk the list in the order the entries were added.
 */
#include "FakeExplorerList.h"

#include <QFileInfo>

namespace varnelle::test {

void FakeExplorerList::SelectFiles(const QStringList &paths)
{
    for (const QString &p : paths) {
        ExplorerItem item;
        item.path = p;
        // The name is whatever follows the last slash, or the whole path when there is none,
        // because lastIndexOf gives -1 there. Nothing checks that the file exists, and a path
        // given twice is added twice.
        item.name = p.mid(p.lastIndexOf(u'/') + 1);
        item.selected = true;
        m_items.append(item);
    }
}

QList<ExplorerItem> FakeExplorerList::SelectedItems() const
{
    QList<ExplorerItem> selected;
    for (const ExplorerItem &item : m_items)
        if (item.selected)
            selected.append(item);
    return selected;
}

QString FakeExplorerList::FirstSelectedPath() const
{
    for (const ExplorerItem &item : m_items)
        if (item.selected)
            return item.path;
    return {};
}

int FakeExplorerList::SelectedCount() const
{
    int n = 0;
    for (const ExplorerItem &item : m_items)
        n += item.selected ? 1 : 0;
    return n;
}

// A path that is not a folder leaves both the folder and the items unchanged.
bool FakeExplorerList::BrowseTo(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    m_folder = folder;
    m_items.clear();
    return true;
}

void FakeExplorerList::SelectAll()
{
    for (ExplorerItem &item : m_items)
        item.selected = true;
}

void FakeExplorerList::ClearSelection()
{
    for (ExplorerItem &item : m_items)
        item.selected = false;
}

// Only the first entry with that path changes; the result is false when no entry has it.
bool FakeExplorerList::SetSelected(const QString &path, bool selected)
{
    for (ExplorerItem &item : m_items)
        if (item.path == path) {
            item.selected = selected;
            return true;
        }
    return false;
}

// Only an existing path is added, with its folder flag taken from the file system.
bool FakeExplorerList::AddItem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    ExplorerItem item;
    item.path = path;
    item.name = info.fileName();
    item.folder = info.isDir();
    m_items.append(item);
    return true;
}

} // namespace varnelle::test
