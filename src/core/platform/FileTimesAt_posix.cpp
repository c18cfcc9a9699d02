/*
 * Reads and sets file times through a cached folder descriptor. folderOf splits a path into its
 * folder and last name and keeps that folder open, so read and set resolve only the name against
 * it. Where no descriptor can be had, both fall back to AT_FDCWD and the full path. The descriptor
 * lasts until a path in another folder comes, close() or destruction.
 */
#include "core/platform/FileTimesAt.h"

#include "core/platform/PosixSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace varnelle::platform {

using namespace posix;

namespace {

constexpr qint64 kNsPerMs = 1000000;

qint64 msOf(const struct statx_timestamp &t)
{
    // Seconds and nanoseconds are joined into one nanosecond count before MsOfNs turns it into
    // milliseconds, e.g. 2 s and 3,500,000 ns give 2,003,500,000 ns.
    return MsOfNs(qint64(t.tv_sec) * 1000000000 + t.tv_nsec);
}

/// getxattr of dirFd/name; -1 with errno as the call gives it.
ssize_t getXattrAt(int dirFd, const char *name, const QByteArray &path, const char *attr, char *buf, size_t size)
{
    if (dirFd != AT_FDCWD)
        if (const auto n = GetXattrAt(dirFd, name, attr, buf, size))
            return *n;
    return ::getxattr(path.constData(), attr, buf, size);
}

/// Stores the creation time; 0 or the errno value. A file without write permission goes the
/// path way, which lends its owner the permission for the call.
int setCrtimeAt(int dirFd, const char *name, const QByteArray &path, const QByteArray &text)
{
    if (dirFd != AT_FDCWD) {
        const auto e = SetXattrAt(dirFd, name, kCrtimeXattr, text.constData(), size_t(text.size()));
        // An error other than EACCES from the folder way is final; EACCES, or no value from
        // SetXattrAt, retries through changeXattr on the full path.
        if (e && *e != EACCES)
            return *e;
    }
    return changeXattr(path, kCrtimeXattr, &text);
}

} // namespace

FileTimesAt::~FileTimesAt()
{
    close();
}

void FileTimesAt::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
}

int FileTimesAt::folderOf(const QByteArray &path, const char **name)
{
    *name = path.constData();
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || slash + 1 == path.size())
        return AT_FDCWD;
    const char *last = path.constData() + slash + 1;
    if (qstrcmp(last, ".") == 0 || qstrcmp(last, "..") == 0)
        return AT_FDCWD;
    // "/x" gives folder "/" (a slash at 0 keeps one byte) and name "x"; "/a/b.txt" gives "/a" and
    // "b.txt".
    const QByteArrayView folder(path.constData(), slash == 0 ? 1 : slash);
    if (m_fd < 0 || folder != QByteArrayView(m_folder)) {
        close();
        const QByteArray f = folder.toByteArray();
        // O_PATH needs no read permission on the folder; on failure the old folder is already
        // closed and the full path is used.
        const int fd = ::open(f.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return AT_FDCWD;
        m_fd = fd;
        m_folder = f;
    }
    *name = last;
    return m_fd;
}

std::optional<RawFileTimes> FileTimesAt::read(const QByteArray &path, QString *error)
{
    const char *name;
    const int dirFd = folderOf(path, &name);
    struct statx stx = {};
    if (::statx(dirFd, name, 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read the times of"), path, errno));
        return std::nullopt;
    }
    RawFileTimes t;
    t.readOnly = (stx.stx_mode & 0222) == 0;
    t.lastWrite = msOf(stx.stx_mtime);
    t.lastAccess = msOf(stx.stx_atime);
    char buf[64];
    const ssize_t n = getXattrAt(dirFd, name, path, kCrtimeXattr, buf, sizeof buf);
    qint64 ns;
    // The xattr the program stored wins over the birth time; a value longer than buf makes
    // getxattr fail, and then the birth time is used.
    if (n > 0 && parseCrtime(QByteArray::fromRawData(buf, n), &ns)) {
        t.creation = MsOfNs(ns);
        t.hasCreation = true;
    } else if (stx.stx_mask & STATX_BTIME) {
        t.creation = msOf(stx.stx_btime);
        t.hasCreation = true;
    }
    return t;
}

bool FileTimesAt::set(const QByteArray &path, const RawFileTimes &times, const RawFileTimes &current, QString *error)
{
    const char *name;
    const int dirFd = folderOf(path, &name);
    // An equal creation time is not rewritten, and the creation time goes before utimensat so an
    // unstorable one fails before anything changed.
    if (times.hasCreation && (!current.hasCreation || current.creation != times.creation)) {
        const int e = setCrtimeAt(dirFd, name, path, formatCrtime(times.creation * kNsPerMs));
        if (e == ENOTSUP)
            return fail(error, QStringLiteral("The file system of \"%1\" cannot store a creation time").arg(shown(path)));
        if (e != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the creation time of"), path, e));
    }
    const struct timespec ts[2] = {TimespecOfMs(times.lastAccess), TimespecOfMs(times.lastWrite)};
    if (::utimensat(dirFd, name, ts, 0) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the times of"), path, errno));
    return true;
}

} // namespace varnelle::platform
