/*
 * Turns the selection or a folder walk into the ordered paths an attribute run changes. Without
 * recursion it keeps the selected items that fit the mode; with recursion one walk below a root
 * collects every file or every folder. An empty result becomes a check, except in a recursive
 * folder run.
 */
#include "core/attributes/AttributeTask.h"

#include "core/common/FileTypes.h"
#include "core/common/FolderWalk.h"

namespace varnelle {

namespace {

AttributeCheck check(AttributeCheckCode code)
{
    return AttributeCheck{code, {}};
}

// Exactly one of files and folders is switched on, so a walk yields only the kind of item the run
// changes.
FolderWalk::Options walkOptions(bool folders)
{
    FolderWalk::Options o;
    o.mask = QStringLiteral("*");
    o.files = !folders;
    o.folders = folders;
    o.systemFiles = false;
    o.dotFolders = false;
    o.attributeHiddenFolders = false;
    o.linkedFolders = false;
    o.linkedFiles = false;  // a link's target may lie outside the folder the user chose
    return o;
}

// Trimming stops at one character so the root "/" survives, while "/a/b//" becomes "/a/b".
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

Expected<QStringList, AttributeCheck> CollectAttributeTargets(const TAttributeSettings &settings,
                                                              const AttributeSource &source, JobControl &control)
{
    QStringList targets;
    const bool folders = settings.useFor == uafFolders;
    if (!settings.recursive) {
        for (const ExplorerItem &item : source.selection) {
            if (!item.selected)
                continue;
            // Folder mode takes folder items whose name is not a zip name; file mode takes
            // whatever IsFileItem accepts.
            if (folders ? (item.folder && !IsZipName(item.name)) : IsFileItem(item))
                targets << item.path;
        }
        if (targets.isEmpty())
            return unexpected(check(folders ? AttributeCheckCode::NoFolderMarked : AttributeCheckCode::NoFileMarked));
        return targets;
    }
    QString root = source.currentFolder;
    // For folders the first selected item replaces the shown folder as the root; with nothing
    // selected the shown folder stays.
    if (folders) {
        for (const ExplorerItem &item : source.selection)
            if (item.selected) {
                root = item.path;
                break;
            }
    }
    if (!root.isEmpty()) {
        FolderWalk(walkOptions(folders)).run(root, &control, [&](const QString &path, bool) {
            targets << withoutTrailingSlash(path);
        });
    }
    if (control.cancelled())
        return QStringList();
    // A recursive folder run without subfolders still goes on: it writes a record with only
    // the mode line.
    if (targets.isEmpty() && !folders)
        return unexpected(check(AttributeCheckCode::NoFileFound));
    return targets;
}

} // namespace varnelle
