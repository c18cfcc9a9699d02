/*
 * Drives TFileRename, the renaming panel, through its named child widgets and public setters. A
 * FakeExplorerList supplies the files, a ScriptedMessageSink answers its dialogs, and a temporary
 * folder holds real files. Widgets are found by object name with child and radio, so renaming a
 * widget in the panel breaks these lookups. Previews, runs and undo finish off the test thread, so
 * each step that computes is followed by settle before results are read. Several tests attach a
 * TFilenamePreview and a TFileList and check that preview rows, list entries and disk contents
 * follow each setting, run and undo.
 */
#include "gui/rename/FileRenaming.h"

#include "gui/rename/FileRenamingStrings.h"
#include "core/rename/FileRenameRun.h"
#include "gui/rename/FileList.h"
#include "gui/common/FileRenamingPreview.h"
#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace varnelle;
using varnelle::test::FakeExplorerList;
using varnelle::test::ScriptedMessageSink;

namespace {

template <typename T>
T *child(const QWidget &w, const char *name)
{
    // A missing child records a non-fatal failure that names it, and the null pointer is still
    // returned to the caller.
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QRadioButton *radio(const QWidget &w, const char *group, int item)
{
    // Radio buttons are named after their group plus the item index: "RadioGroupCase" with 3 looks
    // up "RadioGroupCase3". A miss returns null and records no failure.
    return w.findChild<QRadioButton *>(QString::fromLatin1(group) + QString::number(item));
}

void touch(const QString &path)
{
    QFile f(path);
    // Opening for writing creates the file empty, or truncates it. An ASSERT in a void helper
    // returns only from the helper, so the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

QStringList fileNames(const QString &folder)
{
    // Only plain files are listed, sorted by name, so comparisons do not depend on the order the
    // disk returns them in.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class FileRenameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The sink and the list are attached before any call that could ask a question or read a
        // selection.
        tool.setMessageSink(&sink);
        tool.setVirtualExplorerEasyListview(&list);
        tool.setWorkingDirectory(dir.path() + QStringLiteral("/work"));
        // The work and photos folders are created only after setWorkingDirectory, so setting the
        // directory does not need it to exist. WorkingDirectory later reports it with a trailing
        // slash.
        QDir().mkpath(dir.path() + QStringLiteral("/work"));
        QDir().mkpath(dir.path() + QStringLiteral("/photos"));
        // 800 pixels is narrow enough that only the first option page shows;
        // SecondPagesFollowTheWidth relies on that.
        tool.resize(800, 177);
    }

    /// Previews, runs and undo work off this thread: waits until the tool is idle again.
    void settle()
    {
        // qWaitFor keeps processing events while it polls, so queued results from the worker reach
        // the widgets. It fails after ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !tool.isWorking(); }, 10000));
    }

    // With no name this gives the photos folder path with a trailing slash, which one test uses as
    // a prefix to strip.
    QString photos(const QString &name = {}) const { return dir.path() + QStringLiteral("/photos/") + name; }

    /// Three photos in the folder, all selected in the list.
    void selectThreePhotos()
    {
        const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
        QStringList paths;
        for (const QString &n : names) {
            touch(photos(n));
            paths << photos(n);
        }
        // The folder is set before the selection, so the three selected files belong to the shown
        // folder.
        list.SetCurrentFolder(dir.path() + QStringLiteral("/photos"));
        list.SelectFiles(paths);
    }

    // Members are destroyed in reverse order, so the tool goes first and never outlives the sink
    // and list it points to. The temporary folder and its files go last.
    QTemporaryDir dir;
    ScriptedMessageSink sink;
    FakeExplorerList list;
    TFileRename tool;
};

} // namespace

TEST_F(FileRenameTest, StartsOnGeneralWithNumberIndexAndDefaults)
{
    EXPECT_EQ(tool.Language(), lgGerman);
    EXPECT_EQ(tool.ActiveLayer(), rlGeneral);
    EXPECT_EQ(tool.Option(), roNumberIndex);
    // All four layers are present by default, and the tab order below follows them.
    EXPECT_EQ(tool.RenameLayers(), (TSetRenameLayers{rlGeneral, rlFunctions, rlMP3, rlTTF}));
    EXPECT_EQ(tool.WorkingDirectory(), dir.path() + QStringLiteral("/work/"));
    EXPECT_GE(tool.minimumSize().width(), 772);
    EXPECT_GE(tool.minimumSize().height(), 177);
    auto *tabs = child<QTabWidget>(tool, "PageControl");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Funktionen"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Musik"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("TTF"));
    const TRenameSettings s = tool.Settings();
    EXPECT_EQ(s.Positions, 1);
    EXPECT_EQ(s.StartValue, QStringLiteral("0"));
    EXPECT_EQ(s.Increment, QStringLiteral("1"));
    EXPECT_EQ(s.StartLetters, QStringLiteral("a"));
    EXPECT_EQ(s.Target, rtRename);
    EXPECT_EQ(s.FunctionExpression, QStringLiteral("<N>"));
    // the logical sorting box is offered only through the property
    auto *logical = child<QCheckBox>(tool, "CheckLogicalSorting");
    EXPECT_TRUE(logical->isHidden());
    tool.setLogicalSorting(true);
    EXPECT_FALSE(logical->isHidden());
    logical->setChecked(true);
    // Turning the property off hides the box and also clears its check.
    tool.setLogicalSorting(false);
    EXPECT_TRUE(logical->isHidden());
    EXPECT_FALSE(logical->isChecked());
}

