/*
 * Path-based reading and setting of file times as QDateTime values, plus conversions between
 * QDateTime and day-count doubles counted from 1899-12-30. QString paths are first turned into
 * bytes by EncodePath; reads take statx fields, preferring the creation time stored in the
 * program's xattr over the file system's birth time. Setting writes the creation xattr before last
 * write and last access, so a file system that cannot store it fails with the file unchanged. An
 * invalid QDateTime means "leave as is" when setting and "unknown" when read.
 */
#include "core/platform/FileTimes.h"

#include "core/platform/FileAttributes.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"


#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace varnelle::platform {

using namespace posix;

namespace {

constexpr qint64 kNsPerMs = 1000000;
constexpr qint64 kMsPerDay = 86400000;

QDateTime fromNs(qint64 ns)
{
    return QDateTime::fromMSecsSinceEpoch(MsOfNs(ns), Qt::UTC);
}

QDateTime fromStatx(const struct statx_timestamp &t)
{
    return fromNs(qint64(t.tv_sec) * 1000000000 + t.tv_nsec);
}

// The creation time the program stored, if any; ENODATA/ENOTSUP simply mean "none".
bool storedCreation(const QByteArray &path, qint64 *ns)
{
    // A stored value longer than 64 bytes makes getxattr fail, which counts as no stored time.
    char buf[64];
    const ssize_t n = ::getxattr(path.constData(), kCrtimeXattr, buf, sizeof buf);
    return n > 0 && parseCrtime(QByteArray(buf, n), ns);
}

struct timespec toTimespec(const QDateTime &dt)
{
    // UTIME_OMIT tells utimensat to leave that time unchanged, so an invalid time in FileTimes
    // keeps the file's own.
    if (!dt.isValid())
        return {0, UTIME_OMIT};
    return TimespecOfMs(dt.toMSecsSinceEpoch());
}

// Day zero of the doubles that ToTDateTime and FromTDateTime use.
const QDate kTDateTimeBase(1899, 12, 30);

} // namespace

