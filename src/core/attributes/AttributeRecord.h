#pragma once
// The undo record of an attribute run: the mode number on the first line, then one record per
// target of a fixed number of lines (path; creation, last write, last access as day numbers;
// attribute word), the lines a mode needs and no others.

#include "core/attributes/AttributeSettings.h"
#include "core/platform/FileState.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <optional>

namespace varnelle {

/// What the record keeps of one target. Times are local wall-clock times in milliseconds since
/// 1970 written as if they were UTC; a missing time is stored as 0 (it could not be read) and left
/// alone by the undo, as is the word -1.
struct AttributeRecordEntry
{
    QString path;
    std::optional<qint64> creation, lastWrite, lastAccess;
    qint64 attributes = -1;
};

/// Lines per target: 2 for attributes, 4 for times, 5 for both.
int RecordLength(TAttrChangeMode mode);

/// A time as days since 1899-12-30 with the time as fraction, 15 significant digits, "." as
/// separator; "0" for an invalid time.
QString StampNumber(const QDateTime &local);
/// StampNumber of a wall-clock time given in milliseconds since 1970 as if it were UTC.
QString WallStampNumber(qint64 wallMs);
/// Reads a day number ("." or "," as separator) as a wall-clock time of `zone`; an invalid time
/// for 0. False when it is no number.
bool ParseStampNumber(const QString &text, const QTimeZone &zone, QDateTime *local);
/// ParseStampNumber giving the wall-clock time in milliseconds (nullopt for 0).
bool ParseWallStampNumber(const QString &text, std::optional<qint64> *wallMs);

/// The side file beside the record ("<record>.exact") with what its lines cannot hold: per target
/// the permission bits, whether user.DOSATTRIB existed, and the times in nanoseconds. Its first
/// line is a version; then one line per recorded target, the path last (tabs between the fields).
/// A record without it is undone from its own lines.
QString ExactRecordPath(const QString &protocolPath);
inline constexpr const char *ExactRecordVersion = "1";
QString FormatExactLine(const QString &path, const platform::ExactFileState &state);
/// False for a line that is not one of FormatExactLine's.
bool ParseExactLine(const QString &line, QString *path, platform::ExactFileState *state);

/// The lines of one target in the order the mode gives.
QStringList FormatRecordEntry(TAttrChangeMode mode, const AttributeRecordEntry &entry);
/// Reads one target from `lines` at `at`; false when a line is missing or not a number.
bool ParseRecordEntry(TAttrChangeMode mode, const QStringList &lines, qsizetype at, AttributeRecordEntry *entry);

} // namespace varnelle
