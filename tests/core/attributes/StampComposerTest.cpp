// How a new stamp is built from the file's own one, the grid row and the increments.
#include "core/attributes/AttributeRecord.h"
#include "core/attributes/LocalClock.h"
#include "core/attributes/StampComposer.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <random>

using namespace varnelle;

namespace {

// Wall-clock time in the local zone, with optional milliseconds.
QDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

// The grid row always carries the date 15 June 2005; the cases rely on every apply flag being set
// by default, since they expect that date wherever a date mode is used.
StampRow Row(int h, int mi, int s)
{
    StampRow r;
    r.day = 15;
    r.month = 6;
    r.year = 2005;
    r.hour = h;
    r.minute = mi;
    r.second = s;
    return r;
}

} // namespace

TEST(StampComposer, IncrementsWrapsAndCarries)
{
    // The old stamp has 456 ms, which lets the cases show where the milliseconds are kept and
    // where they are dropped.
    const QDateTime old = At(2001, 3, 10, 7, 8, 9, 456);
    struct Case
    {
        const char *name;
        TAttrChangeMode mode;
        StampRow row;
        IncrementRow inc;
        // The target's place in the run; the increment is added once for each earlier target, so
        // index 0 gets none.
        qint64 index;
        QDateTime expected;
    };
    IncrementRow hour1;
    hour1.hours = 1;
    hour1.applyHours = true;
    IncrementRow hour2 = hour1;
    hour2.hours = 2;
    IncrementRow sec20;
    sec20.seconds = 20;
    sec20.applySeconds = true;
    IncrementRow minSec;
    minSec.minutes = 30;
    minSec.seconds = 45;
    minSec.hours = 5;
    // Each target moves 5 h 30 min 45 s beyond the one before it.
    minSec.applyMinutes = minSec.applySeconds = minSec.applyHours = true;
    StampRow noHour = Row(20, 10, 0);
    // With the hour not applied, the old stamp's hour 7 is used and the hour increment is dropped.
    noHour.applyHour = false;
    StampRow onlyTime = Row(10, 0, 0);
    onlyTime.applyDay = onlyTime.applyMonth = onlyTime.applyYear = false;
    // At index 10000 this is 230000 h, which is 9583 days plus 8 h.
    IncrementRow big;
    big.hours = 23;
    big.applyHours = true;

    // Worked case: 22:50:30 plus 2 × 5:30:45 (11:01:30) is 33:52:00, which gives 09:52:00 on 16
    // June. In time mode, 23:00 plus 2 h wraps to 01:00 on the old date, 10 March 2001.
    const Case cases[] = {
        {"first target gets no increment", acmTime, Row(10, 0, 0), hour1, 0, At(2001, 3, 10, 10, 0, 0)},
        {"second target one hour on", acmTime, Row(10, 0, 0), hour1, 1, At(2001, 3, 10, 11, 0, 0)},
        {"third target two hours on", acmTime, Row(10, 0, 0), hour1, 2, At(2001, 3, 10, 12, 0, 0)},
        {"time mode wraps to the same day", acmTime, Row(23, 0, 0), hour2, 1, At(2001, 3, 10, 1, 0, 0)},
        {"date/time mode moves to the next day", acmDateTime, Row(23, 0, 0), hour2, 1, At(2005, 6, 16, 1, 0, 0)},
        {"all mode moves to the next day", acmAttributesDateTime, Row(23, 0, 0), hour2, 1, At(2005, 6, 16, 1, 0, 0)},
        {"50 s + 20 s carries a minute", acmTime, Row(4, 5, 50), sec20, 1, At(2001, 3, 10, 4, 6, 10)},
        {"unapplied hour keeps the old one and drops its increment", acmTime, noHour, minSec, 1,
         At(2001, 3, 10, 7, 40, 45)},
        {"minutes carry into hours and days", acmDateTime, Row(22, 50, 30), minSec, 2,
         At(2005, 6, 16, 9, 52, 0)},
        {"time mode keeps the old date", acmTime, Row(10, 0, 0), IncrementRow{}, 0, At(2001, 3, 10, 10, 0, 0)},
        {"date mode keeps the time, drops milliseconds", acmDate, Row(10, 0, 0), hour1, 3, At(2005, 6, 15, 7, 8, 9)},
        {"unapplied date fields keep the old ones", acmDateTime, onlyTime, IncrementRow{}, 0,
         At(2001, 3, 10, 10, 0, 0)},
        {"many targets carry many days", acmDateTime, Row(0, 0, 0), big, 10000,
         At(2005, 6, 15, 0, 0, 0).addDays(9583).addSecs(8 * 3600)},
    };
    for (const Case &c : cases) {
        // LastWrite kind and the 24-hour clock, so only the mode, the row, the increment and the
        // index vary.
        const auto got = ComposeStamp(old, c.row, &c.inc, StampKind::LastWrite, c.mode, tf24Hours, c.index);
        ASSERT_TRUE(got.has_value()) << c.name;
        // On failure, the composed stamp is printed with milliseconds.
        EXPECT_EQ(*got, c.expected) << c.name << ": " << got->toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(StampComposer, TwelveHourClockHasNoonAtTwelvePmAndMidnightAtTwelveAm)
{
    struct Case
    {
        int value;
        bool pm;
        int hour;
    };
    // 12 am maps to 0 and 12 pm to 12; every other pm hour gains 12, so 6 pm is 18.
    const Case cases[] = {{12, false, 0}, {12, true, 12}, {1, false, 1}, {11, false, 11},
                          {1, true, 13},  {11, true, 23}, {6, true, 18}};
    for (const Case &c : cases)
        EXPECT_EQ(Hour24(c.value, c.pm, tf12Hours), c.hour) << c.value << (c.pm ? " pm" : " am");
    EXPECT_EQ(Hour24(12, true, tf24Hours), 12);
    EXPECT_EQ(Hour24(0, true, tf24Hours), 0);  // 24-hour values are never shifted

    StampRow r = Row(12, 30, 0);
    r.pm = false;
    // A 12 am row hour in 12-hour format gives 00:30, even though the old stamp was at 9:00.
    const auto midnight = ComposeStamp(At(2001, 1, 1, 9, 0, 0), r, nullptr, StampKind::Creation, acmTime, tf12Hours, 0);
    EXPECT_EQ(midnight->time(), QTime(0, 30, 0));
}

TEST(StampComposer, LastAccessNeverGetsANewTimeOfDay)
{
    const QDateTime old = At(2001, 3, 10, 7, 8, 9, 456);
    const StampRow row = Row(10, 0, 0);
    // For the last-access kind, time mode returns the old stamp unchanged, index and all; the date
    // modes take only the row's date, and date/time mode keeps the old milliseconds while date
    // mode drops them.
    EXPECT_EQ(*ComposeStamp(old, row, nullptr, StampKind::LastAccess, acmTime, tf24Hours, 4), old);
    EXPECT_EQ(*ComposeStamp(old, row, nullptr, StampKind::LastAccess, acmDateTime, tf24Hours, 4),
              At(2005, 6, 15, 7, 8, 9, 456));
    EXPECT_EQ(*ComposeStamp(old, row, nullptr, StampKind::LastAccess, acmDate, tf24Hours, 4), At(2005, 6, 15, 7, 8, 9));
}

TEST(StampComposer, ADateThatDoesNotExistGivesNoStamp)
{
    const QDateTime old = At(2001, 3, 10, 7, 8, 9);
    StampRow r = Row(0, 0, 0);
    r.day = 31;
    r.month = 4;
    // April has 30 days, so the composed date is invalid and no stamp is given.
    EXPECT_FALSE(ComposeStamp(old, r, nullptr, StampKind::Creation, acmDate, tf24Hours, 0));
    r.day = 29;
    r.month = 2;
    // 2001 is not a leap year; 2004 is, so the same row becomes valid.
    r.year = 2001;
    EXPECT_FALSE(ComposeStamp(old, r, nullptr, StampKind::Creation, acmDateTime, tf24Hours, 0));
    r.year = 2004;
    EXPECT_TRUE(ComposeStamp(old, r, nullptr, StampKind::Creation, acmDateTime, tf24Hours, 0));
    // an applied day 31 over a 30-day month of the file's own date
    StampRow dayOnly = r;
    dayOnly.day = 31;
    dayOnly.applyMonth = dayOnly.applyYear = false;
    // Day 31 comes from the row, while the month and year come from the old date, April 2001.
    EXPECT_FALSE(ComposeStamp(At(2001, 4, 2, 0, 0, 0), dayOnly, nullptr, StampKind::LastWrite, acmDate, tf24Hours, 0));
    // time mode never looks at the grid's date
    EXPECT_TRUE(ComposeStamp(old, r, nullptr, StampKind::Creation, acmTime, tf24Hours, 0));
}

// Wall-clock times where a zone changes its offset: a time in the gap moves forward by the gap,
// a time in the repeated hour is its earlier instant.
TEST(StampComposer, LocalTimesInGapsAndRepeatedHours)
{
    // The same helper builds both kinds of value: wall-clock fields read as if they were UTC, and
    // the expected UTC instant.
    auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toMSecsSinceEpoch();
    };
    struct Case { const char *zone; qint64 wall, expected; const char *what; };
    // Worked case: Berlin jumps from 02:00 to 03:00, so 02:30 becomes 03:30 at +2, which is 01:30
    // UTC. Lord Howe moves from +10:30 to +11 at 02:00, so 02:15 becomes 02:45, which is 15:45 UTC
    // the day before.
    const Case cases[] = {
        {"Europe/Berlin", utc(2020, 3, 29, 2, 30), utc(2020, 3, 29, 1, 30), "gap: 02:30 is 03:30 summer time"},
        {"Europe/Berlin", utc(2020, 3, 29, 2, 0), utc(2020, 3, 29, 1, 0), "gap: its first moment"},
        {"Europe/Berlin", utc(2020, 3, 29, 3, 0), utc(2020, 3, 29, 1, 0), "the first time after the gap"},
        {"Europe/Berlin", utc(2023, 10, 29, 2, 30), utc(2023, 10, 29, 0, 30), "repeated hour: summer time"},
        {"Europe/Berlin", utc(2023, 10, 29, 3, 0), utc(2023, 10, 29, 2, 0), "after the repeated hour"},
        {"Europe/Berlin", utc(2023, 10, 29, 1, 59), utc(2023, 10, 28, 23, 59), "before the repeated hour"},
        {"America/New_York", utc(2021, 3, 14, 2, 15), utc(2021, 3, 14, 7, 15), "gap: 02:15 is 03:15 EDT"},
        {"America/New_York", utc(2021, 11, 7, 1, 15), utc(2021, 11, 7, 5, 15), "repeated hour: EDT"},
        {"Australia/Lord_Howe", utc(2021, 10, 3, 2, 15), utc(2021, 10, 2, 15, 45), "half-hour gap"},
    };
    for (const Case &c : cases) {
        LocalClock clock{QTimeZone(c.zone)};
        EXPECT_EQ(clock.toUtc(c.wall), c.expected) << c.zone << ": " << c.what;
        LocalClock fresh{QTimeZone(c.zone)};  // also with spans found by an earlier look-up
        // A look-up one day earlier lands on the other side of the transition first.
        fresh.toUtc(c.wall - 86400000);
        EXPECT_EQ(fresh.toUtc(c.wall), c.expected) << c.zone << ": " << c.what << " (warm)";
    }
}

// The run composes stamps as plain wall-clock milliseconds and converts through a clock that keeps
// the zone's offset per span; both must give exactly what the QDateTime way gives, also on the
// days a zone changes its offset.
TEST(StampComposer, WallClockArithmeticMatchesTheDateTimeWay)
{
    // A fixed seed makes every run draw the same cases, so a failure can be repeated.
    std::mt19937_64 rng(20261214);
    auto pick = [&rng](qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(rng); };
    // A local time's fields, reread as UTC, give its wall-clock milliseconds.
    auto wallOf = [](const QDateTime &local) {
        return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
    };
    const TAttrChangeMode modes[] = {acmDate, acmTime, acmDateTime, acmAttributesDateTime};
    const qint64 from = QDateTime(QDate(1901, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 to = QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    for (const char *id : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Pacific/Apia"}) {
        const QTimeZone zone(id);
        ASSERT_TRUE(zone.isValid()) << id;
        LocalClock clock(zone);
        // 4000 cases per zone; half of them are taken near a transition.
        for (int n = 0; n < 4000; ++n) {
            qint64 utc = pick(from, to);
            if (n % 2) {  // within hours of one of the zone's transitions
                const auto next = zone.nextTransition(QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC));
                // Zones without transitions, such as UTC, keep the uniform pick.
                if (next.atUtc.isValid())
                    utc = next.atUtc.toMSecsSinceEpoch() + pick(-3 * 3600000, 3 * 3600000);
            }
            const QDateTime old = QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC).toTimeZone(zone);
            const qint64 wall = clock.toWall(utc);
            ASSERT_EQ(wall, wallOf(old)) << id << " " << utc;
            // WallStampNumber on the wall value must agree with StampNumber on the zoned
            // QDateTime.
            ASSERT_EQ(WallStampNumber(wall), StampNumber(old)) << id << " " << utc;

            StampRow row;
            row.day = int(pick(1, 31));
            row.month = int(pick(1, 12));
            row.year = int(pick(1970, 2037));
            const TTimeFormat format = pick(0, 1) ? tf12Hours : tf24Hours;
            // 12-hour rows use hours 1–12 and 24-hour rows use 0–23, matching what Hour24 accepts.
            row.hour = int(format == tf12Hours ? pick(1, 12) : pick(0, 23));
            row.pm = pick(0, 1);
            row.minute = int(pick(0, 59));
            row.second = int(pick(0, 59));
            // A pick from 0–3 is nonzero three times in four, so each field is applied about 75%
            // of the time.
            row.applyDay = pick(0, 3), row.applyMonth = pick(0, 3), row.applyYear = pick(0, 3);
            row.applyHour = pick(0, 3), row.applyMinute = pick(0, 3), row.applySecond = pick(0, 3);
            IncrementRow inc;
            inc.hours = int(pick(0, 23)), inc.minutes = int(pick(0, 59)), inc.seconds = int(pick(0, 59));
            if (n % 50 == 0)  // outside what the grids allow: the QDateTime way decides
                inc.seconds = -int(pick(1, 59));
            inc.applyHours = pick(0, 1), inc.applyMinutes = pick(0, 1), inc.applySeconds = pick(0, 1);
            const auto kind = StampKind(pick(0, 2));
            const TAttrChangeMode mode = modes[pick(0, 3)];
            // One case in four uses an index up to 200000, which forces carries over many days.
            const qint64 index = pick(0, 3) ? pick(0, 300) : pick(0, 200000);
            // The last-access kind is composed without an increment.
            const IncrementRow *increment = kind == StampKind::LastAccess ? nullptr : &inc;

            const auto expected = ComposeStamp(old, row, increment, kind, mode, format, index);
            const auto got = ComposeWallStamp(wall, row, increment, kind, mode, format, index);
            ASSERT_EQ(got.has_value(), expected.has_value()) << id << " " << utc << " case " << n;
            if (!expected)
                continue;
            // The wall-clock form marks a stamp that has no valid time with kNoWallStamp, where
            // the QDateTime form gives an invalid QDateTime.
            if (*got == kNoWallStamp) {
                ASSERT_FALSE(expected->isValid()) << id << " " << utc << " case " << n;
                continue;
            }
            const qint64 gotUtc = clock.toUtc(*got);
            auto shows = [&](qint64 at) { return wallOf(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toTimeZone(zone)); };
            // If the instant does not show the composed wall time, the wall time lay in a gap.
            if (shows(gotUtc) != *got) {
                // a gap: moved forward by it, which no instant shows
                ASSERT_GT(shows(gotUtc), *got) << id << " " << utc << " case " << n;
                // at most a day: a zone once skipped a whole one
                ASSERT_LE(shows(gotUtc) - *got, 86400000) << id << " " << utc << " case " << n;
                continue;
            }
            // If an instant 30 min, 1 h or 2 h earlier shows the same wall time, the clock chose
            // the later of two repeated instants.
            bool repeated = false;  // the same wall-clock time half an hour to two hours earlier
            for (const qint64 shift : {1800000, 3600000, 7200000})
                repeated = repeated || shows(gotUtc - shift) == *got;
            ASSERT_FALSE(repeated) << "not the earlier instant: " << id << " " << utc << " case " << n;
            // When the QDateTime result shows the same wall time, the clock's instant must be no
            // later than it.
            if (expected->isValid() && shows(expected->toMSecsSinceEpoch()) == *got) {
                ASSERT_LE(gotUtc, expected->toMSecsSinceEpoch())
                    << id << " " << utc << " case " << n << ": " << expected->toString(Qt::ISODateWithMs).toStdString();
            }
        }
    }
}