std::optional<FileTimes> GetFileTimes(const QString &path, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return std::nullopt;
    struct statx stx = {};
    if (::statx(AT_FDCWD, p.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read the times of"), p, errno));
        return std::nullopt;
    }
    FileTimes t;
    t.lastWrite = fromStatx(stx.stx_mtime);
    t.lastAccess = fromStatx(stx.stx_atime);
    qint64 ns;
    if (storedCreation(p, &ns))
        t.creation = fromNs(ns);
    else if (stx.stx_mask & STATX_BTIME)
        t.creation = fromStatx(stx.stx_btime);
    return t;
}

bool SetFileTimes(const QString &path, const FileTimes &times, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    struct stat st;
    // The file must exist before anything is written, so a missing path fails with nothing
    // changed.
    if (::stat(p.constData(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the times of"), p, errno));

    // The creation time goes first: when it cannot be stored nothing has changed yet.
    if (times.creation.isValid()) {
        const auto current = GetFileTimes(path);
        const qint64 ms = times.creation.toMSecsSinceEpoch();
        // The comparison is in whole milliseconds; when the current times cannot be read, the
        // creation time is written anyway.
        if (!current || !current->creation.isValid() || current->creation.toMSecsSinceEpoch() != ms) {
            const QByteArray text = formatCrtime(ms * kNsPerMs);
            const int e = changeXattr(p, kCrtimeXattr, &text);
            if (e == ENOTSUP)
                return fail(error, QStringLiteral("The file system of \"%1\" cannot store a creation time")
                                       .arg(shown(p)));
            if (e != 0)
                return fail(error, sysError(QStringLiteral("Cannot set the creation time of"), p, e));
        }
    }
    // With both times invalid, utimensat is not called at all; with one invalid, toTimespec omits
    // it.
    if (times.lastWrite.isValid() || times.lastAccess.isValid()) {
        const struct timespec ts[2] = {toTimespec(times.lastAccess), toTimespec(times.lastWrite)};
        if (::utimensat(AT_FDCWD, p.constData(), ts, 0) != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the times of"), p, errno));
    }
    return true;
}

std::optional<FileStamps> GetFileStamps(const QString &path, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return std::nullopt;
    struct statx stx = {};
    if (::statx(AT_FDCWD, p.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read the times of"), p, errno));
        return std::nullopt;
    }
    FileStamps out;
    out.attributes = attributeWord(p, stx.stx_mode);

    out.times.lastWrite = fromStatx(stx.stx_mtime);
    out.times.lastAccess = fromStatx(stx.stx_atime);
    qint64 ns;
    if (storedCreation(p, &ns))
        out.times.creation = fromNs(ns);
    else if (stx.stx_mask & STATX_BTIME)
        out.times.creation = fromStatx(stx.stx_btime);
    return out;
}

bool SetFileTimesKnown(const QString &path, const FileTimes &times, const QDateTime &currentCreation, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    // Unlike SetFileTimes there is no stat and no re-read: the caller's currentCreation alone
    // decides whether the xattr is written.
    if (times.creation.isValid() &&
        (!currentCreation.isValid() || currentCreation.toMSecsSinceEpoch() != times.creation.toMSecsSinceEpoch())) {
        const QByteArray text = formatCrtime(times.creation.toMSecsSinceEpoch() * kNsPerMs);
        const int e = changeXattr(p, kCrtimeXattr, &text);
        if (e == ENOTSUP)
            return fail(error, QStringLiteral("The file system of \"%1\" cannot store a creation time").arg(shown(p)));
        if (e != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the creation time of"), p, e));
    }
    if (times.lastWrite.isValid() || times.lastAccess.isValid()) {
        const struct timespec ts[2] = {toTimespec(times.lastAccess), toTimespec(times.lastWrite)};
        if (::utimensat(AT_FDCWD, p.constData(), ts, 0) != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the times of"), p, errno));
    }
    return true;
}

// Same preference as GetFileTimes, but in unfloored nanoseconds and for a path already encoded;
// nullopt when neither the xattr nor a birth time is there.
std::optional<qint64> CreationTimeNs(const QByteArray &path)
{
    char buf[64];
    const ssize_t n = ::getxattr(path.constData(), posix::kCrtimeXattr, buf, sizeof buf);
    qint64 ns;
    if (n > 0 && posix::parseCrtime(QByteArray(buf, int(n)), &ns))
        return ns;
    struct statx stx = {};
    if (::statx(AT_FDCWD, path.constData(), 0, STATX_BTIME, &stx) == 0 && (stx.stx_mask & STATX_BTIME))
        return qint64(stx.stx_btime.tv_sec) * 1000000000 + stx.stx_btime.tv_nsec;
    return std::nullopt;
}

QDateTime UtcToLocal(const QDateTime &utc)
{
    return utc.toLocalTime();
}

QDateTime LocalToUtc(const QDateTime &local)
{
    return local.toUTC();
}

double ToTDateTime(const QDateTime &dt)
{
    // An invalid time gives 0.0, the same value as midnight of the base date.
    if (!dt.isValid())
        return 0.0;
    const qint64 days = kTDateTimeBase.daysTo(dt.date());
    // Example: 1900-01-01 12:00 gives 2 days plus 43,200,000 / 86,400,000, so 2.5.
    const double frac = double(dt.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // before the base date the fraction still counts forward from midnight: -1.25 is 29.12.1899 06:00
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime FromTDateTime(double value, Qt::TimeSpec spec)
{
    // 0001-01-01 .. 9999-12-31 23:59:59.999
    if (!std::isfinite(value) || value < -693594.0 || value >= 2958466.0)
        return {};
    // trunc goes toward zero, so -1.25 gives day -1, and its fraction 0.25 is 21,600,000 ms
    // forward from that day's midnight.
    qint64 days = qint64(std::trunc(value));
    // Example: 2.9999999999 rounds to 86,400,000 ms, which the next step turns into day 3 at
    // 00:00.
    qint64 ms = std::llround(std::fabs(value - double(days)) * double(kMsPerDay));
    if (ms >= kMsPerDay) {  // rounded up to the next midnight (of the following day either side of 0)
        ms -= kMsPerDay;
        ++days;
    }
    return QDateTime(kTDateTimeBase.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)), spec);
}

} // namespace varnelle::platform
