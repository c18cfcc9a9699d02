/*
 * Assembles the computer information panel: a horizontal scroll strip of TDriveInfo bars beside a
 * tab widget whose first tab stacks each bar's TDriveDetail, followed by the capacity chart,
 * system info and file statistic tabs. BuildDriveList reads all disks, reuses bars matched by
 * mount point, creates new bars carrying the panel's settings, deletes the bars of vanished
 * drives, hands the fixed drives to the file view and calls placeBars. placeBars lays out only the
 * bars whose drive type is in m_types and sizes the strip and the detail panels; it runs again on
 * each type change and resize. Thresholds, language and message sink are kept here and pushed to
 * every bar.
 */
#include "gui/sysinfo/DriveInfos.h"

#include "core/common/MessageSink.h"
#include "core/platform/MountWatcher.h"
#include "core/sysinfo/FileStatistic.h"
#include "core/sysinfo/SysinfoTexts.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/ShellImages.h"
#include "gui/sysinfo/CapacityChart.h"
#include "gui/sysinfo/DriveDetail.h"
#include "gui/sysinfo/DriveInfo.h"
#include "gui/sysinfo/FileStatisticView.h"
#include "gui/sysinfo/SystemInfos.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace T = SysinfoTexts;

namespace {

// Position t names the menu item for drive type value t. buildMenu and aboutToShow cast the same
// index to TDiskDriveType, and setLanguage uses it for DriveTypeItems, so the order has to follow
// the type values 0 to 6.
const char *const MenuNames[] = {"FPMdtUnknown", "FPMdtNotExists", "PMdtRemovable", "FPMdtFixed",
                                 "FPMdtRemote",  "FPMdtCDROM",     "FPMdtRAMDisk"};
// Equals TDriveInfo's fixed width; it serves as the scroll step, the strip width unit and the
// content minimum width.
constexpr int BarWidth = 40;

} // namespace

TComputerInfo::TComputerInfo(QWidget *parent, bool withSampler) : QWidget(parent)
{
    setObjectName(QStringLiteral("ComputerInfo"));
    setMinimumSize(450, 205);
    m_images = new TShellImages(this);
    m_types = {platform::dtFixed, platform::dtCDROM};

    m_strip = new QScrollArea;
    m_strip->setObjectName(QStringLiteral("ScrollBoxDrives"));
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setWidgetResizable(true);
    m_strip->horizontalScrollBar()->setSingleStep(BarWidth);
    m_stripContent = new QWidget;
    m_barLayout = new QHBoxLayout(m_stripContent);
    m_barLayout->setContentsMargins(0, 0, 0, 0);
    m_barLayout->setSpacing(0);
    m_barLayout->addStretch(1);
    m_strip->setWidget(m_stripContent);
    // A starting width of five bars plus 4; placeBars replaces it with stripWidth().
    m_strip->setFixedWidth(5 * BarWidth + 4);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControlComputerInfo"));
    m_detailBox = new QScrollArea;
    m_detailBox->setObjectName(QStringLiteral("ScrollBoxDetails"));
    m_detailBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailBox->setWidgetResizable(true);
    auto *details = new QWidget;
    m_detailLayout = new QVBoxLayout(details);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(4);
    m_detailLayout->addStretch(1);
    m_detailBox->setWidget(details);
    m_capacity = new CapacityChart;
    m_system = new TSystemInfos(nullptr, withSampler);
    m_files = new FileStatisticView;
    m_pages->addTab(m_detailBox, QString());
    m_pages->addTab(m_capacity, QString());
    m_pages->addTab(m_system, QString());
    m_pages->addTab(m_files, QString());

    m_sides = new QHBoxLayout(this);
    m_sides->setContentsMargins(0, 0, 0, 0);
    m_sides->setSpacing(2);
    // Also used for the first placement, when neither widget is in the layout yet and the removals
    // do nothing.
    layoutSides();
    buildMenu();

    // The hint has no parent, which is why the destructor deletes it.
    m_hint = new TBalloonHint;
    m_hint->setTitle(QString(), 1);
    connect(m_pages, &QTabWidget::currentChanged, this, &TComputerInfo::pageChanged);
    // Re-enables the tab widget that pageChanged disabled while the first drive was scanned.
    connect(m_files, &FileStatisticView::firstReady, this, [this] { m_pages->setEnabled(true); });

    // The menu is already built here, because setLanguage writes the action texts; the language is
    // applied after the bars exist, so they are relabelled too.
    BuildDriveList();
    UpdateCapacityCharts();
    setLanguage(lgGerman);
    m_files->setMessagesEnabled(true);
    connect(platform::MountWatcher::instance(), &platform::MountWatcher::changed, this, [this] {
        BuildDriveList();
        UpdateCapacityCharts();
    });
}

