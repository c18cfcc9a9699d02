#include "core/common/DateWithinBounds.h"

#include <cmath>

namespace varnelle {

namespace {

constexpr double kMsPerDay = 86400000.0;

// Compared in whole milliseconds so that 14:00 as a bound and 14:00:00.000 as a stamp are equal
// despite the binary fractions.
long long ms(double v)
{
    return std::llround(v * kMsPerDay);
}

// The part of the value the bound is compared with, and the bound, both in ms.
void atGrain(double value, double bound, long long *v, long long *b)
{
    const double boundDay = std::trunc(bound);
    const double valueDay = std::trunc(value);
    if (bound == boundDay) {            // a date alone
        *v = ms(valueDay);
    } else if (boundDay == 0) {         // a time alone
        *v = ms(value - valueDay);
    } else {
        *v = ms(value);
    }
    *b = ms(bound);
}

} // namespace

bool DateWithinBounds(double value, double before, double after)
{
    long long v, b;
    if (before != 0) {
        atGrain(value, before, &v, &b);
        if (v > b)
            return false;
    }
    if (after != 0) {
        atGrain(value, after, &v, &b);
        if (v < b)
            return false;
    }
    return true;
}

double DateAndTimeBound(double day, qint64 msOfDay)
{
    if (msOfDay == 0)
        return day + (day < 0 ? -1e-9 : 1e-9);  // about 86 microseconds: the same millisecond
    return day + double(msOfDay) / kMsPerDay;
}

} // namespace varnelle
