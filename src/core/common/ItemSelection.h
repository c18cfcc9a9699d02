#pragma once
// The narrow, read-only view of a file list that engines need: what is selected, which folder is
// shown, and a way to have the list re-read after a run. ExplorerList is the full interface.

#include <QList>
#include <QString>

namespace varnelle {

struct ExplorerItem
{
    QString path;   ///< full path
    QString name;   ///< in-folder name
    bool selected = false;
    bool folder = false;  ///< zip archives count as folders here; tools treat "*.zip" names as files
};

class ItemSelection
{
public:
    virtual ~ItemSelection() = default;
    /// Selected items in display order.
    virtual QList<ExplorerItem> SelectedItems() const = 0;
    /// The folder the list shows (no trailing "/" except for the root), empty when it shows none.
    virtual QString CurrentFolder() const = 0;
    /// Re-reads the folder.
    virtual void Refresh() = 0;
};

} // namespace varnelle