TComputerInfo::~TComputerInfo()
{
    // Scans stop before the widgets go.
    StopScan();
    delete m_hint;
}

void TComputerInfo::layoutSides()
{
    m_sides->removeWidget(m_strip);
    m_sides->removeWidget(m_pages);
    if (m_alignment == gaLeft) {
        m_sides->addWidget(m_strip);
        m_sides->addWidget(m_pages, 1);
    } else {
        m_sides->addWidget(m_pages, 1);
        m_sides->addWidget(m_strip);
    }
}

void TComputerInfo::setGraphicAlignment(TGraphicAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    layoutSides();
}

void TComputerInfo::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("CIPopupMenu"));
    for (int t = 0; t < 7; ++t) {
        QAction *a = m_menu->addAction(QString());
        a->setObjectName(QLatin1String(MenuNames[t]));
        a->setCheckable(true);
        // Toggles only type t on a copy of m_types; ApplyDriveTypes ignores the set when nothing
        // changed.
        connect(a, &QAction::triggered, this, [this, t](bool on) {
            DriveTypes types = m_types;
            if (on)
                types.insert(TDiskDriveType(t));
            else
                types.remove(TDiskDriveType(t));
            ApplyDriveTypes(types);
        });
    }
    // Checkmarks are synced on each show, because ApplyDriveTypes can also be called from outside
    // the menu.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        const QList<QAction *> items = m_menu->actions();
        for (int t = 0; t < items.size(); ++t)
            items[t]->setChecked(m_types.contains(TDiskDriveType(t)));
    });
}

void TComputerInfo::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
}

void TComputerInfo::BuildDriveList()
{
    const QList<TDiskInfo> disks = ReadAllDiskInfos();
    QList<TDriveInfo *> bars;
    QList<TDriveDetail *> details;
    for (const TDiskInfo &d : disks) {
        TDriveInfo *bar = nullptr;
        for (TDriveInfo *old : m_bars)
            if (old->DriveName() == d.Drive)
                bar = old;
        if (bar) {
            // Matched bars are taken out of m_bars, so whatever is left after the loop belongs to
            // drives that are gone.
            m_bars.removeOne(bar);
            bar->showInfo(d);
        } else {
            bar = new TDriveInfo;
            auto *detail = new TDriveDetail;
            bar->setMessageSink(m_sink);
            bar->setLanguage(m_language);
            // Max is set before min. With panel values 96/98 and the bar's defaults 75/95, setting
            // max 98 first succeeds and then min 96 fits below it; setting min 96 first would fail
            // against the bar's max of 95.
            bar->setSchwellenwertMax(m_max);
            bar->setSchwellenwertMin(m_min);
            bar->setShellImages(m_images);
            bar->setDriveDetail(detail);
            bar->setDriveName(d.Drive);  // reads the figures once more, as a new bar does
            connect(bar, &TDriveInfo::clicked, this, [this, bar] { barClicked(bar); });
        }
        bars.append(bar);
        details.append(bar->DriveDetail());
    }
    // the drives that went
    for (TDriveInfo *gone : std::as_const(m_bars)) {
        // The bar does not delete its detail panel, so each one is deleted here. The detail goes
        // first, and the bar's QPointer to it is cleared.
        delete gone->DriveDetail();
        delete gone;
    }
    m_bars = bars;
    m_details = details;
    // Tag holds each bar's position in m_bars, counting hidden bars as well.
    for (int i = 0; i < m_bars.size(); ++i)
        m_bars[i]->setProperty("Tag", i);

    QStringList fixed;
    for (const TDiskInfo &d : disks)
        if (d.DriveType == platform::dtFixed)
            fixed << d.Drive;
    // Only a changed list of fixed drives replaces the statistics; a rescan follows only if the
    // files tab was already opened.
    if (fixed != m_files->drives()) {
        m_files->setDrives(fixed);
        if (m_filesOpened)
            m_files->scanAll();
    }
    placeBars();
}

