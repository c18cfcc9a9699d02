// The search form through its tool page in the real main window: controls to criteria, results
// in the right pane's list, status texts, and stopping.
#include "gui/common/ToolRegistry.h"
#include "gui/search/FileSearch.h"
#include "gui/search/FileSearchTool.h"
#include "gui/search/SearchResultList.h"
#include "gui/search/SearchResultPage.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/frmHaupt.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <time.h>
#include <utime.h>

using namespace varnelle;

namespace {

// The fixture builds the main window from the built-in tabs plus a search tool page. It then looks
// up, by object name, the search form, the right pane's result list and that pane's status label.
class FileSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolRegistry tools = BuiltInTabs();
        tools.add<FileSearchTool>(QStringLiteral("FileSearch"), {"Search", 0});
        window = std::make_unique<TFormHaupt>(tools);
        search = window->findChild<TFileSearch *>(QStringLiteral("FileSearch01"));
        ASSERT_TRUE(search);
        list = window->findChild<TSearchResultList *>(QStringLiteral("VirtualExplorerEasyListview03"));
        status = window->findChild<QLabel *>(QStringLiteral("StatusBarExplorer03"));
        ASSERT_TRUE(list && status);
        // English is chosen so the status texts compared below match.
        search->setLanguage(lgEnglish);
        // The root ends with a slash, so relative names can be appended to it and cut off again
        // with mid(root.size()).
        root = dir.path() + u'/';
    }

    template <class W> W *control(const char *name) { return search->findChild<W *>(QLatin1String(name)); }
    void setText(const char *name, const QString &text) { control<QLineEdit>(name)->setText(text); }
    void check(const char *name, bool on) { control<QCheckBox>(name)->setChecked(on); }
    // Parent folders are created as needed, and the file is closed when f goes out of scope.
    void write(const QString &rel, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(root + rel).path());
        QFile f(root + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    /// Runs the search at the root and returns the names found, sorted.
    QStringList find()
    {
        // The location is set on every call because one test later points it at "/".
        control<QLineEdit>("EditLocation")->setText(root);
        control<QPushButton>("ButtonFind")->click();
        // Waits up to ten seconds for the search to stop. A timeout is only a non-fatal failure,
        // and the list is read anyway.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !search->Searching(); }, 10000));
        QStringList names;
        // Items carry full paths. Stripping the root leaves relative names such as
        // "sub/report.txt".
        for (const ExplorerItem &item : list->Items())
            names << item.path.mid(root.size());
        // The names are sorted because the list keeps match order, which follows the folder walk.
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    QString root;
    std::unique_ptr<TFormHaupt> window;
    TFileSearch *search = nullptr;
    TSearchResultList *list = nullptr;
    QLabel *status = nullptr;
};

} // namespace

TEST_F(FileSearchTest, ControlsGiveTheCriteriaOfTheirEdgeCases)
{
    write("sub/report.txt", "a report here");
    write("REPORT.txt", "THE REPORT");
    // With 10240 bytes against 10239, the two files fall either side of a lower bound of 10 times
    // 1024, which is set below.
    write("big.bin", QByteArray(10240, 'x'));
    write("small.bin", QByteArray(10239, 'x'));
    setText("EditFileName", "*");

    // start state: all attribute boxes checked, so the folder is listed too
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "big.bin", "small.bin", "sub", "sub/report.txt"}));
    EXPECT_TRUE(search->Finished());
    // Two folders searched means the root and sub. The five files found include the sub folder
    // itself.
    EXPECT_TRUE(status->text().startsWith("2 folder(s) searched and 5 file(s) found - ")) << qPrintable(status->text());
    EXPECT_TRUE(status->text().contains(" second(s)"));
    // With the Directory box unchecked, "sub" drops out of the results, but its contents are still
    // searched.
    check("CheckBoxAttribute4", false);  // Directory
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "big.bin", "small.bin", "sub/report.txt"}));

    // the box maps straight onto ignoring case
    setText("EditContainingText", "report");
    EXPECT_EQ(find(), QStringList({"sub/report.txt"}));
    check("CheckBoxCaseSensitive", true);
    // Checked, the box makes the match ignore case. "THE REPORT" in REPORT.txt is found alongside
    // the lowercase one.
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "sub/report.txt"}));
    // The content text is cleared so the size check below is not also filtered by content.
    setText("EditContainingText", "");

    // An at-least of 10 becomes 10 × 1024 = 10240 bytes, which takes big.bin and leaves out
    // small.bin at 10239. An at-most of 0 is stored as 0 and still lets big.bin through, so it
    // sets no upper limit.
    setText("EditAtLeast", "10");
    setText("EditAtMost", "0");
    EXPECT_EQ(find(), QStringList({"big.bin"}));
    EXPECT_EQ(search->Criteria().size.min, 10240u);
    EXPECT_EQ(search->Criteria().size.max, 0u);
}

