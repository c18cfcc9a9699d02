#pragma once
// Sort by artist as a run: the plan (gather, destination, tags) on a worker, then the moves
// through the shared move run with its own record owner, so only this sort's undo reverts it.

#include "core/common/Expected.h"
#include "core/rename/MP3SortPlan.h"
#include "core/rename/RenameTask.h"

namespace varnelle {

/// The record's owner a sort by artist writes.
inline constexpr const char *MP3SortProtocolOwner = "RenameSort";

struct MP3SortRunPlan
{
    std::vector<MP3SortItem> items;  ///< in list order, skipped files included
    bool copy = false;               ///< "and copy to destination directory"
};

/// The sort's settings: the rename target "rename in place" becomes "move".
TRenameSettings MP3SortSettings(TRenameSettings settings);

/// Gathers the files as the rename tool does, checks the destination and reads one tag per file
/// (a cancel between files gives Cancelled). Any thread.
Expected<MP3SortRunPlan, RenameCheck> PlanSortByArtist(const TRenameSettings &settings, const RenameSource &source,
                                                       JobControl &control);

/// The question before the run: undo hint for a move, no undo for a copy.
QString MP3SortConfirmText(bool copy, TLanguage language);

/// Moves (recorded, undoable) or copies the planned files into their artist folders, in list
/// order; the report has one entry per moving file. Skipped files stay where they are. Any thread.
RenameRunReport ApplySortByArtist(const TRenameSettings &settings, const MP3SortRunPlan &plan, JobControl &control);

/// Reverts a sort's record; refuses a record another tool wrote. Any thread.
RenameUndoReport UndoSortByArtist(const QString &protocolPath, JobControl &control);

} // namespace varnelle
