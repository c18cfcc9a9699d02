/*
 * Shows per-drive file-type statistics. A bottom tab bar picks a drive, and an inner tab widget
 * shows that drive's groups as a three-column table and as a pie chart, with an update button in
 * the corner. setDrives replaces all TFileStatistic objects with one per root, each wired to
 * statisticReady by its position. scanAll queues the drives that are not ready, and scanNext
 * starts one at a time; each ready signal shows the result when its tab is current and starts the
 * next queued scan. The update button is enabled only while a finished statistic is shown.
 */
#include "gui/sysinfo/FileStatisticView.h"

#include "core/common/MessageSink.h"
#include "core/sysinfo/DriveInfos.h"
#include "core/sysinfo/FileStatistic.h"
#include "core/sysinfo/SysinfoTexts.h"
#include "gui/sysinfo/PieLegend.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QPieSeries>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace T = SysinfoTexts;

FileStatisticView::FileStatisticView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileStatisticView"));
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControlFiles"));
    // One placeholder row of three cells: extension, count and megabytes.
    m_grid = new QTableWidget(1, 3);
    m_grid->setObjectName(QStringLiteral("StringGridFiles"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(16);
    m_grid->horizontalHeader()->setFixedHeight(21);
    m_grid->horizontalHeader()->setDefaultSectionSize(68);
    m_grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: #E0E0FF; }"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_chart = new QChart;
    ConfigureStatisticChart(m_chart, Qt::AlignLeft);
    m_pie = new QPieSeries;
    m_chart->addSeries(m_pie);
    auto *view = new QChartView(m_chart);
    view->setRenderHint(QPainter::Antialiasing);
    m_pages->addTab(m_grid, QString());
    m_pages->addTab(view, QString());
    // Placed in the tab widget's top-right corner and disabled until a statistic is shown.
    m_update = new QPushButton(m_pages);
    m_update->setObjectName(QStringLiteral("ButtonUpdate"));
    m_update->setFixedSize(70, 18);
    m_update->setEnabled(false);
    m_pages->setCornerWidget(m_update, Qt::TopRightCorner);
    m_driveTabs = new QTabBar;
    m_driveTabs->setObjectName(QStringLiteral("TabSetDrives"));
    m_driveTabs->setShape(QTabBar::RoundedSouth);
    QFont bold = m_driveTabs->font();
    bold.setBold(true);
    m_driveTabs->setFont(bold);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(m_pages, 1);
    v->addWidget(m_driveTabs);
    connect(m_driveTabs, &QTabBar::currentChanged, this, &FileStatisticView::driveChosen);
    connect(m_update, &QPushButton::clicked, this, &FileStatisticView::updateClicked);
    relabel(lgGerman);
}

FileStatisticView::~FileStatisticView()
{
    StopScan();
}

void FileStatisticView::setDrives(const QStringList &roots)
{
    // Stopping first also clears the queue, whose indexes refer to the old list.
    StopScan();
    m_statistics.clear();
    // Blocking signals keeps removing and adding tabs from calling driveChosen, which could pop
    // messages for unscanned drives.
    const QSignalBlocker quiet(m_driveTabs);
    while (m_driveTabs->count() > 0)
        m_driveTabs->removeTab(0);
    for (const QString &root : roots) {
        auto s = std::make_unique<TFileStatistic>();
        s->setDrive(root);
        const int index = int(m_statistics.size());
        // The captured index is the position in both m_statistics and the tab bar; it stays valid
        // until the next setDrives.
        connect(s.get(), &TFileStatistic::OnStatisticReady, this, [this, index] { statisticReady(index); });
        m_statistics.push_back(std::move(s));
        m_driveTabs->addTab(root);
    }
    if (!roots.isEmpty())
        m_driveTabs->setCurrentIndex(0);
    clearView();
}

QStringList FileStatisticView::drives() const
{
    QStringList out;
    for (const auto &s : m_statistics)
        out << s->drive();
    return out;
}

TFileStatistic *FileStatisticView::statistic(int index) const
{
    return index >= 0 && index < int(m_statistics.size()) ? m_statistics[size_t(index)].get() : nullptr;
}

void FileStatisticView::scanAll()
{
    // Ready drives and drives already queued are skipped, so repeated calls add no duplicates.
    for (int i = 0; i < int(m_statistics.size()); ++i)
        if (!m_statistics[size_t(i)]->ready() && !m_queue.contains(i))
            m_queue.append(i);
    scanNext();
}

// One drive at a time: two walks at once only fight over the same disk.
void FileStatisticView::scanNext()
{
    // A running scan defers the next one; statisticReady calls back here when it finishes.
    for (const auto &s : m_statistics)
        if (s->scanning())
            return;
    if (!m_queue.isEmpty())
        m_statistics[size_t(m_queue.takeFirst())]->Scan();
}

bool FileStatisticView::allScanned() const
{
    if (!m_queue.isEmpty())
        return false;
    for (const auto &s : m_statistics)
        if (s->scanning())
            return false;
    return true;
}

void FileStatisticView::StopScan()
{
    m_queue.clear();
    for (const auto &s : m_statistics)
        s->StopScan();
}

void FileStatisticView::statisticReady(int index)
{
    // firstReady fires each time statistic 0 finishes, including after a rescan.
    if (index == 0)
        Q_EMIT firstReady();
    // Results for other tabs are only kept; driveChosen shows them when their tab is picked.
    if (index == m_driveTabs->currentIndex())
        showStatistic(index);
    scanNext();
}

void FileStatisticView::driveChosen(int index)
{
    // the statistic whose drive the tab names
    const QString root = m_driveTabs->tabText(index);
    for (int i = 0; i < int(m_statistics.size()); ++i) {
        if (m_statistics[size_t(i)]->drive() != root)
            continue;
        if (m_statistics[size_t(i)]->ready()) {
            showStatistic(i);
            return;
        }
        clearView();
        // The message appears only when messages are enabled and a sink is set.
        if (m_messages && m_sink && (m_language == lgEnglish || m_language == lgGerman))
            m_sink->LangMessageDlg(LangStr(T::NoInformationYet, m_language), mtInformation, mbOK, m_language);
        return;
    }
}

void FileStatisticView::clearView()
{
    m_update->setEnabled(false);
    // An empty single row replaces the old figures.
    m_grid->setRowCount(1);
    for (int c = 0; c < 3; ++c)
        m_grid->setItem(0, c, new QTableWidgetItem);
    m_pie->clear();
}

void FileStatisticView::showStatistic(int index)
{
    const TFileStatistic *s = statistic(index);
    if (!s)
        return;
    const QList<TFileInfo> &groups = s->groups();
    // At least one row remains even with no groups; clearContents then drops the old items.
    m_grid->setRowCount(std::max<int>(1, int(groups.size())));
    m_grid->clearContents();
    for (int r = 0; r < groups.size(); ++r) {
        const TFileInfo &g = groups[r];
        // Size is shown in MiB: 5,242,880 bytes divides by 1,048,576 to 5, passed to DecimalText
        // with 3 decimals.
        const QString cells[] = {g.Ext, QString::number(g.Count), DecimalText(double(g.Size) / (1024.0 * 1024.0), 3)};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter));
            m_grid->setItem(r, c, item);
        }
    }
    FillPie(m_chart, m_pie, FileTypeSlices(groups, m_language));
    m_update->setEnabled(true);
}

