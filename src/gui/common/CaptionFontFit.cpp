/*
 * Finds the largest type size and layout variant whose measured need fits a room. Each need is
 * cached in m_need under a key made of the state, the size and the variant, so repeated calls with
 * the same state skip the costly measure callback. layoutNeed refreshes stale geometry before it
 * reads a layout's minimum size.
 */
#include "gui/common/CaptionFontFit.h"

#include <QLayout>
#include <QWidget>

namespace varnelle {

CaptionFontFit::Choice CaptionFontFit::choose(const QString &state, qreal basePoints, const QSize &room,
                                              const QList<int> &variants, const Measure &measure)
{
    // Fallback when nothing fits: the floor and the last variant, or variant 0 when the list is
    // empty.
    Choice last{m_floor, variants.isEmpty() ? 0 : variants.back()};
    for (int variant : variants) {
        // Half-point steps: base 9, floor 7.5 tries 9, 8.5, 8, 7.5; a base below the floor skips
        // the variant entirely.
        for (qreal points = basePoints; points >= m_floor; points -= 0.5) {
            const QString key = state + QStringLiteral("/%1/%2").arg(points).arg(variant);
            auto it = m_need.constFind(key);
            // On a miss, insert returns an iterator to the stored value, so each key is measured
            // once.
            const QSize need = it != m_need.constEnd() ? *it : *m_need.insert(key, measure(points, variant));
            if (need.width() <= room.width() && need.height() <= room.height())
                return {points, variant};
        }
    }
    return last;
}

QSize CaptionFontFit::layoutNeed(QWidget *widget)
{
    // A null widget or one without a layout gives an empty, invalid QSize.
    if (!widget || !widget->layout())
        return {};
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    // Every descendant's size hint is marked stale and every layout is invalidated, so minimumSize
    // is recomputed from scratch.
    for (QWidget *w : children)
        w->updateGeometry();
    const QList<QLayout *> layouts = widget->findChildren<QLayout *>();
    for (QLayout *l : layouts)
        l->invalidate();
    return widget->layout()->minimumSize();
}

} // namespace varnelle
