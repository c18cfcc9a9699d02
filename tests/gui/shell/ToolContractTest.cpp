// A tool written against the contract alone (ToolPage, ToolHost, PaneList, UndoController and a
// registration), placed on a main tab of its own and driven in the real main window.
#include "core/common/ProtocolFile.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"
#include "core/shell/Settings.h"
#include "gui/common/PaneList.h"
#include "gui/common/RunStrip.h"
#include "gui/common/ToolHost.h"
#include "gui/common/ToolPage.h"
#include "gui/common/ToolRegistry.h"
#include "gui/common/UndoController.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/frmHaupt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <gtest/gtest.h>

#include <atomic>

using namespace varnelle;

namespace {

constexpr TLangText ProbeTitle = EnDe("Probe", "Sonde");
constexpr TLangText ProbeUndo = EnDe("&Undo: Probe", "&Rückgängig: Sonde");
constexpr const char *ProbeOwner = "Probe";

// The probe's undo lives in core beside its run: the window's one undo service calls it by owner id.
int g_probeUndone = 0;
UndoReport UndoProbe(const QString &, JobControl &, TLanguage)
{
    ++g_probeUndone;
    return {};
}

// An undo that goes on until it is aborted, half way through.
std::atomic<bool> g_slowUndoStarted{false};
UndoReport UndoProbeSlowly(const QString &, JobControl &control, TLanguage)
{
    control.setTotal(10);
    control.setDone(3);
    g_slowUndoStarted = true;
    while (!control.cancelled())
        QThread::msleep(2);
    return {};
}

// Shows the names of the selected items of the list it is bound to, in the right pane behind its
// own view button; its "run" can be undone.
class ProbeTool : public QObject, public ToolPage
{
public:
    static constexpr const char *Page = "Probe";

    explicit ProbeTool(ToolHost &host) : m_host(host)
    {
        m_widget = new QLabel;
        m_widget->setObjectName(QStringLiteral("Probe01"));
        m_page = new QLabel;
        m_page->setObjectName(QStringLiteral("ProbePage"));
        m_host.addPanePage(PaneSide::Right, QLatin1String(Page), m_page);
        m_button = new QAction(this);
        m_button->setObjectName(QStringLiteral("ActionProbe"));
        m_host.addViewButton(QLatin1String(Page), m_button);
    }
    ~ProbeTool() override { m_host.undoController().forget(this); }

    QWidget *widget() const override { return m_widget; }
    TLangText title() const override { return ProbeTitle; }
    void relabel(TLanguage language) override { m_button->setText(LangStr(ProbeTitle, language)); }
    void bind(ExplorerList *list) override { m_list = list; }
    void selectionChanged(ExplorerList *list) override
    {
        if (list != m_list || !m_host.paneOf(list))
            return;
        QStringList names;
        for (const ExplorerItem &item : list->SelectedItems())
            names << item.name;
        m_page->setText(names.join(QLatin1Char(',')));
    }
    bool commandEnabled(const QString &command) const override { return command == QLatin1String(MarkAllCommand); }
    void runCommand(const QString &command, bool) override
    {
        if (command == QLatin1String(MarkAllCommand) && m_host.isActive(this))
            markAll(m_list, false);
    }

    // A run replaces the record and names its owner, records what it did, and reports the entry.
    bool run(const char *owner = ProbeOwner)
    {
        const QString path = m_host.undoController().recordPath();
        RecordLock lock(path);
        ProtocolFile record(path);
        const bool written = lock.take() && UndoService::beginRecord(record, QLatin1String(owner)) &&
                             record.AppendPair(path + QStringLiteral(".a"), path + QStringLiteral(".b")) &&
                             record.Finish();
        m_host.undoController().setEntry(this, QLatin1String(owner), ProbeUndo, ProbeUndo, written);
        return written;
    }

    ExplorerList *list() const { return m_list; }
    QString shown() const { return m_page->text(); }

private:
    ToolHost &m_host;
    QLabel *m_widget = nullptr;
    QLabel *m_page = nullptr;  // owned by the right pane
    QAction *m_button = nullptr;
    ExplorerList *m_list = nullptr;
};

// Something else to open: a plain tool on the Files tab.
class PlainTool : public ToolPage
{
public:
    QWidget *widget() const override { return m_widget; }
    TLangText title() const override { return EnDe("Plain", "Schlicht"); }
    void relabel(TLanguage) override {}
    void bind(ExplorerList *) override {}

private:
    QLabel *m_widget = new QLabel;  // the tab area owns it
};

} // namespace

