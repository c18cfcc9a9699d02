// The main window driven through its real widgets on real files.
#include "support/ScriptedMessageSink.h"

#include "core/platform/PathNames.h"
#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenaming.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/common/UndoController.h"
#include "gui/shell/Application.h"
#include "gui/shell/frmHaupt.h"
#include "gui/shell/frmInfo.h"
#include "gui/shell/frmSprache.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QStackedWidget>
#include <fcntl.h>
#include <unistd.h>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Creates or truncates the file and writes content that includes its own path, so every created
// file is non-empty. On a failed open, the ASSERT leaves only this helper and the calling test
// goes on.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("data of " + path.toUtf8());
}

// Lists regular files only, so subfolders such as "Unterordner" never appear. The order is by name
// and case-sensitive: "Urlaub001.jpg" sorts before "liesmich.txt" because capital letters come
// first.
QStringList NamesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Takes every item the pane holds, folders included, and sorts the names so comparisons don't
// depend on the pane's display order.
QStringList ListNames(const TExplorerPane *pane)
{
    QStringList names;
    for (const ExplorerItem &item : pane->Items())
        names << item.name;
    names.sort();
    return names;
}

// Each test gets a fresh temporary tree and default settings. The window exists only after Start,
// so a test can add files before the window first lists them.
class MainWindowTest : public ::testing::Test
{
protected:
    // Deletes its folder when the fixture is destroyed. By then TearDown has already destroyed the
    // window.
    QTemporaryDir root;
    QString photos, other, work;
    // Start installs this as the window's message sink, so questions and messages reach it instead
    // of dialogs.
    test::ScriptedMessageSink sink;
    // Stays null until Start runs. Child, Tool, Left, Right and the other helpers dereference it,
    // so they need Start first.
    std::unique_ptr<TFormHaupt> w;

    void SetUp() override
    {
        // Removes the stored settings, so folders, language or pane keys written by an earlier
        // test do not carry over. QuitQuestionNoKeepsRunningAndWritesNothing relies on the pane
        // keys being absent at first.
        TSettings::DeleteKey();
        photos = root.path() + "/Fotos";
        other = root.path() + "/Anderes";
        work = root.path() + "/work";
        for (const QString &d : {photos, other, work})
            QDir().mkpath(d);
        // Three photos plus one text file, so each run must leave "liesmich.txt" untouched when
        // only the photos are selected.
        for (const char *n : {"DSC_0815.jpg", "DSC_0816.jpg", "DSC_0817.jpg"})
            Touch(photos + "/" + n);
        Touch(photos + "/liesmich.txt");
        QDir().mkpath(photos + "/Unterordner");
    }

    // Destroys the window while the temporary folders and the sink still exist.
    void TearDown() override { w.reset(); }

