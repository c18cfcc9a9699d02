#include "core/common/FolderWalk.h"

#include "core/common/Allgemein.h"
#include "core/common/Job.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace varnelle {

namespace {

using platform::EntryKind;
using platform::FastDir;
using platform::RawEntry;

// Linked folders can form cycles; a walk that follows them stops at this depth.
constexpr int MaxDepth = 256;
// Below this depth the folders above are closed while their subfolders are walked, and reached by
// path instead: one open descriptor per level would run out in a very deep tree.
constexpr int DetachDepth = 64;
// From this many files on, a folder's attribute reads are shared out between two threads.
constexpr size_t ParallelProbes = 4096;
// From this many files on, a folder's files are visited by inode number instead of listing order.
constexpr size_t InodeOrder = 4096;

/// Appends a name from the kernel; plain ASCII names (most) skip the UTF-8 decoder.
void AppendName(QString &out, const char *name, quint32 length)
{
    for (quint32 i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80) {
            out += platform::DecodePath(QByteArray::fromRawData(name, qsizetype(length)));
            return;
        }
    }
    out += QLatin1StringView(name, qsizetype(length));
}

struct Walker
{
    const FolderWalk::Options &o;
    JobControl *control;
    const FolderWalk::Visit &visit;
    bool everyName;  ///< the mask matches any name: names are decoded only for the visit
    QString path;    ///< the folder being walked, with a trailing "/"
    QByteArray bytes;  ///< the same, as the kernel's bytes

    QString pathOf(const RawEntry &e, const std::string &pool, bool folder) const
    {
        QString p;
        p.reserve(path.size() + qsizetype(e.nameLength) + 1);
        p += path;
        AppendName(p, pool.data() + e.nameOffset, e.nameLength);
        if (folder)
            p += u'/';
        return p;
    }

    bool cancelled() const { return control && control->cancelled(); }

    /// Marks the files with the system attribute among entries[from, to).
    void markSystem(const FastDir &dir, const std::vector<RawEntry> &entries, const std::string &pool,
                    const std::vector<quint32> &files, size_t from, size_t to, std::vector<char> &system) const
    {
        bool probe = true;  // until the file system says it cannot hold the attribute
        for (size_t i = from; i < to; ++i) {
            if ((i - from) % 1024 == 1023 && cancelled())
                return;  // a huge folder would hold up the abort
            const RawEntry &e = entries[files[i]];
            if (!probe && !e.link)
                continue;
            bool unsupported = false;
            const qint64 bits = dir.storedDosBits(pool.data() + e.nameOffset, bytes, &unsupported);
            if (unsupported && !e.link)  // a link's target may live elsewhere
                probe = false;
            system[i] = bits > 0 && (bits & platform::faSystem);
        }
    }

    void visitFiles(const FastDir &dir, const std::vector<RawEntry> &entries, const std::string &pool)
    {
        std::vector<quint32> files;
        QString name;
        for (quint32 i = 0; i < entries.size(); ++i) {
            const RawEntry &e = entries[i];
            if (e.kind != EntryKind::File || (e.link && !o.linkedFiles))
                continue;
            if (!everyName) {
                name.clear();
                AppendName(name, pool.data() + e.nameOffset, e.nameLength);
                if (!MatchesMask(name, o.mask))
                    continue;
            }
            files.push_back(i);
        }
        // A large folder's files go by inode number: the attribute reads here and whatever the
        // caller does with each file then reach the file system's inode table in order.
        if (files.size() >= InodeOrder)
            std::stable_sort(files.begin(), files.end(),
                             [&](quint32 a, quint32 b) { return entries[a].inode < entries[b].inode; });
        std::vector<char> system(files.size(), 0);
        if (!o.systemFiles) {
            // One attribute read per file is most of the walk's cost; a large folder shares it
            // with a second thread where there is a second core.
            size_t half = files.size() >= ParallelProbes && std::thread::hardware_concurrency() > 1
                              ? files.size() / 2 : files.size();
            std::thread helper;
            try {
                if (half < files.size())
                    helper = std::thread([&] { markSystem(dir, entries, pool, files, half, files.size(), system); });
            } catch (const std::system_error &) {
                half = files.size();  // no thread to be had: this one reads them all
            }
            markSystem(dir, entries, pool, files, 0, half, system);
            if (helper.joinable())
                helper.join();
            if (cancelled())
                return;
        }
        for (size_t i = 0; i < files.size(); ++i)
            if (!system[i])
                visit(pathOf(entries[files[i]], pool, false), false);
    }

