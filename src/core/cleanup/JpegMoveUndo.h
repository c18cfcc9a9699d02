#pragma once
// The JPEG tester's undo of its moves in the one undo registry ("JpegMove").

#include "core/common/UndoService.h"

namespace varnelle {

/// Registers the undo of a JPEG tester's move run with UndoService.
void RegisterJpegMoveUndo();

} // namespace varnelle