    // Uses EXPECT rather than ASSERT because an ASSERT cannot be used in a function that returns a
    // value. A missing child records a failure and yields null.
    template <class T> T *Child(const char *name) const
    {
        T *child = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TFileRename *Rename() const { return Child<TFileRename>("FileRename01"); }
    TFilenamePreview *Preview() const { return Child<TFilenamePreview>("FilenamePreview01"); }
    QTabWidget *MainTabs() const { return Child<QTabWidget>("PageControlHaupt"); }
    // Returns the name of the pane's current page, which the tests compare with "Explorer",
    // "Preview" or "FileList".
    QString RightPage() const { return w->panePage(PaneSide::Right); }
    QString LeftPage() const { return w->panePage(PaneSide::Left); }
    // Used only as failure output, so a wrong message count shows what was actually said.
    QString Joined() const { return sink.Texts().join(" | "); }

    /// The rename tool's preview, run and undo work off the user-interface thread.
    void Settle()
    {
        // qWaitFor keeps processing events while it polls, so the results of the background work
        // reach the widgets. After 10 s without the tool going idle, the current test stops.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Rename()->isWorking(); }, 10000));
    }

    // sprache 0 starts in German and 1 in English, as the title checks show. The settings must be
    // written before the window is constructed, because the new window opens the start folders and
    // working folder written here.
    void Start(int sprache = 0)
    {
        TSettings s = TSettings::Read();
        s.leftStartFolder = photos + "/";
        s.rightStartFolder = other + "/";
        s.workingFolder = work + "/";
        ASSERT_TRUE(s.Write());
        ASSERT_TRUE(TSettings::WriteLanguage(sprache, false));
        w = std::make_unique<TFormHaupt>();
        // Any question that is not scripted is answered Yes, so a rename confirmation goes through
        // unless a test says otherwise.
        sink.SetDefaultAnswer(mrYes);
        w->setMessageSink(&sink);
        // A normal, fixed 1400×900 window makes the pane widths in
        // ViewButtonsSwitchBetweenOneAndTwoPanes repeatable.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1400, 900);
        w->show();
        // Mouse clicks need a shown, laid-out window so that visualRect gives real positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The program starts on File Info; these tests work on the Files tab.
        startTab = MainTabs()->tabText(MainTabs()->currentIndex());
        MainTabs()->setCurrentWidget(Child<QWidget>("TabSheetDateien"));
    }

    QString startTab;

    TExplorerPane *Left() const { return w->explorer(PaneSide::Left); }
    TExplorerPane *Right() const { return w->explorer(PaneSide::Right); }

    // Looks only below the rename tool, so these names resolve within the tool's own controls.
    template <class T> T *Tool(const char *name) const
    {
        T *child = Rename()->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Clicks an item of a pane's list as the user would; ctrl adds to the selection.
    void ClickItem(TExplorerPane *pane, const QString &name, bool ctrl)
    {
        // Searches only the rows directly under the view's root by their displayed text. If no row
        // matches, it records a failure and clicks nothing.
        QAbstractItemView *view = pane->ListView();
        QAbstractItemModel *model = view->model();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex index = model->index(r, 0, view->rootIndex());
            if (index.data(Qt::DisplayRole).toString() == name) {
                // An item outside the viewport has no clickable rectangle, so it is scrolled into
                // view before its centre is clicked.
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton,
                                  ctrl ? Qt::ControlModifier : Qt::NoModifier, view->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << name.toStdString();
    }

    void SelectPhotos()
    {
        // The first click is plain so it replaces any earlier selection; the next two add with
        // Ctrl.
        ClickItem(Left(), "DSC_0815.jpg", false);
        ClickItem(Left(), "DSC_0816.jpg", true);
        ClickItem(Left(), "DSC_0817.jpg", true);
        // Exactly three proves that neither the text file nor the subfolder was picked up.
        ASSERT_EQ(Left()->SelectedCount(), 3);
    }

    void SetUpNumberIndex(const QString &mainName)
    {
        // Picks the first option, shown as "Zahlenindex" in German and "Number Index" in English.
        // With 3 positions and a start value of 1, the name "Urlaub" gives "Urlaub001.jpg" for the
        // first file and "Urlaub003.jpg" for the third.
        QTest::mouseClick(Tool<QRadioButton>("RadioGroupOptions0"), Qt::LeftButton);
        QLineEdit *name = Tool<QLineEdit>("EditMainName");
        name->clear();
        // Typing key by key makes the edit emit the same signals as a user would.
        QTest::keyClicks(name, mainName);
        Tool<QSpinBox>("SpinPositions")->setValue(3);
        Tool<QSpinBox>("SpinStartValue")->setValue(1);
    }

    // Switches the language through the dialog of the File menu.
    void ChooseLanguage(bool english)
    {
        // The single shot is queued before trigger(), so it runs from the event loop once the
        // dialog is up. Its ASSERT leaves only the lambda.
        QTimer::singleShot(0, w.get(), [this, english] {
            TFormSprache *dlg = w->languageDialog();
            ASSERT_TRUE(dlg->isVisible());
            (english ? dlg->RadioEnglish : dlg->RadioDeutsch)->click();
            dlg->BitBtnOK->click();
        });
        w->Action("ChangeLanguage")->trigger();
    }
};

} // namespace

// Checks the window's defaults right after a German start, before any action.
TEST_F(MainWindowTest, StartsWithGermanTitleFilesRenameTabAndBoundLeftList)
{
    Start();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Varnelle V2.06 (Stand: 21.03.2008)"));
    EXPECT_EQ(Left()->CurrentFolder(), photos);
    EXPECT_EQ(w->LeftPath(), photos + "/");
    EXPECT_EQ(w->RightPath(), other + "/");
    EXPECT_EQ(startTab, QString::fromUtf8("Datei Info"));
    // Each tab text is collected in order so the whole set and its order are compared at once.
    QStringList tabs;  // only tabs whose tools exist, in the window's order
    for (int i = 0; i < MainTabs()->count(); ++i)
        tabs << MainTabs()->tabText(i);
    EXPECT_EQ(tabs.join(u'|'), QString::fromUtf8("Datei Info|Dateien|Verzeichnisse|Daten Müll|Sonstiges"));
    EXPECT_EQ(Child<QTabWidget>("PageControlDateien")->tabText(0), QString::fromUtf8("Umbenennen"));
    // Bound to the left list means the rename tool works on what is selected there.
    EXPECT_EQ(Rename()->VirtualExplorerEasyListview(), Left());
    EXPECT_EQ(Rename()->WorkingDirectory(), work + "/");
    EXPECT_TRUE(Rename()->RenameLayers() == TSetRenameLayers({rlGeneral, rlFunctions, rlMP3, rlTTF}));
    // Only Rename starts enabled. Undo is disabled and its text carries no operation name yet.
    EXPECT_TRUE(w->Action("Rename")->isEnabled());
    EXPECT_FALSE(w->Action("Attributes")->isEnabled());
    EXPECT_FALSE(w->Action("Sort")->isEnabled());
    EXPECT_FALSE(w->Action("Undo")->isEnabled());
    EXPECT_EQ(w->Action("Undo")->text(), QString::fromUtf8("Rückgängig: "));
    EXPECT_TRUE(w->twoPanes());
}

// The Overview's typical request, end to end.
TEST_F(MainWindowTest, TypicalRequestRenamesPhotosAndUndoBringsOldNamesBack)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Urlaub");

    // The preview is computed off the user-interface thread, so Settle must wait before anything
    // is read.
    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Rename()->PreviewActive());
    // The right pane switches to the preview page while both panes stay shown.
    EXPECT_EQ(RightPage(), "Preview");
    EXPECT_TRUE(w->twoPanes());
    TFilenamePreview *preview = Preview();
    // Column 0 holds the current name and column 1 the proposed one. Row 2 is the third photo, so
    // it gets "Urlaub003.jpg".
    ASSERT_EQ(preview->RowCount(), 3);
    EXPECT_EQ(preview->CellText(0, 0), "DSC_0815.jpg");
    EXPECT_EQ(preview->CellText(0, 1), "Urlaub001.jpg");
    EXPECT_EQ(preview->CellText(2, 1), "Urlaub003.jpg");
    // Computing a preview must not ask or report anything.
    EXPECT_EQ(sink.Count(), 0) << Joined().toStdString();