    /// `at` names the entry for dir: its name, or its full path once dir is detached.
    bool entered(const FastDir &dir, const RawEntry &e, const char *name, const char *at, int depth) const
    {
        if (e.link && (!o.linkedFolders || depth >= MaxDepth))
            return false;
        if (name[0] == '.' && (!o.dotFolders || !o.attributeHiddenFolders))
            return false;  // a leading dot is the hidden attribute too
        if (!o.attributeHiddenFolders) {
            const qint64 bits = dir.storedDosBits(at, at == name ? bytes : QByteArray());
            if (bits > 0 && (bits & (platform::faHidden | platform::faSystem)))
                return false;
        }
        return true;
    }

    bool walk(FastDir &dir, int depth)
    {
        if (cancelled())
            return false;
        if (control)
            control->setStep(path);  // the owner's poll shows where the walk is
        std::vector<RawEntry> entries;
        std::string pool;
        dir.readAll(&entries, &pool);  // an unreadable folder ends its own listing only
        bool subfolders = false;
        for (RawEntry &e : entries) {
            if (e.kind == EntryKind::Link || e.kind == EntryKind::Unknown)
                dir.resolve(pool.data() + e.nameOffset, &e);
            subfolders = subfolders || e.kind == EntryKind::Folder;
        }
        if (o.files)
            visitFiles(dir, entries, pool);
        if (cancelled())
            return false;  // also when the visits set it
        if (!subfolders)
            return true;
        const bool detached = depth >= DetachDepth;
        if (detached)
            dir.detach();
        const qsizetype pathSize = path.size();
        const qsizetype bytesSize = bytes.size();
        for (const RawEntry &e : entries) {
            if (e.kind != EntryKind::Folder)
                continue;
            const char *name = pool.data() + e.nameOffset;
            const QByteArray full = detached ? bytes + name : QByteArray();
            const char *at = detached ? full.constData() : name;
            if (!entered(dir, e, name, at, depth))
                continue;
            const QString sub = pathOf(e, pool, true);
            if (o.enter && !o.enter(sub))
                continue;
            if (o.folders)
                visit(sub, true);
            FastDir child;
            if (!dir.openChild(at, &child, e.link))
                continue;  // unreadable: visited, but nothing below
            path = sub;
            bytes.append(name, qsizetype(e.nameLength)).append('/');
            const bool complete = walk(child, depth + 1);
            path.truncate(pathSize);
            bytes.truncate(bytesSize);
            if (!complete)
                return false;
        }
        return true;
    }
};

} // namespace

bool FolderWalk::run(const QString &folder, JobControl *control, const Visit &visit) const
{
    if (folder.isEmpty())
        return !(control && control->cancelled());
    Walker w{m_options, control, visit, m_options.mask == u"*" || m_options.mask == u"*.*",
             IncludeTrailingPathDelimiter(folder), {}};
    w.bytes = platform::EncodePath(w.path);
    FastDir dir;
    if (!dir.open(w.bytes))
        return !(control && control->cancelled());
    return w.walk(dir, 0);
}

QStringList FolderWalk::collect(const QString &folder, JobControl *control) const
{
    QStringList out;
    if (!run(folder, control, [&out](const QString &path, bool) { out.append(path); }))
        out.clear();
    return out;
}

void ListSubfolders(const QString &path, QStringList &list)
{
    const QString folder = ExtractFilePath(path);
    if (folder.isEmpty())
        return;
    list.append(folder);
    FolderWalk::Options options;
    options.files = false;
    options.folders = true;
    list += FolderWalk(options).collect(folder);
}

void FindFilesRecursive(const QString &folderAndMask, QStringList &list)
{
    const QString folder = ExtractFilePath(folderAndMask);
    const QString mask = ExtractFileName(folderAndMask);
    if (folder.isEmpty())
        return;
    FolderWalk::Options options;
    options.mask = mask.isEmpty() ? QStringLiteral("*") : mask;
    list += FolderWalk(options).collect(folder);
}

} // namespace varnelle
