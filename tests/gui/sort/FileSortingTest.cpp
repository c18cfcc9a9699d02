// The sorting tab through its tool in the real main window: a move run with its undo entry and
// undo, a copy run, the question answered No, and the messages that end a run.
#include "core/common/ProtocolOwner.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/ToolRegistry.h"
#include "gui/common/UndoController.h"
#include "gui/sort/FileSortTool.h"
#include "gui/sort/FileSorting.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/frmHaupt.h"
#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Each test gets a fresh temporary folder and a main window built from the built-in tabs plus the
// sort tool. The window's sorting tab is wired to a fake explorer list and a scripted message
// sink, and the helpers below write files, select them, pick radio items and run a sort to its
// end.
class FileSortingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolRegistry tools = BuiltInTabs();
        // The id "FileSort" is what the move test later expects as the undo controller's owner and
        // as the owner read back from the record file.
        tools.add<FileSortTool>(QStringLiteral("FileSort"), {"Files", 2});
        window = std::make_unique<TFormHaupt>(tools);
        // The tab is found by object name; the ASSERT ends SetUp on failure, so gtest never runs a
        // test body with a null pointer.
        sorting = window->findChild<TFileSorting *>(QStringLiteral("FileSorting01"));
        ASSERT_TRUE(sorting);
        // The trailing slash lets every helper join a relative path as root + rel.
        root = dir.path() + u'/';
        // English is set so the expected message texts match word for word.
        sorting->setLanguage(lgEnglish);
        // The sink collects every message text for LastText, Texts and Count, and supplies the
        // answers to questions.
        sorting->setMessageSink(&sink);
        sorting->setWorkingDirectory(root + QStringLiteral("work"));
        window->undoController().setRecordPath(root + QStringLiteral("work/Protokoll.txt"));
        QDir().mkpath(root + QStringLiteral("work"));
        sorting->setVirtualExplorerEasyListview(&list);
        // Runs without a destination make their folders in this folder, so results land under
        // src/.
        list.SetCurrentFolder(root + QStringLiteral("src"));
        // Yes lets the confirmation question pass unless a test scripts another answer.
        sink.SetDefaultAnswer(mrYes);
    }
    // Parent folders are made first, then size bytes of 'x' are written (one by default); an
    // ASSERT here leaves only this helper, not the test.
    void write(const QString &rel, qsizetype size = 1)
    {
        QDir().mkpath(QFileInfo(root + rel).path());
        QFile f(root + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    bool exists(const QString &rel) const { return QFileInfo::exists(root + rel); }
    void select(const QStringList &rels)
    {
        QStringList paths;
        for (const QString &r : rels)
            paths << root + r;
        // Clearing first makes the selection replace the previous one; an empty list leaves
        // nothing marked.
        list.Clear();
        list.SelectFiles(paths);
    }
    // Tests pass criterion and action enum values straight in as item indexes.
    void criterion(int index) { sorting->findChild<RadioGroup *>("RadioGroupCriterion")->setItemIndex(index); }
    void action(int index) { sorting->findChild<RadioGroup *>("RadioGroupAction")->setItemIndex(index); }
    void run()
    {
        sorting->Sort();
        // Waits up to ten seconds, processing events, until the tab stops reporting Busy, so the
        // checks after run() see the finished result.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !sorting->Busy(); }, 10000));
    }

    QTemporaryDir dir;
    QString root;
    std::unique_ptr<TFormHaupt> window;
    TFileSorting *sorting = nullptr;
    test::FakeExplorerList list;
    test::ScriptedMessageSink sink;
};

} // namespace