    // Scripts Yes for the confirmation the run asks, and the next check requires that to be its
    // only message.
    sink.Answer(mrYes);
    w->Action("Rename")->trigger();
    Settle();
    ASSERT_EQ(sink.Count(), 1) << Joined().toStdString();
    EXPECT_EQ(sink.Messages()[0].type, mtWarning);
    EXPECT_TRUE(sink.Texts()[0].startsWith(QString::fromUtf8("Möchten Sie die Dateien wirklich umbenennen ?")));

    const QStringList renamed = {"Urlaub001.jpg", "Urlaub002.jpg", "Urlaub003.jpg", "liesmich.txt"};
    // The text file keeps its name because it was not selected.
    EXPECT_EQ(NamesIn(photos), renamed);
    QStringList listed = renamed;
    listed << "Unterordner";
    listed.sort();
    // The pane picks up changes on disk on its own schedule, so the test waits up to 3 s and
    // prints the listed names if they never match.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListNames(Left()) == listed; }, 3000)) << ListNames(Left()).join(' ').toStdString();

    QAction *undo = w->Action("Undo");
    // After a run, the entry names the operation and gains an ampersand accelerator that the bare
    // starting text lacks.
    EXPECT_EQ(undo->text(), QString::fromUtf8("&Rückgängig: Umbenennen"));
    EXPECT_EQ(undo->toolTip(), QString::fromUtf8("Alte Namen wiederherstellen"));
    EXPECT_TRUE(undo->isEnabled());
    // The undo controller records which tool owns the entry.
    EXPECT_EQ(w->undoController().ownerId(), "FileRename");

