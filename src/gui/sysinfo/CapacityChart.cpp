/*
 * Draws the fixed drives' capacity in one chart that holds a pie series and two bar series at
 * once; ShowCapacityView only switches which of them is visible, and whether the axes and legend
 * show. setFigures stores the figures, refills the bars per drive in GiB and refills the pie in
 * MiB. relabel changes the button captions, the pie labels and the title. fillPie and updateTitle
 * read the shared m_figures, m_view and m_language, so they are called again after whatever they
 * read has changed.
 */
#include "gui/sysinfo/CapacityChart.h"

#include "core/sysinfo/SysinfoTexts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace varnelle {

namespace T = SysinfoTexts;

namespace {

// Bars and titles use GiB, and the pie uses MiB; both count in powers of 1024.
constexpr double GiB = 1024.0 * 1024.0 * 1024.0;
constexpr double MiB = 1024.0 * 1024.0;

// Each bar series gets exactly one unnamed set, which setFigures reaches through
// barSets().first().
QBarSeries *barSeries(const QColor &colour, QChart *chart)
{
    auto *series = new QBarSeries;
    auto *set = new QBarSet(QString());
    set->setColor(colour);
    set->setBorderColor(Qt::black);
    series->append(set);
    chart->addSeries(series);
    return series;
}

} // namespace

CapacityChart::CapacityChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CapacityChart"));
    m_chart = new QChart;
    // In object-bounding mode the gradient's 0 to 1 spans the background at any size, running from
    // white at the top to grey at the bottom.
    QLinearGradient back(0, 0, 0, 1);
    back.setCoordinateMode(QGradient::ObjectBoundingMode);
    back.setColorAt(0, Qt::white);
    back.setColorAt(1, QColor(0xC0, 0xC0, 0xC0));
    m_chart->setBackgroundBrush(back);
    m_chart->setTitleBrush(Qt::black);
    m_chart->legend()->setAlignment(Qt::AlignLeft);
    m_pie = new QPieSeries;
    m_chart->addSeries(m_pie);
    m_free = barSeries(QColor(0x00, 0xDD, 0x00), m_chart);
    m_used = barSeries(QColor(0xDD, 0x00, 0x00), m_chart);
    m_categories = new QBarCategoryAxis;
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(m_categories, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    // Both bar series share one category axis and one value axis.
    for (QBarSeries *s : {m_free, m_used}) {
        s->attachAxis(m_categories);
        s->attachAxis(m_values);
    }
    m_chartView = new QChartView(m_chart);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFrameShape(QFrame::Panel);
    m_chartView->setFrameShadow(QFrame::Sunken);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(m_chartView, 1);
    auto *buttons = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    const int widths[] = {60, 80, 95};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QToolButton;
        m_buttons[i]->setObjectName(QStringLiteral("SpeedButtonCapacity%1").arg(i));
        m_buttons[i]->setCheckable(true);
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setFixedSize(widths[i], 20);
        // The button ids 0, 1 and 2 equal the View values, so the id that idClicked gives converts
        // straight to a View.
        group->addButton(m_buttons[i], i);
        buttons->addWidget(m_buttons[i]);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
    m_buttons[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { ShowCapacityView(View(id)); });
    // German captions and the system view are set before any figures arrive, so the pie starts out
    // with zero values.
    relabel(lgGerman);
    ShowCapacityView(SystemView);
}

void CapacityChart::setFigures(const CapacityFigures &figures)
{
    m_figures = figures;
    QBarSet *free = m_free->barSets().first();
    QBarSet *used = m_used->barSets().first();
    // Both sets are emptied first, so that a new call does not add to the old values.
    free->remove(0, free->count());
    used->remove(0, used->count());
    QStringList names;
    double top = 0;
    for (const TDiskInfo &d : figures.fixed) {
        names << d.Drive;
        free->append(double(d.FreeBytes) / GiB);
        used->append(double(d.TotalBytes - d.FreeBytes) / GiB);
        // top is the tallest bar of either series; for a drive of 100 GiB with 30 GiB free it is
        // max(30, 70) = 70.
        top = std::max(top, double(std::max(d.FreeBytes, d.TotalBytes - d.FreeBytes)) / GiB);
    }
    m_categories->setCategories(names);
    // Adds 10 % headroom, so 70 becomes 77; with no drives, or only empty ones, the range is 0 to
    // 1 so that the axis still has a span.
    m_values->setRange(0, top > 0 ? top * 1.1 : 1);
    fillPie();
    updateTitle();
}

