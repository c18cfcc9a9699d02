// The folder statistic widget: runs per folder, the grid and the pie, abort; and as a tool in the
// main window behind its view button.
#include "gui/sysinfo/FolderStatistic.h"

#include "core/shell/Settings.h"
#include "gui/common/ToolHost.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/frmHaupt.h"
#include "gui/sysinfo/FolderStatisticTool.h"

#include <QAction>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Makes the parent folder from everything before the last slash; resize sets the file's size
// without writing data.
void writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

} // namespace

TEST(FolderStatisticView, RunsOncePerFolderAndFillsGridAndPie)
{
    QLocale::setDefault(QLocale::c());
    QTemporaryDir dir;
    for (int i = 0; i < 25; ++i)
        writeFile(dir.path() + QStringLiteral("/sub%1/f").arg(i, 2, 10, QLatin1Char('0')), (i + 1) * 1024 * 1024);
    TFolderStatistic stat;
    stat.setLanguage(lgEnglish);
    // The spy catches the end of the run that setActFolder starts; abort is enabled only while it
    // runs.
    QSignalSpy done(&stat, &TFolderStatistic::runFinished);
    stat.setActFolder(dir.path());
    EXPECT_TRUE(stat.abortButton()->isEnabled());
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(stat.abortButton()->isEnabled());
    EXPECT_EQ(stat.ActFolder(), dir.path() + u'/');
    // Row 0 is the folder itself, and rows 1 to 25 are sub00 to sub24, so row 25 is sub24 with 25
    // MByte.
    ASSERT_EQ(stat.grid()->rowCount(), 26);  // the folder itself and 25 subfolders
    EXPECT_EQ(stat.grid()->item(1, 0)->text(), "sub00");
    EXPECT_EQ(stat.grid()->item(25, 1)->text(), "25.000 MByte");
    EXPECT_EQ(stat.grid()->item(25, 2)->text(), "1");
    EXPECT_EQ(stat.grid()->item(0, 2)->text(), "");
    EXPECT_EQ(stat.grid()->item(1, 0)->background().color(), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(stat.grid()->item(0, 1)->foreground().color(), QColor(Qt::blue));
    // The 19 largest subfolders get their own slice, and the folder itself plus sub00 to sub05
    // make "Others": 0 + 1 + ... + 6 = 21 MiB. 21 of 325 is 6.46 %, shown as "6 %".
    ASSERT_EQ(stat.pie()->count(), 20);
    // slices are marked with their share; the legend names them
    EXPECT_EQ(stat.pie()->slices()[0]->label(), "6 %");
    EXPECT_TRUE(stat.pie()->chart()->legend()->markers(stat.pie())[0]->label().startsWith("Others"));
    EXPECT_DOUBLE_EQ(stat.pie()->slices()[0]->value(), 1.0 + 2 + 3 + 4 + 5 + 6);  // the folder's own 0 and 6 more
    EXPECT_TRUE(stat.statusText(1).isEmpty());

    // The same folder again: no run, the folder is forgotten; a third time runs again.
    stat.setActFolder(dir.path());
    EXPECT_EQ(stat.runCount(), 1);
    EXPECT_TRUE(stat.ActFolder().isEmpty());
    stat.setActFolder(dir.path());
    EXPECT_EQ(stat.runCount(), 2);
    stat.abort();
    // Waits for the aborted run to end before checking that the abort button is off.
    stat.waitForRun();
    EXPECT_FALSE(stat.abortButton()->isEnabled());
}

TEST(FolderStatisticView, ToolFollowsTheLeftListBehindItsViewButton)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    QTemporaryDir dir;
    writeFile(dir.path() + "/a/x", 2048);
    TFormHaupt w;
    QAction *button = w.Action(QStringLiteral("FolderStatistic"));
    ASSERT_NE(button, nullptr);
    auto *bar = w.findChild<QToolBar *>(QStringLiteral("ToolBarHaupt"));
    ASSERT_TRUE(bar->actions().contains(button));
    auto *stat = w.findChild<TFolderStatistic *>(QStringLiteral("FolderStatistic01"));
    ASSERT_NE(stat, nullptr);
    ASSERT_TRUE(w.explorer(PaneSide::Left)->BrowseTo(dir.path()));
    // The left pane was browsed while another view button was down, so no run has started.
    EXPECT_EQ(stat->runCount(), 0);  // not while another view button is down
    button->trigger();
    EXPECT_TRUE(button->isChecked());
    // The statistic view button and TwoPanes exclude each other.
    EXPECT_FALSE(w.Action(QStringLiteral("TwoPanes"))->isChecked());
    EXPECT_EQ(w.panePage(PaneSide::Right), "FolderStatistic");
    // On showing, the tool takes the left pane's folder, stored with a trailing slash.
    EXPECT_EQ(stat->ActFolder(), dir.path() + u'/');
    stat->waitForRun();
    // The folder itself plus its subfolder a.
    EXPECT_EQ(stat->grid()->rowCount(), 2);
    ASSERT_TRUE(w.explorer(PaneSide::Left)->BrowseTo(dir.path() + "/a"));
    // While shown, the tool follows each new folder in the left pane.
    EXPECT_EQ(stat->ActFolder(), dir.path() + "/a/");
    w.Action(QStringLiteral("TwoPanes"))->trigger();
    EXPECT_EQ(w.panePage(PaneSide::Right), "Explorer");
    // Waits for the run started by the last browse to end before the window is destroyed.
    stat->waitForRun();
}
