#pragma once
// The folder rename run and its undo, with the write-ahead undo record.

#include "core/common/ItemReport.h"
#include "core/folders/FolderCheck.h"
#include "core/folders/FolderRenameParams.h"

#include <optional>

namespace varnelle {

class JobControl;

/// The owner id kept beside the record by a folder rename run.
inline constexpr const char *FolderRenameOwner = "FolderRename";

enum class FolderRenameFailure : quint8 {
    None,
    InvalidName,  ///< empty, "." or "..", or holding "/"
    OwnRecord,    ///< the folder holds the undo record
    MoveFailed,   ///< taken, in use, no permission
    UnsafePath,   ///< undo: a relative path or one with ".."
    Unrecordable, ///< the old or new name holds a line break, which the record cannot hold
};

using FolderRenameResult = ItemResult<FolderRenameFailure>;

struct FolderRenameReport
{
    ItemReport<FolderRenameFailure> items;  ///< in run order
    std::optional<FolderCheck> stopped;     ///< the run ended early (record busy or not writable)
    bool recordWritten = false;             ///< the record now is this run's: undo applies to it
};

/// Renames the folders of the plan in place, never replacing: a recursive plan deepest folders
/// first (in reverse walk order), so no path still to come goes stale; otherwise in list order.
/// Only the last component changes. Worker thread; cancel stops before the next folder.
FolderRenameReport ApplyFolderRename(const FolderRenamePlan &plan, const QString &protocolPath,
                                     JobControl &control);

/// Reverts the record when this tool wrote it: the pairs from the last to the first, each folder
/// back to its old name; reports what it could not revert.
FolderRenameReport UndoFolderRename(const QString &protocolPath, JobControl &control);

} // namespace varnelle
