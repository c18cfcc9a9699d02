// TFileAttributes on its own (properties, layout, a run and its undo through the real engine) and
// both instances inside the real main window (tabs, Actions commands, the undo entry).
#include "core/attributes/AttributeTask.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "core/shell/Settings.h"
#include "gui/attributes/FileAttributes.h"
#include "gui/attributes/IncrementGrid.h"
#include "gui/attributes/StampGrid.h"
#include "gui/common/ToolPage.h"
#include "gui/common/UndoController.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/frmHaupt.h"
#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace varnelle;
namespace fa = varnelle::platform;

namespace {

// Creates an empty file, or truncates one that exists. ASSERT works here only because the function
// returns void.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A failed read falls back to the lastWrite of a default FileTimes, so a comparison fails instead
// of the test stopping on an empty optional.
QDateTime LastWrite(const QString &path)
{
    return fa::GetFileTimes(path).value_or(fa::FileTimes{}).lastWrite;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function that
// returns a value. A missing child is reported by name, and null is still returned.
template <class T> T *Child(const QWidget *w, const QString &name)
{
    T *child = w->findChild<T *>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

} // namespace

TEST(FileAttributesWidget, FormatsLanguageAndPagesArrangeTheGrids)
{
    TFileAttributes w;
    w.resize(900, 200);
    w.show();
    StampGrid *grid = w.stampGrid();
    // Row 0 is the creation stamp, which settings().created confirms further down.
    QSpinBox *day = grid->box(0, StampField::Day), *month = grid->box(0, StampField::Month);
    QSpinBox *hour = grid->box(0, StampField::Hour), *minute = grid->box(0, StampField::Minute);
    EXPECT_LT(day->x(), month->x());
    w.setDateFormat(dfMMDDYYYY);
    // activate() forces the layout to recompute before the x positions are read; without it the
    // old positions would still be reported.
    grid->layout()->activate();
    EXPECT_GT(day->x(), month->x());  // swapped, values kept
    // Row 2 defaults to 1980 and is the only row without an hour box.
    EXPECT_EQ(grid->box(2, StampField::Year)->value(), 1980);
    EXPECT_EQ(grid->box(2, StampField::Hour), nullptr);  // the last access has no time of day

    // 12 hours: am/pm boxes, hours 1..12 at 1, minutes one column further right
    const int minuteX = minute->x();
    // Hour 0 of the 24-hour clock cannot be shown in the 1..12 range, so it reads 1. Setting 12 is
    // then stored as hour 12 without pm (12 am). Switching back to 24 hours turns that into hour
    // 0.
    w.setTimeFormat(tf12Hours);
    grid->layout()->activate();
    EXPECT_TRUE(grid->amPm(0)->isVisible());
    EXPECT_EQ(grid->amPm(0)->currentText(), "am");
    EXPECT_EQ(hour->minimum(), 1);
    EXPECT_EQ(hour->maximum(), 12);
    EXPECT_EQ(hour->value(), 1);
    EXPECT_GT(minute->x(), minuteX);
    hour->setValue(12);
    EXPECT_EQ(w.settings().created.hour, 12);
    EXPECT_FALSE(w.settings().created.pm);
    w.setTimeFormat(tf24Hours);
    EXPECT_FALSE(grid->amPm(0)->isVisibleTo(&w));
    EXPECT_EQ(hour->maximum(), 23);
    EXPECT_EQ(hour->value(), 0);

    // captions: German at start, English, then the folder kind; other languages keep them
    auto *readOnly = Child<QCheckBox>(&w, "ReadOnly");
    auto *item0 = Child<QRadioButton>(&w, "Change0");
    // The German caption is the default before any language is set.
    EXPECT_EQ(readOnly->text(), QString::fromUtf8("Schreibgeschützt"));
    w.setLanguage(lgEnglish);
    EXPECT_EQ(readOnly->text(), "Read Only");
    EXPECT_EQ(item0->text(), "File Attributes");
    EXPECT_EQ(Child<QRadioButton>(&w, "Change4")->text(), "File Attributes/Date/Time");
    EXPECT_EQ(Child<QCheckBox>(&w, "Recursive")->text(), "Search directories recursive");
    // Item 3 is chosen first so that the switch to folders can be seen to refill the items and
    // reset the choice to item 0.
    Child<QRadioButton>(&w, "Change3")->click();
    w.setUseAttributesFor(uafFolders);
    EXPECT_EQ(item0->text(), "Folder Attributes");
    EXPECT_TRUE(item0->isChecked());  // refilled: back to the first item
    w.setLanguage(lgFrench);
    EXPECT_EQ(item0->text(), "Folder Attributes");

    // The working directory is stored with a trailing slash added.
    w.setWorkingDirectory("/tmp/x");
    EXPECT_EQ(w.WorkingDirectory(), "/tmp/x/");

    // narrow: one grid at a time, switched by the page buttons; wide: both, no buttons
    auto *stamps = Child<QGroupBox>(&w, "DatumZeit");
    auto *increments = Child<QGroupBox>(&w, "Schrittweite");
    // At a width of 900 only the stamp grid shows. Clicking the page button swaps it for the
    // increment grid. At 1200 both grids fit and the button hides, so the switch point lies
    // between these widths.
    EXPECT_TRUE(stamps->isVisible());
    EXPECT_FALSE(increments->isVisible());
    Child<QToolButton>(&w, "DatumZeitButton")->click();
    EXPECT_FALSE(stamps->isVisible());
    EXPECT_TRUE(increments->isVisible());
    w.resize(1200, 200);
    EXPECT_TRUE(stamps->isVisible());
    EXPECT_TRUE(increments->isVisible());
    EXPECT_FALSE(Child<QToolButton>(&w, "DatumZeitButton")->isVisible());
}

// A year, a date and a time are typed into the grid's fields; the arrows still step.
TEST(FileAttributesWidget, DateAndTimeFieldsTakeTypedNumbers)
{
    TFileAttributes w;
    w.show();
    // Waiting until the window is exposed lets the focus and the key events below reach the spin
    // boxes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    StampGrid *grid = w.stampGrid();
    const struct
    {
        int row;
        StampField field;
        const char *typed;
        int value;
    } cases[] = {{0, StampField::Year, "2024", 2024}, {0, StampField::Day, "17", 17},
                 {1, StampField::Month, "9", 9},      {1, StampField::Hour, "21", 21},
                 {1, StampField::Minute, "45", 45},   {2, StampField::Year, "2031", 2031}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QSpinBox *box = grid->box(c.row, c.field);
        box->setFocus();
        // Selecting the whole text first makes the typed digits replace the old value instead of
        // being added to it; Return then commits the value.
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), c.value);
    }
    QSpinBox *year = grid->box(0, StampField::Year);
    // The Up arrow steps the typed 2024 to 2025, and the settings follow at once. The hour of 21
    // typed into row 1 shows up as lastWrite, so row 1 is the last-write stamp.
    QTest::keyClick(year, Qt::Key_Up);
    EXPECT_EQ(year->value(), 2025);
    EXPECT_EQ(w.settings().created.year, 2025);
    EXPECT_EQ(w.settings().lastWrite.hour, 21);
}

