#include "core/rename/RenameItemSource.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"
#include "core/common/FolderWalk.h"

#include <QSet>

#include <algorithm>

namespace varnelle {

namespace {

Expected<RenameItems, RenameCheck> FromSelection(const RenameSource &source)
{
    RenameItems items;
    items.paths.reserve(source.selection.size());
    for (const ExplorerItem &item : source.selection)
        if (IsFileItem(item))
            items.paths.append(item.path);
    if (items.paths.isEmpty())
        return unexpected(MakeRenameCheck(RenameCheckCode::NoFileMarked));
    return items;
}

QStringList Masks(const QString &filter)
{
    QStringList masks = filter.split(u'|', Qt::SkipEmptyParts);
    for (QString &m : masks)
        m = m.trimmed();
    masks.removeAll(QString());
    if (masks.isEmpty())
        masks.append(QStringLiteral("*.*"));
    return masks;
}

/// The order of a sorted walk below one root: a folder's files by name, then its subfolders by
/// name, each depth first. Names compare without case first, so "b" stays beside "B".
bool WalkLess(QStringView a, QStringView b)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype endA = a.indexOf(u'/', from);
        const qsizetype endB = b.indexOf(u'/', from);
        if ((endA < 0) != (endB < 0))
            return endA < 0;  // a folder's files come before its subfolders
        const QStringView partA = endA < 0 ? a.mid(from) : a.mid(from, endA - from);
        const QStringView partB = endB < 0 ? b.mid(from) : b.mid(from, endB - from);
        if (partA != partB) {
            const int byName = partA.compare(partB, Qt::CaseInsensitive);
            return (byName != 0 ? byName : partA.compare(partB, Qt::CaseSensitive)) < 0;
        }
        if (endA < 0)
            return false;
        from = endA + 1;
    }
}

Expected<RenameItems, RenameCheck> FromWalk(const TRenameSettings &settings, const RenameSource &source,
                                            JobControl &control)
{
    RenameItems items;
    if (!source.currentFolder.isEmpty()) {
        items.scanRoot = IncludeTrailingPathDelimiter(source.currentFolder);
        FolderWalk::Options options;
        options.attributeHiddenFolders = false;
        // one walk per mask; a file matching two masks is listed once (below)
        for (const QString &mask : Masks(settings.FileExtFilter)) {
            options.mask = mask;
            const qsizetype first = items.paths.size();
            const bool complete = FolderWalk(options).run(
                items.scanRoot, &control, [&items](const QString &path, bool) { items.paths.append(path); });
            if (!complete)
                return unexpected(MakeRenameCheck(RenameCheckCode::Cancelled));
            // the file system's listing order means nothing to the user: the preview and the run
            // go by name, each mask's files in turn
            const qsizetype rootLength = items.scanRoot.size();
            std::stable_sort(items.paths.begin() + first, items.paths.end(),
                             [rootLength](const QString &a, const QString &b) {
                                 return WalkLess(QStringView(a).mid(rootLength), QStringView(b).mid(rootLength));
                             });
        }
    }
    if (items.paths.isEmpty())
        return unexpected(MakeRenameCheck(RenameCheckCode::NoFileFound));
    return items;
}

} // namespace

RenameSource RenameSource::FromSelection(const ItemSelection &selection)
{
    RenameSource source;
    source.selection = selection.SelectedItems();
    source.currentFolder = selection.CurrentFolder();
    return source;
}

namespace {

/// Each file once, at its first place: a second entry would be moved again (or its failed move
/// reverted onto a foreign file).
void KeepFirstOfEach(QStringList &paths)
{
    QSet<QString> seen;
    seen.reserve(paths.size());
    qsizetype out = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (seen.contains(paths.at(i)))
            continue;
        seen.insert(paths.at(i));
        if (out != i)
            paths[out] = paths.at(i);
        ++out;
    }
    paths.resize(out);
}

Expected<RenameItems, RenameCheck> Gather(const TRenameSettings &settings, const RenameSource &source,
                                          JobControl &control)
{
    if (settings.UseFileList) {
        if (!source.fileList)
            return unexpected(MakeRenameCheck(RenameCheckCode::Silent));
        if (source.fileList->isEmpty())
            return unexpected(MakeRenameCheck(RenameCheckCode::NoFileFound));
        return RenameItems{*source.fileList, {}};
    }
    if (settings.Recursive)
        return FromWalk(settings, source, control);
    return FromSelection(source);
}

} // namespace

Expected<RenameItems, RenameCheck> GatherRenameItems(const TRenameSettings &settings, const RenameSource &source,
                                                     JobControl &control)
{
    auto items = Gather(settings, source, control);
    // one walk lists each file once; more masks or a selection may name a file twice
    const bool oneWalk = !settings.UseFileList && settings.Recursive && Masks(settings.FileExtFilter).size() == 1;
    if (items && !oneWalk)
        KeepFirstOfEach(items->paths);
    return items;
}

} // namespace varnelle
