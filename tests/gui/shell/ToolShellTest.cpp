// The tool contract seen from the window: the tab table built from a registry, the undo owner and
// its side file, the manual, and a real start and quit of the program.
#include "core/common/ProtocolOwner.h"
#include "core/common/UndoService.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/common/ToolPage.h"
#include "gui/common/ToolRegistry.h"
#include "gui/common/UndoController.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/Application.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/RunProgram.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/frmHaupt.h"
#include "gui/shell/frmOptionen.h"
#include "support/ScriptedMessageSink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace varnelle;
namespace S = ShellStrings;

namespace {

// A tool with a label for a widget that counts what the window and the controller ask of it.
class FakeTool : public ToolPage
{
public:
    explicit FakeTool(TLangText title) : m_title(title), m_widget(new QLabel) {}
    ~FakeTool() override
    {
        if (m_widget && !m_widget->parent())
            delete m_widget;  // never placed into a window
    }
    QWidget *widget() const override { return m_widget; }
    TLangText title() const override { return m_title; }
    void relabel(TLanguage) override {}
    void bind(ExplorerList *) override {}
    void enter() override { ++entered; }
    void leave() override { ++left; }
    bool commandEnabled(const QString &command) const override { return command == QLatin1String(MarkAllCommand); }

    int entered = 0, left = 0;

private:
    TLangText m_title;
    QPointer<QLabel> m_widget;  // the window's tab area owns it once placed
};

ToolRegistry::Factory Fake(TLangText title)
{
    return [title](ToolHost &) { return std::make_unique<FakeTool>(title); };
}

QStringList TabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

TEST(ToolTabsTest, MainTabsFollowTheTabTableWhateverTheRegistrationOrder)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    ToolRegistry tools = BuiltInTabs();
    // Registered out of order on purpose; hidden tabs and a hidden sub-tab exist without a tab.
    tools.add("Icons", {"Miscellaneous", 0}, Fake(S::TabIcons));
    tools.add("Jpegs", {"DataGarbage", 1}, Fake(S::TabJPEGs));
    tools.add("Search", {"Search", 0}, Fake(S::TabSearch));
    tools.add("Duplicates", {"DataGarbage", 0, true}, Fake(S::TabDuplicates));
    tools.add("Sort", {"Files", 2}, Fake(S::TabSort));
    tools.add("Rename", {"Files", 0}, Fake(S::TabRename));
    tools.add("FolderRename", {"Folders", 0}, Fake(S::TabRename));
    tools.add("FileInfo", {"FileInfo", 0}, Fake(S::TabFileInfo));
    tools.add("Computer", {"ComputerInfo", 0}, Fake(S::TabComputerInfo));

    TFormHaupt w(tools);
    auto *tabs = w.findChild<QTabWidget *>("PageControlHaupt");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabTexts(tabs), QStringList({"File Info", "Files", "Folders", "Data Garbage", "Miscellaneous"}));
    EXPECT_EQ(TabTexts(w.findChild<QTabWidget *>("PageControlDateien")), QStringList({"Rename", "Sort"}));
    EXPECT_EQ(TabTexts(w.findChild<QTabWidget *>("PageControlDatenMuell")), QStringList({"JPEGs"}));

    // Start state: the first visible tab, and on Data Garbage its first visible sub-tab.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(w.ActiveTool(), w.Tool("FileInfo"));
    EXPECT_FALSE(w.Action("MarkAll")->isEnabled());  // no Actions commands outside Files/Folders
    tabs->setCurrentIndex(3);
    EXPECT_EQ(w.ActiveTool(), w.Tool("Jpegs"));

    // Entering and leaving tabs reaches the tools; the Actions commands follow the active one.
    tabs->setCurrentIndex(1);
    auto *rename = static_cast<FakeTool *>(w.Tool("Rename"));
    auto *jpegs = static_cast<FakeTool *>(w.Tool("Jpegs"));
    EXPECT_EQ(w.ActiveTool(), rename);
    EXPECT_EQ(jpegs->left, 1);
    EXPECT_GE(rename->entered, 1);
    EXPECT_TRUE(w.Action("MarkAll")->isEnabled());
    EXPECT_FALSE(w.Action("Rename")->isEnabled());
    // The hidden tools exist and are never active.
    EXPECT_NE(w.Tool("Duplicates"), nullptr);
    EXPECT_NE(w.Tool("Search"), nullptr);
    EXPECT_FALSE(w.isActive(w.Tool("Duplicates")));
}

