// The search form through its tool page in the real main window: controls to criteria, results
// in the right pane's list, status texts, and stopping.
#include "gui/common/ToolRegistry.h"
#include "gui/search/FileSearch.h"
#include "gui/search/FileSearchTool.h"
#include "gui/search/SearchResultList.h"
#include "gui/search/SearchResultPage.h"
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
#include <gtest/gtest.h>
#include <utime.h>

using namespace varnelle;

namespace {

class FileSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolRegistry tools;
        tools.add<FileSearchTool>(QStringLiteral("FileSearch"), {MainTab::Search, 0});
        window = std::make_unique<TFormHaupt>(tools);
        search = window->findChild<TFileSearch *>(QStringLiteral("FileSearch01"));
        ASSERT_TRUE(search);
        list = window->findChild<TSearchResultList *>(QStringLiteral("VirtualExplorerEasyListview03"));
        status = window->findChild<QLabel *>(QStringLiteral("StatusBarExplorer03"));
        ASSERT_TRUE(list && status);
        search->setLanguage(lgEnglish);
        root = dir.path() + u'/';
    }

    template <class W> W *control(const char *name) { return search->findChild<W *>(QLatin1String(name)); }
    void setText(const char *name, const QString &text) { control<QLineEdit>(name)->setText(text); }
    void check(const char *name, bool on) { control<QCheckBox>(name)->setChecked(on); }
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
        control<QLineEdit>("EditLocation")->setText(root);
        control<QPushButton>("ButtonFind")->click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !search->Searching(); }, 10000));
        QStringList names;
        for (const ExplorerItem &item : list->Items())
            names << item.path.mid(root.size());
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
    write("big.bin", QByteArray(10240, 'x'));
    write("small.bin", QByteArray(10239, 'x'));
    setText("EditFileName", "*");

    // start state: all attribute boxes checked, so the folder is listed too
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "big.bin", "small.bin", "sub", "sub/report.txt"}));
    EXPECT_TRUE(search->Finished());
    EXPECT_TRUE(status->text().startsWith("2 folder(s) searched and 5 file(s) found - ")) << qPrintable(status->text());
    EXPECT_TRUE(status->text().contains(" second(s)"));
    check("CheckBoxAttribute4", false);  // Directory
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "big.bin", "small.bin", "sub/report.txt"}));

    // the box maps straight onto ignoring case
    setText("EditContainingText", "report");
    EXPECT_EQ(find(), QStringList({"sub/report.txt"}));
    check("CheckBoxCaseSensitive", true);
    EXPECT_EQ(find(), QStringList({"REPORT.txt", "sub/report.txt"}));
    setText("EditContainingText", "");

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
    auto touch = [&](const QString &rel, const QDateTime &when) {
        struct utimbuf t;
        t.actime = t.modtime = when.toSecsSinceEpoch();
        ASSERT_EQ(utime(QFile::encodeName(root + rel).constData(), &t), 0);
    };
    touch("late.txt", QDateTime(day, QTime(23, 59)));
    touch("next.txt", QDateTime(day.addDays(1), QTime(0, 1)));
    setText("EditFileName", "*.txt");
    search->findChild<QWidget *>("RadioGroupFindFiles1")->setProperty("checked", true);  // Modified
    check("CheckBoxBeforeDate", true);
    EXPECT_TRUE(control<QDateEdit>("PickerBeforeDate")->isEnabled());
    control<QDateEdit>("PickerBeforeDate")->setDate(day);
    EXPECT_EQ(find(), QStringList({"late.txt"}));
    EXPECT_GT(search->Criteria().timeStamp.modifiedBefore, 0);
    EXPECT_EQ(search->Criteria().timeStamp.createdBefore, 0);
}

TEST_F(FileSearchTest, ManyMatchesArriveInBatchesAndStopAnswersAtOnce)
{
    for (int i = 0; i < 3000; ++i)
        write(QStringLiteral("d%1/f%2.txt").arg(i % 30).arg(i), QByteArray());
    setText("EditFileName", "*.txt");
    int batches = 0;
    QObject::connect(list, &TSearchResultList::ItemsChanged, [&] { ++batches; });
    EXPECT_EQ(find().size(), 3000);
    EXPECT_LT(batches, 100);  // not one update per file
    EXPECT_TRUE(status->text().contains("3000 file(s) found")) << qPrintable(status->text());

    // a search of the whole system, stopped right away
    setText("EditFileName", "*");
    control<QLineEdit>("EditLocation")->setText("/");
    control<QPushButton>("ButtonFind")->click();
    EXPECT_FALSE(control<QPushButton>("ButtonFind")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("ButtonStop")->isEnabled());
    QElapsedTimer t;
    t.start();
    control<QPushButton>("ButtonStop")->click();
    EXPECT_LT(t.elapsed(), 100);
    EXPECT_FALSE(search->Searching());
    EXPECT_TRUE(status->text().startsWith("Search aborted - ")) << qPrintable(status->text());
    EXPECT_FALSE(search->Finished());
    EXPECT_TRUE(control<QPushButton>("ButtonFind")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("ButtonStop")->isEnabled());
}

TEST(FileSearchPanel, ResizeRuleAndLanguage)
{
    TFileSearch panel;
    TFileSearch *search = &panel;
    search->show();
    auto *name = search->findChild<QGroupBox *>("GroupNameAndLocation");
    auto *date = search->findChild<QGroupBox *>("GroupDate");
    auto *misc = search->findChild<QGroupBox *>("GroupMiscellaneous");
    // extra width w - 772 shared by three, but 50 each beyond 150
    const struct { int extra; int each; } cases[] = {{0, 0}, {90, 30}, {150, 50}, {151, 50}, {400, 50}};
    for (const auto &c : cases) {
        search->resize(772 + c.extra, 177);
        ASSERT_TRUE(QTest::qWaitFor([&] { return search->width() == 772 + c.extra; }, 2000));
        EXPECT_EQ(name->minimumWidth(), 270 + c.each) << c.extra;
        EXPECT_EQ(date->minimumWidth(), 220 + c.each) << c.extra;
        EXPECT_EQ(misc->minimumWidth(), 200 + c.each) << c.extra;
    }
    EXPECT_GE(search->minimumWidth(), 772);
    EXPECT_GE(search->minimumHeight(), 177);

    search->setLanguage(lgGerman);
    EXPECT_EQ(search->findChild<QPushButton *>("ButtonFind")->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(name->title(), QStringLiteral("Name und Ort"));
    search->setLanguage(lgEnglish);
    EXPECT_EQ(search->findChild<QCheckBox *>("CheckBoxRecursive")->text(), QStringLiteral("Search Directories Recursive"));
}