TEST_F(FileRenameTest, OptionChangeShowsItsPageAndSetsUpTheBoxes)
{
    auto *recursive = child<QCheckBox>(tool, "CheckRecursive");
    auto *logical = child<QCheckBox>(tool, "CheckLogicalSorting");
    auto *pages = child<QStackedWidget>(tool, "PageControlFirst");
    auto *positions = child<QSpinBox>(tool, "SpinPositions");
    auto *startValue = child<QSpinBox>(tool, "SpinStartValue");
    auto *increment = child<QSpinBox>(tool, "SpinIncrement");
    auto *letters = child<QLineEdit>(tool, "EditStartLetters");
    auto *insertIndex = child<QGroupBox>(tool, "RadioGroupInsertIndex");
    auto *existing = child<QGroupBox>(tool, "RadioGroupExistingNames");

    // recursiveKept tells whether a checked recursive box is still checked after the switch. Index
    // and complete-name options clear it, while cut-out only disables it.
    struct Case
    {
        TRenameOption option;
        const char *page;
        bool recursiveEnabled, recursiveKept, logicalEnabled;
    };
    const Case cases[] = {
        {roNumberIndex, "Stammname 1", false, false, true},
        {roCharacterIndex, "Stammname 1", false, false, true},
        {roCompleteName, "Stammname 1", false, false, false},
        {roReplace, "Zeichenkette", true, true, false},
        {roInsert, "Zeichenkette einsetzen", true, true, false},
        {roCutOut, "Zeichenkette ausschneiden", false, true, false},
        {roCase, "Schreibung", true, true, false},
        {roOrder, "Reihenfolge", true, true, false},
        {roShorten, "Namenkuerzen", true, true, false},
        {roExtension, "Dateiendung", true, true, false},
        {roDateTime, "DatumZeit01", true, true, false},
        {roExternal, "ExterneUmbenenung", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        // start each case with the recursive box checked (from an option that allows it)
        tool.setOption(roReplace);
        recursive->setChecked(true);
        tool.setOption(c.option);
        EXPECT_EQ(tool.Option(), c.option);
        EXPECT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(c.page));
        EXPECT_EQ(recursive->isEnabled(), c.recursiveEnabled);
        EXPECT_EQ(recursive->isChecked(), c.recursiveKept);
        EXPECT_EQ(logical->isEnabled(), c.logicalEnabled);
    }

    // counter settings by option
    tool.setOption(roNumberIndex);
    // Number index uses the numeric counters but not the start letters, and it offers the
    // insert-position group instead of the existing-names group.
    EXPECT_TRUE(positions->isEnabled() && startValue->isEnabled() && increment->isEnabled());
    EXPECT_FALSE(letters->isEnabled());
    EXPECT_FALSE(insertIndex->isHidden());
    EXPECT_TRUE(existing->isHidden());
    tool.setOption(roCharacterIndex);
    EXPECT_TRUE(positions->isEnabled() && letters->isEnabled());
    EXPECT_FALSE(startValue->isEnabled() || increment->isEnabled());
    tool.setOption(roCompleteName);
    EXPECT_FALSE(positions->isEnabled() || startValue->isEnabled() || letters->isEnabled());
    EXPECT_TRUE(insertIndex->isHidden());
    EXPECT_FALSE(existing->isHidden());
    // Under complete name, the second existing-names item brings back the numeric counters, as
    // number index has them.
    radio(tool, "RadioGroupExistingNames", 1)->setChecked(true);
    EXPECT_TRUE(positions->isEnabled() && startValue->isEnabled() && increment->isEnabled());
    EXPECT_FALSE(letters->isEnabled());

    // choosing "Replace Symbol Series" empties its two fields
    tool.setOption(roReplace);
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral("x"));
    child<QLineEdit>(tool, "EditReplaceThrough")->setText(QStringLiteral("y"));
    // Emptying happens on the switch back to roReplace, so the detour through roCase is what
    // triggers it.
    tool.setOption(roCase);
    tool.setOption(roReplace);
    EXPECT_TRUE(tool.Settings().SymbolSeries.isEmpty());
    EXPECT_TRUE(tool.Settings().ReplaceThrough.isEmpty());
}

TEST_F(FileRenameTest, StartValueButtons)
{
    tool.setStartConst(42);
    // ButtonStartConst copies the value given to setStartConst into the start field.
    child<QToolButton>(tool, "ButtonStartConst")->click();
    EXPECT_EQ(tool.Settings().StartValue, QStringLiteral("42"));

    // after a number index run over three files starting at 7, the last ending is 9
    selectThreePhotos();
    child<QSpinBox>(tool, "SpinStartValue")->setValue(7);
    // The run is declined at the question, yet LastNumberEnding is still expected to hold 9, so it
    // is computed before the confirmation. Three files counted from 7 get 7, 8 and 9.
    sink.Answer(mrNo);
    tool.RenameFiles();
    settle();
    EXPECT_EQ(tool.LastNumberEnding(), 9);
    child<QToolButton>(tool, "ButtonLastNumber")->click();
    // ButtonLastNumber continues the series at last + 1, here 10.
    EXPECT_EQ(tool.Settings().StartValue, QStringLiteral("10"));
}

TEST_F(FileRenameTest, RecursiveAndFileListExcludeEachOther)
{
    tool.setOption(roReplace);
    auto *recursive = child<QCheckBox>(tool, "CheckRecursive");
    auto *fileList = child<QCheckBox>(tool, "CheckFileList");
    // The spy records the bool carried by each OnUseFileListClick emission.
    QSignalSpy useList(&tool, &TFileRename::OnUseFileListClick);
    recursive->setChecked(true);
    fileList->setChecked(true);
    EXPECT_FALSE(recursive->isChecked());
    recursive->setChecked(true);
    EXPECT_FALSE(fileList->isChecked());
    // Two emissions are expected: true when the file list box is checked, and false when checking
    // recursive clears it. The first recursive check emits nothing.
    ASSERT_EQ(useList.count(), 2);
    EXPECT_TRUE(useList.at(0).at(0).toBool());
    EXPECT_FALSE(useList.at(1).at(0).toBool());
}