void FileStatisticView::updateClicked()
{
    const int index = m_driveTabs->currentIndex();
    TFileStatistic *s = statistic(index);
    // No statistic, or one already scanning, leaves the view as it is.
    if (!s || s->scanning())
        return;
    m_update->setEnabled(false);
    m_grid->setRowCount(1);
    m_grid->clearContents();
    m_pie->clear();
    // The result comes back through OnStatisticReady, and statisticReady redraws it if this tab is
    // still current.
    s->Rescan();
}

void FileStatisticView::relabel(TLanguage language)
{
    // Other languages change nothing, m_language included.
    if (language != lgEnglish && language != lgGerman)
        return;
    m_language = language;
    m_pages->setTabText(0, LangStr(T::TabTable, language));
    m_pages->setTabText(1, LangStr(T::TabGraphic, language));
    m_update->setText(LangStr(T::Update, language));
    m_grid->setHorizontalHeaderLabels({LangStr(T::HeaderFileType, language), LangStr(T::HeaderNumber, language),
                                       LangStr(T::HeaderMByte, language)});
    m_chart->setTitle(LangStr(T::FixedDiskOccupation, language));
    const int index = m_driveTabs->currentIndex();
    // A ready statistic is redrawn so the pie labels, built with m_language, follow the new
    // language.
    if (const TFileStatistic *s = statistic(index); s && s->ready())
        showStatistic(index);
}

} // namespace varnelle
