// The folder rename, folder series and folder structure tools inside the real main window: their
// tabs and commands, a run with undo through the window's Undo entry, the preview, and what the
// series and structure tools make on disk.
#include "support/ScriptedMessageSink.h"
#include "core/common/ProtocolOwner.h"
#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/folders/FolderRenaming.h"
#include "gui/folders/FolderSeries.h"
#include "gui/folders/FolderStructure.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/shell/frmHaupt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Runs the folder tools inside a full TFormHaupt, whose settings are written in SetUp to point at
// a temporary Fotos tree and whose messages go to a scripted sink that answers Yes. Each test
// picks a sub-tab of the Folders tab, sets a tool's parameters, selects folders in the left
// explorer pane and binds the tools to it. It then triggers window actions and waits until the
// tool is no longer busy. Results are checked as the sorted tree on disk, the sink's texts or the
// status text.
QStringList Tree(const QString &root)
{
    QStringList all;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(root).relativeFilePath(it.next());
    all.sort();
    return all;
}

class FolderToolsTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString base, work;
    test::ScriptedMessageSink sink;
    std::unique_ptr<TFormHaupt> w;

    void SetUp() override
    {
        // Removes stored settings first, so that values from earlier runs do not reach this
        // window.
        TSettings::DeleteKey();
        base = root.path() + "/Fotos";
        work = root.path() + "/work";
        for (const char *d : {"/Fotos/Urlaub/Tag1", "/Fotos/abc", "/work"})
            QDir().mkpath(root.path() + d);
        TSettings s = TSettings::Read();
        // Both panes start in Fotos, where Urlaub with Tag1 and abc are the only folders.
        s.leftStartFolder = base + "/";
        s.rightStartFolder = base + "/";
        s.workingFolder = work + "/";
        ASSERT_TRUE(s.Write());
        ASSERT_TRUE(TSettings::WriteLanguage(1, false));  // English
        // The window is made only after the settings are written, so it starts with them.
        w = std::make_unique<TFormHaupt>();
        // Yes is the default answer, so confirmation prompts let runs go ahead.
        sink.SetDefaultAnswer(mrYes);
        w->setMessageSink(&sink);
        w->resize(1400, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // The window goes before the temporary folder it shows.
    void TearDown() override { w.reset(); }

    template <class T> T *Child(const char *name) const
    {
        // Looks the widget up by object name. A miss is recorded as a failure, but null is still
        // returned.
        T *child = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    /// Shows the Folders tab with one of its sub-tabs.
    void ShowFolders(int subTab)
    {
        // The Folders tab is found by its English text, which works because SetUp writes English
        // as the language.
        auto *main = Child<QTabWidget>("PageControlHaupt");
        for (int i = 0; i < main->count(); ++i)
            if (main->tabText(i) == "Folders")
                main->setCurrentIndex(i);
        Child<QTabWidget>("PageControlVerzeichnisse")->setCurrentIndex(subTab);
    }

    TExplorerPane *Left() const { return w->explorer(PaneSide::Left); }

    void Select(const QString &name)
    {
        // Retries for up to 5 s, since the left pane may not have listed Fotos yet. The tools are
        // bound to the left pane only after the selection succeeds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Left()->SetSelected(base + "/" + name, true); }, 5000));
        w->bindTools(PaneSide::Left);
    }

    template <class Busy> void Settle(Busy busy)
    {
        // Waits up to 10 s for the given busy test to turn false.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !busy(); }, 10000));
    }
};

TEST_F(FolderToolsTest, FoldersTabHasItsSubTabsAndTheirCommands)
{
    ShowFolders(0);
    auto *sub = Child<QTabWidget>("PageControlVerzeichnisse");
    QStringList texts;
    for (int i = 0; i < sub->count(); ++i)
        texts << sub->tabText(i);
    EXPECT_TRUE(texts.contains("Rename") && texts.contains("Series") && texts.contains("Foldertrees"))
        << qPrintable(texts.join(','));
    EXPECT_EQ(w->Action("Rename")->text(), "Rename Folders");
    struct Case
    {
        const char *tab;
        bool rename, markAll;
    } cases[] = {{"Rename", true, true}, {"Series", false, true}, {"Foldertrees", false, true}};
    // Rename is enabled only on the Rename sub-tab. Attributes and Sort are off on all three
    // sub-tabs, and MarkAll is on for all of them.
    for (const Case &c : cases) {
        sub->setCurrentIndex(texts.indexOf(c.tab));
        EXPECT_EQ(w->Action("Rename")->isEnabled(), c.rename) << c.tab;
        EXPECT_FALSE(w->Action("Attributes")->isEnabled()) << c.tab;
        EXPECT_FALSE(w->Action("Sort")->isEnabled()) << c.tab;
        EXPECT_EQ(w->Action("MarkAll")->isEnabled(), c.markAll) << c.tab;
    }
}

TEST_F(FolderToolsTest, RenameThroughTheWindowThenUndo)
{
    ShowFolders(0);
    auto *tool = Child<TFolderRename>("FolderRename01");
    FolderRenameParams p;
    p.rule = FolderRule::Insert;
    p.insertText = "_old";
    // "Urlaub" has only six characters, and the result shows the text appended at its end.
    p.insertPosition = 10;
    tool->setParams(p);
    Select("Urlaub");
    w->Action("Rename")->trigger();
    Settle([&] { return tool->isBusy(); });
    // Only the selected folder is renamed, and Tag1 moves along inside it.
    EXPECT_EQ(Tree(base), (QStringList{"Urlaub_old", "Urlaub_old/Tag1", "abc"}));
    // The first message is the confirmation, which the sink answers Yes.
    EXPECT_TRUE(sink.Texts().first().startsWith("Do you really want to rename the folders ?"));
    QAction *undo = w->Action("Undo");
    EXPECT_EQ(undo->text(), "&Undo: Rename");
    ASSERT_TRUE(undo->isEnabled());
    // The record written by the run is owned by FolderRename.
    EXPECT_EQ(ReadProtocolOwner(tool->recordPath()), "FolderRename");

    undo->trigger();
    Settle([&] { return tool->isBusy(); });
    // Undo turns off once there is nothing left to undo.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !undo->isEnabled(); }, 5000));
    EXPECT_EQ(Tree(base), (QStringList{"Urlaub", "Urlaub/Tag1", "abc"}));
}

TEST_F(FolderToolsTest, RecursiveRunWithoutSelectionAndItsMessages)
{
    ShowFolders(0);
    auto *tool = Child<TFolderRename>("FolderRename01");
    FolderRenameParams p;
    p.rule = FolderRule::Replace;
    tool->setParams(p);
    Select("abc");
    w->Action("Rename")->trigger();
    Settle([&] { return tool->isBusy(); });
    // Replace with no series entered stops with this message.
    EXPECT_EQ(sink.LastText(), "You haven`t yet entered a\rsymbol series to be replaced !");

    Left()->ClearSelection();
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    tool->setParams(p);
    w->Action("Rename")->trigger();
    Settle([&] { return tool->isBusy(); });
    // With no selection and recursion off, the run is refused.
    EXPECT_EQ(sink.LastText(), "No folder marked yet !");

    // Recursive with no selection upper-cases every folder under the list's folder, Tag1 included.
    p.recursive = true;
    tool->setParams(p);
    w->Action("Rename")->trigger();
    Settle([&] { return tool->isBusy(); });
    EXPECT_EQ(Tree(base), (QStringList{"ABC", "URLAUB", "URLAUB/TAG1"}));
}

TEST_F(FolderToolsTest, PreviewShowsOldAndNewNamesAndGoesOffWithTheSubTab)
{
    ShowFolders(0);
    auto *tool = Child<TFolderRename>("FolderRename01");
    FolderRenameParams p;
    p.rule = FolderRule::Shorten;
    // Three characters are kept, cut from the end: Urlaub becomes Url.
    p.shortenTo = 3;
    p.shortenFrom = pfEnd;
    tool->setParams(p);
    Select("Urlaub");
    tool->setPreviewActive(true);
    // Turning the preview on switches the right pane to the preview page.
    EXPECT_EQ(w->panePage(PaneSide::Right), "FolderPreview");
    auto *preview = Child<TFilenamePreview>("FolderRenamePreview");
    // Column 0 holds the old name and column 1 the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->CellText(0, 1) == "Url"; }, 5000));
    EXPECT_EQ(preview->CellText(0, 0), "Urlaub");

    // Leaving the Rename sub-tab turns the preview off.
    Child<QTabWidget>("PageControlVerzeichnisse")->setCurrentIndex(1);
    EXPECT_FALSE(tool->PreviewActive());
    EXPECT_NE(w->panePage(PaneSide::Right), "FolderPreview");
}

TEST_F(FolderToolsTest, RegularExpressionReplaceInThePreviewAndABadPatternInItsTitleStrip)
{
    ShowFolders(0);
    auto *tool = Child<TFolderRename>("FolderRename01");
    FolderRenameParams p;
    p.rule = FolderRule::Replace;
    p.series = "^(U)(r)";
    // Swaps the two captured letters: Urlaub becomes rUlaub.
    p.replaceBy = "\\2\\1";
    p.regex = true;
    tool->setParams(p);
    EXPECT_TRUE(tool->findChild<QCheckBox *>("CheckBoxRegex")->isChecked());
    EXPECT_EQ(tool->findChild<QCheckBox *>("CheckBoxRegex")->text(), "Regular expression");
    Select("Urlaub");
    tool->setPreviewActive(true);
    auto *preview = Child<TFilenamePreview>("FolderRenamePreview");
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->CellText(0, 1) == "rUlaub"; }, 5000));
    // An unclosed group makes the pattern invalid.
    tool->findChild<QLineEdit *>("EditSymbolSeries")->setText("(U");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->PatternError().isEmpty(); }, 5000));
    EXPECT_TRUE(preview->PatternError().startsWith("The regular expression is not valid: "));
    EXPECT_TRUE(preview->PatternError().endsWith("(at position 3)."));
    // A plain pattern with no groups leaves both back-references empty, so the a is removed and
    // the error clears.
    tool->findChild<QLineEdit *>("EditSymbolSeries")->setText("a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->CellText(0, 1) == "Urlub"; }, 5000));
    EXPECT_TRUE(preview->PatternError().isEmpty());
}

