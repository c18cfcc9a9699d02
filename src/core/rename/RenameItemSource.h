#pragma once
// Which files a rename command works on: the selection, a recursive walk from the current folder,
// or the explicit file list.

#include "core/common/Expected.h"
#include "core/rename/RenameCheck.h"
#include "core/rename/RenameTask.h"

namespace varnelle {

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