TEST_F(FileSortingTest, MoveRunOffersUndoAndUndoPutsTheFilesBack)
{
    write("src/Photo.JPG");
    write("src/x.jpg");
    write("src/archive.torrent");
    select({"src/Photo.JPG", "src/x.jpg", "src/archive.torrent"});
    // Two JPG files differing only in case plus a torrent file show how the file type becomes a
    // folder name.
    criterion(scFileType);
    EXPECT_EQ(sorting->findChild<QStackedWidget *>("PageControlCriterion")->currentIndex(), 3);  // the empty page
    run();
    EXPECT_EQ(sink.LastText(), QStringLiteral("Do you really want to sort the files ?\nUndo is just possible\n"
                                              "right after action."));
    // no destination: the folders are made in the folder the list shows
    EXPECT_TRUE(exists("src/jpg/Photo.JPG") && exists("src/jpg/x.jpg") && exists("src/torren/archive.torrent"));
    UndoController &undo = window->undoController();
    EXPECT_EQ(undo.ownerId(), QStringLiteral("FileSort"));
    EXPECT_TRUE(window->Action("Undo")->isEnabled());
    EXPECT_EQ(ReadProtocolOwner(root + "work/Protokoll.txt"), QStringLiteral("FileSort"));
    // The list showing the folder must have been refreshed at least once after the files moved.
    EXPECT_GE(list.RefreshCount(), 1);

    ASSERT_TRUE(undo.undo());
    // undo() only starts the restore; the files are checked once the controller stops running.
    ASSERT_TRUE(QTest::qWaitFor([&undo] { return !undo.isRunning(); }, 10000));
    EXPECT_TRUE(exists("src/Photo.JPG") && exists("src/x.jpg") && exists("src/archive.torrent"));
    EXPECT_TRUE(QFileInfo(root + "src/jpg").isDir());  // folders made by the sort stay
    // After undo the controller has no owner left, so the Undo action is off.
    EXPECT_EQ(undo.owner(), nullptr);
    EXPECT_FALSE(window->Action("Undo")->isEnabled());
}

TEST_F(FileSortingTest, CopyRunLeavesNoUndoAndAnEmptyRecord)
{
    write("src/a.txt");
    select({"src/a.txt"});
    // The record is filled with two lines first, so the test can see that a copy run empties it to
    // zero bytes.
    QFile record(root + "work/Protokoll.txt");
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("/x\n/y\n");
    record.close();
    criterion(scInitialSign);
    action(saCopy);
    run();
    EXPECT_EQ(sink.LastText(), QStringLiteral("Do you really want to sort the files ?\nThis action cannot be canceled !"));
    // A copy keeps the source, and initial-sign sorting puts a.txt into a folder named after its
    // first letter, "a".
    EXPECT_TRUE(exists("src/a.txt") && exists("src/a/a.txt"));
    EXPECT_EQ(QFileInfo(record).size(), 0);
    EXPECT_FALSE(window->Action("Undo")->isEnabled());  // nothing to undo
}

TEST_F(FileSortingTest, AnsweringNoLeavesTheNewFoldersEmpty)
{
    write("src/b.txt");
    select({"src/b.txt"});
    // Answering No must still leave the folder named after the series created, while b.txt stays
    // where it was.
    sink.Answer(mrNo);
    criterion(scSymbolSeries);
    sorting->findChild<QLineEdit *>("EditSymbolSeries")->setText("src");
    run();
    EXPECT_TRUE(QFileInfo(root + "src/src").isDir());
    EXPECT_TRUE(QDir(root + "src/src").isEmpty());
    EXPECT_TRUE(exists("src/b.txt"));
    EXPECT_EQ(window->undoController().owner(), nullptr);
}

