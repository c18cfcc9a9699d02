#pragma once
// The folder rename tool's undo in the one undo registry ("FolderRename").

#include "core/common/UndoService.h"

namespace varnelle {

/// Registers the undo of a folder rename run with UndoService.
void RegisterFolderRenameUndo();

} // namespace varnelle
