#pragma once
// The attribute tool's undo in the one undo registry ("FileAttributes", "FolderAttributes").

#include "core/common/UndoService.h"

namespace varnelle {

/// Registers the undo of both kinds of attribute run with UndoService.
void RegisterAttributeUndo();

} // namespace varnelle