TEST_F(FileSearchTest, BeforeDateAloneComparesWholeDays)
{
    write("late.txt", "x");
    write("next.txt", "x");
    const QDate day(2020, 6, 15);
    // utime sets both the access and modification times to whole seconds since the epoch, taken
    // from the given QDateTime.
    auto touch = [&](const QString &rel, const QDateTime &when) {
        struct utimbuf t;
        t.actime = t.modtime = when.toSecsSinceEpoch();
        ASSERT_EQ(utime(QFile::encodeName(root + rel).constData(), &t), 0);
    };
    // The two stamps straddle midnight: 23:59 on the chosen day and 00:01 on the day after.
    touch("late.txt", QDateTime(day, QTime(23, 59)));
    touch("next.txt", QDateTime(day.addDays(1), QTime(0, 1)));
    setText("EditFileName", "*.txt");
    search->findChild<QWidget *>("RadioGroupFindFiles1")->setProperty("checked", true);  // Modified
    check("CheckBoxBeforeDate", true);
    // Checking the before-date box enables its date picker.
    EXPECT_TRUE(control<QDateEdit>("PickerBeforeDate")->isEnabled());
    control<QDateEdit>("PickerBeforeDate")->setDate(day);
    // With the date alone, 23:59 on the chosen day still counts as before it, while 00:01 the next
    // day does not. The whole chosen day is therefore included.
    EXPECT_EQ(find(), QStringList({"late.txt"}));
    // Only the modified bound gets a value because the radio button chose modification time. The
    // created bound stays 0.
    EXPECT_GT(search->Criteria().timeStamp.modifiedBefore, 0);
    EXPECT_EQ(search->Criteria().timeStamp.createdBefore, 0);
}

TEST_F(FileSearchTest, DateWithTimeComparesTheWholeValueAlsoAtMidnight)
{
    const QDate day(2020, 6, 15);
    auto touch = [&](const QString &rel, const QDateTime &when) {
        write(rel, "x");
        struct utimbuf t;
        t.actime = t.modtime = when.toSecsSinceEpoch();
        ASSERT_EQ(utime(QFile::encodeName(root + rel).constData(), &t), 0);
    };
    touch("midnight.txt", QDateTime(day, QTime(0, 0)));
    touch("noon.txt", QDateTime(day, QTime(12, 0)));
    touch("late.txt", QDateTime(day, QTime(23, 59)));
    setText("EditFileName", "*.txt");
    search->findChild<QWidget *>("RadioGroupFindFiles1")->setProperty("checked", true);  // Modified
    check("CheckBoxBeforeDate", true);
    check("CheckBoxBeforeTime", true);
    control<QDateEdit>("PickerBeforeDate")->setDate(day);
    // With the time box checked, date and time form one value, and a file stamped exactly at the
    // bound matches. Before 00:00 takes only midnight.txt; before 12:00 takes midnight.txt and
    // noon.txt but not 23:59.
    const struct { QTime before; QStringList expected; } cases[] = {
        {QTime(0, 0), {"midnight.txt"}},
        {QTime(12, 0), {"midnight.txt", "noon.txt"}},
    };
    for (const auto &c : cases) {
        control<QTimeEdit>("PickerBeforeTime")->setTime(c.before);
        EXPECT_EQ(find(), c.expected) << qPrintable(c.before.toString());
    }
}

TEST_F(FileSearchTest, ManyMatchesArriveInBatchesAndStopAnswersAtOnce)
{
    // Writes 3000 empty files spread over 30 folders, d0 to d29, with 100 files in each.
    for (int i = 0; i < 3000; ++i)
        write(QStringLiteral("d%1/f%2.txt").arg(i % 30).arg(i), QByteArray());
    setText("EditFileName", "*.txt");
    int batches = 0;
    // Counts every change notification the list sends during the search.
    QObject::connect(list, &TSearchResultList::ItemsChanged, [&] { ++batches; });
    EXPECT_EQ(find().size(), 3000);
    // Fewer than 100 notifications for 3000 matches means more than 30 matches per notification on
    // average.
    EXPECT_LT(batches, 100);  // not one update per file
    EXPECT_TRUE(status->text().contains("3000 file(s) found")) << qPrintable(status->text());

    // a search of the whole system, stopped right away
    setText("EditFileName", "*");
    // A search from "/" would run far longer than the test, so it is started only to be stopped.
    control<QLineEdit>("EditLocation")->setText("/");
    control<QPushButton>("ButtonFind")->click();
    // While the search runs, Find is disabled and Stop is enabled. After stopping, the last two
    // checks see them swap back.
    EXPECT_FALSE(control<QPushButton>("ButtonFind")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("ButtonStop")->isEnabled());
    QElapsedTimer t;
    t.start();
    control<QPushButton>("ButtonStop")->click();
    // Stop must return within 100 ms and leave Searching false straight away, without waiting for
    // the walk to end.
    EXPECT_LT(t.elapsed(), 100);
    EXPECT_FALSE(search->Searching());
    EXPECT_TRUE(status->text().startsWith("Search aborted - ")) << qPrintable(status->text());
    // Finished stays false after an abort, unlike after the complete search earlier.
    EXPECT_FALSE(search->Finished());
    EXPECT_TRUE(control<QPushButton>("ButtonFind")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("ButtonStop")->isEnabled());
}

