#pragma once
// Which files a rename command works on: the selection, a recursive walk from the current folder,
// or the explicit file list.

#include "core/common/Expected.h"
#include "core/common/ItemSelection.h"
#include "core/common/Job.h"
#include "core/common/RenameCheck.h"
#include "core/rename/RenameSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace varnelle {

/// Copied on the user-interface thread; the job never touches a widget.
struct RenameSource
{
    QList<ExplorerItem> selection;         ///< selected items of the bound list, display order
    QString currentFolder;                 ///< the folder the list shows (the recursive walk's start)
    std::optional<QStringList> fileList;   ///< the explicit file list's paths when one is attached

    /// The selection and folder of a list (call on the list's thread); no file list.
    static RenameSource FromSelection(const ItemSelection &selection);
};

struct RenameItems
{
    QStringList paths;   ///< full paths in run order
    QString scanRoot;    ///< the walk's start folder with "/", empty for the other sources
};

/// Gathers the files the settings ask for from a snapshot of the list. Only the recursive walk
/// reads the disk; it checks `control` at every folder (a cancel gives Cancelled).
Expected<RenameItems, RenameCheck> GatherRenameItems(const TRenameSettings &settings, const RenameSource &source,
                                                     JobControl &control);

} // namespace varnelle