TEST_F(FileSortingTest, MessagesThatEndARun)
{
    write("src/c.txt", 3000);
    criterion(scFileSize);
    struct Case { QStringList selected; const char *min; const char *max; const char *message; };
    const Case cases[] = {
        {{}, "0", "10", "No file marked yet !"},
        {{"src/c.txt"}, "2", "1", "Minimum size is bigger then maximum size !"},
        {{"src/c.txt"}, "99999999999999999999", "", "'99999999999999999999' is not a valid integer value"},
    };
    for (const Case &c : cases) {
        // The sink is cleared per case, so Texts holds exactly the messages of that run, and each
        // run must end with its one message.
        sink.Clear();
        select(c.selected);
        sorting->findChild<QLineEdit *>("EditMinSize")->setText(QString::fromUtf8(c.min));
        sorting->findChild<QLineEdit *>("EditMaxSize")->setText(QString::fromUtf8(c.max));
        run();
        EXPECT_EQ(sink.Texts(), QStringList({QString::fromUtf8(c.message)})) << c.message;
    }
    // None of the three refused runs moved the file.
    EXPECT_TRUE(exists("src/c.txt"));

    // size band in kByte: 3000 bytes lie in 2..3 kByte
    sink.Clear();
    select({"src/c.txt"});
    sorting->findChild<QLineEdit *>("EditMinSize")->setText("2");
    // Index 1 is the kByte unit here. 3000 bytes lie between 2 × 1024 = 2048 and 3 × 1024 = 3072,
    // and the folder is named 2048, the minimum in bytes.
    sorting->findChild<QComboBox *>("EditMinSizeUnit")->setCurrentIndex(1);
    sorting->findChild<QLineEdit *>("EditMaxSize")->setText("3");
    sorting->findChild<QComboBox *>("EditMaxSizeUnit")->setCurrentIndex(1);
    run();
    EXPECT_TRUE(exists("src/2048/c.txt"));
}

TEST_F(FileSortingTest, LanguageRefillsTheGroupsWithTheirFirstItems)
{
    // Switching language must reset both groups to item 0 and the criterion page to 0, even after
    // other items were picked.
    criterion(scFileDate);
    action(saCopy);
    sorting->setLanguage(lgGerman);
    auto *group = sorting->findChild<RadioGroup *>("RadioGroupCriterion");
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_EQ(group->title(), QStringLiteral("Sortieren nach"));
    EXPECT_EQ(group->itemText(3), QStringLiteral("Dateigrösse"));
    EXPECT_EQ(sorting->findChild<RadioGroup *>("RadioGroupAction")->itemIndex(), 0);
    EXPECT_EQ(sorting->findChild<QStackedWidget *>("PageControlCriterion")->currentIndex(), 0);
}

// An empty size field is no bound: no minimum puts the small files into folder 0, no maximum lets
// any size past the minimum in; neither ends the run with a number error any longer.
TEST_F(FileSortingTest, AnEmptySizeFieldIsNoBound)
{
    criterion(scFileSize);
    action(saCopy);
    struct Case { const char *folder; const char *min; const char *max; QStringList copied; QStringList notCopied; };
    const Case cases[] = {
        {"none", "", "", {"0/small.txt", "0/big.txt"}, {}},
        {"noMin", "", "100", {"0/small.txt"}, {"0/big.txt"}},
        {"noMax", "100", "", {"100/big.txt"}, {"100/small.txt"}},
    };
    // Each case works in its own folder with the list pointed at it, so the files and folders of
    // one case never meet another's.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        // The copy action keeps the sources in place, so only the presence or absence of each file
        // in its size folder shows whether it passed the bounds.
        const QString folder = QString::fromUtf8(c.folder) + u'/';
        write(folder + "small.txt", 10);
        write(folder + "big.txt", 3000);
        list.SetCurrentFolder(root + folder);
        select({folder + "small.txt", folder + "big.txt"});
        sink.Clear();
        sorting->findChild<QLineEdit *>("EditMinSize")->setText(QString::fromUtf8(c.min));
        sorting->findChild<QLineEdit *>("EditMaxSize")->setText(QString::fromUtf8(c.max));
        run();
        for (const QString &text : sink.Texts())
            EXPECT_FALSE(text.contains("valid integer")) << text.toStdString();
        for (const QString &rel : c.copied)
            EXPECT_TRUE(exists(folder + rel)) << rel.toStdString();
        for (const QString &rel : c.notCopied)
            EXPECT_FALSE(exists(folder + rel)) << rel.toStdString();
    }
}
