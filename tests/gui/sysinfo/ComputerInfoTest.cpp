// The computer information: drives appearing and going with mounts, threshold checks, the
// capacity chart and the file-type tab.
#include "gui/sysinfo/DriveInfos.h"

#include "../../core/platform/ScratchMount.h"
#include "support/ScriptedMessageSink.h"
#include "core/sysinfo/FileStatistic.h"
#include "gui/sysinfo/CapacityChart.h"
#include "gui/sysinfo/DriveDetail.h"
#include "gui/sysinfo/DriveInfo.h"
#include "gui/sysinfo/FileStatisticView.h"

#include <QBarSeries>
#include <QBarSet>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPieSeries>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Returns the visible bar whose DriveName equals root, trailing slash included, or nullptr; the
// mount test polls it for both the appearing and the vanishing bar.
TDriveInfo *barOf(const TComputerInfo &info, const QString &root)
{
    for (TDriveInfo *bar : info.visibleBars())
        if (bar->DriveName() == root)
            return bar;
    return nullptr;
}

// Makes the parent folder from everything before the last slash. resize gives the file its size
// without writing bytes, which is enough where only sizes are counted.
void writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

} // namespace

TEST(ComputerInfo, DriveAppearsAndGoesWithAMount)
{
    TComputerInfo info(nullptr, false);
    info.setLanguage(lgEnglish);
    // Fixed, CD-ROM and RAM-disk drives are shown; the tmpfs mount below must fall among these for
    // its bar to appear.
    info.ApplyDriveTypes({platform::dtFixed, platform::dtCDROM, platform::dtRAMDisk});
    test::ScratchMount mount("tmpfs", "size=8m");
    // Mounting can fail, for example without the needed rights, so the test is skipped with the
    // reason given.
    if (!mount.ok())
        GTEST_SKIP() << mount.reason();
    const QString root = mount.path() + u'/';
    // the mount watcher tells the component; no restart
    QTRY_VERIFY_WITH_TIMEOUT(barOf(info, root) != nullptr, 5000);
    TDriveInfo *bar = barOf(info, root);
    EXPECT_EQ(bar->levelText(), "0.0 %");
    // Detail values carry a trailing space.
    EXPECT_EQ(bar->DriveDetail()->value("FileSystem"), "tmpfs ");
    EXPECT_EQ(bar->DriveDetail()->value("Total"), "8.0 MByte ");
    QFile big(root + "big");  // real bytes: a sparse file takes no space
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Writes 4 MiB into the 8 MiB tmpfs: 4 of 8 used gives 50.0 % and 4.0 MByte free.
    big.write(QByteArray(4 * 1024 * 1024, 'x'));
    big.close();
    // Without a wait, the bar must already show the new level when this call returns.
    info.refreshDriveOf(root + "big");
    EXPECT_EQ(bar->levelText(), "50.0 %");
    EXPECT_EQ(bar->DriveDetail()->value("Free"), "4.0 MByte ");
    const int shown = int(info.visibleBars().size());
    ASSERT_TRUE(mount.unmount());
    QTRY_VERIFY_WITH_TIMEOUT(barOf(info, root) == nullptr, 5000);
    // Exactly the unmounted drive's bar goes; the others stay.
    EXPECT_EQ(info.visibleBars().size(), shown - 1);
}

TEST(ComputerInfo, DriveTypesAndThresholds)
{
    QLocale::setDefault(QLocale::c());
    TComputerInfo info(nullptr, false);
    test::ScriptedMessageSink sink;
    info.setMessageSink(&sink);
    info.setLanguage(lgGerman);
    // With the default types, only fixed and CD-ROM drives have visible bars.
    for (TDriveInfo *bar : info.visibleBars())
        EXPECT_TRUE(bar->diskInfo().DriveType == platform::dtFixed || bar->diskInfo().DriveType == platform::dtCDROM);
    // 96 is refused because it lies above the maximum, 95 by the check below; a minimum of 70 or
    // more likewise makes 70 a refused maximum.
    EXPECT_FALSE(info.setTresholdMin(ToCurrency(96)));
    EXPECT_EQ(sink.LastText(), "Minimaler Schwellenwert darf nicht größer sein als der maximale Schwellenwert!");
    EXPECT_FALSE(info.setTresholdMax(ToCurrency(70)));
    EXPECT_EQ(sink.Count(), 2);
    // Setting the maximum to its current 95 succeeds without any message.
    EXPECT_TRUE(info.setTresholdMax(ToCurrency(95)));  // the same value: nothing happens
    EXPECT_EQ(sink.Count(), 2);
    info.setLanguage(lgFrench);
    // In French the refusal adds no message: the count stays 2.
    EXPECT_FALSE(info.setTresholdMin(ToCurrency(99)));  // refused silently
    EXPECT_EQ(sink.Count(), 2);
    ASSERT_TRUE(info.setTresholdMin(ToCurrency(0)));
    // bars() includes hidden bars, and every one of them takes the new minimum.
    for (TDriveInfo *bar : info.bars())
        EXPECT_EQ(bar->SchwellenwertMin(), 0);

    // the popup menu carries the seven drive types, checked as shown
    info.setLanguage(lgEnglish);
    const QList<QAction *> items = info.popupMenu()->actions();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[2]->objectName(), "PMdtRemovable");
    EXPECT_EQ(items[6]->text(), "RAM Drives");
    // Emitting aboutToShow updates the check marks from the current drive types before they are
    // read.
    Q_EMIT info.popupMenu()->aboutToShow();
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_FALSE(items[6]->isChecked());
    // Unchecking local drives removes fixed drives from the types and hides their bars.
    items[3]->trigger();  // local drives off
    EXPECT_FALSE(info.driveTypes().contains(platform::dtFixed));
    for (TDriveInfo *bar : info.visibleBars())
        EXPECT_NE(bar->diskInfo().DriveType, platform::dtFixed);
}

