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
#include "gui/shell/Application.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/RunProgram.h"
#include "gui/shell/frmHaupt.h"
#include "support/ScriptedMessageSink.h"

#include <QAction>
#include <QApplication>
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