    undo->trigger();
    // Undo also runs in the background; its end is seen through isRunning, not through the tool.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->undoController().isRunning(); }, 10000));
    const QStringList original = {"DSC_0815.jpg", "DSC_0816.jpg", "DSC_0817.jpg", "liesmich.txt"};
    EXPECT_EQ(NamesIn(photos), original);
    listed = original;
    listed << "Unterordner";
    listed.sort();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListNames(Left()) == listed; }, 3000)) << ListNames(Left()).join(' ').toStdString();
    // Once used, the entry is disabled and its owner cleared, so the same undo cannot run twice.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(w->undoController().ownerId().isEmpty());
}

TEST_F(MainWindowTest, UndoEntryFollowsCopyRunRenameAndUndo)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Kopie");
    const QString target = root.path() + "/Ziel";
    QDir().mkpath(target);
    // The third mode copies into EditDestination instead of renaming in place.
    QTest::mouseClick(Tool<QRadioButton>("RadioGroupRenameMode2"), Qt::LeftButton);  // copy
    Tool<QLineEdit>("EditDestination")->setText(target + "/");

    QAction *undo = w->Action("Undo");
    w->Action("Rename")->trigger();
    Settle();
    EXPECT_EQ(NamesIn(target), QStringList({"Kopie001.jpg", "Kopie002.jpg", "Kopie003.jpg"}))
        << Joined().toStdString();
    // Four files means the three photos and the text file were all left in place.
    EXPECT_EQ(NamesIn(photos).size(), 4);  // the originals stay
    // A copy cannot be undone: the entry names the operation but stays disabled.
    EXPECT_EQ(undo->text(), QString::fromUtf8("&Rückgängig: Umbenennen"));
    EXPECT_FALSE(undo->isEnabled());

    Tool<QRadioButton>("RadioGroupRenameMode0")->click();  // in place (an item without caption)
    // Selects again because the copy run may have changed the selection. The originals still carry
    // their DSC names.
    SelectPhotos();
    sink.Clear();
    w->Action("Rename")->trigger();
    Settle();
    EXPECT_TRUE(undo->isEnabled()) << Joined().toStdString();
    undo->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->undoController().isRunning(); }, 10000));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QString::fromUtf8("&Rückgängig: Umbenennen"));
    // Undoing the in-place run restores the original names, which the copy left untouched.
    EXPECT_TRUE(NamesIn(photos).contains("DSC_0815.jpg"));
}

// The file list holds the files themselves: after the run it names them by their new names, after
// the window's undo by the old ones again, and the preview is computed anew each time.
TEST_F(MainWindowTest, FileListAndPreviewFollowARunAndTheWindowsUndo)
{
    Start();
    const QStringList original = {photos + "/DSC_0815.jpg", photos + "/DSC_0816.jpg", photos + "/DSC_0817.jpg"};
    // Passing files directly fills the rename tool's file list in the given order.
    w->OpenPaths(original);
    auto *list = Child<TFileList>("FileList01");
    ASSERT_EQ(list->Files(), original);
    SetUpNumberIndex("Urlaub");
    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    TFilenamePreview *preview = Preview();
    ASSERT_EQ(preview->RowCount(), 3);
    EXPECT_EQ(preview->CellText(0, 1), "Urlaub001.jpg");

    sink.Clear();
    sink.Answer(mrYes);
    w->Action("Rename")->trigger();
    Settle();
    const QStringList renamed = {photos + "/Urlaub001.jpg", photos + "/Urlaub002.jpg", photos + "/Urlaub003.jpg"};
    // The list follows the files to their new paths instead of keeping the old ones.
    EXPECT_EQ(list->Files(), renamed) << Joined().toStdString();
    // the preview shows the files as they are now: nothing taken, nothing to rename
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->CellText(0, 0) == "Urlaub001.jpg"; }, 5000));
    Settle();
    // The spy exists only from here on, so marks applied earlier are missed. wait() may therefore
    // time out, and its result is ignored.
    QSignalSpy marked(preview, &TFilenamePreview::MarksShown);
    marked.wait(2000);  // the marks of these names may be in place already
    // Renaming files to the names they already have must report no conflicts.
    EXPECT_EQ(preview->ConflictCount(), 0) << preview->ConflictText().toStdString();
    EXPECT_EQ(preview->CellText(2, 1), "Urlaub003.jpg");

    w->Action("Undo")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->undoController().isRunning(); }, 10000));
    EXPECT_EQ(list->Files(), original);
    // After undo, the old names are current again and the same pattern proposes "Urlaub001.jpg"
    // once more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->CellText(0, 0) == "DSC_0815.jpg"; }, 5000));
    EXPECT_EQ(preview->CellText(0, 1), "Urlaub001.jpg");
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(list->Missing(row)) << row;
}