TEST_F(FileRenameTest, TabChangeRules)
{
    auto *recursive = child<QCheckBox>(tool, "CheckRecursive");
    auto *logical = child<QCheckBox>(tool, "CheckLogicalSorting");
    auto *fileList = child<QCheckBox>(tool, "CheckFileList");
    QSignalSpy pageChange(&tool, &TFileRename::OnPageControlChange);
    QSignalSpy useList(&tool, &TFileRename::OnUseFileListClick);

    tool.setOption(roCase);
    fileList->setChecked(true);
    // Clearing the spy leaves only the emissions caused by the tab switch.
    useList.clear();
    tool.setActiveLayer(rlFunctions);
    EXPECT_EQ(tool.ActiveLayer(), rlFunctions);
    EXPECT_TRUE(recursive->isEnabled());
    EXPECT_FALSE(recursive->isChecked());
    EXPECT_FALSE(logical->isEnabled());
    EXPECT_FALSE(fileList->isEnabled());
    EXPECT_FALSE(fileList->isChecked());
    ASSERT_EQ(useList.count(), 1);
    EXPECT_FALSE(useList.at(0).at(0).toBool());
    ASSERT_EQ(pageChange.count(), 1);
    // The page change signal carries the current extension filter, "*.*" when none has been set.
    EXPECT_EQ(pageChange.at(0).at(0).toString(), QStringLiteral("*.*"));
    EXPECT_EQ(tool.CurrentFileExtFilter(), QStringLiteral("*.*"));

    recursive->setChecked(true);
    tool.setActiveLayer(rlGeneral);
    // Returning to General resets the option to number index, which does not allow recursion, so
    // that box is disabled and cleared.
    EXPECT_EQ(tool.Option(), roNumberIndex);
    EXPECT_TRUE(fileList->isEnabled());
    EXPECT_FALSE(recursive->isEnabled());
    EXPECT_FALSE(recursive->isChecked());
    EXPECT_EQ(pageChange.count(), 2);

    // a language change on the Functions tab leaves its boxes alone
    tool.setActiveLayer(rlFunctions);
    recursive->setChecked(true);
    tool.setLanguage(lgEnglish);
    EXPECT_TRUE(recursive->isEnabled());
    EXPECT_TRUE(recursive->isChecked());
    EXPECT_FALSE(logical->isEnabled());

    // a set without the General layer starts on Functions
    tool.setRenameLayers({rlFunctions});
    // Only the Functions tab is built, and it becomes active since General is absent.
    EXPECT_EQ(child<QTabWidget>(tool, "PageControl")->count(), 1);
    EXPECT_EQ(tool.ActiveLayer(), rlFunctions);
}

TEST_F(FileRenameTest, LanguageRelabelsAndResetsRadioGroupsButKeepsTexts)
{
    tool.setOption(roCase);
    // Item 3 of the case group and item 2 of the rename mode are picked so the reset to item 0
    // below is visible.
    radio(tool, "RadioGroupCase", 3)->setChecked(true);
    radio(tool, "RadioGroupRenameMode", 2)->setChecked(true);
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("Foto"));
    child<QSpinBox>(tool, "SpinPositions")->setValue(4);

    EXPECT_EQ(radio(tool, "RadioGroupOptions", 0)->text(), QStringLiteral("Zahlenindex"));
    EXPECT_EQ(child<QGroupBox>(tool, "RadioGroupRenameMode")->title(), QStringLiteral("Dateien umbenennen"));
    tool.setLanguage(lgEnglish);
    struct Caption
    {
        QString actual, expected;
    };
    const Caption captions[] = {
        {radio(tool, "RadioGroupOptions", 0)->text(), QStringLiteral("Number Index")},
        {radio(tool, "RadioGroupOptions", 11)->text(), QStringLiteral("External Renaming Function")},
        {child<QGroupBox>(tool, "RadioGroupOptions")->title(), QStringLiteral("Options")},
        {child<QGroupBox>(tool, "RadioGroupOptions")->toolTip(), QStringLiteral("Here you can choose the desired criterion")},
        {radio(tool, "RadioGroupRenameMode", 1)->text(), QStringLiteral("and move to destination directory")},
        {radio(tool, "RadioGroupRenameMode", 0)->text(), QString()},
        {child<QCheckBox>(tool, "CheckRecursive")->text(), QStringLiteral("Search Directories Recursive")},
        {child<QPushButton>(tool, "ButtonPreview")->text(), QStringLiteral("Preview")},
        {child<QLineEdit>(tool, "EditDestination")->toolTip(), QStringLiteral("Set destination directory. Please click !!!")},
        {child<QTabWidget>(tool, "PageControl")->tabText(1), QStringLiteral("Functions")},
        {child<QListWidget>(tool, "ListFunctions")->item(1)->text(), QStringLiteral("fill up all numbers to x places")},
        {radio(tool, "RadioGroupCase", 4)->text(), QStringLiteral("Invert Cases")},
    };
    for (const Caption &c : captions)
        EXPECT_EQ(c.actual, c.expected);

    // radio groups fall back to their first item; texts and numbers stay
    EXPECT_EQ(tool.Option(), roNumberIndex);
    const TRenameSettings s = tool.Settings();
    // cmCapitalize is what the case group reports once it has fallen back to its first item.
    EXPECT_EQ(s.CaseMode, cmCapitalize);
    EXPECT_EQ(s.Target, rtRename);
    EXPECT_EQ(s.MainName, QStringLiteral("Foto"));
    EXPECT_EQ(s.Positions, 4);

    tool.setLanguage(lgGerman);
    EXPECT_EQ(child<QListWidget>(tool, "ListFunctions")->item(1)->text(), QStringLiteral("alle Zahlen auf x Stellen auffüllen"));
    EXPECT_EQ(child<QCheckBox>(tool, "CheckFileList")->text(), QStringLiteral("Dateiliste"));
}