TEST(ComputerInfo, CapacityChartViews)
{
    QLocale::setDefault(QLocale::c());
    CapacityChart chart;
    chart.relabel(lgEnglish);
    TDiskInfo a, b;
    a.Drive = "/";
    a.DriveType = b.DriveType = platform::dtFixed;
    // a holds 10 GiB with 4 free and b holds 2 GiB with 1 free: 12 GByte in all, 6 + 1 = 7 used
    // and 5 free.
    a.TotalBytes = qint64(10) << 30;
    a.FreeBytes = qint64(4) << 30;
    b.Drive = "/data/";
    b.TotalBytes = qint64(2) << 30;
    b.FreeBytes = qint64(1) << 30;
    chart.setFigures(SumFixedDrives({a, b}));
    EXPECT_EQ(chart.titleLines(), QStringList({"System Capacity", "12.0 GByte"}));
    ASSERT_EQ(chart.pie()->count(), 2);
    EXPECT_EQ(chart.pie()->slices()[0]->label(), "Used");
    // The pie counts in MByte: 7 GiB used is 7 × 1024.
    EXPECT_DOUBLE_EQ(chart.pie()->slices()[0]->value(), 7.0 * 1024);
    EXPECT_EQ(chart.pie()->slices()[1]->color(), QColor(0xDD, 0x00, 0xDD));
    chart.ShowCapacityView(CapacityChart::FreeView);
    EXPECT_EQ(chart.titleLines(), QStringList({"Free Harddisk Capacity: 5.0 GByte", ""}));
    QBarSet *free = chart.freeBars()->barSets().first();
    ASSERT_EQ(free->count(), 2);
    // Bars count per drive in GByte: b, the second drive, has 1.0 free, and used bar 0 (drive a)
    // is 6.0.
    EXPECT_DOUBLE_EQ(free->at(1), 1.0);
    EXPECT_EQ(free->color(), QColor(0x00, 0xDD, 0x00));
    chart.relabel(lgGerman);
    chart.ShowCapacityView(CapacityChart::UsedView);
    EXPECT_EQ(chart.titleLines().first(), "Belegte Festplattenkapazität: 7.0 GByte");
    EXPECT_DOUBLE_EQ(chart.usedBars()->barSets().first()->at(0), 6.0);
}

TEST(ComputerInfo, FilesTabScansEachDriveAndShowsItsTypes)
{
    QTemporaryDir one, two;
    for (int i = 0; i < 8; ++i)
        writeFile(one.path() + QStringLiteral("/f%1.t%1").arg(i), (8 - i) * 1024 * 1024);
    writeFile(two.path() + "/x.TORRENT", 10);
    FileStatisticView view;
    test::ScriptedMessageSink sink;
    view.setMessageSink(&sink);
    view.setMessagesEnabled(true);
    view.relabel(lgEnglish);
    view.setDrives({one.path() + u'/', two.path() + u'/'});
    // Update stays off until the scans are done.
    EXPECT_FALSE(view.updateButton()->isEnabled());
    view.driveTabs()->setCurrentIndex(1);  // nothing scanned yet
    // A tab opened before its drive is scanned raises this message.
    EXPECT_EQ(sink.LastText(), "No information available yet!\rPlease be patient.");
    view.driveTabs()->setCurrentIndex(0);
    view.scanAll();
    QTRY_VERIFY_WITH_TIMEOUT(view.allScanned(), 10000);
    EXPECT_TRUE(view.updateButton()->isEnabled());
    ASSERT_EQ(view.grid()->rowCount(), 8);
    EXPECT_EQ(view.grid()->item(0, 0)->text(), ".t0");
    EXPECT_EQ(view.grid()->item(0, 2)->text(), "8.000");
    ASSERT_EQ(view.pie()->count(), 7);
    EXPECT_EQ(view.pie()->slices()[6]->label(), "Other");
    // The six largest types get their own slice; .t6 and .t7, 2 MB and 1 MB, fall into "Other" as
    // 3.
    EXPECT_DOUBLE_EQ(view.pie()->slices()[6]->value(), 3.0);  // 2 MB + 1 MB
    view.driveTabs()->setCurrentIndex(1);
    // x.TORRENT appears lower-cased and cut as ".torre".
    EXPECT_EQ(view.grid()->item(0, 0)->text(), ".torre");

    // Update rescans the drive of the selected tab
    writeFile(two.path() + "/y.torrent", 10);
    view.updateButton()->click();
    EXPECT_FALSE(view.updateButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(view.updateButton()->isEnabled(), 10000);
    // After the rescan, row 0 counts both torrent files on the second drive.
    EXPECT_EQ(view.grid()->item(0, 1)->text(), "2");
}