TEST_F(MainWindowTest, NoAnswerToTheConfirmationRenamesNothing)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Urlaub");
    // Answering No at the confirmation must leave every name and the undo entry as they were.
    sink.Answer(mrNo);
    w->Action("Rename")->trigger();
    Settle();
    EXPECT_EQ(NamesIn(photos), QStringList({"DSC_0815.jpg", "DSC_0816.jpg", "DSC_0817.jpg", "liesmich.txt"}));
    EXPECT_FALSE(w->Action("Undo")->isEnabled());
}

TEST_F(MainWindowTest, LanguageSwitchRelabelsShellAndToolButKeepsTitle)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Urlaub");
    w->Action("Rename")->trigger();
    Settle();
    // The undo entry must be named before the switch, so the bare text checked later shows that
    // the switch cleared its operation name.
    ASSERT_TRUE(w->Action("Undo")->isEnabled());

    ChooseLanguage(true);
    EXPECT_EQ(w->CurrentLanguage(), lgEnglish);
    EXPECT_EQ(Child<QMenu>("MenuDatei")->title(), "File");
    EXPECT_EQ(w->Action("Quit")->text(), "Quit Program");
    EXPECT_EQ(w->Action("Rename")->text(), "Rename Files");
    EXPECT_EQ(w->Action("MarkAll")->text(), "Mark All Files");
    EXPECT_EQ(Child<QMenu>("MenuAktionen")->title(), "Actions");
    EXPECT_EQ(MainTabs()->tabText(0), "File Info");
    EXPECT_EQ(MainTabs()->tabText(1), "Files");
    EXPECT_EQ(Child<QTabWidget>("PageControlDateien")->tabText(0), "Rename");
    EXPECT_EQ(Child<QCheckBox>("CheckBoxHideTabs")->text(), "Hide Tabsheets");
    EXPECT_EQ(Rename()->Language(), lgEnglish);
    EXPECT_EQ(Preview()->Language(), lgEnglish);
    EXPECT_EQ(Tool<QRadioButton>("RadioGroupOptions0")->text(), "Number Index");
    // The next operation names itself again; until then the entry is bare.
    EXPECT_EQ(w->Action("Undo")->text(), "Undo: ");
    // The title keeps the language it started with.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Varnelle V2.06 (Stand: 21.03.2008)"));
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    // The chosen language is stored as a number; English is 1, the same value Start(1) writes.
    EXPECT_EQ(s.value("V2.00/Sprache").toInt(), 1);

    ChooseLanguage(false);
    EXPECT_EQ(Child<QMenu>("MenuDatei")->title(), "Datei");
    EXPECT_EQ(w->Action("Quit")->text(), "Programm beenden");
    EXPECT_EQ(w->Action("Rename")->text(), "Dateien umbenennen");
    EXPECT_EQ(Tool<QRadioButton>("RadioGroupOptions0")->text(), "Zahlenindex");
}

TEST_F(MainWindowTest, EnglishStartAndAboutWindowFollowTheLanguage)
{
    // An English start changes the title itself, unlike a later switch.
    Start(1);
    EXPECT_EQ(w->windowTitle(), "Varnelle V2.06 (Release: 21.03.2008)");
    EXPECT_EQ(w->Action("Options")->text(), "Options");
    // The about dialog is opened by trigger(), so its checks and its closing are queued to run
    // while it is shown.
    QTimer::singleShot(0, w.get(), [this] {
        EXPECT_EQ(w->aboutDialog()->Label01->text(), "Varnelle V2.06");
        EXPECT_EQ(w->aboutDialog()->BitBtnClose->text(), "&Close");
        w->aboutDialog()->BitBtnClose->click();
    });
    w->Action("Info")->trigger();
    // Once trigger() returns, the dialog has been closed by its own button.
    EXPECT_FALSE(w->aboutDialog()->isVisible());
}