void TComputerInfo::ApplyDriveTypes(const DriveTypes &types)
{
    if (types == m_types)
        return;
    m_types = types;
    placeBars();
}

void TComputerInfo::placeBars()
{
    // Detaching everything and then inserting at position shown keeps the visible bars in list
    // order, ahead of the trailing stretch.
    for (TDriveInfo *bar : std::as_const(m_bars)) {
        m_barLayout->removeWidget(bar);
        m_detailLayout->removeWidget(bar->DriveDetail());
        bar->hide();
        bar->DriveDetail()->hide();
    }
    int shown = 0;
    for (TDriveInfo *bar : std::as_const(m_bars)) {
        if (!m_types.contains(bar->diskInfo().DriveType))
            continue;
        m_barLayout->insertWidget(shown, bar);
        m_detailLayout->insertWidget(shown, bar->DriveDetail());
        bar->show();
        bar->DriveDetail()->show();
        ++shown;
    }
    m_strip->setFixedWidth(stripWidth());
    m_stripContent->setMinimumWidth(shown * BarWidth);
    // Each detail panel is as tall as the viewport minus 4, and at least 180. The scroll step is
    // one panel plus spacing: a viewport of 300 gives panels of 296 and a step of 300, so
    // barClicked scrolls the third visible bar to 600.
    const int height = std::max(180, m_detailBox->viewport()->height() - 4);
    // Hidden panels get the height too, so they fit when they are shown again.
    for (TDriveDetail *d : std::as_const(m_details))
        d->setFixedHeight(height);
    m_detailBox->verticalScrollBar()->setSingleStep(height + m_detailLayout->spacing());
}

int TComputerInfo::stripWidth() const
{
    const int n = int(visibleBars().size());
    int w = n * BarWidth + 4;
    // Up to four bars are never capped. With 7 bars w is 284; at a width of 450 the cap is 5*40+4
    // = 204; at 530 the cap is (5+2)*40+4 = 284.
    if (n > 4)
        w = std::min(w, (5 + (std::max(width(), 450) - 450) / BarWidth) * BarWidth + 4);
    // Even with no visible bar the strip keeps one bar's width.
    return std::max(w, BarWidth + 4);
}

QList<TDriveInfo *> TComputerInfo::visibleBars() const
{
    QList<TDriveInfo *> out;
    for (TDriveInfo *bar : m_bars)
        if (m_types.contains(bar->diskInfo().DriveType))
            out.append(bar);
    return out;
}

TDriveDetail *TComputerInfo::detailOf(const TDriveInfo *bar) const
{
    return bar ? bar->DriveDetail() : nullptr;
}

void TComputerInfo::barClicked(TDriveInfo *bar)
{
    // Switches to the details tab, whose panels follow the visible bars in order.
    m_pages->setCurrentIndex(0);
    const int index = int(visibleBars().indexOf(bar));
    if (index >= 0)
        m_detailBox->verticalScrollBar()->setValue(index * m_detailBox->verticalScrollBar()->singleStep());
}