TEST_F(FileRenameTest, SecondPagesFollowTheWidth)
{
    tool.show();
    auto *first = child<QStackedWidget>(tool, "PageControlFirst");
    auto *second = child<QStackedWidget>(tool, "PageControlSecond");
    // Each page carries its own button with the same object name, so only the visible one is
    // returned, or null if none is shown.
    auto visibleButton = [&](const char *name) -> QPushButton * {
        for (QPushButton *b : tool.findChildren<QPushButton *>(QString::fromLatin1(name)))
            if (b->isVisible())
                return b;
        return nullptr;
    };

    tool.resize(800, 177);
    // Processing events lets the layout react to the new size before visibility is checked.
    QApplication::processEvents();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    QPushButton *more = visibleButton("ButtonAdditionalOptions");
    ASSERT_NE(more, nullptr);
    more->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->currentWidget()->objectName(), QStringLiteral("Stammname 2"));
    QPushButton *back = visibleButton("ButtonBack");
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_TRUE(first->isVisible());

    // options without a second page offer no button
    tool.setOption(roReplace);
    // roReplace has no second page, so no more-options button is shown; roDateTime has one.
    EXPECT_EQ(visibleButton("ButtonAdditionalOptions"), nullptr);
    tool.setOption(roDateTime);
    EXPECT_NE(visibleButton("ButtonAdditionalOptions"), nullptr);

    // At 1100 pixels both pages sit side by side, so neither the more-options nor the back button
    // is needed.
    tool.resize(1100, 177);
    QApplication::processEvents();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->currentWidget()->objectName(), QStringLiteral("DatumZeit02"));
    EXPECT_EQ(visibleButton("ButtonAdditionalOptions"), nullptr);
    EXPECT_EQ(visibleButton("ButtonBack"), nullptr);
}

TEST_F(FileRenameTest, FunctionCatalogueDoubleClickAppendsCodes)
{
    tool.show();
    tool.setActiveLayer(rlFunctions);
    auto *functions = child<QListWidget>(tool, "ListFunctions");
    auto *expression = child<QLineEdit>(tool, "EditExpression");
    auto doubleClick = [&](int row) {
        QListWidgetItem *item = functions->item(row);
        functions->scrollToItem(item);
        const QPoint at = functions->visualItemRect(item).center();
        // A full click precedes the double-click, as it would from a real mouse.
        QTest::mousePress(functions->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(functions->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(functions->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(1);
    EXPECT_EQ(expression->text(), QStringLiteral("<N:ZSAx>"));
    doubleClick(0);  // a heading inserts nothing
    EXPECT_EQ(expression->text(), QStringLiteral("<N:ZSAx>"));
    doubleClick(3);
    // The second code is inserted inside the existing angle brackets, before the closing '>', not
    // appended after it.
    EXPECT_EQ(expression->text(), QStringLiteral("<N:ZSAx:ZED?;?>"));
}

TEST_F(FileRenameTest, CutOffSignTakesOnePrintableCharacter)
{
    tool.show();
    tool.setOption(roOrder);
    auto *sign = child<QLineEdit>(tool, "EditCutOffSign");
    // Each typed key replaces the previous one, so "-x" leaves only "x".
    QTest::keyClicks(sign, QStringLiteral("-x"));
    EXPECT_EQ(sign->text(), QStringLiteral("x"));
    QTest::keyClick(sign, Qt::Key_Backspace);
    // Backspace is expected not to empty the field, and a space counts as a valid sign.
    EXPECT_EQ(sign->text(), QStringLiteral("x"));
    QTest::keyClick(sign, Qt::Key_Space);
    EXPECT_EQ(sign->text(), QStringLiteral(" "));
}

TEST_F(FileRenameTest, RegularExpressionReplaceUpdatesLiveAndNamesABadPatternInTheTitleStrip)
{
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    selectThreePhotos();
    auto *regex = child<QCheckBox>(tool, "CheckBoxRegex");
    EXPECT_EQ(regex->text(), QStringLiteral("Regulärer Ausdruck"));
    tool.setLanguage(lgEnglish);
    EXPECT_EQ(regex->text(), QStringLiteral("Regular expression"));
    tool.setOption(roReplace);
    // Clicking Preview turns the live preview on, so later edits recompute without UpdatePreview.
    child<QPushButton>(tool, "ButtonPreview")->click();
    regex->setChecked(true);
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral("^(\\w)\\.(jpg)$"));
    child<QLineEdit>(tool, "EditReplaceThrough")->setText(QStringLiteral("\\2-\\1.\\2"));
    tool.UpdatePreview();
    settle();
    ASSERT_EQ(tool.Settings().Option, roReplace);
    ASSERT_TRUE(tool.Settings().ReplaceRegex);
    ASSERT_EQ(preview.RowCount(), 3);
    // For "a.jpg" the groups capture "a" and "jpg", and "\2-\1.\2" builds "jpg-a.jpg".
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("jpg-a.jpg"));
    EXPECT_TRUE(preview.PatternError().isEmpty());

    sink.Clear();
    // The group is left unclosed; with the preview on, this edit alone starts a recomputation.
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral("^(\\w"));
    settle();
    EXPECT_EQ(sink.Count(), 0);  // no dialog while typing
    EXPECT_TRUE(preview.PatternError().startsWith(QStringLiteral("The regular expression is not valid: ")))
        << preview.PatternError().toStdString();
    EXPECT_TRUE(preview.PatternError().contains(QStringLiteral("(at position 5)")));
    // While the pattern is invalid, the new-name column shows the old name unchanged.
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("a.jpg"));  // nothing would be renamed
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral("^(\\w)\\.(jpg)$"));
    settle();
    EXPECT_TRUE(preview.PatternError().isEmpty());
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("jpg-a.jpg"));
}