TEST_F(MainWindowTest, EscapedFailureShowsInStatusLineAndOnStandardError)
{
    Start();
    // Capturing starts before the call and must be ended by GetCapturedStderr, so the pair
    // encloses just the handler.
    testing::internal::CaptureStderr();
    // The exception is handed over as an exception_ptr, as a catch-all handler would get it.
    HandleApplicationException(std::make_exception_ptr(std::runtime_error("Datenträger voll")));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(w->StatusText(), QString::fromUtf8("Datenträger voll"));
    EXPECT_NE(err.find("Datenträger voll"), std::string::npos);
}

TEST_F(MainWindowTest, QuitQuestionNoKeepsRunningAndWritesNothing)
{
    Start();
    sink.Answer(mrNo);
    // With No, close() returns false, the window stays shown and no pane keys are written.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    EXPECT_FALSE(s.contains("V2.00/PanelExplorerL02"));

    sink.Answer(mrYes);
    EXPECT_TRUE(w->close());
    // sync() rereads the store so keys written by the window's own QSettings become visible to
    // this instance.
    s.sync();
    EXPECT_TRUE(s.contains("V2.00/PanelExplorerL02"));
    EXPECT_TRUE(s.contains("V2.00/PanelExplorerR02"));
}

TEST_F(MainWindowTest, MarkAllFilesSelectsFilesAndZipButNoFolder)
{
    // Created before Start so the file is already in the first listing. The upper-case extension
    // shows that matching ignores case.
    Touch(photos + "/archiv.ZIP");
    Start();
    w->Action("MarkAll")->trigger();
    QStringList selected;
    for (const ExplorerItem &item : Left()->SelectedItems())
        selected << item.name;
    selected.sort();
    // All five files are marked, but not the subfolder.
    EXPECT_EQ(selected, QStringList({"DSC_0815.jpg", "DSC_0816.jpg", "DSC_0817.jpg", "archiv.ZIP", "liesmich.txt"}));
}

TEST_F(MainWindowTest, RenameFromItemMenuRefreshesThroughTheTimer)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Menu");
    // With watching off, the list can learn the new names only from the refresh timer.
    Left()->setWatching(false);  // only the timer may bring the new names into the list
    QAction *rename = w->findChild<QAction *>("ItemMenuRenameFiles");
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->text(), "Dateien umbenennen");
    rename->trigger();
    Settle();
    EXPECT_TRUE(NamesIn(photos).contains("Menu001.jpg"));
    // Right after the run, the timer is pending and the list still shows old names; only the wait
    // that follows sees the refresh.
    EXPECT_TRUE(Child<QTimer>("TimerRefresh")->isActive());
    EXPECT_FALSE(ListNames(Left()).contains("Menu001.jpg"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListNames(Left()).contains("Menu001.jpg"); }, 3000));
}

TEST_F(MainWindowTest, PreviewBackButtonReturnsToTheExplorer)
{
    Start();
    SelectPhotos();
    SetUpNumberIndex("Urlaub");
    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    ASSERT_EQ(RightPage(), "Preview");
    // Leaving the preview through its own button turns the preview off and brings the explorer
    // back.
    QTest::mouseClick(Preview()->backButton(), Qt::LeftButton);
    EXPECT_FALSE(Rename()->PreviewActive());
    EXPECT_EQ(RightPage(), "Explorer");
}

TEST_F(MainWindowTest, ViewButtonsSwitchBetweenOneAndTwoPanes)
{
    Start();
    EXPECT_EQ(w->minimumSize(), QSize(800, 565));
    const int area = Child<QWidget>("NotebookHaupt")->width();
    // Each pane gets half the area less 2, within 1 pixel. For an area 1380 wide that is 689, and
    // the tree panel gets min(255, int(689 × 0.4) = 275), which is 255.
    EXPECT_NEAR(Child<QWidget>("NotebookExplorer01")->width(), (area - 2) / 2, 1);
    EXPECT_EQ(Left()->TreePanelWidth(), std::min(255, int(((area - 2) / 2) * 0.4)));

    w->Action("OnePane")->trigger();
    // Processing events lets the layout apply before widths are read.
    QApplication::processEvents();
    EXPECT_FALSE(w->twoPanes());
    EXPECT_EQ(Child<QWidget>("NotebookExplorer01")->width(), area);

    // While the rename tool shows its preview, the one-pane button leaves the layout alone.
    SelectPhotos();
    SetUpNumberIndex("Urlaub");
    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(w->twoPanes());
    EXPECT_EQ(RightPage(), "Preview");
    // While the preview is shown, the one-pane action leaves both panes in place.
    w->Action("OnePane")->trigger();
    EXPECT_TRUE(w->twoPanes());

    w->Action("TwoPanes")->trigger();
    EXPECT_EQ(RightPage(), "Preview");  // the preview stays while it is on
    // A second click on Preview turns it off and brings back the explorer page on the right.
    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(RightPage(), "Explorer");
    EXPECT_TRUE(w->twoPanes());

    // The check box hides the main tabs and shows them again on the next click.
    Child<QCheckBox>("CheckBoxHideTabs")->click();
    EXPECT_FALSE(MainTabs()->isVisible());
    Child<QCheckBox>("CheckBoxHideTabs")->click();
    EXPECT_TRUE(MainTabs()->isVisible());
}