TEST(ToolContractTest, AToolOnItsOwnTabGetsItsPagesItsButtonTheSelectionAndTheUndoEntry)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    QTemporaryDir dir;
    for (const char *name : {"a.txt", "b.txt"}) {
        QFile f(dir.path() + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // The recipe: a main tab as data, and one registration line for the tool.
    ToolRegistry tools = BuiltInTabs();
    tools.addTab({.id = "Probes", .caption = EnDe("Probes", "Sonden"), .name = "Sonden", .subTabs = true,
                  .commands = true});
    tools.add<ProbeTool>(QStringLiteral("Probe"), {"Probes", 0});
    tools.add("Plain", {"Files", 0}, [](ToolHost &) { return std::make_unique<PlainTool>(); });
    TFormHaupt w(tools);
    w.setWindowState(Qt::WindowNoState);
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *probe = static_cast<ProbeTool *>(w.Tool(QStringLiteral("Probe")));
    ASSERT_NE(probe, nullptr);

    // Its tab, after the program's tabs, and its page in the right pane.
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControlHaupt"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Probes");
    auto *sub = w.findChild<QTabWidget *>(QStringLiteral("PageControlSonden"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->tabText(0), "Probe");
    EXPECT_EQ(w.panePage(PaneSide::Right), QLatin1String(ExplorerPage));

    // Its view button sits among the window's own and shows its page in two panes.
    QAction *button = w.Action(QStringLiteral("Probe"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(w.findChild<QToolBar *>(QStringLiteral("ToolBarHaupt"))->actions().contains(button));
    w.Action(QStringLiteral("OnePane"))->trigger();
    EXPECT_FALSE(w.twoPanes());
    button->trigger();
    EXPECT_EQ(w.viewButton(), "Probe");
    EXPECT_TRUE(w.twoPanes());
    EXPECT_EQ(w.panePage(PaneSide::Right), "Probe");

    // The window keeps what the button shows when the tabs change, as for its own two-panes button.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(w.ActiveTool(), probe);
    EXPECT_TRUE(w.twoPanes());
    EXPECT_EQ(w.panePage(PaneSide::Right), "Probe");
    w.showPanePage(PaneSide::Right, QLatin1String(ExplorerPage));
    w.showViewButtonPage();
    EXPECT_EQ(w.panePage(PaneSide::Right), "Probe");

    // The tool works on the left list and sees what is selected in it.
    ASSERT_TRUE(w.pane(PaneSide::Left)->BrowseTo(dir.path()));
    EXPECT_EQ(probe->list(), static_cast<ExplorerList *>(w.pane(PaneSide::Left)));
    w.pane(PaneSide::Left)->SetSelected(dir.path() + "/b.txt", true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe->shown() == "b.txt"; }, 5000)) << probe->shown().toStdString();
    ASSERT_TRUE(w.Action(QStringLiteral("MarkAll"))->isEnabled());
    w.Action(QStringLiteral("MarkAll"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe->shown() == "a.txt,b.txt"; }, 5000)) << probe->shown().toStdString();

    // Its run owns the one Undo entry, and Undo comes back to it.
    QAction *undo = w.Action(QStringLiteral("Undo"));
    EXPECT_FALSE(undo->isEnabled());
    UndoService::registerUndo(QLatin1String(ProbeOwner), UndoProbe);
    ASSERT_FALSE(w.undoController().recordPath().isEmpty());
    ASSERT_TRUE(probe->run());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo: Probe");
    QSignalSpy finished(&w.undoController(), &UndoController::finished);
    undo->trigger();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(g_probeUndone, 1);
    EXPECT_FALSE(undo->isEnabled());
}

TEST(ToolContractTest, TheWindowsUndoShowsItsProgressKeepsTheToolsStillAndStopsOnAbort)
{
    TSettings::DeleteKey();
    TSettings::WriteLanguage(1, false);
    ToolRegistry tools = BuiltInTabs();
    tools.addTab({.id = "Probes", .caption = EnDe("Probes", "Sonden"), .name = "Sonden", .subTabs = true,
                  .commands = true});
    tools.add<ProbeTool>(QStringLiteral("Probe"), {"Probes", 0});
    TFormHaupt w(tools);
    w.setWindowState(Qt::WindowNoState);
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *probe = static_cast<ProbeTool *>(w.Tool(QStringLiteral("Probe")));
    ASSERT_NE(probe, nullptr);
    w.findChild<QTabWidget *>(QStringLiteral("PageControlHaupt"))->setCurrentIndex(1);
    QAction *markAll = w.Action(QStringLiteral("MarkAll"));
    ASSERT_TRUE(markAll->isEnabled());
    auto *strip = w.findChild<RunStrip *>(QStringLiteral("RunStrip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());

    UndoService::registerUndo(QStringLiteral("ProbeSlow"), UndoProbeSlowly);
    ASSERT_TRUE(probe->run("ProbeSlow"));
    QSignalSpy finished(&w.undoController(), &UndoController::finished);
    w.Action(QStringLiteral("Undo"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return g_slowUndoStarted.load(); }, 5000));

    // While files go back: the progress and Abort in the status bar, the tools and their commands still.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->bar()->maximum() == 10 && strip->bar()->value() == 3; }, 5000));
    EXPECT_FALSE(probe->widget()->isEnabled());
    EXPECT_FALSE(markAll->isEnabled());
    EXPECT_TRUE(w.undoController().isRunning());

    QTest::mouseClick(strip->abortButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(w.undoController().isRunning());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(probe->widget()->isEnabled());
    EXPECT_TRUE(markAll->isEnabled());
}