TEST_F(FileRenameTest, LivePreviewShowsTheEngineNames)
{
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    selectThreePhotos();
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("Foto"));
    // With two positions and a start of 9, the three files become Foto09, Foto10 and Foto11.
    child<QSpinBox>(tool, "SpinPositions")->setValue(2);
    child<QSpinBox>(tool, "SpinStartValue")->setValue(9);

    QSignalSpy previewClick(&tool, &TFileRename::OnPreviewClick);
    child<QPushButton>(tool, "ButtonPreview")->click();
    ASSERT_EQ(previewClick.count(), 1);
    EXPECT_TRUE(previewClick.at(0).at(0).toBool());
    EXPECT_TRUE(tool.PreviewActive());

    // nothing computed yet: the main window asks for the preview after the click
    tool.UpdatePreview();
    settle();
    ASSERT_EQ(preview.RowCount(), 3);
    EXPECT_EQ(preview.CellText(0, 0), QStringLiteral("a.jpg"));
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("Foto09.jpg"));
    EXPECT_EQ(preview.CellText(2, 1), QStringLiteral("Foto11.jpg"));
    // FNewNames holds full paths, in the same order as the preview rows.
    EXPECT_EQ(tool.FNewNames().value(1), photos(QStringLiteral("Foto10.jpg")));

    // every change recomputes
    radio(tool, "RadioGroupInsertIndex", 1)->setChecked(true);
    settle();
    // Insert-position item 1 puts the counter before the stem.
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("09Foto.jpg"));
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("Bild"));
    settle();
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("09Bild.jpg"));
    tool.setOption(roCase);
    radio(tool, "RadioGroupCase", 2)->setChecked(true);
    settle();
    // Case item 2 turns "b.jpg" into "B.jpg".
    EXPECT_EQ(preview.CellText(1, 1), QStringLiteral("B.jpg"));
    tool.setActiveLayer(rlFunctions);
    settle();
    // The Functions tab's default expression "<N>" is rejected, but only in the title strip.
    EXPECT_EQ(sink.Count(), 0);  // "<N>" has no function: said in the title strip, not a dialog
    EXPECT_FALSE(preview.PatternError().isEmpty());
    child<QLineEdit>(tool, "EditExpression")->setText(QStringLiteral("<N:ZEDb;x>"));
    settle();
    // For b.jpg this expression yields "x.jpg".
    EXPECT_EQ(preview.CellText(1, 1), QStringLiteral("x.jpg"));

    // no selection: the preview is emptied
    list.ClearSelection();
    tool.UpdatePreview();
    // With nothing selected, the preview drops to one blank row right away, without any worker run
    // to wait for.
    EXPECT_EQ(preview.RowCount(), 1);
    EXPECT_TRUE(preview.FileNamesOld().isEmpty());

    // a check failure while typing shows in the title strip and leaves the names alone
    tool.setActiveLayer(rlGeneral);
    list.SetSelected(photos(QStringLiteral("a.jpg")), true);
    tool.setOption(roCompleteName);
    sink.Clear();
    child<QLineEdit>(tool, "EditMainName")->setText(QString());
    settle();
    EXPECT_EQ(sink.Count(), 0);
    // An empty stem under complete name is reported in the strip in German, the language in force
    // here.
    EXPECT_EQ(preview.PatternError(), QStringLiteral("Sie haben noch keinen Stammnamen eingegeben !"));

    // preview up: changes compute nothing
    child<QPushButton>(tool, "ButtonPreview")->click();
    // The second click turns the preview off, so the later edits trigger no checks and no dialogs.
    EXPECT_FALSE(previewClick.at(1).at(0).toBool());
    sink.Clear();
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("x"));
    child<QLineEdit>(tool, "EditMainName")->setText(QString());
    settle();
    EXPECT_EQ(sink.Count(), 0);
}

TEST_F(FileRenameTest, PreviewOfTheFileList)
{
    TFilenamePreview preview;
    TFileList fileList;
    tool.setFilenamePreview(&preview);
    tool.setFileList(&fileList);
    selectThreePhotos();
    // The file list holds c before a, while all three photos stay selected in the explorer.
    fileList.setFiles({photos(QStringLiteral("c.jpg")), photos(QStringLiteral("a.jpg"))});
    list.ClearSelection();
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("F"));

    tool.setPreviewActive(true);
    // One blank row means nothing was computed.
    EXPECT_EQ(preview.RowCount(), 1);  // nothing selected, no file list yet
    tool.setUseFileList(true);  // the preview follows the box
    settle();
    ASSERT_EQ(preview.RowCount(), 2);
    EXPECT_EQ(preview.CellText(0, 0), QStringLiteral("c.jpg"));
    // The names follow the file list's order, so c.jpg receives counter 0.
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("F0.jpg"));

    // unchecking the box with the preview on clears it
    tool.setUseFileList(false);
    // Unchecking empties the preview at once, with no wait for the worker.
    EXPECT_EQ(preview.RowCount(), 1);
    EXPECT_TRUE(preview.FileNamesNew().isEmpty());
}

// Files gone between the question and the run: every move fails, and the run offers no undo.
TEST_F(FileRenameTest, ARunInWhichEveryFileFailedOffersNoUndo)
{
    struct VanishingSink : ScriptedMessageSink
    {
        QStringList files;
        // When the Yes/No question of a run is asked, the files are removed before the answer
        // returns, so they vanish between confirmation and the moves. std::exchange empties the
        // list, so only the first such question deletes anything.
        int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TLanguage language,
                           int helpContext) override
        {
            if (buttons == TMsgDlgButtons(mbYes | mbNo))
                for (const QString &f : std::exchange(files, {}))
                    QFile::remove(f);
            return ScriptedMessageSink::LangMessageDlg(text, type, buttons, language, helpContext);
        }
    } vanishing;
    selectThreePhotos();
    vanishing.files = {photos("a.jpg"), photos("b.jpg"), photos("c.jpg")};
    vanishing.SetDefaultAnswer(mrYes);
    tool.setMessageSink(&vanishing);
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("Foto"));
    QSignalSpy renamed(&tool, &TFileRename::OnRename);
    tool.RenameFiles();
    settle();
    EXPECT_TRUE(fileNames(photos()).isEmpty());
    ASSERT_EQ(renamed.count(), 1);
    // false in OnRename means the run offers no undo.
    EXPECT_FALSE(renamed.at(0).at(0).toBool());
    // The tool outlives this local sink, so it is pointed back at the fixture's sink before the
    // block ends.
    tool.setMessageSink(&sink);
}

