#pragma once
// The sorting tool's undo in the one undo registry ("FileSort").

#include "core/common/UndoService.h"

namespace varnelle {

/// Registers the undo of a sorting move run with UndoService.
void RegisterSortUndo();

} // namespace varnelle