// A tool whose place carries a filter mask locks both filter boxes to it while it is active;
// leaving it for any tab or sub-tab gives the boxes back the mask the user had, enabled, and the
// lists filter by that mask again (they used to stay locked on the Files tab).
TEST(ToolTabsTest, LeavingAToolWithAFilterMaskGivesTheBoxesBack)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    ToolRegistry tools = BuiltInTabs();
    tools.add("FileInfo", {"FileInfo", 0}, Fake(S::TabFileInfo));
    tools.add("Rename", {"Files", 0}, Fake(S::TabRename));
    tools.add("Sort", {"Files", 2}, Fake(S::TabSort));
    tools.add("FolderRename", {"Folders", 0}, Fake(S::TabRename));
    tools.add("Jpegs", {.tab = "DataGarbage", .order = 1, .filterMask = "*.jpg|*.jpeg"}, Fake(S::TabJPEGs));
    tools.add("Icons", {"Miscellaneous", 0}, Fake(S::TabIcons));

    TFormHaupt w(tools);
    auto *tabs = w.findChild<QTabWidget *>("PageControlHaupt");
    ASSERT_NE(tabs, nullptr);
    const QList<TVSTComboBoxFilter *> boxes = {w.explorer(PaneSide::Left)->FilterBox(),
                                               w.explorer(PaneSide::Right)->FilterBox()};
    ASSERT_TRUE(boxes[0] && boxes[1]);
    // The user filters the left list by bitmaps and leaves the right one open.
    boxes[0]->SelectItem(boxes[0]->findText("*.bmp"));

    const struct
    {
        const char *tab;
        const char *tool;
    } cases[] = {{"Dateien", "Rename"}, {"DateiInfo", "FileInfo"}, {"Verzeichnisse", "FolderRename"},
                 {"Sonstiges", "Icons"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tool);
        tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetDatenMuell"));
        ASSERT_EQ(w.ActiveTool(), w.Tool("Jpegs"));
        for (TVSTComboBoxFilter *box : boxes) {
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(box->currentText(), "*.jpg|*.jpeg");
            EXPECT_FALSE(box->Includes("a.bmp", false));
        }
        tabs->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("TabSheet") + c.tab));
        ASSERT_EQ(w.ActiveTool(), w.Tool(c.tool));
        for (TVSTComboBoxFilter *box : boxes)
            EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(boxes[0]->currentText(), "*.bmp");
        EXPECT_TRUE(boxes[0]->Includes("a.bmp", false));
        EXPECT_FALSE(boxes[0]->Includes("a.jpg", false));
        EXPECT_EQ(boxes[1]->currentText(), "*.*");
        EXPECT_TRUE(boxes[1]->Includes("a.txt", false));
    }
    // Between two tools without a mask the boxes stay as the user set them.
    tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetDateien"));
    w.findChild<QTabWidget *>("PageControlDateien")->setCurrentIndex(1);
    EXPECT_EQ(w.ActiveTool(), w.Tool("Sort"));
    EXPECT_EQ(boxes[0]->currentText(), "*.bmp");
    EXPECT_TRUE(boxes[0]->isEnabled());

    // A Files tool locked the boxes to its own mask: the masked tool still gets its mask, and
    // leaving it opens the boxes the way its own main tab did.
    w.setFilterBoxes("*.mp3|*.mp+", false);
    tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetDatenMuell"));
    for (TVSTComboBoxFilter *box : boxes) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->currentText(), "*.jpg|*.jpeg");
    }
    tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetDateiInfo"));
    for (TVSTComboBoxFilter *box : boxes) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->currentText(), "*.*");
    }
}

// A tool's report in the status line does not outlive its tab.
TEST(ToolTabsTest, TheStatusLineIsClearedWhenAnotherToolBecomesActive)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    ToolRegistry tools = BuiltInTabs();
    tools.add("FolderStructure", {"Folders", 3}, Fake(S::TabFolders));
    tools.add("Jpegs", {"DataGarbage", 1}, Fake(S::TabJPEGs));
    TFormHaupt w(tools);
    auto *tabs = w.findChild<QTabWidget *>("PageControlHaupt");
    auto *status = w.findChild<QLabel *>("StatusLine");
    ASSERT_TRUE(tabs && status);
    tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetVerzeichnisse"));
    w.setStatusText("7 folders created, 0 already there.");
    tabs->setCurrentWidget(w.findChild<QWidget *>("TabSheetDatenMuell"));
    ASSERT_EQ(w.ActiveTool(), w.Tool("Jpegs"));
    EXPECT_EQ(status->text(), "");
}

