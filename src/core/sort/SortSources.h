#pragma once
// Step one of a sorting run: the files to sort, from the selection of a list or from a recursive
// search of the folder it shows, each with its size and last write time.

#include "core/common/Expected.h"
#include "core/common/ItemSelection.h"
#include "core/common/Job.h"
#include "core/sort/SortPlan.h"

#include <QList>
#include <QString>

namespace varnelle {

/// Copied on the user-interface thread; the collection never touches a widget.
struct SortSource
{
    QList<ExplorerItem> selection;   ///< selected items of the bound list, display order
    QString currentFolder;           ///< the folder the list shows (the recursive search's root)
    QString filterText;              ///< the filter box's masks ("|" or ";" separated)
    bool recursive = false;
};

/// The selected files (and ".zip" folders), or every file below the shown folder that the filter
/// admits, with size and date. Reads the disk; cancellable between folders. Any thread.
Expected<QList<SortFile>, SortCheck> CollectSortFiles(const SortSource &source, JobControl &control);

/// Size and last write time of one path (kUnknown where it cannot be read).
SortFile ReadSortFile(const QString &path);

} // namespace varnelle
