/*
 * Implements the listing functions on POSIX calls. FastDir wraps one folder descriptor and
 * resolves every name relative to it with the *at calls, so a walk opens each folder from its
 * parent; detach puts AT_FDCWD in its place so the same calls take full paths. The by-name
 * functions share listEntries, which opens the folder and hands each entry with its listed kind to
 * a visitor. They stat only what the listed kind leaves open and turn stat results into DirEntry
 * through fill. A stat that follows links is tried first and a non-following one second, so a
 * broken link is still described as the link itself.
 */
#include "core/platform/DirectoryListing.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/xattr.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

namespace {

constexpr char kDosAttrib[] = "user.DOSATTRIB";

// Any mode that is not a regular file, folder or symbolic link (FIFO, socket, device) maps to
// Other.
EntryKind typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return S_ISLNK(mode) ? EntryKind::Link : EntryKind::Other;
}

qint64 nsOf(const struct timespec &t)
{
    // Nanoseconds since the epoch: 2 s and 500 ns give 2000000500.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Sets type, permissions, link count, folder flag, size and write time from a stat; name, isLink
// and statted are left to the caller.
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

/// Calls visit(fd, name, kind) for every entry of a folder but "." and ".."; kind as listed.
template<typename Visit>
bool listEntries(const QString &folder, QString *error, Visit visit)
{
    QByteArray enc;
    if (!EncodePath(folder, &enc, error))
        return false;
    // posix::Fd closes the descriptor when it leaves scope, on the error path as well.
    const posix::Fd fd(::open(enc.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return posix::forEachEntry(fd.get(), enc, error, [&](int folderFd, const char *name, EntryKind kind) {
        visit(folderFd, name, kind);
        return true;
    });
}

} // namespace

EntryKind EntryKindOf(const QString &path, bool followLinks)
{
    QByteArray bytes;
    if (!EncodePath(path, &bytes))
        return EntryKind::None;
    struct stat st;
    // lstat first, so a link is seen as a link before deciding whether to follow it.
    if (::lstat(bytes.constData(), &st) != 0)
        return EntryKind::None;
    if (S_ISLNK(st.st_mode)) {
        if (!followLinks)
            return EntryKind::Link;
        // Following the link is the second system call; a link whose target is gone gives Other.
        if (::stat(bytes.constData(), &st) != 0)
            return EntryKind::Other;  // a dangling link still takes the name
    }
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
}

// ---- walks ----

FastDir::~FastDir()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FastDir::FastDir(FastDir &&other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

FastDir &FastDir::operator=(FastDir &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool FastDir::open(const QByteArray &path)
{
    // A failed open leaves m_fd at -1 after the reset has closed any previous folder, so isOpen()
    // turns false.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *this = FastDir();
    m_fd = fd;
    return fd >= 0;
}

bool FastDir::openChild(const char *name, FastDir *child, bool followLinks) const
{
    // Without followLinks, O_NOFOLLOW makes openat fail on a symbolic link, so such an entry is
    // never entered; after detach the name must be a full path.
    const int fd = ::openat(m_fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    *child = FastDir();
    child->m_fd = fd;
    return fd >= 0;
}

void FastDir::detach()
{
    *this = FastDir();
    m_fd = AT_FDCWD;  // *at calls then take the names as paths
}

bool FastDir::readAll(std::vector<RawEntry> *entries, std::string *pool) const
{
    return posix::readFolder(m_fd, entries, pool);
}

bool FastDir::stat(const char *name, EntryStat *st) const
{
    struct stat s;
    // When the following stat fails, the non-following one describes a broken link as itself
    // instead of reporting it gone.
    if (::fstatat(m_fd, name, &s, 0) != 0 && ::fstatat(m_fd, name, &s, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    st->mode = s.st_mode;
    st->isFolder = S_ISDIR(s.st_mode);
    st->isFile = S_ISREG(s.st_mode);
    st->size = st->isFolder ? 0 : qint64(s.st_size);
    st->modifiedNs = nsOf(s.st_mtim);
    st->accessedNs = nsOf(s.st_atim);
    // Any of the three write bits counts; the caller's own access is not checked.
    st->writable = (s.st_mode & 0222) != 0;
    return true;
}

void FastDir::resolve(const char *name, RawEntry *entry) const
{
    struct stat s;
    // A listed Link is taken as it is; only an Unknown kind costs an extra non-following stat to
    // find out.
    entry->link = entry->kind == EntryKind::Link
                  || (entry->kind == EntryKind::Unknown && ::fstatat(m_fd, name, &s, AT_SYMLINK_NOFOLLOW) == 0
                      && S_ISLNK(s.st_mode));
    // A failed following stat, for a broken link or an entry gone since listing, yields Other.
    if (::fstatat(m_fd, name, &s, 0) != 0)
        entry->kind = EntryKind::Other;
    else
        entry->kind = S_ISREG(s.st_mode) ? EntryKind::File : S_ISDIR(s.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

qint64 FastDir::storedDosBits(const char *name, const QByteArray &folderPath, bool *unsupported) const
{
    // relative to the open folder, sparing the kernel the lookup of the whole path for every file
    char buf[256];
    // GetXattrAt gives no value when it cannot read relative to the folder; the path built from
    // folderPath then costs a full lookup.
    std::optional<ssize_t> n = posix::GetXattrAt(m_fd, name, kDosAttrib, buf, sizeof buf);
    if (!n) {
        QByteArray path = folderPath;
        path.append(name);
        n = ::getxattr(path.constData(), kDosAttrib, buf, sizeof buf);
    }
    if (unsupported)
        *unsupported = *n < 0 && errno == ENOTSUP;
    return posix::ParseDosAttributes(buf, *n);
}

int FastDir::openFile(const char *name) const
{
    // O_NONBLOCK: a FIFO that slipped through never blocks the walk.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // O_NOATIME keeps the walk from changing access times.
    int fd = ::openat(m_fd, name, flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)  // O_NOATIME needs ownership
        fd = ::openat(m_fd, name, flags);
    return fd;
}

qint64 ReadFd(int fd, char *buffer, qint64 n)
{
    for (;;) {
        const ssize_t r = ::read(fd, buffer, size_t(n));
        // Only EINTR is retried; 0 at end of file and other errors go straight back.
        if (r >= 0 || errno != EINTR)
            return r;
    }
}

void CloseFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// ---- one folder by name ----

bool ListDirectory(const QString &folder, std::vector<DirEntry> *entries, bool onlyFolders,
                   QString *error)
{
    entries->clear();
    return listEntries(folder, error, [&](int fd, const char *n, EntryKind kind) {
        // Link and Unknown entries pass this first filter because their target may still be a
        // folder; the stat below decides.
        if (onlyFolders && kind != EntryKind::Folder && kind != EntryKind::Link && kind != EntryKind::Unknown)
            return;
        DirEntry e;
        struct stat st;
        if (::fstatat(fd, n, &st, 0) == 0) {
            fill(&e, st);
            // An Unknown kind needs a non-following stat to tell whether the entry is a link; a
            // listed Link needs none.
            e.isLink = kind == EntryKind::Link
                       || (kind == EntryKind::Unknown && ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0
                           && S_ISLNK(st.st_mode));
        } else if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            // a broken link: list it as what it is
            fill(&e, st);
            e.isLink = S_ISLNK(st.st_mode);
        } else {
            return;  // vanished between readdir and stat
        }
        // Second filter, after links are followed: a link to a folder is kept, a link to a file or
        // a broken link is dropped.
        if (onlyFolders && !e.isDir)
            return;
        // fromRawData borrows the kernel's bytes without copying; DecodePath builds the QString
        // from them.
        e.name = DecodePath(QByteArray::fromRawData(n, qsizetype(std::strlen(n))));
        entries->push_back(std::move(e));
    });
}

bool ListDirectoryTypes(const QString &folder, std::vector<DirEntry> *entries, QString *error)
{
    entries->clear();
    return listEntries(folder, error, [&](int fd, const char *n, EntryKind kind) {
        DirEntry e;
        // Listed files and folders skip the stat entirely, leaving size and time for StatNames.
        if (kind == EntryKind::File || kind == EntryKind::Folder) {
            e.isDir = kind == EntryKind::Folder;
            e.type = kind;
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
            // isLink always gets its own non-following stat here, since after a followed stat fill
            // describes the target.
            e.isLink = ::fstatat(fd, n, &lst, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(lst.st_mode);
        }
        e.name = DecodePath(QByteArray::fromRawData(n, qsizetype(std::strlen(n))));
        entries->push_back(std::move(e));
    });
}

bool ForEachEntryType(const QString &folder, const std::function<void(QByteArrayView, bool)> &visit)
{
    return listEntries(folder, nullptr, [&](int fd, const char *n, EntryKind kind) {
        bool isDir = kind == EntryKind::Folder;
        // Only entries not listed as File or Folder cost a stat; a broken link is still visited
        // with isDir false, and only an entry neither stat finds is left out.
        if (kind != EntryKind::File && !isDir) {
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
    // Each name is re-encoded and statted relative to the one open folder, so the folder path is
    // looked up once.
    for (size_t i = 0; i < count; ++i) {
        DirEntry &e = entries[i];
        const QByteArray name = EncodePath(e.name);
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, 0) == 0
            || ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            // fill does not set isLink, so the flag from the listing is kept across the refresh.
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
    // lstat decides whether it is a link; the target's stat then replaces it, and a broken link
    // keeps the link's own data.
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
    // Trailing slashes are dropped before the last component is taken: "/a/b/" gives "b", "/"
    // stays "/", and a name without a slash is used whole.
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
    // readlink appends no NUL, so only the n bytes it reports are decoded; an empty result also
    // covers a path that is no link.
    const ssize_t n = ::readlink(p.constData(), buf.data(), size_t(buf.size()));
    return n > 0 ? DecodePath(buf.left(n)) : QString();
}

} // namespace varnelle::platform
