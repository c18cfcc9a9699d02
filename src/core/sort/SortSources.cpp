/*
 * Gathers the files of a sorting run, either from the items marked in a list or from a recursive
 * search under the shown folder, as the source's recursive flag chooses. Both paths give SortFile
 * records with path, size and last write time in milliseconds. Both report an empty result as a
 * SortCheck rather than an empty list. The search reports each folder it enters as the job's step
 * and stops when the job is cancelled.
 */
#include "core/sort/SortSources.h"

#include "core/platform/DirectoryListing.h"
#include "core/common/FindFile.h"

namespace varnelle {

namespace {

Expected<QList<SortFile>, SortCheck> FromSelection(const SortSource &source)
{
    QList<SortFile> files;
    for (const ExplorerItem &item : source.selection) {
        // A zip archive is listed as a folder but sorted as the file it is.
        if (!item.folder || item.name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            files << ReadSortFile(item.path);
    }
    if (files.isEmpty())
        return unexpected(SortCheck{SortCheckCode::NoFileMarked, {}});
    return files;
}

Expected<QList<SortFile>, SortCheck> FromSearch(const SortSource &source, JobControl &control)
{
    TFindFile find;
    find.setFullDetails(true);
    TSearchCriteria &c = find.criteria();
    // The filter box may separate masks with "|", but the search takes ";", so "*.jpg|*.png"
    // becomes "*.jpg;*.png"; the source's own text is left unchanged.
    c.files.fileName = QString(source.filterText).replace(u'|', u';');
    c.files.location = source.currentFolder;
    c.files.subfolders = true;
    c.attribute.attributes = ffArchive | ffReadonly | ffHidden | ffSystem;
    c.attribute.exactMatch = false;
    QList<SortFile> files;
    find.OnFileMatch = [&files](TFindFile *, const QString &folder, const FoundFile &f) {
        SortFile s;
        s.path = folder + f.name;
        // A size or time the search did not read becomes kUnknown. The time is cut from
        // nanoseconds to milliseconds, so 1500000000 ns gives 1500 ms.
        s.size = f.size == FoundFile::kNotRead ? SortFile::kUnknown : f.size;
        s.modifiedMs = f.modifiedNs == FoundFile::kNotRead ? SortFile::kUnknown : f.modifiedNs / 1000000;
        files << s;
    };
    find.OnFolderChange = [&control](TFindFile *sender, const QString &folder, TFolderIgnore &) {
        control.setStep(folder);
        // Cancellation is only seen when the search enters a folder, so a cancelled search stops
        // there rather than in the middle of a folder.
        if (control.cancelled())
            sender->stopSearch();
    };
    find.startSearch();
    // Checked before emptiness, so a search cancelled before any match still reports Cancelled and
    // not NoFileFound.
    if (control.cancelled())
        return unexpected(SortCheck{SortCheckCode::Cancelled, {}});
    if (files.isEmpty())
        return unexpected(SortCheck{SortCheckCode::NoFileFound, {}});
    return files;
}

} // namespace

SortFile ReadSortFile(const QString &path)
{
    SortFile f;
    f.path = path;
    platform::DirEntry e;
    if (platform::StatEntry(path, &e)) {
        f.size = e.size;
        // Whole seconds and the nanosecond part combine to milliseconds: 12 s and 345000000 ns
        // give 12345 ms. A path that cannot be read keeps the size and time SortFile starts with.
        f.modifiedMs = e.mtimeSecs * 1000 + e.mtimeNsecs / 1000000;
    }
    return f;
}

Expected<QList<SortFile>, SortCheck> CollectSortFiles(const SortSource &source, JobControl &control)
{
    return source.recursive ? FromSearch(source, control) : FromSelection(source);
}

} // namespace varnelle