TEST_F(MainWindowTest, NewFolderLandsInTheRenameToolsList)
{
    Start();
    QDir().mkpath(photos + "/Neuer Ordner");  // taken: the next free name is used
    auto *newMenu = Child<QMenu>("MenuNeu");
    // Emitting the signal directly runs what the menu does before opening, without showing a
    // popup, so its folder action becomes available.
    Q_EMIT newMenu->aboutToShow();
    QAction *folder = newMenu->findChild<QAction *>("NewMenuFolder");
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(folder->isEnabled());
    folder->trigger();
    // The default name is taken, so "_1" is appended.
    EXPECT_TRUE(QDir(photos + "/Neuer Ordner_1").exists());
    // The new folder ends up selected in the left pane.
    EXPECT_EQ(Left()->FirstSelectedPath(), photos + "/Neuer Ordner_1");
}

TEST_F(MainWindowTest, PreviewTakesTheMarksOfTheRightListIntoTheLeftOne)
{
    Start();
    // The panes are swapped so the marks sit on the right while the photos folder is shown there.
    ASSERT_TRUE(Left()->BrowseTo(other));
    ASSERT_TRUE(Right()->BrowseTo(photos));
    ClickItem(Right(), "DSC_0816.jpg", false);
    ClickItem(Right(), "DSC_0817.jpg", true);
    ClickItem(Right(), "Unterordner", true);  // folders stay behind
    // The last clicked pane becomes the tool's list, here the right one.
    ASSERT_EQ(Rename()->VirtualExplorerEasyListview(), Right());
    SetUpNumberIndex("Neu");

    QTest::mouseClick(Tool<QAbstractButton>("ButtonPreview"), Qt::LeftButton);
    Settle();
    // Preview moves the left pane to the marked files' folder and marks the same files there.
    // Folders are dropped, so two rows remain and the second gets "Neu002.jpg".
    EXPECT_EQ(Left()->CurrentFolder(), photos);
    QStringList marked;
    for (const ExplorerItem &item : Left()->SelectedItems())
        marked << item.name;
    EXPECT_EQ(marked, QStringList({"DSC_0816.jpg", "DSC_0817.jpg"}));
    EXPECT_EQ(Rename()->VirtualExplorerEasyListview(), Left());
    EXPECT_EQ(Preview()->RowCount(), 2);
    EXPECT_EQ(Preview()->CellText(1, 1), "Neu002.jpg");
}

TEST_F(MainWindowTest, FileListModeShowsTheListInTheLeftPane)
{
    Start();
    // Starts in one pane to show that turning on the file list brings back two panes.
    w->Action("OnePane")->trigger();
    QCheckBox *useList = Tool<QCheckBox>("CheckFileList");
    useList->click();
    ASSERT_TRUE(Rename()->UseFileList());
    EXPECT_EQ(LeftPage(), "FileList");
    EXPECT_TRUE(w->twoPanes());
    EXPECT_EQ(RightPage(), "Explorer");
    // Turning the list off also restores the single pane chosen before.
    useList->click();
    EXPECT_EQ(LeftPage(), "Explorer");
    EXPECT_FALSE(w->twoPanes());
}

// The hints of the tool's controls and the explorer's buttons reach the status line too.
TEST_F(MainWindowTest, StatusLineShowsTheHintOfAnyChild)
{
    Start();
    // One control from the rename tool and the first tool button of the left pane, so hints from
    // both subtrees are covered.
    for (QWidget *child : {static_cast<QWidget *>(Tool<QLineEdit>("EditMainName")),
                           static_cast<QWidget *>(Left()->findChild<QToolButton *>())}) {
        ASSERT_NE(child, nullptr);
        QStatusTipEvent tip("Hint of " + child->objectName());
        // The event goes straight to the child. Unhandled status-tip events travel up to the
        // window, which puts the text in its status line.
        QApplication::sendEvent(child, &tip);
        EXPECT_EQ(w->StatusText(), "Hint of " + child->objectName());
    }
}

