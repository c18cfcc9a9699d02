#include "core/platform/DirectoryListing.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

namespace {

EntryType typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryType::File;
    if (S_ISDIR(mode))
        return EntryType::Folder;
    return S_ISLNK(mode) ? EntryType::Link : EntryType::Other;
}

void fill(DirEntry *e, const struct stat &st)
{
    e->type = typeOf(st.st_mode);
    e->permissions = quint16(st.st_mode & 07777);
    e->nlink = quint32(st.st_nlink);
    e->isDir = S_ISDIR(st.st_mode);
    e->size = e->isDir ? 0 : qint64(st.st_size);
    e->mtimeSecs = qint64(st.st_mtim.tv_sec);
    e->mtimeNsecs = qint32(st.st_mtim.tv_nsec);
}

/// Calls visit(fd, entry) for every entry of a folder but "." and "..".
template<typename Visit>
bool listEntries(const QString &folder, QString *error, Visit visit)
{
    QByteArray enc;
    if (!EncodePath(folder, &enc, error))
        return false;
    const posix::Fd fd(::open(enc.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return posix::forEachEntry(fd.get(), enc, error, [&](int folderFd, const dirent *de) {
        visit(folderFd, de);
        return true;
    });
}

} // namespace

bool ListDirectory(const QString &folder, std::vector<DirEntry> *entries, bool onlyFolders,
                   QString *error)
{
    entries->clear();
    return listEntries(folder, error, [&](int fd, const dirent *de) {
        const char *n = de->d_name;
        if (onlyFolders && de->d_type != DT_DIR && de->d_type != DT_LNK && de->d_type != DT_UNKNOWN)
            return;
        DirEntry e;
        struct stat st;
        if (::fstatat(fd, n, &st, 0) == 0) {
            fill(&e, st);
            e.isLink = de->d_type == DT_LNK
                       || (de->d_type == DT_UNKNOWN && ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0
                           && S_ISLNK(st.st_mode));
        } else if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            // a broken link: list it as what it is
            fill(&e, st);
            e.isLink = S_ISLNK(st.st_mode);
        } else {
            return;  // vanished between readdir and stat
        }
        if (onlyFolders && !e.isDir)
            return;
        e.name = DecodePath(QByteArray::fromRawData(n, qsizetype(std::strlen(n))));
        entries->push_back(std::move(e));
    });
}

bool ListDirectoryTypes(const QString &folder, std::vector<DirEntry> *entries, QString *error)
{
    entries->clear();
    return listEntries(folder, error, [&](int fd, const dirent *de) {
        const char *n = de->d_name;
        DirEntry e;
        if (de->d_type == DT_REG || de->d_type == DT_DIR) {
            e.isDir = de->d_type == DT_DIR;
            e.type = e.isDir ? EntryType::Folder : EntryType::File;
            e.statted = false;
        } else {
            struct stat st;
            if (::fstatat(fd, n, &st, 0) == 0) {
                fill(&e, st);
            } else if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                fill(&e, st);
            } else {
                return;
            }
            struct stat lst;
            e.isLink = ::fstatat(fd, n, &lst, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(lst.st_mode);
        }
        e.name = DecodePath(QByteArray::fromRawData(n, qsizetype(std::strlen(n))));
        entries->push_back(std::move(e));
    });
}

bool ForEachEntryType(const QString &folder, const std::function<void(QByteArrayView, bool)> &visit)
{
    return listEntries(folder, nullptr, [&](int fd, const dirent *de) {
        const char *n = de->d_name;
        bool isDir = de->d_type == DT_DIR;
        if (de->d_type != DT_REG && !isDir) {
            struct stat st;
            if (::fstatat(fd, n, &st, 0) == 0)
                isDir = S_ISDIR(st.st_mode);
            else if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
                return;
        }
        visit(QByteArrayView(n, qsizetype(std::strlen(n))), isDir);
    });
}

bool StatNames(const QString &folder, DirEntry *entries, size_t count)
{
    QByteArray enc;
    if (!EncodePath(folder, &enc))
        return false;
    const int fd = ::open(enc.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    for (size_t i = 0; i < count; ++i) {
        DirEntry &e = entries[i];
        const QByteArray name = EncodePath(e.name);
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, 0) == 0
            || ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            const bool link = e.isLink;
            fill(&e, st);
            e.isLink = link;
            e.statted = true;
        } else {
            e.statted = false;
        }
    }
    ::close(fd);
    return true;
}

bool StatEntry(const QString &path, DirEntry *entry)
{
    QByteArray enc;
    if (!EncodePath(path, &enc))
        return false;
    struct stat st;
    bool link = false;
    if (::lstat(enc.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        link = true;
        struct stat target;
        if (::stat(enc.constData(), &target) == 0)
            st = target;
    }
    fill(entry, st);
    entry->isLink = link;
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    entry->name = slash >= 0 && p.size() > 1 ? p.mid(slash + 1) : p;
    return true;
}

bool CreateSymlink(const QString &target, const QString &linkPath, QString *error)
{
    QByteArray t, l;
    if (!EncodePath(target, &t, error) || !EncodePath(linkPath, &l, error))
        return false;
    if (::symlink(t.constData(), l.constData()) != 0) {
        if (error)
            *error = DisplayPath(linkPath) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

QString SymlinkTarget(const QString &path)
{
    QByteArray p;
    if (!EncodePath(path, &p))
        return {};
    QByteArray buf(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(p.constData(), buf.data(), size_t(buf.size()));
    return n > 0 ? DecodePath(buf.left(n)) : QString();
}

} // namespace varnelle::platform
