#pragma once
// UTC <-> wall-clock time of one zone in milliseconds since 1970 (a wall-clock time written as if
// it were UTC). The zone's offset is looked up once per span between two of its transitions rather
// than for every stamp. A wall-clock time that does not exist (the gap when clocks go forward)
// moves forward by the gap; one that exists twice (the repeated hour) is the earlier instant.

#include <QTimeZone>
#include <vector>

namespace varnelle {

class LocalClock
{
public:
    explicit LocalClock(const QTimeZone &zone);

    /// The wall-clock time of an instant: what toTimeZone(zone) shows.
    qint64 toWall(qint64 utcMs);
    /// The instant of a wall-clock time, gaps and repeated hours resolved as above.
    qint64 toUtc(qint64 wallMs);

private:
    struct Span
    {
        qint64 from, to;  ///< [from, to) in UTC, no transition inside
        qint64 offsetMs;
    };
    const Span &spanAt(qint64 utcMs);

    QTimeZone m_zone;
    std::vector<Span> m_spans;
    size_t m_last = 0;
};

} // namespace varnelle
