#include "core/cleanup/EmptyFolders.h"

#include "core/platform/DirectoryListing.h"

#include <QSet>
#include <algorithm>

namespace varnelle {

namespace {

struct Walk
{
    JobControl &control;
    EmptyFolderCounters *counters;
    QStringList found;    // every folder, with trailing "/"
    QSet<QString> empty;  // of those, the empty ones

    // True when the folder and all its subfolders hold no byte. Dot folders count too: trashing
    // the parent would take their content along. A link counts as content.
    bool visit(const QString &folder)
    {
        bool isEmpty = true;
        // the platform's listing: Qt's own leaves out names that are not UTF-8, and a folder
        // holding only such a file is not empty
        std::vector<platform::DirEntry> entries;
        platform::ListDirectory(folder, &entries);
        for (const platform::DirEntry &e : entries) {
            if (control.cancelled())
                return false;
            if (e.isLink) {
                isEmpty = false;
            } else if (e.isDir) {
                const QString sub = folder + e.name + u'/';
                found << sub;
                if (counters)
                    counters->foldersToTest = found.size();
                const bool subEmpty = visit(sub);
                if (subEmpty)
                    empty.insert(sub);
                if (counters)
                    ++counters->tested;
                if (!subEmpty)
                    isEmpty = false;
            } else if (e.size > 0 || !e.isFile()) {
                isEmpty = false;
            }
        }
        return isEmpty;
    }
};

} // namespace

EmptyFolderReport FindEmptyFolders(const QStringList &roots, JobControl &control,
                                   EmptyFolderCounters *counters)
{
    Walk walk{control, counters, {}, {}};
    for (const QString &root : NormalizeRoots(roots)) {
        if (control.cancelled())
            break;
        control.setStep(root);
        walk.visit(root);
    }
    EmptyFolderReport report;
    report.cancelled = control.cancelled();
    report.foldersToTest = walk.found.size();
    std::sort(walk.found.begin(), walk.found.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    walk.found.removeDuplicates();
    if (report.cancelled)
        return report;
    for (const QString &f : std::as_const(walk.found))
        if (walk.empty.contains(f))
            report.folders << f.chopped(1);
    return report;
}

DeleteReport TrashFolders(const QStringList &folders, JobControl &control)
{
    // subfolders come after their parents in the list: trash from the end
    QStringList reversed;
    reversed.reserve(folders.size());
    for (qsizetype i = folders.size() - 1; i >= 0; --i)
        reversed.append(folders[i]);
    return TrashFiles(reversed, control);
}

} // namespace varnelle