TEST_F(FileRenameTest, RenameFilesRenamesConfirmedRunsAndUndoRestores)
{
    selectThreePhotos();
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("Foto"));
    child<QSpinBox>(tool, "SpinPositions")->setValue(2);
    QSignalSpy renamed(&tool, &TFileRename::OnRename);
    QSignalSpy undone(&tool, &TFileRename::OnUndo);

    // No: nothing changes, no event
    sink.Answer(mrNo);
    tool.RenameFiles();
    settle();
    EXPECT_EQ(fileNames(photos()), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(renamed.count(), 0);
    ASSERT_EQ(sink.Count(), 1);
    // The run confirmation is a warning with Yes and No buttons.
    EXPECT_EQ(sink.Messages().at(0).type, mtWarning);
    EXPECT_EQ(sink.Messages().at(0).buttons, TMsgDlgButtons(mbYes | mbNo));

    // Yes: renamed in list order, undo possible
    sink.Answer(mrYes);
    tool.RenameFiles();
    settle();
    // With two positions and a start of 0, the names are Foto00 to Foto02, given in list order.
    EXPECT_EQ(fileNames(photos()), (QStringList{"Foto00.jpg", "Foto01.jpg", "Foto02.jpg"}));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_TRUE(renamed.at(0).at(0).toBool());
    EXPECT_TRUE(tool.isEnabled());

    const int refreshes = list.RefreshCount();
    tool.Undo();
    settle();
    EXPECT_EQ(fileNames(photos()), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(undone.count(), 1);
    // Undo refreshes the explorer list exactly once.
    EXPECT_EQ(list.RefreshCount(), refreshes + 1);  // the list shows the old names again

    // a copy run cannot be undone
    const QString target = dir.path() + QStringLiteral("/copies");
    // The copies folder does not exist beforehand, so the run is expected to create it.
    child<QLineEdit>(tool, "EditDestination")->setText(target);
    radio(tool, "RadioGroupRenameMode", 2)->setChecked(true);
    sink.Answer(mrYes);
    tool.RenameFiles();
    settle();
    ASSERT_EQ(renamed.count(), 2);
    // A copy run leaves the originals in place and reports no undo.
    EXPECT_FALSE(renamed.at(1).at(0).toBool());
    EXPECT_EQ(fileNames(target), (QStringList{"Foto00.jpg", "Foto01.jpg", "Foto02.jpg"}));
    EXPECT_EQ(fileNames(photos()), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));

    // without a list nothing happens at all
    tool.setVirtualExplorerEasyListview(nullptr);
    sink.Clear();
    tool.RenameFiles();
    settle();
    // Without an explorer list, the run neither asks nor renames.
    EXPECT_EQ(sink.Count(), 0);
}

TEST_F(FileRenameTest, ExternalLibraryNamesAndDescription)
{
    // The path comes from the build directory macro; the test is skipped when the example library
    // is absent.
    const QString library = QStringLiteral(VARNELLE_BINARY_DIR "/src/libvarnelle_underscores.so");
    if (!QFile::exists(library))
        GTEST_SKIP() << "example library not built";
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    touch(photos(QStringLiteral("my holiday.jpg")));
    list.SelectFiles({photos(QStringLiteral("my holiday.jpg"))});

    // setDllList fills the combo box in the order given.
    tool.setDllList({QStringLiteral("libvarnelle_underscores.so"), QStringLiteral("libvarnelle_uppercase.so")});
    auto *box = child<QComboBox>(tool, "ComboExternalDll");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("libvarnelle_uppercase.so"));

    tool.setOption(roExternal);
    tool.setPreviewActive(true);
    // The full path typed into the combo is what loads the library, and with the preview on the
    // names are recomputed.
    box->setEditText(library);
    settle();
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("my_holiday.jpg"));

    auto *memo = child<QPlainTextEdit>(tool, "MemoDescription");
    child<QPushButton>(tool, "ButtonShowDescription")->click();
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Replaces every space")));
    // One newline means the description spans exactly two lines.
    EXPECT_EQ(memo->toPlainText().count(QLatin1Char('\n')), 1);

    // a missing library is named in the title strip and leaves the description and the names
    // alone; asking for its description warns
    sink.Clear();
    box->setEditText(dir.path() + QStringLiteral("/missing.so"));
    settle();
    EXPECT_EQ(sink.Count(), 0);
    EXPECT_EQ(preview.PatternError(), QStringLiteral("Funktion oder DLL nicht gefunden !"));
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("my holiday.jpg"));
    child<QPushButton>(tool, "ButtonShowDescription")->click();
    ASSERT_EQ(sink.Count(), 1);
    EXPECT_EQ(sink.LastText(), QStringLiteral("Funktion oder DLL nicht gefunden !"));
    // The earlier description stays in the memo after the failed lookup.
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Replaces every space")));
}

