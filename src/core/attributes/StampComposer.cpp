/*
 * Builds a target's new time stamp from its old local one, a grid row of fixed fields and an
 * optional per-index increment. ComposeStamp works on QDateTime. ComposeWallStamp does the same on
 * wall-clock milliseconds in integer arithmetic, and hands rows with negative fields to
 * ComposeStamp. Both share composeDate and composeTime. In acmTime mode the date is kept, and in
 * acmDate mode the time of day is kept.
 */
#include "core/attributes/StampComposer.h"

#include <QTimeZone>

namespace varnelle {

int Hour24(int value, bool pm, TTimeFormat format)
{
    // In 24-hour mode pm is ignored and the value passes through unchanged.
    if (format == tf24Hours)
        return value;
    if (value == 12)
        return pm ? 12 : 0;
    return pm ? value + 12 : value;
}

namespace {

/// A wall-clock time in the zone (or time spec) of `like`.
QDateTime sameZone(const QDateTime &like, const QDate &date, const QTime &time)
{
    // A stamp tied to a QTimeZone is rebuilt in that zone; otherwise only the time spec is carried
    // over.
    if (like.timeSpec() == Qt::TimeZone)
        return QDateTime(date, time, like.timeZone());
    return QDateTime(date, time, like.timeSpec());
}

QDate composeDate(const QDate &old, const StampRow &row, TAttrChangeMode mode)
{
    if (mode == acmTime)
        return old;
    // A mix such as day 31 in a 30-day month gives an invalid QDate, which both callers turn into
    // nullopt.
    return QDate(row.applyYear ? row.year : old.year(), row.applyMonth ? row.month : old.month(),
                 row.applyDay ? row.day : old.day());
}

/// A new time of day and the whole days it carries over (none when only the time changes).
struct DayTime
{
    qint64 days, hour, minute, second;
};

/// The row's fields over the old time, the index's increment added, carried upwards. Wide
/// integers: many targets times a large increment must not wrap.
DayTime composeTime(qint64 oldHour, qint64 oldMinute, qint64 oldSecond, const StampRow &row,
                    const IncrementRow *increment, TAttrChangeMode mode, TTimeFormat format, qint64 index)
{
    qint64 hour = oldHour;
    if (row.applyHour) {
        hour = Hour24(row.hour, row.pm, format);
        // The hour increment counts only when the row sets the hour; minute and second increments
        // apply either way.
        if (increment && increment->applyHours)
            hour += index * increment->hours;
    }
    qint64 minute = row.applyMinute ? row.minute : oldMinute;
    qint64 second = row.applySecond ? row.second : oldSecond;
    if (increment && increment->applyMinutes)
        minute += index * increment->minutes;
    if (increment && increment->applySeconds)
        second += index * increment->seconds;
    // Carry upwards: second 50 plus index 2 times a 30-second increment is 110, which gives one
    // more minute and leaves second 50.
    minute += second / 60;
    second %= 60;
    hour += minute / 60;
    minute %= 60;
    // In acmTime the whole days are dropped, so 23:00 plus 2 hours wraps to 01:00 on the same
    // date.
    const qint64 days = mode == acmTime ? 0 : hour / 24;
    return {days, hour % 24, minute, second};
}

} // namespace

std::optional<QDateTime> ComposeStamp(const QDateTime &oldLocal, const StampRow &row, const IncrementRow *increment,
                                      StampKind kind, TAttrChangeMode mode, TTimeFormat format, qint64 index)
{
    const QDate date = composeDate(oldLocal.date(), row, mode);
    if (!date.isValid())
        return std::nullopt;
    const QTime old = oldLocal.time();
    if (mode == acmDate)
        return sameZone(oldLocal, date, QTime(old.hour(), old.minute(), old.second()));
    if (kind == StampKind::LastAccess)  // never a new time of day
        return sameZone(oldLocal, date, old);

    const DayTime t = composeTime(old.hour(), old.minute(), old.second(), row, increment, mode, format, index);
    return sameZone(oldLocal, date.addDays(t.days), QTime(int(t.hour), int(t.minute), int(t.second)));
}

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01

/// Fields QTime cannot take as they are (negative ones) go the QDateTime way, which knows what
/// to make of them.
bool plainFields(const StampRow &row, const IncrementRow *inc, TTimeFormat format, qint64 index)
{
    // A negative field would make the C++ remainders in composeTime negative, so such rows take
    // the ComposeStamp route.
    if (row.minute < 0 || row.second < 0 || Hour24(row.hour, row.pm, format) < 0 || index < 0)
        return false;
    return !inc || (inc->hours >= 0 && inc->minutes >= 0 && inc->seconds >= 0);
}

} // namespace

std::optional<qint64> ComposeWallStamp(qint64 oldWallMs, const StampRow &row, const IncrementRow *increment,
                                       StampKind kind, TAttrChangeMode mode, TTimeFormat format, qint64 index)
{
    if (!plainFields(row, increment, format, index)) {
        const auto q = ComposeStamp(QDateTime::fromMSecsSinceEpoch(oldWallMs, Qt::UTC), row, increment, kind,
                                    mode, format, index);
        if (!q)
            return std::nullopt;
        // nullopt still means an invalid date, while an invalid result from a valid date becomes
        // kNoWallStamp.
        return q->isValid() ? q->toMSecsSinceEpoch() : kNoWallStamp;
    }
    // Floor division: -1 ms gives day -1 and msOfDay 86399999, so stamps before 1970 keep a
    // non-negative time of day.
    const qint64 oldDay = oldWallMs / kMsPerDay - (oldWallMs % kMsPerDay < 0 ? 1 : 0);
    const qint64 msOfDay = oldWallMs - oldDay * kMsPerDay;
    const QDate date = composeDate(QDate::fromJulianDay(kEpochJulianDay + oldDay), row, mode);
    if (!date.isValid())
        return std::nullopt;
    const qint64 base = (date.toJulianDay() - kEpochJulianDay) * kMsPerDay;
    if (mode == acmDate)
        return base + msOfDay / 1000 * 1000;
    if (kind == StampKind::LastAccess)
        return base + msOfDay;

    const DayTime t = composeTime(msOfDay / 3600000, msOfDay / 60000 % 60, msOfDay / 1000 % 60, row, increment,
                                  mode, format, index);
    return base + t.days * kMsPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000;
}

} // namespace varnelle
