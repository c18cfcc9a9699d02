#pragma once
// The texts of the move run's checks, made where they are shown.

#include "core/common/LangText.h"
#include "core/common/MoveRunTypes.h"
#include "core/common/RenameCheck.h"

#include <QString>

namespace varnelle {

/// The localized text of a check about the undo record (busy, of another tool, not written,
/// unreadable, none of this tool); empty for any other check.
QString MoveRunCheckText(const RenameCheck &check, TLanguage language);

/// One text for the pairs an undo could not revert (their count and the first of them); empty
/// when every pair was reverted.
QString RenameUndoFailureText(const RenameUndoReport &report, TLanguage language);

} // namespace varnelle
