#pragma once
// The look the statistics pies share: white-to-silver background, legend with values and
// percentages, no slice marks.

#include "core/sysinfo/StatisticSlices.h"

#include <QList>
#include <Qt>

class QChart;
class QPieSeries;

namespace varnelle {

/// Background, title font and legend place of a statistics chart.
void ConfigureStatisticChart(QChart *chart, Qt::Alignment legend);
/// Refills a pie with slices; the legend shows "label value MB percent %".
void FillPie(QChart *chart, QPieSeries *pie, const QList<PieSlice> &slices, bool marksAsPercent = false);

} // namespace varnelle
