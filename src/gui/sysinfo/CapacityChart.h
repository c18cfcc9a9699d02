#pragma once
// The "Harddrives" tab: the fixed drives' capacity as a pie of used and free space, or as bars of
// free or used space per drive, switched by three buttons.

#include "core/common/Allgemein.h"
#include "core/sysinfo/DriveInfos.h"

#include <QWidget>

class QButtonGroup;
class QChart;
class QChartView;
class QPieSeries;
class QBarSeries;
class QBarCategoryAxis;
class QValueAxis;
class QToolButton;

namespace varnelle {

class CapacityChart : public QWidget
{
    Q_OBJECT
public:
    enum View { SystemView, FreeView, UsedView };

    explicit CapacityChart(QWidget *parent = nullptr);

    /// Refills the pie and both bar series from the fixed drives.
    void setFigures(const CapacityFigures &figures);
    void ShowCapacityView(View view);
    View view() const { return m_view; }
    void relabel(TLanguage language);

    /// The two title lines as shown.
    QStringList titleLines() const { return m_title; }
    QChart *chart() const { return m_chart; }
    QPieSeries *pie() const { return m_pie; }
    QBarSeries *freeBars() const { return m_free; }
    QBarSeries *usedBars() const { return m_used; }

private:
    void updateTitle();
    void fillPie();

    TLanguage m_language = lgGerman;
    View m_view = SystemView;
    CapacityFigures m_figures;
    QStringList m_title;
    QChart *m_chart = nullptr;
    QChartView *m_chartView = nullptr;
    QPieSeries *m_pie = nullptr;
    QBarSeries *m_free = nullptr;
    QBarSeries *m_used = nullptr;
    QBarCategoryAxis *m_categories = nullptr;
    QValueAxis *m_values = nullptr;
    QToolButton *m_buttons[3] = {};
};

} // namespace varnelle
