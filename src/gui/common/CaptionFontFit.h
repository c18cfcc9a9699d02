#pragma once
// Long captions (German ones above all) in a widget that may be as small as its minimum size:
// the largest type size, from the base down to a readable floor, at which a layout fits its room.

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace varnelle {

class CaptionFontFit
{
public:
    /// What a layout variant needs at a type size; called with the font already applied.
    using Measure = std::function<QSize(qreal points, int variant)>;
    struct Choice
    {
        qreal points;
        int variant;
    };

    /// Tries the variants in their order (the preferred layout first), each from `basePoints`
    /// down to the floor in half points, and returns the first that fits `room` (the floor and the
    /// last variant when none does). Needs are cached per `state` (texts, layout, base font): measuring costs a
    /// full layout pass.
    Choice choose(const QString &state, qreal basePoints, const QSize &room, const QList<int> &variants,
                  const Measure &measure);

    qreal floorPoints() const { return m_floor; }
    void setFloorPoints(qreal points) { m_floor = points; }
    void clear() { m_need.clear(); }

    /// The minimum size of `widget`'s layout after a font change: hidden children keep stale size
    /// hints unless told.
    static QSize layoutNeed(QWidget *widget);

private:
    QHash<QString, QSize> m_need;
    qreal m_floor = 7.5;
};

} // namespace varnelle
