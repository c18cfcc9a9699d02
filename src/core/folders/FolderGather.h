#pragma once
// Gathers the folders a folder rename works on: the selected folders of a list, or a whole tree.

#include "core/common/Expected.h"
#include "core/common/ItemSelection.h"
#include "core/folders/FolderCheck.h"
#include "core/folders/FolderRenameParams.h"

namespace varnelle {

class JobControl;

/// What the gathering reads from the list, copied on the user-interface thread.
struct FolderSource
{
    QString currentFolder;           ///< the folder the list shows
    QList<ExplorerItem> selection;   ///< the selected items in display order
};

/// Without recursion: the selected folders (not ".zip" ones) in display order, relative to the
/// list's folder; none gives NoFolderMarked. With recursion: every folder below the first selected
/// item (or the list's folder), parents before their subfolders, without "." folders and hidden
/// or system ones. Walks the disk: call it off the user-interface thread.
Expected<FolderList, FolderCheck> GatherFolders(const FolderSource &source, bool recursive,
                                                JobControl *control = nullptr);

} // namespace varnelle