TEST(FileSearchPanel, ResizeRuleAndLanguage)
{
    // The form stands alone without the main window, so only its own layout and texts are checked.
    TFileSearch panel;
    TFileSearch *search = &panel;
    search->show();
    auto *name = search->findChild<QGroupBox *>("GroupNameAndLocation");
    auto *date = search->findChild<QGroupBox *>("GroupDate");
    auto *misc = search->findChild<QGroupBox *>("GroupMiscellaneous");
    // extra width w - 772 shared by three, but 50 each beyond 150
    const struct { int extra; int each; } cases[] = {{0, 0}, {90, 30}, {150, 50}, {151, 50}, {400, 50}};
    // The form's width is shared among three boxes. An extra 90 gives 90 / 3 = 30 more to each
    // box's minimum width. From 150 on, each box is capped at 50 more, so 151 and 400 extra still
    // give 50.
    for (const auto &c : cases) {
        search->resize(772 + c.extra, 177);
        // Waits until the resize has taken effect, since the expected minimum widths follow the
        // form's actual width.
        ASSERT_TRUE(QTest::qWaitFor([&] { return search->width() == 772 + c.extra; }, 2000));
        EXPECT_EQ(name->minimumWidth(), 270 + c.each) << c.extra;
        EXPECT_EQ(date->minimumWidth(), 220 + c.each) << c.extra;
        EXPECT_EQ(misc->minimumWidth(), 200 + c.each) << c.extra;
    }
    // The form never accepts a size below 772 by 177.
    EXPECT_GE(search->minimumWidth(), 772);
    EXPECT_GE(search->minimumHeight(), 177);

    // Switching the language relabels buttons, group titles and check boxes in place, and
    // switching back works the same way.
    search->setLanguage(lgGerman);
    EXPECT_EQ(search->findChild<QPushButton *>("ButtonFind")->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(name->title(), QStringLiteral("Name und Ort"));
    search->setLanguage(lgEnglish);
    EXPECT_EQ(search->findChild<QCheckBox *>("CheckBoxRecursive")->text(), QStringLiteral("Search Directories Recursive"));
}

// A measurement more than a check (it writes 100 000 files): run it by name with
// --gtest_also_run_disabled_tests. Between two ticks of a 10 ms timer it takes the wall time and
// the user-interface thread's own processor time: on a loaded machine the wall pauses are the
// scheduler's, the processor time is what the list costs the window.
TEST_F(FileSearchTest, DISABLED_HundredThousandMatchesKeepTheWindowResponsive)
{
    // Creates 100 folders of 1000 empty files each, 100000 files in all. Each temporary QFile
    // closes at the end of its statement.
    for (int d = 0; d < 100; ++d) {
        QDir().mkpath(root + QStringLiteral("d%1").arg(d));
        for (int i = 0; i < 1000; ++i)
            QFile(root + QStringLiteral("d%1/file%2.txt").arg(d).arg(i)).open(QIODevice::WriteOnly);
    }
    setText("EditFileName", "*.txt");
    control<QLineEdit>("EditLocation")->setText(root);
    // Returns the processor time used by the calling thread only, in milliseconds.
    auto threadCpuMs = [] {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    };
    QElapsedTimer clock, gap;
    qint64 longestWall = 0, longestCpu = 0, lastCpu = threadCpuMs();
    QTimer ticker;
    ticker.setInterval(10);
    // Each tick keeps the longest wall-clock gap since the previous tick and the most processor
    // time the thread spent between two ticks.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 cpu = threadCpuMs();
        longestWall = qMax(longestWall, gap.restart());
        longestCpu = qMax(longestCpu, cpu - lastCpu);
        lastCpu = cpu;
    });
    clock.start();
    gap.start();
    ticker.start();
    control<QPushButton>("ButtonFind")->click();
    // The whole walk is allowed up to two minutes.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !search->Searching(); }, 120000));
    const qint64 total = clock.elapsed();
    ticker.stop();
    EXPECT_EQ(list->ItemCount(), 100000);
    // The three values are printed as lines starting with "figure" so they can be collected from
    // the output.
    std::printf("figure search_panel_100k_total %lld ms\nfigure search_panel_100k_longest_pause %lld ms\n"
                "figure search_panel_100k_longest_busy %lld ms\n",
                static_cast<long long>(total), static_cast<long long>(longestWall),
                static_cast<long long>(longestCpu));
    // Only the processor time is asserted. Wall pauses can be stretched by the scheduler on a
    // loaded machine.
    EXPECT_LT(longestCpu, 100);
}
