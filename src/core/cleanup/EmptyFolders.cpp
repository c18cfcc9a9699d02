#include "core/cleanup/EmptyFolders.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <string>
#include <vector>

namespace varnelle {

namespace {

using platform::EntryKind;
using platform::FastDir;
using platform::RawEntry;

// Below this depth the folders above are closed and reached by path: one open descriptor per
// level would run out in a very deep tree.
constexpr int DetachDepth = 64;

// Only plain folders are candidates: one that is hidden, read-only, system or archive stays.
constexpr qint64 KeptBits = platform::faReadOnly | platform::faHidden | platform::faSystem | platform::faArchive;

struct Walk
{
    JobControl &control;
    EmptyFolderCounters *counters;
    QStringList found;    // every folder, with trailing "/"
    QSet<QString> empty;  // of those, the empty ones that may go

    // `at` names the entry for dir: its name, or its full path once dir is detached.
    static bool mayGo(const FastDir &dir, const char *name, const char *at, const QByteArray &bytes)
    {
        if (name[0] == '.')
            return false;
        platform::EntryStat st;
        if (!dir.stat(at, &st) || !st.isFolder || !st.writable)
            return false;
        const qint64 bits = dir.storedDosBits(at, at == name ? bytes : QByteArray());
        return bits <= 0 || !(bits & KeptBits);
    }

    // True when the folder and all its subfolders hold no byte and everything in it may go with
    // it. Dot folders count too: trashing the parent would take their content along. A link, a
    // FIFO or device, an entry that cannot be looked at, a folder that cannot be listed and a
    // subfolder that stays all keep the folder.
    bool visit(FastDir &dir, const QString &path, QByteArray &bytes, int depth)
    {
        std::vector<RawEntry> entries;
        std::string pool;
        if (!dir.readAll(&entries, &pool))
            return false;
        const bool detached = depth >= DetachDepth;
        if (detached)
            dir.detach();
        bool isEmpty = true;
        for (RawEntry &e : entries) {
            if (control.cancelled())
                return false;
            const char *name = pool.data() + e.nameOffset;
            const QByteArray full = detached ? bytes + name : QByteArray();
            const char *at = detached ? full.constData() : name;
            if (e.kind == EntryKind::Link || e.kind == EntryKind::Unknown)
                dir.resolve(at, &e);
            if (e.link || e.kind == EntryKind::Other) {
                isEmpty = false;
            } else if (e.kind == EntryKind::File) {
                platform::EntryStat st;
                if (!dir.stat(at, &st) || !st.isFile || st.size > 0)
                    isEmpty = false;
            } else {
                const QString sub = path + platform::DecodePath(QByteArrayView(name, qsizetype(e.nameLength))) + u'/';
                found << sub;
                if (counters)
                    counters->foldersToTest = found.size();
                bool subEmpty = false;
                FastDir child;
                if (dir.openChild(at, &child)) {
                    const qsizetype size = bytes.size();
                    bytes.append(name, qsizetype(e.nameLength)).append('/');
                    subEmpty = visit(child, sub, bytes, depth + 1);
                    bytes.truncate(size);
                }
                if (counters)
                    ++counters->tested;
                if (subEmpty && mayGo(dir, name, at, bytes))
                    empty.insert(sub);
                else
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
        const QString path = QDir::cleanPath(root) + (root == u"/" ? QString() : QStringLiteral("/"));
        QByteArray bytes = platform::EncodePath(path);
        FastDir dir;
        if (dir.open(bytes))
            walk.visit(dir, path, bytes, 0);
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