TEST_F(FileRenameTest, RecursivePreviewWalksTheShownFolderWithTheFilter)
{
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    QDir().mkpath(photos(QStringLiteral("sub")));
    touch(photos(QStringLiteral("a b.jpg")));
    touch(photos(QStringLiteral("sub/c d.jpg")));
    touch(photos(QStringLiteral("sub/e f.txt")));
    // Nothing is selected, so the recursive walk starts from the shown folder.
    list.SetCurrentFolder(dir.path() + QStringLiteral("/photos"));  // nothing selected

    // The filter keeps e f.txt out of the walk.
    tool.setFileExtFilter(QStringLiteral("*.jpg"));
    tool.setOption(roReplace);
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral(" "));
    child<QLineEdit>(tool, "EditReplaceThrough")->setText(QStringLiteral("_"));
    child<QCheckBox>(tool, "CheckRecursive")->setChecked(true);
    tool.setPreviewActive(true);
    tool.UpdatePreview();
    settle();

    ASSERT_EQ(preview.RowCount(), 2);
    EXPECT_EQ(preview.CellText(0, 1), QStringLiteral("a_b.jpg"));
    EXPECT_EQ(preview.CellText(1, 1), QStringLiteral("c_d.jpg"));
    // Renamed paths in FNewNames keep their subfolder.
    EXPECT_TRUE(tool.FNewNames().contains(photos(QStringLiteral("sub/c_d.jpg"))));

    // after the run the preview walks again: the new names, nothing left to rename
    sink.Answer(mrYes);
    tool.RenameFiles();
    settle();
    ASSERT_EQ(preview.RowCount(), 2);
    // After the run the walk finds the new names, so old and new are equal in every row.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(preview.CellText(row, 0), preview.CellText(row, 1)) << row;
    EXPECT_EQ(preview.CellText(0, 0), QStringLiteral("a_b.jpg"));
}

// The walk's order on disk means nothing to the user: a folder's files by name, then its
// subfolders by name, depth first.
TEST_F(FileRenameTest, RecursivePreviewListsTheFilesSortedLikeTheWalk)
{
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    // The expected order ignores case: b, C, k, y among the files and Alpha, beta, Zeta among the
    // folders. Alpha's own file comes before its subfolder deep.
    const QStringList sorted{"b x.jpg", "C x.jpg", "k x.jpg", "y x.jpg", "Alpha/q x.jpg", "Alpha/deep/e x.jpg",
                             "beta/a x.jpg", "beta/Z x.jpg", "Zeta/m x.jpg"};
    QDir().mkpath(photos(QStringLiteral("Alpha/deep")));
    QDir().mkpath(photos(QStringLiteral("beta")));
    QDir().mkpath(photos(QStringLiteral("Zeta")));
    // Files are created in reverse so that creation order cannot produce the expected order.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        touch(photos(*it));
    list.SetCurrentFolder(dir.path() + QStringLiteral("/photos"));
    tool.setOption(roReplace);
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral(" "));
    child<QCheckBox>(tool, "CheckRecursive")->setChecked(true);
    tool.setPreviewActive(true);
    tool.UpdatePreview();
    settle();

    QStringList shown;
    for (const QString &path : tool.FOldNames())
        shown << path.mid(photos().size());
    EXPECT_EQ(shown, sorted);
    ASSERT_EQ(preview.RowCount(), int(sorted.size()));
    EXPECT_EQ(preview.CellText(0, 0), QStringLiteral("b x.jpg"));
}

// After a run the file list names the files by their new names, and after the undo by their old
// ones; a file that went away meanwhile is marked missing. The preview follows each time.
TEST_F(FileRenameTest, FileListAndPreviewFollowTheRunAndItsUndo)
{
    TFilenamePreview preview;
    TFileList fileList;
    tool.setFilenamePreview(&preview);
    tool.setFileList(&fileList);
    selectThreePhotos();
    const QStringList original{photos(QStringLiteral("a.jpg")), photos(QStringLiteral("b.jpg")),
                               photos(QStringLiteral("c.jpg"))};
    fileList.setFiles(original);
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("F"));
    tool.setUseFileList(true);
    tool.setPreviewActive(true);
    settle();
    ASSERT_EQ(preview.CellText(0, 1), QStringLiteral("F0.jpg"));

    sink.Answer(mrYes);
    tool.RenameFiles();
    settle();
    const QStringList renamed{photos(QStringLiteral("F0.jpg")), photos(QStringLiteral("F1.jpg")),
                              photos(QStringLiteral("F2.jpg"))};
    EXPECT_EQ(fileList.Files(), renamed);
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(fileList.Missing(row)) << row;
        EXPECT_EQ(preview.CellText(row, 0), QStringLiteral("F%1.jpg").arg(row)) << row;
        EXPECT_EQ(preview.CellText(row, 1), QStringLiteral("F%1.jpg").arg(row)) << row;
    }

    // F2.jpg is deleted before the undo, so it cannot be restored; its entry keeps the new name
    // and is marked missing.
    ASSERT_TRUE(QFile::remove(photos(QStringLiteral("F2.jpg"))));
    sink.Clear();
    tool.Undo();
    settle();
    EXPECT_EQ(fileList.Files(), (QStringList{original.at(0), original.at(1), renamed.at(2)}));
    EXPECT_FALSE(fileList.Missing(0));
    EXPECT_TRUE(fileList.Missing(2));
    // The missing mark shows as a tooltip on the name cell, in German here.
    EXPECT_TRUE(fileList.grid()->item(2, 0)->toolTip().contains(QStringLiteral("die Datei fehlt")));
    EXPECT_EQ(preview.CellText(0, 0), QStringLiteral("a.jpg"));
    EXPECT_EQ(preview.CellText(2, 0), QStringLiteral("F2.jpg"));
}

