#pragma once
// The rename tool's undos in the one undo registry: its rename runs ("FileRename", also the owner
// of records without a side file) and its sorts by artist ("RenameSort").

#include "core/common/UndoService.h"
#include "core/rename/RenameTask.h"

namespace varnelle {

/// Registers both undos with UndoService.
void RegisterRenameUndo();

/// The outcome of a move run's undo with the texts the rename tool shows for it.
UndoReport RenameUndoOutcome(const RenameUndoReport &report, TLanguage language);

} // namespace varnelle
