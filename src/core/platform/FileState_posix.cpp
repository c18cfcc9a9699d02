/*
 * Reads and puts back a file's exact metadata: statx gives the mode, the times and the birth time,
 * and user attributes hold the DOS word and the stored creation time. ReadExactFileState records
 * whether each attribute exists, so the restore functions can remove one added later as well as
 * set the mode and the times back.
 */
#include "core/platform/FileState.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace varnelle::platform {

using namespace posix;

namespace {

constexpr char kDosAttrib[] = "user.DOSATTRIB";
constexpr qint64 kNsPerSecond = 1000000000;

qint64 nsOf(const struct statx_timestamp &t)
{
    return qint64(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

// Division truncates toward zero, so -1 ns gives sec 0, rest -1, which becomes sec -1, rest
// 999999999.
struct timespec timespecOfNs(qint64 ns)
{
    qint64 sec = ns / kNsPerSecond;
    qint64 rest = ns % kNsPerSecond;
    if (rest < 0) {  // before 1970: the nanoseconds still count forward
        rest += kNsPerSecond;
        --sec;
    }
    return {time_t(sec), long(rest)};
}

} // namespace

std::optional<ExactFileState> ReadExactFileState(const QString &path, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return std::nullopt;
    struct statx stx = {};
    // STATX_BTIME is asked for, but stx_mask tells whether the file system filled it.
    if (::statx(AT_FDCWD, p.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read the state of"), p, errno));
        return std::nullopt;
    }
    ExactFileState s;
    s.mode = stx.stx_mode & 07777;
    s.lastWriteNs = nsOf(stx.stx_mtime);
    s.lastAccessNs = nsOf(stx.stx_atime);
    int err = 0;
    StoredDosAttributes(p, &err);
    s.hasDosAttrib = err == 0 || err == ERANGE;  // ERANGE: there, but longer than we read
    char buf[64];
    // A value longer than 64 bytes fails with ERANGE and, like a value that does not parse, falls
    // back to the birth time.
    const ssize_t n = ::getxattr(p.constData(), kCrtimeXattr, buf, sizeof buf);
    qint64 ns = 0;
    if (n > 0 && parseCrtime(QByteArray(buf, int(n)), &ns)) {
        s.creationNs = ns;
        s.storedCreation = true;
    } else if (stx.stx_mask & STATX_BTIME) {
        s.creationNs = nsOf(stx.stx_btime);
    }
    return s;
}

bool RestoreExactMode(const QString &path, const ExactFileState &state, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    struct stat st;
    if (::stat(p.constData(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, errno));
    if (!state.hasDosAttrib) {
        const int e = changeXattr(p, kDosAttrib, nullptr);
        // ENODATA means no attribute to remove, ENOTSUP a file system without user attributes;
        // both leave nothing to undo.
        if (e != 0 && e != ENODATA && e != ENOTSUP)
            return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, e));
    }
    // chmod runs only when the bits differ.
    if ((st.st_mode & 07777) != state.mode && ::chmod(p.constData(), mode_t(state.mode)) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, errno));
    return true;
}

bool RestoreExactTimes(const QString &path, const ExactFileState &state, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    int e = 0;
    if (state.storedCreation && state.creationNs) {
        const QByteArray text = formatCrtime(*state.creationNs);
        e = changeXattr(p, kCrtimeXattr, &text);
    } else {
        // Removing the stored copy leaves the birth time as the creation time again.
        e = changeXattr(p, kCrtimeXattr, nullptr);
        if (e == ENODATA || e == ENOTSUP)
            e = 0;  // nothing stored, or nowhere to store it
    }
    if (e != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the creation time of"), p, e));
    const struct timespec ts[2] = {timespecOfNs(state.lastAccessNs), timespecOfNs(state.lastWriteNs)};
    // Flags 0 make utimensat follow a link at the last step.
    if (::utimensat(AT_FDCWD, p.constData(), ts, 0) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the times of"), p, errno));
    return true;
}

} // namespace varnelle::platform
