/*
 * A folder-statistic widget: a pie chart above a four-column table inside a vertical scroll area,
 * with an abort button and two status panels below. setActFolder normalises the folder and calls
 * run, which drops any earlier job, resets the view and starts a Job that calls RunFolderStatistic
 * on a copy of the folder. The job's progress signal updates the second panel; its finished signal
 * hands the report to finished, which fills the rows, draws the pie unless the walk was aborted,
 * and emits runFinished. m_job is set from run until finished takes the report, and abort,
 * waitForRun and finished all test it first.
 */
#include "gui/sysinfo/FolderStatistic.h"

#include "core/common/Job.h"
#include "core/sysinfo/SysinfoTexts.h"
#include "gui/sysinfo/PieLegend.h"

#include <QChart>
#include <QChartView>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelle {

namespace T = SysinfoTexts;

TFolderStatistic::TFolderStatistic(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderStatistic"));
    resize(391, 257);
    m_chart = new QChart;
    ConfigureStatisticChart(m_chart, Qt::AlignBottom);
    QLinearGradient back(1, 0, 0, 0);  // right to left, silver to white
    back.setCoordinateMode(QGradient::ObjectBoundingMode);
    back.setColorAt(0, QColor(0xC0, 0xC0, 0xC0));
    back.setColorAt(1, Qt::white);
    // Replaces the top-to-bottom background that ConfigureStatisticChart set just above, so this
    // chart's gradient runs horizontally instead.
    m_chart->setBackgroundBrush(back);
    m_pie = new QPieSeries;
    m_chart->addSeries(m_pie);
    m_chartView = new QChartView(m_chart);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::NoFocus);
    // Starts with one empty row; fillRows later sets the real count, and the four columns get
    // their captions in setLanguage.
    m_grid = new QTableWidget(1, 4);
    m_grid->setObjectName(QStringLiteral("StringGridFolders"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(16);
    m_grid->verticalHeader()->setDefaultSectionSize(16);
    m_grid->horizontalHeader()->setFixedHeight(17);
    // The grid's own scroll bars stay off because fillRows gives it a fixed height that shows
    // every row; the outer scroll area does the scrolling.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);

    auto *content = new QWidget;
    auto *cv = new QVBoxLayout(content);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(0);
    cv->addWidget(m_chartView);
    cv->addWidget(m_grid);
    // The stretch keeps chart and grid at the top when the content is shorter than the viewport.
    cv->addStretch(1);
    m_box = new QScrollArea;
    m_box->setObjectName(QStringLiteral("ScrollBoxStatistic"));
    m_box->setWidgetResizable(true);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One wheel or arrow step moves 17 px, the same row pitch fillRows uses when it computes the
    // grid height.
    m_box->verticalScrollBar()->setSingleStep(17);
    m_box->setWidget(content);

    m_abort = new QToolButton;
    m_abort->setObjectName(QStringLiteral("ButtonAbort"));
    m_abort->setFixedSize(24, 24);
    m_abort->setIcon(QIcon::fromTheme(QStringLiteral("process-stop")));
    m_abort->setEnabled(false);
    connect(m_abort, &QToolButton::clicked, this, &TFolderStatistic::abort);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(m_abort);
    // Bound by reference so that each slot of m_status receives its new label.
    for (QLabel *&panel : m_status) {
        panel = new QLabel;
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedHeight(24);
        bottom->addWidget(panel);
    }
    // Layout index 0 is the abort button, so the two panels share the remaining width 3 to 7.
    bottom->setStretch(1, 3);
    bottom->setStretch(2, 7);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(m_box, 1);
    v->addLayout(bottom);
    // relayout runs here so the column widths and chart height are set before the first resize
    // event arrives.
    setLanguage(lgGerman);
    relayout();
}

TFolderStatistic::~TFolderStatistic() = default;

void TFolderStatistic::setActFolder(const QString &folder)
{
    const QString value = IncludeTrailingPathDelimiter(folder);
    // An empty folder or a repeat of the current one clears m_folder without a run, so the next
    // identical call runs again: A runs, A clears, A runs. A walk that is already running is not
    // cancelled here.
    if (value.isEmpty() || value == m_folder) {
        m_folder.clear();
        return;
    }
    m_folder = value;
    run();
}

void TFolderStatistic::setTortenFarbe(int family)
{
    // Out-of-range values are pinned: 5 becomes 2 and -1 becomes 0. The value is used only when
    // finished builds the slices.
    m_tortenFarbe = std::clamp(family, 0, 2);
}

void TFolderStatistic::run()
{
    if (m_job) {
        // the newer folder wins: the old walk ends and its result is dropped
        disconnect(m_job.get(), nullptr, this, nullptr);
        m_job->cancel();
        // Ownership is released and the object is deleted later from the event loop rather than
        // synchronously; after the disconnect above, its late signals can no longer reach this
        // widget or the new job.
        m_job.release()->deleteLater();
    }
    // Counts started runs, whether they end or not; it is exposed as runCount.
    ++m_runs;
    m_abort->setEnabled(true);
    m_grid->setRowCount(1);
    m_grid->clearContents();
    m_pie->clear();
    m_status[0]->clear();
    m_status[1]->setText(LangStr(T::ReadDirectoryNames, m_language));
    // The folder is elided in the middle to 178 px; the tooltip keeps the full path.
    m_status[0]->setText(QFontMetrics(m_status[0]->font()).elidedText(m_folder, Qt::ElideMiddle, 178));
    m_status[0]->setToolTip(m_folder);
    setCursor(Qt::BusyCursor);
    // The lambda captures a copy, so later changes to m_folder do not reach the running walk.
    const QString folder = m_folder;
    m_job = std::make_unique<Job<FolderStatisticReport>>(
        [folder](JobControl &c) { return RunFolderStatistic(folder, c); });
    // The job's progress text is ignored; only the counts reach progress().
    connect(m_job.get(), &JobBase::progress, this, [this](qint64 done, qint64 total, const QString &) { progress(done, total); });
    connect(m_job.get(), &JobBase::finished, this, &TFolderStatistic::finished);
    m_job->start();
}

void TFolderStatistic::progress(qint64 done, qint64 total)
{
    if (total <= 0)
        return;
    // Shows the item being read as done+1, capped at total: done 4 of 10 shows 5 and 10, done 10
    // of 10 shows 10 and 10. A total of zero or less leaves the panel unchanged.
    m_status[1]->setText(LangStr(T::ReadDirectoryData, m_language).arg(std::min(done + 1, total)).arg(total));
}

void TFolderStatistic::abort()
{
    if (!m_job)
        return;
    // Only asks the job to stop; m_job stays set until finished arrives, so running() remains true
    // and waitForRun still waits.
    m_job->cancel();
    m_abort->setEnabled(false);
}

void TFolderStatistic::waitForRun()
{
    if (!m_job)
        return;
    // the result comes through the event loop, as it does for the user
    QEventLoop loop;
    connect(this, &TFolderStatistic::runFinished, &loop, &QEventLoop::quit);
    // Blocks in a nested event loop until finished emits runFinished; without a job it returns at
    // once above.
    loop.exec();
}

void TFolderStatistic::finished()
{
    // A job that was replaced in run is disconnected first, so reaching this point without a job
    // means there is nothing to take.
    if (!m_job)
        return;
    // The report is copied out before the job is handed to deleteLater.
    const FolderStatisticReport report = m_job->report();
    m_job.release()->deleteLater();
    fillRows(report);
    // An aborted report still fills the table, but the pie stays empty because run cleared it.
    if (!report.aborted)
        FillPie(m_chart, m_pie, FolderSlices(report.rows, m_tortenFarbe, m_language), true);
    m_status[1]->clear();
    m_abort->setEnabled(false);
    unsetCursor();
    Q_EMIT runFinished();
}

void TFolderStatistic::fillRows(const FolderStatisticReport &report)
{
    // At least one row is kept. rowCount can exceed rows.size(): rowCount 5 with 3 rows gives 5
    // grid rows, the last two blank.
    const int n = int(std::max<qsizetype>(1, report.rowCount));
    m_grid->setRowCount(n);
    m_grid->clearContents();
    for (int r = 0; r < report.rows.size(); ++r) {
        const FolderStatisticRow &row = report.rows[r];
        // A negative file or folder count shows as an empty cell.
        const QString cells[] = {row.name, ContentText(row.size),
                                 row.files < 0 ? QString() : QString::number(row.files),
                                 row.folders < 0 ? QString() : QString::number(row.folders)};
        // Even rows are light blue and odd rows light grey.
        const QColor back = r % 2 == 0 ? QColor(0xD0, 0xE0, 0xFF) : QColor(0xEE, 0xEE, 0xEE);
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter));
            item->setBackground(back);
            item->setForeground(c == 1 ? QColor(Qt::blue) : QColor(Qt::black));
            m_grid->setItem(r, c, item);
        }
    }
    // Header plus n rows at 17 px each, plus 5: n = 3 gives 73 px, so the whole table shows
    // without its own scrolling.
    m_grid->setFixedHeight((n + 1) * 17 + 5);
}

