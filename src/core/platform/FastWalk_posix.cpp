/*
 * Implements FastDir on raw descriptors: a folder is one O_DIRECTORY descriptor, and children are
 * opened with openat relative to it. readAll lists entries with the getdents64 system call into a
 * 64 KiB buffer that each thread allocates once. An entry carries only the kernel's type byte;
 * resolve, stat and storedDosBits do the costlier lookups by name relative to the same descriptor.
 * After detach, those lookups need full paths. A move hands the descriptor over and leaves the
 * source at -1, and AT_FDCWD is negative too, so no closing path ever closes either value.
 */
#include "core/platform/FastWalk.h"

#include "core/platform/PosixSupport.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace varnelle::platform {

namespace {

// The kernel's record of getdents64; glibc 2.36 has no wrapper for it.
struct LinuxDirent64
{
    quint64 d_ino;
    qint64 d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    // d_name runs on to a NUL past its declared single byte; the true size of each record is
    // d_reclen.
    char d_name[1];
};

constexpr char kDosAttrib[] = "user.DOSATTRIB";

// DT_UNKNOWN comes from file systems that do not fill in the type, so such an entry needs resolve
// before its kind is known.
EntryKind kindOf(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::Other;
    }
}

qint64 nsOf(const struct timespec &t)
{
    // For example, 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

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
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    *this = FastDir();
    m_fd = fd;
    return fd >= 0;
}

bool FastDir::openChild(const char *name, FastDir *child, bool followLinks) const
{
    // O_NOFOLLOW makes openat fail on a symbolic link instead of entering it.
    const int fd = ::openat(m_fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    *child = FastDir();
    child->m_fd = fd;
    return fd >= 0;
}

void FastDir::detach()
{
    *this = FastDir();
    // With AT_FDCWD, an absolute name is looked up as its own path and a relative one against the
    // current folder.
    m_fd = AT_FDCWD;  // *at calls then take the names as paths
}

bool FastDir::readAll(std::vector<RawEntry> *entries, std::string *pool) const
{
    // One buffer per thread: large reads keep the number of system calls low.
    constexpr size_t kBufSize = 64 * 1024;
    thread_local std::unique_ptr<char[]> buf(new char[kBufSize]);
    // Rewinding lets readAll be called again on the same folder and list it from the start.
    if (::lseek(m_fd, 0, SEEK_SET) < 0)
        return false;
    for (;;) {
        // The call returns the number of bytes filled with whole records, and 0 once the folder is
        // exhausted.
        const long n = ::syscall(SYS_getdents64, m_fd, buf.get(), kBufSize);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (long pos = 0; pos < n;) {
            const auto *d = reinterpret_cast<const LinuxDirent64 *>(buf.get() + pos);
            // The position advances before the skip below, so "." and ".." cannot stall the loop.
            pos += d->d_reclen;
            const char *name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t len = std::strlen(name);
            // The offset is taken before the append, so pool->data() + nameOffset points at this
            // name.
            entries->push_back({quint32(pool->size()), quint32(len), kindOf(d->d_type), false, d->d_ino});
            // len + 1 copies the terminating NUL too, so each pooled name can be passed on as a C
            // string.
            pool->append(name, len + 1);
        }
    }
}

bool FastDir::stat(const char *name, EntryStat *st) const
{
    struct stat s;
    // Links are followed first; when that fails, as for a broken link, the lstat describes the
    // link itself.
    if (::fstatat(m_fd, name, &s, 0) != 0 && ::fstatat(m_fd, name, &s, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    st->mode = s.st_mode;
    st->isFolder = S_ISDIR(s.st_mode);
    st->isFile = S_ISREG(s.st_mode);
    st->size = st->isFolder ? 0 : qint64(s.st_size);
    st->modifiedNs = nsOf(s.st_mtim);
    st->accessedNs = nsOf(s.st_atim);
    st->writable = (s.st_mode & 0222) != 0;
    return true;
}

void FastDir::resolve(const char *name, RawEntry *entry) const
{
    struct stat s;
    // An Unknown entry needs an lstat just to learn whether it is a link, while a Link entry is
    // already known from the listing.
    entry->link = entry->kind == EntryKind::Link
                  || (entry->kind == EntryKind::Unknown && ::fstatat(m_fd, name, &s, AT_SYMLINK_NOFOLLOW) == 0
                      && S_ISLNK(s.st_mode));
    // This lookup follows links, so a link ends as the kind of its target and a broken one as
    // Other.
    if (::fstatat(m_fd, name, &s, 0) != 0)
        entry->kind = EntryKind::Other;
    else
        entry->kind = S_ISREG(s.st_mode) ? EntryKind::File : S_ISDIR(s.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

qint64 FastDir::storedDosBits(const char *name, const QByteArray &folderPath, bool *unsupported) const
{
    // relative to the open folder, sparing the kernel the lookup of the whole path for every file
    char buf[256];
    std::optional<ssize_t> n = posix::GetXattrAt(m_fd, name, kDosAttrib, buf, sizeof buf);
    // When the relative read gives no result, the attribute is read through folderPath + name
    // instead.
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
    // O_NOATIME is granted only to the file's owner or a privileged caller; anyone else gets EPERM
    // and a second open without it.
    int fd = ::openat(m_fd, name, flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)  // O_NOATIME needs ownership
        fd = ::openat(m_fd, name, flags);
    return fd;
}

qint64 ReadFd(int fd, char *buffer, qint64 n)
{
    for (;;) {
        const ssize_t r = ::read(fd, buffer, size_t(n));
        // Only EINTR is retried; a short read is returned as it is.
        if (r >= 0 || errno != EINTR)
            return r;
    }
}

void CloseFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

quint32 StoredDosBits(const QByteArray &path)
{
    const qint64 stored = posix::StoredDosAttributes(path);
    return stored < 0 ? 0 : quint32(stored);
}

std::optional<qint64> CreationTimeNs(const QByteArray &path)
{
    char buf[64];
    const ssize_t n = ::getxattr(path.constData(), posix::kCrtimeXattr, buf, sizeof buf);
    qint64 ns;
    // A stored crtime takes precedence over the kernel's birth time.
    if (n > 0 && posix::parseCrtime(QByteArray(buf, int(n)), &ns))
        return ns;
    struct statx stx = {};
    // stx_mask tells whether the file system actually filled in the birth time.
    if (::statx(AT_FDCWD, path.constData(), 0, STATX_BTIME, &stx) == 0 && (stx.stx_mask & STATX_BTIME))
        return qint64(stx.stx_btime.tv_sec) * 1000000000 + stx.stx_btime.tv_nsec;
    return std::nullopt;
}

} // namespace varnelle::platform