// Off by default the window is exactly the start-up one; the File menu's toggle and the options
// bring the hidden tabs and sub-tab into their places, keep the open tab, and store the choice.
TEST(ToolTabsTest, HiddenToolsComeIntoTheirPlacesOnRequest)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    ToolRegistry tools = BuiltInTabs();
    tools.add("FileInfo", {"FileInfo", 0}, Fake(S::TabFileInfo));
    tools.add("Rename", {"Files", 0}, Fake(S::TabRename));
    tools.add("Jpegs", {"DataGarbage", 1}, Fake(S::TabJPEGs));
    tools.add("Duplicates", {"DataGarbage", 0, true, true}, Fake(S::TabDuplicates));
    tools.add("Icons", {"Miscellaneous", 0}, Fake(S::TabIcons));
    tools.add("Search", {"Search", 0}, Fake(S::TabSearch));
    tools.add("Computer", {"ComputerInfo", 0}, Fake(S::TabComputerInfo));
    tools.add("Statistic", {"ComputerInfo", 1, true}, Fake(S::TabComputerInfo));
    tools.add("Viewer", {"Files", 90, true}, Fake(S::TabFiles));

    auto w = std::make_unique<TFormHaupt>(tools);
    auto *tabs = w->findChild<QTabWidget *>("PageControlHaupt");
    auto *garbage = w->findChild<QTabWidget *>("PageControlDatenMuell");
    QAction *toggle = w->Action("HiddenTools");
    ASSERT_TRUE(tabs && garbage && toggle);
    const QStringList startTabs = {"File Info", "Files", "Data Garbage", "Miscellaneous"};
    EXPECT_EQ(TabTexts(tabs), startTabs);
    EXPECT_EQ(TabTexts(garbage), QStringList({"JPEGs"}));
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "Show search, duplicates and computer information");

    tabs->setCurrentIndex(2);  // Data Garbage, on its JPEGs sub-tab
    toggle->trigger();
    EXPECT_EQ(TabTexts(tabs), QStringList({"Computer Info", "File Info", "Files", "Data Garbage", "Miscellaneous",
                                           "Search"}));
    EXPECT_EQ(TabTexts(garbage), QStringList({"Duplicates", "JPEGs"}));
    EXPECT_EQ(w->ActiveTool(), w->Tool("Jpegs"));  // the open tab and sub-tab stay open
    EXPECT_TRUE(TSettings::Read().showHiddenTools);

    // The shown tools work like the others: they become active and leave again.
    garbage->setCurrentIndex(0);
    EXPECT_EQ(w->ActiveTool(), w->Tool("Duplicates"));
    tabs->setCurrentIndex(5);
    EXPECT_EQ(w->ActiveTool(), w->Tool("Search"));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(w->ActiveTool(), w->Tool("Computer"));
    EXPECT_EQ(static_cast<FakeTool *>(w->Tool("Search"))->left, 1);

    // Hiding the open tab leaves it the usual way; tools without a tab of their own stay hidden.
    toggle->trigger();
    EXPECT_EQ(TabTexts(tabs), startTabs);
    EXPECT_EQ(TabTexts(garbage), QStringList({"JPEGs"}));
    EXPECT_EQ(static_cast<FakeTool *>(w->Tool("Computer"))->left, 1);
    EXPECT_NE(w->ActiveTool(), w->Tool("Computer"));
    EXPECT_FALSE(TSettings::Read().showHiddenTools);

    // A stored choice holds from the start, which still opens on File Info and JPEGs.
    ASSERT_TRUE(TSettings::WriteHiddenTools(true));
    w = std::make_unique<TFormHaupt>(tools);
    tabs = w->findChild<QTabWidget *>("PageControlHaupt");
    EXPECT_EQ(tabs->count(), 6);
    EXPECT_TRUE(w->Action("HiddenTools")->isChecked());
    EXPECT_EQ(w->ActiveTool(), w->Tool("FileInfo"));
    EXPECT_EQ(w->findChild<QTabWidget *>("PageControlDatenMuell")->currentIndex(), 1);

    // The options dialog's box is the same choice.
    QTimer::singleShot(0, w.get(), [&w] {
        TFormOptionen *dlg = w->optionsDialog();
        EXPECT_TRUE(dlg->CheckHiddenTools->isChecked());
        EXPECT_EQ(dlg->CheckHiddenTools->text(), "Show search, duplicates and computer information");
        dlg->CheckHiddenTools->click();
        dlg->BitBtnOK->click();
    });
    w->Action("Options")->trigger();
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_FALSE(w->Action("HiddenTools")->isChecked());
    EXPECT_FALSE(TSettings::Read().showHiddenTools);
    w->SetCurrentLanguage(lgGerman);
    EXPECT_EQ(w->Action("HiddenTools")->text(), "Suche, Duplikate und Computer-Info anzeigen");
}