TEST(FileAttributesWidget, RunAsksThenChangesOnAWorkerAndUndoRestores)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.txt", b = dir.path() + "/b.txt";
    Touch(a);
    Touch(b);
    QDir().mkpath(dir.path() + "/sub");
    // The last-write time before any change is the reference for both the No answer and the undo.
    const QDateTime before = LastWrite(a);
    test::FakeExplorerList list;
    test::ScriptedMessageSink sink;
    TFileAttributes w;
    w.setLanguage(lgEnglish);
    // The working folder is set before it exists; it is created next, ahead of any run that writes
    // into it.
    w.setWorkingDirectory(dir.path() + "/work");
    QDir().mkpath(dir.path() + "/work");
    w.setMessageSink(&sink);
    QSignalSpy changed(&w, &TFileAttributes::OnAttributesChanged);
    QSignalSpy undone(&w, &TFileAttributes::OnUndo);

    // The message list checked below holds a single text, so this call without a list shows no
    // message at all.
    w.ChangeAttributes();  // no list: nothing at all
    EXPECT_FALSE(w.isBusy());
    w.setVirtualExplorerEasyListview(&list);
    w.ChangeAttributes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isBusy(); }, 5000));
    EXPECT_EQ(sink.Texts(), QStringList({"No file marked yet !"}));

    list.SelectFiles({a, b});
    // In time mode the two files get 23:00 and 23:00 + 2 hours. These wrap to 01:00 on the same
    // day rather than moving into the next day.
    Child<QRadioButton>(&w, "Change2")->click();  // time
    w.stampGrid()->box(1, StampField::Hour)->setValue(23);
    w.incrementGrid()->box(1, 0)->setValue(2);
    w.incrementGrid()->apply(1, 0)->setChecked(true);
    sink.Clear();
    // A No answer leaves one warning, no change signal, and the file's time unchanged.
    sink.Answer(mrNo);
    w.ChangeAttributes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isBusy(); }, 5000));
    EXPECT_EQ(sink.Count(), 1);
    EXPECT_EQ(sink.Messages()[0].type, mtWarning);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(LastWrite(a), before);

    sink.Answer(mrYes);
    w.ChangeAttributes();
    ASSERT_TRUE(changed.wait(5000));
    const QDateTime la = LastWrite(a).toLocalTime(), lb = LastWrite(b).toLocalTime();
    EXPECT_EQ(la.time(), QTime(23, 0, 0));
    EXPECT_EQ(lb.time(), QTime(1, 0, 0));  // 23 + 2 wraps on the same day in time mode
    EXPECT_EQ(lb.date(), before.toLocalTime().date());
    // After the run, the protocol file names the file-attributes owner, which is what the undo
    // relies on.
    EXPECT_EQ(ReadProtocolOwner(w.settings().protocolPath), FileAttributesOwner);

    w.Undo();
    ASSERT_TRUE(undone.wait(5000));
    EXPECT_EQ(LastWrite(a), before);
    // The undo restores the old time and makes the list refresh at least once.
    EXPECT_GE(list.RefreshCount(), 1);
}

