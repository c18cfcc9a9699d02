#pragma once
// The three time stamps. Times are QDateTime in UTC; creation is the stored user.varnelle.crtime
// when present, else statx's birth time (invalid when the file system has none).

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

std::optional<FileTimes> GetFileTimes(const QString &path, QString *error = nullptr);

/// Sets the given times; an invalid QDateTime leaves that time unchanged.
bool SetFileTimes(const QString &path, const FileTimes &times, QString *error = nullptr);

/// UTC <-> local time of this machine.
QDateTime UtcToLocal(const QDateTime &utc);
QDateTime LocalToUtc(const QDateTime &local);

/// Days since 1899-12-30 with the time as fraction, for file formats that store TDateTime.
double ToTDateTime(const QDateTime &dt);
QDateTime FromTDateTime(double value, Qt::TimeSpec spec = Qt::LocalTime);

} // namespace varnelle::platform
