#pragma once
// The run every moving tool shares (renaming, sorting): files moved or copied one by one in list
// order, each pair written to the undo record before its move, and the undo of such a record. The
// record's owner side file names the tool, so one tool never reverts another's record.

#include "core/common/Job.h"
#include "core/common/MoveRunTypes.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace varnelle {

/// Pins the folders of the given paths (one check per folder).
std::shared_ptr<const FolderPins> PinFolders(const QStringList &paths);

/// Moves (or copies) oldNames[i] to newNames[i] in order; target folders are created as needed.
/// One run or undo holds the record at a time. A cancel stops between files. Any thread.
RenameRunReport ApplyMoves(const MoveRunOptions &options, const QStringList &oldNames,
                           const QStringList &newNames, JobControl &control);

/// Reverts the pairs of a record written by ApplyMoves for `owner`, last pair first; refuses a
/// record without that owner and one that is no regular file of sane size.
RenameUndoReport UndoMoves(const QString &protocolPath, const QString &owner, JobControl &control);

} // namespace varnelle
