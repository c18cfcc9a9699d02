/*
 * Builds the folder list for a folder rename from a copy of the list's state. Without recursion it
 * keeps the selected folders that are not zip names; with recursion it walks the tree under the
 * first selected item, or under the current folder, and collects folders only. Paths are stored
 * without a trailing delimiter, scanRoot with one.
 */
#include "core/folders/FolderGather.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"
#include "core/common/FolderWalk.h"

namespace varnelle {

Expected<FolderList, FolderCheck> GatherFolders(const FolderSource &source, bool recursive, JobControl *control)
{
    FolderList list;
    list.recursive = recursive;
    if (!recursive) {
        list.scanRoot = IncludeTrailingPathDelimiter(source.currentFolder);
        for (const ExplorerItem &item : source.selection)
            if (item.folder && !IsZipName(item.name))
                list.paths.append(ExcludeTrailingPathDelimiter(item.path));
        if (list.paths.isEmpty())
            return unexpected(FolderCheck{FolderCheckCode::NoFolderMarked, {}});
        return list;
    }
    // Only the first selected item's path is used, whether or not it is a folder.
    const QString root = source.selection.isEmpty() ? source.currentFolder : source.selection.first().path;
    list.scanRoot = IncludeTrailingPathDelimiter(root);
    FolderWalk::Options options;
    options.files = false;
    options.folders = true;
    options.dotFolders = false;
    options.attributeHiddenFolders = false;
    FolderWalk(options).run(list.scanRoot, control, [&](const QString &path, bool folder) {
        // The folder flag keeps anything else the walk reports out of the list.
        if (folder)
            list.paths.append(ExcludeTrailingPathDelimiter(path));
    });
    return list;
}

} // namespace varnelle
