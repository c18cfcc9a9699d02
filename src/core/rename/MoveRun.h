#pragma once
// The run every moving tool shares (renaming, sorting): files moved or copied one by one in list
// order, each pair written to the undo record before its move, and the undo of such a record. The
// record's owner side file names the tool, so one tool never reverts another's record.

#include "core/common/Job.h"
#include "core/rename/RenameTask.h"

#include <QString>
#include <QStringList>

namespace varnelle {

struct MoveRunOptions
{
    QString protocolPath;        ///< the undo record (its lock and owner side file sit beside it)
    QString owner;               ///< the record's owner, named once when the run starts
    bool copy = false;           ///< copy instead of move: nothing to undo, the record stays empty
    bool makeUnique = false;     ///< a taken new name gets the first free numbered name at run time
    /// A new name may lead into subfolders of the file's own folder, but never through a link.
    bool refuseLinkedSubfolders = true;
    /// The folders of oldNames as they were when the files were gathered (PinFolders); a folder
    /// swapped since is refused. Null: the folders are taken as the run finds them.
    std::shared_ptr<const FolderPins> folders;
};

/// Moves (or copies) oldNames[i] to newNames[i] in order; target folders are created as needed.
/// One run or undo holds the record at a time. A cancel stops between files. Any thread.
RenameRunReport ApplyMoves(const MoveRunOptions &options, const QStringList &oldNames,
                           const QStringList &newNames, JobControl &control);

/// Reverts the pairs of a record written by ApplyMoves for `owner`, last pair first; refuses a
/// record without that owner and one that is no regular file of sane size.
RenameUndoReport UndoMoves(const QString &protocolPath, const QString &owner, JobControl &control);

} // namespace varnelle
