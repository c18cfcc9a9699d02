/*
 * Calls the undo registration of each tool in turn: renaming, sorting, folder renaming, attributes
 * and JPEG moves.
 */
#include "core/shell/UndoTools.h"

#include "core/attributes/AttributeUndoEntry.h"
#include "core/cleanup/JpegMoveUndo.h"
#include "core/folders/FolderRenameUndo.h"
#include "core/rename/RenameUndo.h"
#include "core/sort/SortUndo.h"

namespace varnelle {

void RegisterUndoTools()
{
    RegisterRenameUndo();
    RegisterSortUndo();
    RegisterFolderRenameUndo();
    RegisterAttributeUndo();
    RegisterJpegMoveUndo();
}

} // namespace varnelle
