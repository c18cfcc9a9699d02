/*
 * Identifies files by the device and inode numbers that stat or lstat returns. StatPath turns one
 * such call into a kind, a size (for regular files only) and that identity. SameFile compares two
 * identities with links followed, and FolderChain walks a resolved path up to "/", calling stat
 * once on each level.
 */
#include "core/platform/FileIdentity.h"

#include "core/platform/PathNames.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace varnelle::platform {

namespace {

FileId idOf(const struct stat &s)
{
    return {quint64(s.st_dev), quint64(s.st_ino)};
}

} // namespace

FileStatus StatPath(const QString &path, bool followLinks)
{
    FileStatus out;
    QByteArray bytes;
    if (!EncodePath(path, &bytes))
        return out;
    struct stat s;
    if ((followLinks ? ::stat(bytes.constData(), &s) : ::lstat(bytes.constData(), &s)) != 0)
        return out;
    out.kind = S_ISREG(s.st_mode)   ? EntryKind::File
               : S_ISDIR(s.st_mode) ? EntryKind::Folder
               : S_ISLNK(s.st_mode) ? EntryKind::Link
                                    : EntryKind::Other;
    out.size = S_ISREG(s.st_mode) ? qint64(s.st_size) : 0;
    out.id = idOf(s);
    return out;
}

bool SameFile(const QString &a, const QString &b)
{
    const FileStatus sa = StatPath(a, true);
    // A missing first path never matches, whatever the second path is.
    return sa.kind != EntryKind::None && StatPath(b, true).id == sa.id;
}

std::vector<FileId> FolderChain(const QString &folder)
{
    std::vector<FileId> chain;
    QByteArray bytes;
    if (!EncodePath(folder, &bytes))
        return chain;
    char real[PATH_MAX];
    if (!::realpath(bytes.constData(), real))
        return chain;
    QByteArray level(real);
    for (;;) {
        struct stat s;
        if (::stat(level.constData(), &s) != 0)
            return {};
        chain.push_back(idOf(s));
        if (level == "/")
            return chain;
        const qsizetype slash = level.lastIndexOf('/');
        // For example, "/home/a" becomes "/home" and then "/", since a slash at index 0 keeps one
        // character.
        level.truncate(slash > 0 ? slash : 1);
    }
}

} // namespace varnelle::platform
