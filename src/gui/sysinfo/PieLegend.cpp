/*
 * Shared chart helpers for the statistics pies. ConfigureStatisticChart sets the background, title
 * colour, legend alignment and no animation. FillPie rebuilds a series from PieSlice values and
 * rewrites each legend marker's text.
 */
#include "gui/sysinfo/PieLegend.h"

#include "core/sysinfo/DriveInfos.h"

#include <QChart>
#include <QLegendMarker>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

namespace varnelle {

void ConfigureStatisticChart(QChart *chart, Qt::Alignment legend)
{
    QLinearGradient back(0, 0, 0, 1);
    back.setCoordinateMode(QGradient::ObjectBoundingMode);
    back.setColorAt(0, Qt::white);
    back.setColorAt(1, QColor(0xC0, 0xC0, 0xC0));
    chart->setBackgroundBrush(back);
    chart->setTitleBrush(Qt::black);
    chart->legend()->setAlignment(legend);
    chart->setAnimationOptions(QChart::NoAnimation);
}

void FillPie(QChart *chart, QPieSeries *pie, const QList<PieSlice> &slices, bool marksAsPercent)
{
    pie->clear();
    double sum = 0;
    for (const PieSlice &s : slices)
        sum += s.value;
    for (const PieSlice &s : slices) {
        QPieSlice *slice = pie->append(s.label, s.value);
        slice->setColor(QColor::fromRgb(s.rgb));
        slice->setBorderColor(Qt::black);
        // Each slice's share is a percentage of the sum of all values; a zero sum gives 0 for
        // every slice.
        const double share = sum > 0 ? s.value / sum * 100 : 0;
        if (marksAsPercent) {
            slice->setLabel(DecimalText(share, 0) + QStringLiteral(" %"));
            // Percent marks show only for slices of 3 % or more, so thin slices carry no label.
            slice->setLabelVisible(share >= 3);
        }
        // Legend text for a value of 12.5 out of a sum of 50 reads label, 12.500, 25.0 %.
        const QString legend = QStringLiteral("%1  %2  %3 %").arg(s.label, DecimalText(s.value, 3), DecimalText(share, 1));
        // Markers are matched to the slice just appended, so each slice's marker receives its own
        // text.
        for (QLegendMarker *m : chart->legend()->markers(pie))
            if (static_cast<QPieLegendMarker *>(m)->slice() == slice)
                m->setLabel(legend);
    }
}

} // namespace varnelle
