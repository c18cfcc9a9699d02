#pragma once
// A time stamp against its before/after bounds, each at its own grain: a bound without time of
// day compares whole days, one with only a time of day compares times of day, one with both the
// whole value. Both bounds are inclusive; 0 means no bound. Values are TDateTime numbers.

namespace varnelle {

bool DateWithinBounds(double value, double before, double after);

} // namespace varnelle