// The window's own command line: help and version before any window, paths after the toolkit's
// options, "--" before a path that starts with "-".
TEST(ProgramCommandLine, PathsAndOptions)
{
    struct Case { std::vector<const char *> args; bool ok; QStringList paths; };
    const Case cases[] = {
        {{"a.jpg", "b c.jpg"}, true, {"a.jpg", "b c.jpg"}},
        {{"a.jpg", "--", "-x.jpg", "--"}, true, {"a.jpg", "-x.jpg", "--"}},
        {{"-"}, true, {"-"}},
        {{"--frobnicate"}, false, {}},
    };
    for (const Case &c : cases) {
        std::vector<char *> argv{const_cast<char *>("varnelle")};
        for (const char *a : c.args)
            argv.push_back(const_cast<char *>(a));
        QStringList paths;
        QString error;
        EXPECT_EQ(ProgramPaths(int(argv.size()), argv.data(), &paths, &error), c.ok) << c.args.front();
        if (c.ok)
            EXPECT_EQ(paths, c.paths);
        else
            EXPECT_TRUE(error.contains("--frobnicate"));
        EXPECT_FALSE(InfoOption(int(argv.size()), argv.data()).has_value());
    }
    for (const char *info : {"--help", "-h", "--version"}) {
        char *argv[] = {const_cast<char *>("varnelle"), const_cast<char *>("x.jpg"), const_cast<char *>(info)};
        EXPECT_EQ(InfoOption(3, argv), 0) << info;
    }
    char *afterEnd[] = {const_cast<char *>("varnelle"), const_cast<char *>("--"), const_cast<char *>("--help")};
    EXPECT_FALSE(InfoOption(3, afterEnd).has_value());
    EXPECT_TRUE(QString::fromLatin1(ProgramUsage).contains("Exit status"));
}

namespace {

// The undos the controller's tests register: each notes the owner of the record it was handed.
QStringList g_undone;

UndoReport FakeUndo(const QString &record, JobControl &, TLanguage)
{
    g_undone << UndoService::storedOwner(record);
    UndoReport report;
    report.messages.append({QStringLiteral("reverted"), mtInformation});
    return report;
}

class UndoControllerTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString record;
    QAction entry;
    FakeTool renamer{S::TabRename}, sorter{S::TabSort};
    test::ScriptedMessageSink sink;

    void SetUp() override
    {
        record = dir.path() + "/Protokoll.txt";
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("/a\r\n/b\r\n");
        UndoService::registerUndo("TestRename", FakeUndo);
        UndoService::registerUndo("TestSort", FakeUndo);
        g_undone.clear();
    }
};

} // namespace

TEST_F(UndoControllerTest, UndoGoesThroughTheRegistryToTheRecordsOwnerOnce)
{
    UndoController undo(&entry);
    undo.setRecordPath(record);
    undo.setLanguage(lgEnglish);
    undo.setMessageSink(&sink);
    EXPECT_FALSE(entry.isEnabled());

    undo.setEntry(&renamer, "TestRename", S::UndoRename, S::UndoRenameHint, true);
    undo.setEntry(&sorter, "TestSort", S::UndoSort, S::UndoSortHint, true);
    EXPECT_EQ(entry.text(), "&Undo: Sort");
    EXPECT_EQ(entry.toolTip(), "Move files back to their starting location");
    EXPECT_TRUE(entry.isEnabled());
    // the entry follows the tool; only the run names the record's owner
    EXPECT_FALSE(QFile::exists(ProtocolOwnerPath(record)));
    ASSERT_TRUE(WriteProtocolOwner(record, "TestSort"));

    QSignalSpy finished(&undo, &UndoController::finished);
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.undo());  // one undo at a time
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(g_undone, QStringList{"TestSort"});
    EXPECT_EQ(sink.Texts(), QStringList{"reverted"});
    EXPECT_EQ(undo.owner(), nullptr);
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(undo.undo());

    // A run that cannot be undone names itself but leaves the record's owner alone.
    undo.setEntry(&renamer, "TestRename", S::UndoRename, S::UndoRenameHint, false);
    EXPECT_EQ(entry.text(), "&Undo: Rename");
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_EQ(ReadProtocolOwner(record), "TestSort");
}

