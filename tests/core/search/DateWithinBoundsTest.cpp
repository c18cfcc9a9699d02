// Date bounds at their own grain: days, times of day, or whole values; inclusive.
#include "core/common/DateWithinBounds.h"

#include <gtest/gtest.h>

using namespace varnelle;

// Bounds are day numbers with a fraction for the time of day, and 0 means no bound. A whole number
// bounds by whole days and includes that entire day. A value below 1 bounds only the time, on any
// day. A day plus a time is an exact moment. DateAndTimeBound(day, ms) marks an exact moment even
// at midnight, where plain "day" would count as the whole day. 43200000 ms is noon. For example,
// 13:59 gives 839/1440, about 0.5826, which is just under h14, 0.5833.
TEST(SearchDates, Grains)
{
    const double day = 45000;              // a day, midnight
    const double h14 = 14.0 / 24;
    const double h1359 = (13 * 60 + 59) / 1440.0;
    struct Case { const char *what; double value, before, after; bool within; };
    const Case cases[] = {
        {"no bounds", day + 0.3, 0, 0, true},
        {"before a day: any time that day", day + 0.999, day, 0, true},
        {"before a day: the next day", day + 1, day, 0, false},
        {"after a day: that day at midnight", day, 0, day, true},
        {"after a day: the day before", day - 0.001, 0, day, false},
        {"after 14:00 on any day", day - 300 + h14, 0, h14, true},
        {"after 14:00: 13:59", day + h1359, 0, h14, false},
        {"before 14:00: 13:59 on any day", day + 3 + h1359, h14, 0, true},
        {"before 14:00: 14:00 itself", day + h14, h14, 0, true},
        {"full bound after", day + h14, 0, day + h14, true},
        {"full bound after, a minute early", day + h1359, 0, day + h14, false},
        {"full bound before", day + h14, day + h14, 0, true},
        {"both bounds, inside", day + 0.5, day + 1, day - 1, true},
        {"both bounds, outside", day + 2, day + 1, day - 1, false},
        {"before a day at midnight: midnight itself", day, DateAndTimeBound(day, 0), 0, true},
        {"before a day at midnight: a millisecond later", day + 1 / 86400000.0, DateAndTimeBound(day, 0), 0, false},
        {"before a day at midnight: late that day", day + 0.999, DateAndTimeBound(day, 0), 0, false},
        {"after a day at midnight: the minute before", day - 1 / 1440.0, 0, DateAndTimeBound(day, 0), false},
        {"before a day at noon: late that day", day + 0.999, DateAndTimeBound(day, 43200000), 0, false},
        {"before a day at noon: noon itself", day + 0.5, DateAndTimeBound(day, 43200000), 0, true},
    };
    // The case label is streamed into any failure message so it is clear which grain failed.
    for (const Case &c : cases)
        EXPECT_EQ(DateWithinBounds(c.value, c.before, c.after), c.within) << c.what;
}