TEST_F(FolderToolsTest, SeriesCreatesInTheListsFolderAndWarnsPerBadName)
{
    ShowFolders(1);
    auto *series = Child<TFolderSeries>("FolderSeries01");
    EXPECT_EQ(Child<QLineEdit>("EditName")->text(), "Photos");
    Child<QLineEdit>("EditStartValue")->setText("1");
    Child<QLineEdit>("EditEndValue")->setText("12");
    // Padding to the width of the end value gives Photos01 up to Photos12.
    Child<QCheckBox>("CheckBoxZeros")->setChecked(true);
    EXPECT_EQ(series->PreviewText(), "Photos01...Photos12");
    Child<QPushButton>("ButtonCreateSeries")->click();
    Settle([&] { return series->isBusy(); });
    QStringList made = Tree(base).filter("Photos");
    EXPECT_EQ(made.size(), 12);
    // The status line reports created folders and folders that were already there.
    EXPECT_EQ(w->StatusText(), "12 folders created, 0 already there.");

    sink.Clear();
    // A slash in the name makes both folders fail, one warning each.
    Child<QLineEdit>("EditName")->setText("a/b");
    Child<QLineEdit>("EditEndValue")->setText("2");
    Child<QPushButton>("ButtonCreateSeries")->click();
    Settle([&] { return series->isBusy(); });
    ASSERT_EQ(sink.Count(), 2);
    EXPECT_EQ(sink.Texts().first(), "The directory\r" + base + "/a/b1\rcouldn`t be created !");
}

