#include "core/platform/FileTimesAt.h"

#include "core/platform/PosixSupport.h"

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace varnelle::platform {

using namespace posix;

namespace {

constexpr qint64 kNsPerMs = 1000000;

// The extended attribute calls relative to a folder descriptor are new (Linux 6.13) and have no
// C library wrapper yet; without them the path calls do the same job.
constexpr long kSetXattrAt = 463;
constexpr long kGetXattrAt = 464;

struct XattrArgs
{
    quint64 value;
    quint32 size;
    quint32 flags;
};

std::atomic<bool> s_noXattrAt{false};

qint64 msOf(const struct statx_timestamp &t)
{
    const qint64 ns = qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    qint64 ms = ns / kNsPerMs;
    if (ns % kNsPerMs < 0)  // floor, so times before 1970 keep their millisecond
        --ms;
    return ms;
}

struct timespec toTimespec(qint64 ms)
{
    qint64 sec = ms / 1000;
    qint64 rem = ms % 1000;
    if (rem < 0) {
        rem += 1000;
        --sec;
    }
    return {time_t(sec), long(rem * kNsPerMs)};
}

/// getxattr of dirFd/name; -1 with errno as the call gives it.
ssize_t getXattrAt(int dirFd, const char *name, const QByteArray &path, const char *attr, char *buf, size_t size)
{
    if (dirFd != AT_FDCWD && !s_noXattrAt.load(std::memory_order_relaxed)) {
        XattrArgs args{quint64(quintptr(buf)), quint32(size), 0};
        const long n = ::syscall(kGetXattrAt, dirFd, name, 0, attr, &args, sizeof args);
        // a sandbox's filter may answer a call it does not know with EPERM: the path call decides
        if (n >= 0 || (errno != ENOSYS && errno != EPERM))
            return ssize_t(n);
        if (errno == ENOSYS)
            s_noXattrAt.store(true, std::memory_order_relaxed);
    }
    return ::getxattr(path.constData(), attr, buf, size);
}

/// Stores the creation time; 0 or the errno value. A file without write permission goes the
/// path way, which lends its owner the permission for the call.
int setCrtimeAt(int dirFd, const char *name, const QByteArray &path, const QByteArray &text)
{
    if (dirFd != AT_FDCWD && !s_noXattrAt.load(std::memory_order_relaxed)) {
        XattrArgs args{quint64(quintptr(text.constData())), quint32(text.size()), 0};
        if (::syscall(kSetXattrAt, dirFd, name, 0, kCrtimeXattr, &args, sizeof args) == 0)
            return 0;
        if (errno != ENOSYS && errno != EACCES && errno != EPERM)
            return errno;
        if (errno == ENOSYS)
            s_noXattrAt.store(true, std::memory_order_relaxed);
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
    const QByteArrayView folder(path.constData(), slash == 0 ? 1 : slash);
    if (m_fd < 0 || folder != QByteArrayView(m_folder)) {
        close();
        const QByteArray f = folder.toByteArray();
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
    if (n > 0 && parseCrtime(QByteArray::fromRawData(buf, n), &ns)) {
        t.creation = ns / kNsPerMs - (ns % kNsPerMs < 0 ? 1 : 0);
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
    if (times.hasCreation && (!current.hasCreation || current.creation != times.creation)) {
        const int e = setCrtimeAt(dirFd, name, path, formatCrtime(times.creation * kNsPerMs));
        if (e == ENOTSUP)
            return fail(error, QStringLiteral("The file system of \"%1\" cannot store a creation time").arg(shown(path)));
        if (e != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the creation time of"), path, e));
    }
    const struct timespec ts[2] = {toTimespec(times.lastAccess), toTimespec(times.lastWrite)};
    if (::utimensat(dirFd, name, ts, 0) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the times of"), path, errno));
    return true;
}

} // namespace varnelle::platform