void CapacityChart::fillPie()
{
    m_pie->clear();
    // For any other language the pie stays empty.
    if (m_language != lgEnglish && m_language != lgGerman)
        return;
    // For example, 2048 MiB total with 512 MiB free gives 1536 MiB used.
    const double usedMb = double(m_figures.totalBytes - m_figures.freeBytes) / MiB;
    const double freeMb = double(m_figures.freeBytes) / MiB;
    QPieSlice *used = m_pie->append(LangStr(T::Used, m_language), usedMb);
    QPieSlice *free = m_pie->append(LangStr(T::Free, m_language), freeMb);
    used->setColor(QColor(0x00, 0x00, 0xDD));
    free->setColor(QColor(0xDD, 0x00, 0xDD));
    // the legend carries values and percentages; the slices carry no marks
    const double sum = usedMb + freeMb;
    for (QPieSlice *s : {used, free}) {
        // With the numbers above, used gives 1536 / 2048 * 100 = 75.0 %; a zero sum gives 0
        // instead of dividing by zero.
        const double share = sum > 0 ? s->value() / sum * 100 : 0;
        const QString legend = QStringLiteral("%1 %2 MB %3 %").arg(s->label(), DecimalText(s->value(), 0), DecimalText(share, 1));
        // Each slice's legend marker is found by comparing slices, and its label is replaced with
        // the value text.
        const auto markers = m_chart->legend()->markers(m_pie);
        for (QLegendMarker *m : markers)
            if (static_cast<QPieLegendMarker *>(m)->slice() == s)
                m->setLabel(legend);
    }
}

void CapacityChart::ShowCapacityView(View view)
{
    m_view = view;
    // Checks the matching button as well, so the buttons stay in step when the view is set from
    // code.
    m_buttons[view]->setChecked(true);
    m_pie->setVisible(view == SystemView);
    m_free->setVisible(view == FreeView);
    m_used->setVisible(view == UsedView);
    m_categories->setVisible(view != SystemView);
    m_values->setVisible(view != SystemView);
    m_chart->legend()->setVisible(view == SystemView);
    updateTitle();
}

void CapacityChart::updateTitle()
{
    const auto gb = [](qint64 bytes) -> QString { return DecimalText(double(bytes) / GiB, 1) + QStringLiteral(" GByte"); };
    switch (m_view) {
    case SystemView:
        // The system view has two lines, the caption and the total; the other views append their
        // value to the caption and leave the second entry empty.
        m_title = {LangStr(T::SystemCapacityTitle, m_language), gb(m_figures.totalBytes)};
        break;
    case FreeView:
        m_title = {LangStr(T::FreeCapacityTitle, m_language) + gb(m_figures.freeBytes), QString()};
        break;
    case UsedView:
        m_title = {LangStr(T::UsedCapacityTitle, m_language) + gb(m_figures.totalBytes - m_figures.freeBytes), QString()};
        break;
    }
    // The lines are joined with an HTML line break for the chart title.
    m_chart->setTitle(m_title.join(QStringLiteral("<br>")));
}

void CapacityChart::relabel(TLanguage language)
{
    // Any other language leaves the captions, the pie and the title as they were.
    if (language != lgEnglish && language != lgGerman)
        return;
    m_language = language;
    const TLangText *captions[] = {&T::ButtonSystem, &T::ButtonFreeCapacity, &T::ButtonUsedCapacity};
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setText(LangStr(*captions[i], language));
    fillPie();
    updateTitle();
}

} // namespace varnelle
