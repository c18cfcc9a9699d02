#pragma once
// The file rename tool as a job: a plan (gather + compute, no writes, no questions), what the user
// confirms, the run (moves / copies in list order with the write-ahead undo record) and the undo,
// each handing back values. Texts are made from the values where they are shown.

#include "core/common/Expected.h"
#include "core/common/Job.h"
#include "core/common/MoveRunTexts.h"
#include "core/common/MoveRun.h"
#include "core/common/RenameCheck.h"
#include "core/rename/RenameContext.h"
#include "core/rename/RenameItemSource.h"
#include "core/rename/RenameSettings.h"

#include <QString>

namespace varnelle {

/// Gathers (selection, recursive walk or file list) and computes the new names; no writes, no
/// questions. Cancellable: the recursive walk checks `control` at every folder. Any thread.
Expected<RenamePlan, RenameCheck> PlanRename(const TRenameSettings &settings, const RenameSource &source,
                                             JobControl &control);

/// The question asked between plan and run (a warning with Yes and No).
QString RenameConfirmText(const TRenameSettings &settings, TLanguage language);

/// The run: moves or copies in list order; each pair is written to the record before its move (and
/// taken out again when the move fails); the record and then its owner ("FileRename") are
/// replaced when the run starts. One run or undo holds the record at a time. A cancel stops between files. Any thread.
RenameRunReport ApplyRename(const TRenameSettings &settings, const RenamePlan &plan, JobControl &control);

/// A failure the user is told about (a failed copy is not).
bool IsReportedFailure(const RenameItemResult &item);
/// The text shown for a reported failure.
QString RenameFailureText(const RenameItemResult &item, TLanguage language);

/// The record's owner the rename tool writes.
inline constexpr const char *RenameProtocolOwner = "FileRename";

/// Reverts the pairs of the record in the reverse order of the run; refuses a record of another
/// tool. Any thread.
RenameUndoReport UndoRename(const QString &protocolPath, JobControl &control);

/// The localized text of a check (the same texts as the tool always showed).
QString RenameCheckText(const RenameCheck &check, TLanguage language);

} // namespace varnelle
