#pragma once
// Steps two and three of a sorting run on the disk: the target folders made before the question,
// then the moves or copies through the shared move run, and the undo of a move run.

#include "core/common/Job.h"
#include "core/common/MoveRun.h"
#include "core/sort/SortPlan.h"

#include <QStringList>

namespace varnelle {

/// The record's owner a sorting move run writes.
inline constexpr const char *SortProtocolOwner = "FileSort";

/// Makes the plan's folders with all missing levels; returns those that could not be made.
/// `created` gets the levels that did not exist before (parents first), for ApplySort or
/// RemoveEmptyCreatedFolders to take back those left empty.
QStringList CreateSortFolders(const SortPlan &plan, QStringList *created = nullptr);

/// Moves (or copies) every file whose destination differs from its source, in plan order; a taken
/// name gets the first free "_n" name, nothing is ever replaced. Move pairs go to the record at
/// protocolPath ahead of each move; a copy run leaves it empty. At the end the folders of
/// `createdFolders` that nothing went into are removed again. Any thread.
RenameRunReport ApplySort(const QString &protocolPath, TSortAction action, const SortPlan &plan,
                          JobControl &control, const QStringList &createdFolders = {});

/// Moves the files of the last sorting move run back; refuses another tool's record. Any thread.
RenameUndoReport UndoSort(const QString &protocolPath, JobControl &control);

} // namespace varnelle