TEST_F(UndoControllerTest, AfterARestartARecordOfAnotherToolIsNeverReverted)
{
    ASSERT_TRUE(WriteProtocolOwner(record, "TestRename"));
    // Restarted: the record still names its owner, and the entry starts disabled.
    UndoController undo(&entry);
    undo.setRecordPath(record);
    EXPECT_EQ(undo.recordOwner(), "TestRename");
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(undo.undo());

    // The sorter reports; then another instance's rename run rewrites the record before Undo.
    undo.setEntry(&sorter, "TestSort", S::UndoSort, S::UndoSortHint, true);
    QSignalSpy refused(&undo, &UndoController::refused);
    EXPECT_FALSE(undo.undo());
    EXPECT_TRUE(g_undone.isEmpty());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(entry.isEnabled());
}

// Help opens the manual of the UI language in the desktop's browser (here: a recording handler).
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

TEST(HelpTest, HelpOpensTheManualOfTheLanguage)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(0, false);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    TFormHaupt w;
    w.Action("Help")->trigger();
    w.SetCurrentLanguage(lgEnglish);
    w.Action("Help")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_TRUE(recorder.urls[0].toLocalFile().endsWith("/help/de/index.html"));
    EXPECT_TRUE(recorder.urls[1].toLocalFile().endsWith("/help/en/index.html"));
    QFile manual(recorder.urls[0].toLocalFile());
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_TRUE(manual.readAll().contains("varnelle-cli"));
}

// The web engine's own GPU code mixes the sizes of new and delete, which the sanitizer would take
// for ours once the manual's window loads a page.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// Without a launcher (the offscreen platform has none, like a desktop without a registered
// browser) the manual shows in the program's own window, in the language of the moment.
TEST(HelpTest, WithoutALauncherTheManualOpensInItsOwnWindow)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(0, false);
    TFormHaupt w;
    ASSERT_FALSE(QDesktopServices::openUrl(QUrl::fromLocalFile(TFormHaupt::HelpFile(lgGerman))));
    EXPECT_EQ(w.helpWindow(), nullptr);
    struct Case { TLanguage language; const char *page; };
    for (const Case &c : {Case{lgGerman, "/help/de/index.html"}, Case{lgEnglish, "/help/en/index.html"}}) {
        w.SetCurrentLanguage(c.language);
        w.Action("Help")->trigger();
        THelpWindow *help = w.helpWindow();
        ASSERT_NE(help, nullptr) << c.page;
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isWindow());
        QSignalSpy loaded(help->view(), &QWebEngineView::loadFinished);
        ASSERT_TRUE(loaded.wait(30000)) << c.page;
        EXPECT_TRUE(loaded.last().at(0).toBool()) << c.page;
        EXPECT_TRUE(help->view()->url().toLocalFile().endsWith(QLatin1String(c.page)));
    }
    EXPECT_EQ(w.findChildren<THelpWindow *>().size(), 1);  // one window, reused
}

// The program as main starts it, quit through its Quit command answering Yes. Under the
// sanitizers a bad delete on the way out ends this test program.
TEST(ProgramTest, StartsAndQuitsCleanlyThroughTheQuitCommand)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(0, false);
    int stage = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (stage == 0) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *w = qobject_cast<TFormHaupt *>(top); w && w->isVisible()) {
                    stage = 1;
                    QTimer::singleShot(0, w, [w] { w->Action("Quit")->trigger(); });
                }
        } else if (stage == 1) {
            if (QWidget *box = QApplication::activeModalWidget())
                if (auto *yes = box->findChild<QPushButton *>("Yes")) {
                    stage = 2;
                    yes->click();
                }
        }
    });
    driver.start(20);
    QTimer guard;  // never hang the test run
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(3); });
    guard.start(20000);
    const int rc = RunProgram(*qApp);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(rc, 0);
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFormHaupt *>(top), nullptr);
}

#include "ToolShellTest.moc"