// Started with files: they fill the rename tool's file list, which the left pane shows over the
// explorer on the first file's folder; missing paths are named in one message and left out, and so
// is a folder given along with files.
TEST_F(MainWindowTest, StartedWithFilesFillsTheFileListAndNamesMissingPathsOnce)
{
    Start();
    Touch(other + "/notiz.txt");
    // Moves away from the Files tab so the check below shows that OpenPaths switches back to it.
    MainTabs()->setCurrentIndex(0);
    sink.Clear();
    w->OpenPaths({photos + "/DSC_0816.jpg", root.path() + "/fehlt.jpg", other + "/notiz.txt", photos,
                  root.path() + "/auch weg"});
    auto *list = Child<TFileList>("FileList01");
    // Only existing files are kept, in the given order. The folder given along with them and both
    // missing paths are left out.
    EXPECT_EQ(list->Files(), QStringList({photos + "/DSC_0816.jpg", other + "/notiz.txt"}));
    EXPECT_TRUE(Rename()->UseFileList());
    EXPECT_EQ(LeftPage(), "FileList");
    EXPECT_EQ(MainTabs()->currentWidget()->objectName(), "TabSheetDateien");
    EXPECT_EQ(w->ActiveTool()->widget(), Rename());
    // The explorer opens on the folder of the first kept file. The QDir comparison ignores
    // trailing slashes.
    EXPECT_EQ(QDir(Left()->CurrentFolder()), QDir(photos));
    // Both missing paths are named in a single message.
    ASSERT_EQ(sink.Texts().size(), 1) << Joined().toStdString();
    EXPECT_TRUE(sink.Texts().first().contains(root.path() + "/fehlt.jpg"));
    EXPECT_TRUE(sink.Texts().first().contains(root.path() + "/auch weg"));
    EXPECT_TRUE(sink.Texts().first().startsWith("Diese Pfade gibt es nicht"));
}

// A name that is not UTF-8 is found under its own bytes, not reported missing.
TEST_F(MainWindowTest, StartedWithANameThatIsNotUtf8ListsThatFile)
{
    Start();
    // Encodes the folder as the file system does, then appends a byte that is not valid UTF-8, so
    // the name has no exact QString form.
    const QByteArray raw = QFile::encodeName(photos) + "/a\xff.jpg";
    // POSIX open creates the empty file under exactly these bytes; the descriptor is closed at
    // once.
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // DecodePath must map the bytes back, so OpenPaths finds the same file.
    const QString path = platform::DecodePath(raw);
    sink.Clear();
    w->OpenPaths({path});
    EXPECT_EQ(Child<TFileList>("FileList01")->Files(), QStringList({path}));
    EXPECT_TRUE(sink.Texts().isEmpty()) << Joined().toStdString();
}

// Folders alone open in the panes: the first on the left, a second on the right.
TEST_F(MainWindowTest, StartedWithFoldersOpensThemInThePanes)
{
    Start();
    // Each case lists the folders passed in and where each pane should end up.
    struct Case { QStringList paths; QString left, right; };
    // One folder goes to the left only, so the right keeps its start folder. The trailing slash in
    // the second case must not matter.
    const Case cases[] = {
        {{photos + "/Unterordner"}, photos + "/Unterordner", other},
        {{work, photos + "/Unterordner/"}, work, photos + "/Unterordner"},
    };
    for (const Case &c : cases) {
        // Cleared for each case so any message fails the case that produced it.
        sink.Clear();
        w->OpenPaths(c.paths);
        EXPECT_EQ(QDir(Left()->CurrentFolder()), QDir(c.left)) << c.paths.join(' ').toStdString();
        EXPECT_EQ(QDir(Right()->CurrentFolder()), QDir(c.right)) << c.paths.join(' ').toStdString();
        EXPECT_EQ(LeftPage(), "Explorer");
        EXPECT_TRUE(sink.Texts().isEmpty()) << Joined().toStdString();
    }
}