void TComputerInfo::refreshDriveOf(const QString &path)
{
    // The drive's root is compared exactly with each bar's mount point.
    const QString root = platform::DriveRootOf(path);
    for (TDriveInfo *bar : std::as_const(m_bars))
        if (bar->DriveName() == root)
            bar->Refresh();
    UpdateCapacityCharts();
}

void TComputerInfo::UpdateCapacityCharts()
{
    QList<TDiskInfo> disks;
    // Hidden bars count as well; SumFixedDrives gets every drive's figures.
    for (const TDriveInfo *bar : std::as_const(m_bars))
        disks.append(bar->diskInfo());
    m_capacity->setFigures(SumFixedDrives(disks));
}

void TComputerInfo::pageChanged(int index)
{
    // Only the first visit to the files tab starts scans; later scans come from BuildDriveList.
    if (index != 3 || m_filesOpened)
        return;
    m_filesOpened = true;
    if (m_files->drives().isEmpty())
        return;
    // The whole tab widget stays disabled until firstReady arrives for statistic 0.
    if (m_files->statistic(0) && !m_files->statistic(0)->ready())
        m_pages->setEnabled(false);  // until the first drive is done
    m_files->scanAll();
}

void TComputerInfo::StopScan()
{
    m_files->StopScan();
}

bool TComputerInfo::setTresholdMin(Currency value)
{
    if (value == m_min)
        return true;
    // The check uses the panel's own pair. Each bar then checks the value against its own pair and
    // may refuse it.
    if (value > m_max) {
        if (m_sink && (m_language == lgEnglish || m_language == lgGerman))
            m_sink->LangMessageDlg(LangStr(T::MinAboveMax, m_language), mtInformation, mbOK, m_language);
        return false;
    }
    m_min = value;
    for (TDriveInfo *bar : std::as_const(m_bars))
        bar->setSchwellenwertMin(value);
    return true;
}

bool TComputerInfo::setTresholdMax(Currency value)
{
    if (value == m_max)
        return true;
    if (value < m_min) {
        if (m_sink && (m_language == lgEnglish || m_language == lgGerman))
            m_sink->LangMessageDlg(LangStr(T::MaxBelowMin, m_language), mtInformation, mbOK, m_language);
        return false;
    }
    m_max = value;
    for (TDriveInfo *bar : std::as_const(m_bars))
        bar->setSchwellenwertMax(value);
    return true;
}

void TComputerInfo::setMessageSink(MessageSink *sink)
{
    m_sink = sink;
    m_files->setMessageSink(sink);
    for (TDriveInfo *bar : std::as_const(m_bars))
        bar->setMessageSink(sink);
}

void TComputerInfo::setLanguage(TLanguage language)
{
    m_language = language;
    for (TDriveInfo *bar : std::as_const(m_bars))
        bar->setLanguage(language);
    m_system->setLanguage(language);
    // Other languages still reach the bars and the system tab, but tab, menu, chart and hint texts
    // stay as they were.
    if (language != lgEnglish && language != lgGerman)
        return;
    const TLangText *tabs[] = {&T::TabDrives, &T::TabHarddrives, &T::TabSystem, &T::TabFiles};
    for (int i = 0; i < 4; ++i)
        m_pages->setTabText(i, LangStr(*tabs[i], language));
    const QList<QAction *> items = m_menu->actions();
    for (int t = 0; t < items.size(); ++t)
        items[t]->setText(LangStr(T::DriveTypeItems[t], language));
    m_capacity->relabel(language);
    m_files->relabel(language);
    relabelHints();
}

void TComputerInfo::relabelHints()
{
    m_hint->setTitle(LangStr(T::FilesHintTitle, m_language), 1);
    // Carriage returns in the text become newlines, giving the hint its line breaks.
    m_hint->addTool(m_pages->tabBar(), LangStr(T::FilesHintText, m_language).replace(u'\r', u'\n'));
}

void TComputerInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizing recomputes the strip width and the detail panel heights.
    placeBars();
}

} // namespace varnelle