void TFolderStatistic::setLanguage(TLanguage language)
{
    m_language = language;
    m_abort->setToolTip(LangStr(T::Abort, language));
    // Other languages update only the abort tooltip; the chart title and column captions keep
    // their previous texts.
    if (language != lgEnglish && language != lgGerman)
        return;
    m_chart->setTitle(LangStr(T::DirectoryFillLevel, language));
    m_grid->setHorizontalHeaderLabels({LangStr(T::HeaderFolderName, language), LangStr(T::HeaderContent, language),
                                       LangStr(T::HeaderFiles, language), LangStr(T::HeaderFolders, language)});
}

QString TFolderStatistic::statusText(int panel) const
{
    // Panel 0 holds the elided folder and panel 1 the progress; any other index yields an empty
    // string.
    return panel >= 0 && panel < 2 ? m_status[panel]->text() : QString();
}

void TFolderStatistic::relayout()
{
    // Width is at least 100; columns take 50, 26, 12 and 12 percent of width minus 30. At width
    // 391 that gives 180, 93, 43 and 43, and a chart height of 449.
    const int w = std::max(100, width());
    m_grid->setColumnWidth(0, int((w - 30) * 0.5));
    m_grid->setColumnWidth(1, int((w - 30) * 0.26));
    m_grid->setColumnWidth(2, int((w - 30) * 0.12));
    m_grid->setColumnWidth(3, int((w - 30) * 0.12));
    m_chartView->setFixedHeight(int(w * 1.15));
}

void TFolderStatistic::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace varnelle
