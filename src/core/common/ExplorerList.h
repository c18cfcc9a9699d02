#pragma once
// What the tools ask of the file list they are bound to. The explorer pane implements it; tests use
// an in-memory fake.

#include "core/common/ItemSelection.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace varnelle {

/// Which kinds of items the list enumerates.
struct ExplorerFilter
{
    bool folders = true;
    bool nonFolders = true;
    bool hidden = false;
};

enum class ExplorerViewMode { LargeIcons, SmallIcons, List, Report, Thumbnails, Tile, Filmstrip };

/// Decides which entries a list enumerates from its folder (the explorer filter box is one).
class ExplorerEnumerationFilter
{
public:
    virtual ~ExplorerEnumerationFilter() = default;
    /// True when the entry with this in-folder name is to be listed.
    virtual bool Includes(const QString &name, bool folder) const = 0;
};

class ExplorerList : public ItemSelection
{
public:
    virtual ~ExplorerList() = default;

    /// All items in display order.
    virtual QList<ExplorerItem> Items() const = 0;
    /// Selected items in display order.
    virtual QList<ExplorerItem> SelectedItems() const = 0;
    /// Full path of the first selected item, empty without selection.
    virtual QString FirstSelectedPath() const = 0;
    virtual int ItemCount() const = 0;
    virtual int SelectedCount() const = 0;

    /// The folder the list shows (no trailing "/" except for the root), empty when it shows none.
    virtual QString CurrentFolder() const = 0;
    /// Shows a folder; false when it does not exist.
    virtual bool BrowseTo(const QString &folder) = 0;

    virtual void SelectAll() = 0;
    virtual void ClearSelection() = 0;
    /// Selects or deselects the item with this full path; false when no such item is shown.
    virtual bool SetSelected(const QString &path, bool selected) = 0;

    /// Adds an item for a path (the search result list); false when the path does not exist.
    virtual bool AddItem(const QString &path) = 0;
    /// Removes every item.
    virtual void Clear() = 0;

    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    /// Re-reads the folder.
    virtual void Refresh() = 0;

    virtual ExplorerViewMode ViewMode() const = 0;
    virtual void SetViewMode(ExplorerViewMode mode) = 0;
    virtual ExplorerFilter Filter() const = 0;
    virtual void SetFilter(const ExplorerFilter &filter) = 0;

    /// Filter consulted on every enumeration of the folder (nullptr: list everything); the list
    /// does not own it. Takes effect at the next Refresh().
    virtual void SetEnumerationFilter(const ExplorerEnumerationFilter *filter) = 0;

    /// Full path of the item under a point in list-view coordinates, empty when none.
    virtual QString ItemAt(const QPoint &point) const = 0;
};

} // namespace varnelle
