#include "core/attributes/LocalClock.h"

#include <QDateTime>
#include <limits>
#include <optional>

namespace varnelle {

namespace {

constexpr qint64 kMsPerDay = 86400000;
// Offsets on either side of a transition differ by less than this, so a wall-clock time whose
// instant lies this far inside a span cannot also belong to a neighbouring one.
constexpr qint64 kMargin = 2 * kMsPerDay;
constexpr size_t kMaxSpans = 64;

} // namespace

LocalClock::LocalClock(const QTimeZone &zone) : m_zone(zone) {}

const LocalClock::Span &LocalClock::spanAt(qint64 utcMs)
{
    if (m_last < m_spans.size() && m_spans[m_last].from <= utcMs && utcMs < m_spans[m_last].to)
        return m_spans[m_last];
    for (size_t i = 0; i < m_spans.size(); ++i) {
        if (m_spans[i].from <= utcMs && utcMs < m_spans[i].to) {
            m_last = i;
            return m_spans[i];
        }
    }
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC);
    Span s{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
           qint64(m_zone.offsetFromUtc(at)) * 1000};
    if (m_zone.hasTransitions()) {
        const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = m_zone.nextTransition(at);
        if (before.atUtc.isValid())
            s.from = before.atUtc.toMSecsSinceEpoch();
        if (after.atUtc.isValid())
            s.to = after.atUtc.toMSecsSinceEpoch();
        if (s.from > utcMs || s.to <= utcMs)  // the zone's data disagree: trust only this instant
            s.from = utcMs, s.to = utcMs + 1;
    }
    if (m_spans.size() >= kMaxSpans)
        m_spans.erase(m_spans.begin());
    m_spans.push_back(s);
    m_last = m_spans.size() - 1;
    return m_spans.back();
}

qint64 LocalClock::toWall(qint64 utcMs)
{
    return utcMs + spanAt(utcMs).offsetMs;
}

qint64 LocalClock::toUtc(qint64 wallMs)
{
    auto inside = [wallMs](const Span &s, qint64 *utc) {
        *utc = wallMs - s.offsetMs;
        return (s.from == std::numeric_limits<qint64>::min() || *utc >= s.from + kMargin) &&
               (s.to == std::numeric_limits<qint64>::max() || *utc < s.to - kMargin);
    };
    qint64 utc;
    if (m_last < m_spans.size() && inside(m_spans[m_last], &utc))
        return utc;
    for (size_t i = 0; i < m_spans.size(); ++i) {
        if (inside(m_spans[i], &utc)) {
            m_last = i;
            return utc;
        }
    }
    // Near a transition: the offsets on either side give the candidates. Both show this wall-clock
    // time in a repeated hour (the earlier instant is taken); neither in a gap, where the offset
    // before it moves the time forward by the gap (02:30 becomes 03:30).
    const qint64 before = spanAt(wallMs - kMargin).offsetMs;
    const qint64 after = spanAt(wallMs + kMargin).offsetMs;
    std::optional<qint64> found;
    for (const qint64 offset : {before, after}) {
        const qint64 candidate = wallMs - offset;
        if (toWall(candidate) == wallMs && (!found || candidate < *found))
            found = candidate;
    }
    utc = found ? *found : wallMs - before;
    spanAt(utc);  // the next stamps nearby take the quick way
    return utc;
}

} // namespace varnelle
