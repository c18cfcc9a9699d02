/*
 * Reads and writes the lines of the attribute undo record and its exact side file. Times are day
 * numbers counted from 1899-12-30, with the time of day as the fraction. Each Format function has
 * a matching Parse function. ParseRecordEntry relies on RecordLength giving exactly the number of
 * lines that FormatRecordEntry writes for the same mode.
 */
#include "core/attributes/AttributeRecord.h"

#include "core/platform/FileTimes.h"

#include <QLocale>

namespace varnelle {

// Attributes only: path and word, 2 lines. Both: path, three times and word, 5 lines. Every other
// mode falls to the default of 4: path and three times.
int RecordLength(TAttrChangeMode mode)
{
    switch (mode) {
    case acmAttributes: return 2;
    case acmAttributesDateTime: return 5;
    default: return 4;
    }
}

QString StampNumber(const QDateTime &local)
{
    // An invalid time is written as "0", which the parsers read back as no time.
    if (!local.isValid())
        return QStringLiteral("0");
    return QString::number(platform::ToTDateTime(local), 'g', 15);
}

QString WallStampNumber(qint64 wallMs)
{
    constexpr qint64 msPerDay = 86400000;
    constexpr qint64 daysFrom1899To1970 = 25569;
    // The day number is rounded down. C++ division truncates toward zero, so one is subtracted for
    // a negative remainder: -1 ms gives day -1, not 0.
    const qint64 day = wallMs / msPerDay - (wallMs % msPerDay < 0 ? 1 : 0);
    // There are 25569 days from the base date to 1970-01-01, so wallMs 0 gives 25569 and noon of
    // that day gives 25569.5.
    const qint64 days = day + daysFrom1899To1970;
    const double frac = double(wallMs - day * msPerDay) / double(msPerDay);
    // as ToTDateTime counts: before the base date the fraction still runs forward from midnight
    return QString::number(days >= 0 ? double(days) + frac : double(days) - frac, 'g', 15);
}

namespace {

/// The day number of a record line as a plain wall-clock value (invalid for 0); false for no number.
bool parseWall(const QString &text, QDateTime *wall)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');  // a record written under another locale
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    // read as UTC: a wall-clock value needs no time-zone lookup
    *wall = v == 0.0 ? QDateTime() : platform::FromTDateTime(v, Qt::UTC);
    return v == 0.0 || wall->isValid();
}

} // namespace

bool ParseStampNumber(const QString &text, const QTimeZone &zone, QDateTime *local)
{
    QDateTime wall;
    if (!parseWall(text, &wall))
        return false;
    *local = wall.isValid() ? QDateTime(wall.date(), wall.time(), zone) : QDateTime();
    return !wall.isValid() || local->isValid();
}

bool ParseWallStampNumber(const QString &text, std::optional<qint64> *wallMs)
{
    QDateTime wall;
    if (!parseWall(text, &wall))
        return false;
    *wallMs = wall.isValid() ? std::optional<qint64>(wall.toMSecsSinceEpoch()) : std::nullopt;
    return true;
}

QString ExactRecordPath(const QString &protocolPath)
{
    return protocolPath + QStringLiteral(".exact");
}

QString FormatExactLine(const QString &path, const platform::ExactFileState &state)
{
    // A missing creation time is written as "-", and ParseExactLine accepts it as no value.
    const QString creation = state.creationNs ? QString::number(*state.creationNs) : QStringLiteral("-");
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
        .arg(QString::number(state.mode, 8), state.hasDosAttrib ? QStringLiteral("1") : QStringLiteral("0"),
             creation, state.storedCreation ? QStringLiteral("1") : QStringLiteral("0"),
             QString::number(state.lastWriteNs), QString::number(state.lastAccessNs), path);
}

bool ParseExactLine(const QString &line, QString *path, platform::ExactFileState *state)
{
    const QStringList f = line.split(u'\t');
    if (f.size() < 7)
        return false;
    // Four slots are number conversions and the fifth is the range check; the line is accepted
    // only if all five are true.
    bool ok[5] = {};
    platform::ExactFileState s;
    s.mode = f[0].toUInt(&ok[0], 8);
    s.hasDosAttrib = f[1] == u"1";
    if (f[2] != u"-")
        s.creationNs = f[2].toLongLong(&ok[1]);
    else
        ok[1] = true;
    s.storedCreation = f[3] == u"1";
    s.lastWriteNs = f[4].toLongLong(&ok[2]);
    s.lastAccessNs = f[5].toLongLong(&ok[3]);
    ok[4] = s.mode <= 07777;
    for (bool b : ok)
        if (!b)
            return false;
    *path = f.mid(6).join(u'\t');  // the path may hold tabs
    *state = s;
    return !path->isEmpty();
}

QStringList FormatRecordEntry(TAttrChangeMode mode, const AttributeRecordEntry &entry)
{
    QStringList lines{entry.path};
    if (ChangesTimes(mode))
        for (const auto *t : {&entry.creation, &entry.lastWrite, &entry.lastAccess})
            lines << (*t ? WallStampNumber(**t) : QStringLiteral("0"));
    if (ChangesAttributes(mode))
        lines << QString::number(qint32(entry.attributes));  // signed: an unread word is -1
    return lines;
}

bool ParseRecordEntry(TAttrChangeMode mode, const QStringList &lines, qsizetype at, AttributeRecordEntry *entry)
{
    // The length check comes before any read, so lines.at never runs past the end for a record cut
    // short.
    if (at + RecordLength(mode) > lines.size())
        return false;
    entry->path = lines.at(at++);
    if (ChangesTimes(mode)) {
        if (!ParseWallStampNumber(lines.at(at++), &entry->creation) ||
            !ParseWallStampNumber(lines.at(at++), &entry->lastWrite) ||
            !ParseWallStampNumber(lines.at(at++), &entry->lastAccess))
            return false;
    }
    if (ChangesAttributes(mode)) {
        bool ok = false;
        entry->attributes = lines.at(at).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    // A record whose path line is empty is rejected even when all its numbers parsed.
    return !entry->path.isEmpty();
}

} // namespace varnelle