// ------------------------------------------------------------------------------------------------
// Both instances in the main window

class AttributesInWindow : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString folder, work;
    test::ScriptedMessageSink sink;
    std::unique_ptr<TFormHaupt> w;

    // Stored settings are deleted first, so each window starts from the same state. Both panes
    // open on a folder holding two subfolders and one file, and language 1 gives the English
    // captions checked later. Default Yes answers let every confirmation go ahead.
    void SetUp() override
    {
        TSettings::DeleteKey();
        folder = root.path() + "/Daten";
        work = root.path() + "/work";
        QDir().mkpath(folder + "/Eins");
        QDir().mkpath(folder + "/Zwei");
        QDir().mkpath(work);
        Touch(folder + "/datei.txt");
        TSettings s = TSettings::Read();
        s.leftStartFolder = folder + "/";
        s.rightStartFolder = folder + "/";
        s.workingFolder = work + "/";
        ASSERT_TRUE(s.Write());
        ASSERT_TRUE(TSettings::WriteLanguage(1, false));
        w = std::make_unique<TFormHaupt>();
        sink.SetDefaultAnswer(mrYes);
        w->setMessageSink(&sink);
        w->resize(1400, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override { w.reset(); }

    // Selects the main tab holding the sub tab widget "PageControl" plus mainName, then picks the
    // sub tab by its caption. subTab only labels a failure.
    void ShowSubTab(const char *mainName, const char *subTab, const QString &text)
    {
        auto *main = Child<QTabWidget>(w.get(), "PageControlHaupt");
        auto *sub = Child<QTabWidget>(w.get(), QStringLiteral("PageControl") + QLatin1String(mainName));
        main->setCurrentIndex(main->indexOf(sub->parentWidget()));
        for (int i = 0; i < sub->count(); ++i)
            if (sub->tabText(i) == text)
                sub->setCurrentIndex(i);
        ASSERT_EQ(sub->tabText(sub->currentIndex()), text) << subTab;
    }
};

TEST_F(AttributesInWindow, EachTabChangesItsKindAndTheUndoEntryFollowsTheOwner)
{
    // Instance 01 works on files and 02 on folders. Both take the working folder and the language
    // from the settings written in SetUp.
    TFileAttributes *files = Child<TFileAttributes>(w.get(), "FileAttributes01");
    TFileAttributes *folders = Child<TFileAttributes>(w.get(), "FileAttributes02");
    EXPECT_EQ(files->UseAttributesFor(), uafFiles);
    EXPECT_EQ(folders->UseAttributesFor(), uafFolders);
    EXPECT_EQ(files->WorkingDirectory(), work + "/");
    EXPECT_EQ(Child<QCheckBox>(folders, "ReadOnly")->text(), "Read Only");

    // Files tab, Attributes sub-tab: only the attributes and mark commands
    ShowSubTab("Dateien", "files", "Attributes");
    EXPECT_TRUE(w->Action("Attributes")->isEnabled());
    EXPECT_FALSE(w->Action("Rename")->isEnabled());
    EXPECT_FALSE(w->Action("Sort")->isEnabled());
    EXPECT_TRUE(w->Action("MarkAll")->isEnabled());

    // Folders tab: mark all folders, then make them read-only through the Actions entry
    ShowSubTab("Verzeichnisse", "folders", "Attributes");
    // Binding the left pane makes it the folder tool's explorer, which is what Mark All and
    // Attributes act on.
    w->bindTools(PaneSide::Left);
    EXPECT_EQ(folders->VirtualExplorerEasyListview(), w->explorer(PaneSide::Left));
    // Marking happens only after the pane has loaded two items; otherwise Mark All could select a
    // partial list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->explorer(PaneSide::Left)->ItemCount() == 2; }, 5000));
    w->Action("MarkAll")->trigger();
    EXPECT_EQ(w->explorer(PaneSide::Left)->SelectedCount(), 2);
    Child<QCheckBox>(folders, "ReadOnly")->setChecked(true);
    w->Action("Attributes")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Action("Undo")->isEnabled(); }, 5000));
    EXPECT_TRUE(sink.LastText().startsWith("Do you really want to change the folder attributes ?"));
    // The folder becomes read-only while the file beside it keeps its attributes, so the folder
    // tool touches folders only.
    EXPECT_TRUE(fa::GetFileAttributes(folder + "/Eins").value_or(0) & fa::faReadOnly);
    EXPECT_FALSE(fa::GetFileAttributes(folder + "/datei.txt").value_or(0) & fa::faReadOnly);
    EXPECT_EQ(w->Action("Undo")->text(), "&Undo: Change Attributes");
    // The undo entry belongs to the folder tool, so the window's Undo is sent to that instance.
    EXPECT_EQ(w->undoController().ownerId(), FolderAttributesOwner);

    w->Undo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Action("Undo")->isEnabled(); }, 5000));
    // value_or(faReadOnly) makes an unreadable attribute count as still read-only, so a failed
    // read fails the check.
    EXPECT_FALSE(fa::GetFileAttributes(folder + "/Eins").value_or(fa::faReadOnly) & fa::faReadOnly);
    EXPECT_FALSE(fa::GetFileAttributes(folder + "/Zwei").value_or(fa::faReadOnly) & fa::faReadOnly);
}