// With the preview on, a rule not yet complete says so in the title strip and the problem column;
// only the run shows the message box.
TEST_F(FileRenameTest, ChecksWhileSettingARuleGoToTheTitleStrip)
{
    tool.show();
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    selectThreePhotos();
    tool.setLanguage(lgEnglish);
    tool.setPreviewActive(true);
    settle();
    auto doubleClick = [&](int row) {
        auto *functions = child<QListWidget>(tool, "ListFunctions");
        QListWidgetItem *item = functions->item(row);
        functions->scrollToItem(item);
        const QPoint at = functions->visualItemRect(item).center();
        // Here a bare double-click suffices to append the code.
        QTest::mouseDClick(functions->viewport(), Qt::LeftButton, {}, at);
    };
    struct Step
    {
        const char *what;
        std::function<void()> act;
    };
    // Each step leaves the rule incomplete: an empty series, no library, the bare "<N>", and a
    // code still lacking its arguments.
    const Step steps[] = {
        {"replace symbol series", [&] { tool.setOption(roReplace); }},
        {"external renaming function", [&] { tool.setOption(roExternal); }},
        {"functions tab", [&] { tool.setActiveLayer(rlFunctions); }},
        {"function double-clicked", [&] { doubleClick(3); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        sink.Clear();
        step.act();
        settle();
        EXPECT_EQ(sink.Count(), 0) << sink.LastText().toStdString();
        EXPECT_FALSE(preview.PatternError().isEmpty());
        EXPECT_FALSE(preview.grid()->isColumnHidden(2));
        // The problem column is shown and carries the same text as the strip.
        EXPECT_EQ(preview.CellText(0, 2), preview.PatternError());
    }

    // the run still says it in a message box
    tool.setActiveLayer(rlGeneral);
    tool.setOption(roReplace);
    settle();
    EXPECT_EQ(preview.PatternError(), QStringLiteral("You haven`t yet entered a symbol series to be replaced !"));
    sink.Clear();
    sink.Answer(mrNo);
    tool.RenameFiles();
    settle();
    ASSERT_GE(sink.Count(), 1);
    // The dialog text breaks the line with "\r" where the strip has a space.
    EXPECT_EQ(sink.Texts().at(0), QStringLiteral("You haven`t yet entered a\rsymbol series to be replaced !"));
    EXPECT_EQ(fileNames(photos()), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));

    // a rule that works clears the strip and the column
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral("a"));
    settle();
    EXPECT_TRUE(preview.PatternError().isEmpty());
    // A working rule hides the problem column again.
    EXPECT_TRUE(preview.grid()->isColumnHidden(2));
}

TEST_F(FileRenameTest, KeystrokesDuringARecursivePreviewEndWithTheNewestSettings)
{
    TFilenamePreview preview;
    tool.setFilenamePreview(&preview);
    // enough folders that the walk is still going while the keys arrive
    for (int i = 0; i < 300; ++i) {
        QDir().mkpath(photos(QStringLiteral("d%1").arg(i)));
        touch(photos(QStringLiteral("d%1/a b.jpg").arg(i)));
    }
    list.SetCurrentFolder(dir.path() + QStringLiteral("/photos"));
    tool.setOption(roReplace);
    child<QLineEdit>(tool, "EditSymbolSeries")->setText(QStringLiteral(" "));
    child<QCheckBox>(tool, "CheckRecursive")->setChecked(true);
    tool.setPreviewActive(true);
    tool.UpdatePreview();
    // The computation is still pending or running right after the call, so the keys below arrive
    // during it.
    EXPECT_TRUE(tool.isWorking());

    auto *through = child<QLineEdit>(tool, "EditReplaceThrough");
    for (const QString &key : {QStringLiteral("_"), QStringLiteral("-"), QStringLiteral("+")})
        QTest::keyClicks(through, key);  // each one while a computation is pending or running
    EXPECT_EQ(through->text(), QStringLiteral("_-+"));
    settle();

    ASSERT_EQ(preview.RowCount(), 300);
    for (int row : {0, 150, 299})
        EXPECT_EQ(preview.CellText(row, 1), QStringLiteral("a_-+b.jpg")) << row;
    EXPECT_EQ(sink.Count(), 0);  // superseded computations say nothing
}

TEST_F(FileRenameTest, ReorderedFileListRefreshesThePreview)
{
    TFilenamePreview preview;
    TFileList fileList;
    tool.setFilenamePreview(&preview);
    tool.setFileList(&fileList);
    selectThreePhotos();
    fileList.setFiles({photos(QStringLiteral("a.jpg")), photos(QStringLiteral("b.jpg")), photos(QStringLiteral("c.jpg"))});
    child<QLineEdit>(tool, "EditMainName")->setText(QStringLiteral("F"));
    tool.setUseFileList(true);
    tool.setPreviewActive(true);
    settle();
    ASSERT_EQ(preview.CellText(0, 0), QStringLiteral("a.jpg"));

    struct Step
    {
        const char *what;
        std::function<void()> act;
        QStringList oldOrder;
    };
    const Step steps[] = {
        {"move down", [&] { fileList.setCurrentRow(0); fileList.MoveDown(); }, {"b.jpg", "a.jpg", "c.jpg"}},
        {"move up", [&] { fileList.setCurrentRow(2); fileList.MoveUp(); }, {"b.jpg", "c.jpg", "a.jpg"}},
        {"replace", [&] { fileList.setFiles({photos(QStringLiteral("c.jpg")), photos(QStringLiteral("a.jpg"))}); },
         {"c.jpg", "a.jpg"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        settle();
        ASSERT_EQ(preview.RowCount(), step.oldOrder.size());
        for (int i = 0; i < step.oldOrder.size(); ++i) {
            EXPECT_EQ(preview.CellText(i, 0), step.oldOrder.at(i));
            // New names are numbered by position, so the counters stay in row order after each
            // reorder.
            EXPECT_EQ(preview.CellText(i, 1), QStringLiteral("F%1.jpg").arg(i));  // what a run would do
        }
    }
}

TEST_F(FileRenameTest, HintsAreAlsoStatusTips)
{
    tool.setLanguage(lgEnglish);
    int withHint = 0;
    for (QWidget *w : tool.findChildren<QWidget *>()) {
        if (w->toolTip().isEmpty())
            continue;
        ++withHint;
        // A widget with a tooltip is expected to have an identical status tip.
        EXPECT_EQ(w->statusTip(), w->toolTip()) << w->objectName().toStdString();
    }
    // More than five hinted widgets shows the loop actually checked something.
    EXPECT_GT(withHint, 5);
    EXPECT_EQ(child<QCheckBox>(tool, "CheckRecursive")->statusTip(),
              QStringLiteral("Here you can choose whether to search the sub-directories as well"));
}
