#pragma once
// A time stamp against its before/after bounds, each at its own grain: a bound without time of
// day compares whole days, one with only a time of day compares times of day, one with both the
// whole value. Both bounds are inclusive; 0 means no bound. Values are TDateTime numbers.

#include <QtGlobal>

namespace varnelle {

bool DateWithinBounds(double value, double before, double after);

/// The bound of a date (a day number) with a time of day. At midnight the value would read as
/// the date alone, so it carries a fraction far below the millisecond the comparison rounds to.
double DateAndTimeBound(double day, qint64 msOfDay);

} // namespace varnelle
