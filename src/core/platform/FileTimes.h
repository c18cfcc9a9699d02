#pragma once
// The three time stamps. Times are QDateTime in UTC with millisecond precision; creation is the
// stored user.varnelle.crtime when present, else statx's birth time (invalid when the file system
// has neither). The xattr holds decimal nanoseconds since 1970-01-01 UTC as text.

#include <QDateTime>
#include <QString>
#include <optional>

namespace varnelle::platform {

struct FileTimes
{
    QDateTime creation;
    QDateTime lastWrite;
    QDateTime lastAccess;
};

/// The times of a file or folder (links followed); nullopt and an error text when it cannot be read.
std::optional<FileTimes> GetFileTimes(const QString &path, QString *error = nullptr);

/// Sets the given times; an invalid QDateTime leaves that time unchanged. A creation time that
/// differs from the current one is stored in the xattr first; when the file system cannot take
/// it, nothing is changed and the call fails with a text. The owner may set the times of a file
/// without write permission.
bool SetFileTimes(const QString &path, const FileTimes &times, QString *error = nullptr);

/// The attribute word (as GetFileAttributes gives it) and the times of one path, read with one
/// status call instead of one per kind: for runs that record both before changing a target.
struct FileStamps
{
    quint32 attributes = 0;
    FileTimes times;
};
std::optional<FileStamps> GetFileStamps(const QString &path, QString *error = nullptr);

/// SetFileTimes for a caller that has just read the current creation time (invalid when it has
/// none): the creation time is stored only when it differs from that one, and the path is not
/// looked at first. Same results and failures otherwise.
bool SetFileTimesKnown(const QString &path, const FileTimes &times, const QDateTime &currentCreation,
                       QString *error = nullptr);

/// The creation time of a path in ns since 1970 UTC: the stored user.varnelle.crtime, else the
/// birth time; nullopt when the file system knows neither.
std::optional<qint64> CreationTimeNs(const QByteArray &path);

/// UTC <-> local time of this machine (the same instant; only the time spec changes).
QDateTime UtcToLocal(const QDateTime &utc);
QDateTime LocalToUtc(const QDateTime &local);

/// Days since 1899-12-30 with the time as fraction, for file formats that store TDateTime. The
/// value holds the wall-clock date and time of dt in its own time spec (convert to local first
/// where a format stores local time); before the base date the fraction still counts forward
/// from midnight (-1.25 is 1899-12-29 06:00). FromTDateTime gives an invalid QDateTime for values
/// that are not finite or lie outside the years 1 to 9999.
double ToTDateTime(const QDateTime &dt);
QDateTime FromTDateTime(double value, Qt::TimeSpec spec = Qt::LocalTime);

} // namespace varnelle::platform