TEST_F(FolderToolsTest, StructureEditsSavesLoadsAndCreates)
{
    ShowFolders(2);
    auto *tool = Child<TFolderStructure>("FolderStructure01");
    EXPECT_TRUE(tool->InsertFolder("A"));
    EXPECT_TRUE(tool->InsertFolder("C"));
    // A duplicate name is refused with the message below.
    EXPECT_FALSE(tool->InsertFolder("A"));
    EXPECT_EQ(sink.LastText(), "A directory with the name A is already present!");
    EXPECT_FALSE(tool->InsertFolder(".."));
    // A and a are both kept, because names are compared exactly.
    EXPECT_TRUE(tool->InsertFolder("a"));  // exact comparison
    // With A current, B is inserted as its child.
    tool->tree()->setCurrentItem(tool->tree()->topLevelItem(0));
    EXPECT_TRUE(tool->InsertFolder("B"));
    tool->Unselect();
    // One node per line, indented by one tab per level, with CRLF line ends.
    EXPECT_EQ(WriteOrd(tool->nodes()), QByteArray("A\r\n\tB\r\na\r\nC\r\n"));

    tool->SaveStructure("demo");
    // The template list updates after the save, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->Templates().contains("demo.ord"); }, 5000));
    QFile saved(work + "/demo.ord");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("A\r\n\tB\r\na\r\nC\r\n"));
    // Clears the tree before loading, so the four nodes counted below come only from the file.
    tool->ClearAll();
    tool->LoadStructure();
    EXPECT_EQ(Child<QLineEdit>("EditFileName")->text(), "demo");
    EXPECT_EQ(CountFolderNodes(tool->nodes()), 4);

    tool->CreateStructure();  // empty destination: the folder the list shows
    Settle([&] { return tool->isBusy(); });
    for (const char *f : {"A", "A/B", "C"})
        EXPECT_TRUE(QFileInfo(base + "/" + f).isDir()) << f;
    // All four nodes were made, none existed before.
    EXPECT_EQ(w->StatusText(), "4 folders created, 0 already there.");
}

} // namespace
