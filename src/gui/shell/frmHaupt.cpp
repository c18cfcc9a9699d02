/*
 * Builds the main window and runs it: an explorer pane area above a tool tab area, a status line,
 * and an undo progress strip. The constructor runs a fixed order of steps. The sink and actions
 * come first, then the widgets and the undo controller, then the tools from the registry, then the
 * command and pane signal wiring, then start-up from the stored settings, and the dialogs last.
 * The settings, the language and the thumbnail options are read once into the window and pushed to
 * every tool and both panes by the apply and relabel routines. Commands pass to the active tool
 * unless an undo is running, and quitting asks first and lets each tool close.
 */
#include "gui/shell/frmHaupt.h"

#include "core/common/Allgemein.h"
#include "core/common/MessageSink.h"
#include "core/platform/DirectoryListing.h"
#include "core/shell/fktDeInstallation.h"
#include "core/shell/UndoTools.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/RunStrip.h"
#include "gui/common/ToolPage.h"
#include "gui/common/ToolRun.h"
#include "gui/common/UndoController.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/common/itDialogs.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/Application.h"
#include "gui/shell/BuiltInTools.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/MainActions.h"
#include "gui/shell/PaneArea.h"
#include "gui/shell/ToolTabs.h"
#include "gui/shell/frmInfo.h"
#include "gui/shell/frmOptionen.h"
#include "gui/shell/frmSprache.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>

namespace varnelle {

namespace S = ShellStrings;

namespace {

// The folder a list shows at start when no start folder is set: the desktop, else home.
QString DesktopFolder()
{
    // The desktop location can be empty or name a folder that does not exist, so it is used only
    // when it is a real folder; otherwise the home folder is used.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace

// ------------------------------------------------------------------------------------------------
// Construction and start-up

TFormHaupt::TFormHaupt(QWidget *parent) : TFormHaupt(BuiltInTools(), parent) {}

// Order matters here: m_sink must exist before the undo controller takes it, and m_actions must
// exist before Action("Undo") is looked up. The tools are created with the window as their host,
// whose undoController() dereferences m_undo, so the controller comes first. The dialogs come
// after startUp(), which is why ApplyLanguage() checks them for null.
TFormHaupt::TFormHaupt(const ToolRegistry &tools, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormHaupt"));
    setMinimumSize(800, 565);
    m_guiSink = std::make_unique<GuiMessageSink>(this);
    m_sink = m_guiSink.get();
    // The default ends the process at once through std::_Exit, with no destructors or atexit
    // handlers; tests assign their own function instead.
    ExitProcess = [] { std::_Exit(0); };

    m_actions = new MainActions(this);
    buildWindow();
    RegisterUndoTools();
    m_undo = new UndoController(Action(QStringLiteral("Undo")), this);
    m_undo->setMessageSink(m_sink);
    connect(m_undo, &UndoController::refused, this, &TFormHaupt::setStatusText);
    m_undoStrip = new RunStrip(statusBar());
    statusBar()->addPermanentWidget(m_undoStrip);
    m_undoStrip->follow(m_undo->run());
    // no tool starts a run on files the undo is moving back
    connect(m_undo->run(), &ToolRun::started, this, [this] {
        // While the undo moves files back, the tab area is disabled and the pane context menus
        // lose the tool entries, so nothing can start on the same files.
        m_tabs->setEnabled(false);
        updateCommands();
        setPaneMenus(nullptr);
    });
    // the files are back: both lists and trees re-read once
    connect(m_undo, &UndoController::finished, this, [this] {
        m_tabs->setEnabled(true);
        updateCommands();
        setPaneMenus(m_activeTool);
        refreshLists(false);
    });
    // The registry's tabs and tools, and everything that reaches them, are set up only after the
    // undo wiring above is in place.
    createTools(tools);
    connectCommands();
    connectExplorers();
    startUp();
    createDialogs();
}

TFormHaupt::~TFormHaupt()
{
    // The error handler is cleared first, so a late failure cannot call ShowError() on a window
    // that is being destroyed.
    SetApplicationErrorHandler({});
    m_refreshTimer->stop();
    // Stop the window's own reactions while the tools and then the children go.
    for (QObject *child : {static_cast<QObject *>(m_tabs), static_cast<QObject *>(explorer(PaneSide::Left)),
                           static_cast<QObject *>(explorer(PaneSide::Right))})
        child->disconnect(this);
    // The active tool pointer is cleared before the tools are freed, so nothing can reach a
    // deleted tool through it. The tools go before the widgets that QMainWindow's children own.
    m_activeTool = nullptr;
    m_tools.clear();
}

void TFormHaupt::buildWindow()
{
    auto *central = new QWidget(this);
    auto *cl = new QVBoxLayout(central);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    m_panes = new PaneArea(central);
    // The pane area takes all spare height (stretch 1); the tab area keeps the height fitHeight()
    // gives it.
    cl->addWidget(m_panes, 1);
    auto *bevel = new QFrame(central);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    cl->addWidget(bevel);
    m_tabs = new ToolTabs(central);
    cl->addWidget(m_tabs);
    setCentralWidget(central);

    m_statusLine = new QLabel;
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(m_statusLine, 1);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("TimerRefresh"));
    // The timer is single-shot with a 500 ms wait. A start() while it is pending restarts the
    // wait, so several requests in a row end in one RefreshExplorer().
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(500);
    connect(m_refreshTimer, &QTimer::timeout, this, &TFormHaupt::RefreshExplorer);
}

void TFormHaupt::createTools(const ToolRegistry &tools)
{
    // setMainTabs() must come before the first addTool(). Tabs without a right page add nothing to
    // m_tabPages.
    m_tabs->setMainTabs(tools.tabs());
    for (const MainTabSpec &tab : tools.tabs())
        if (!tab.rightPage.isEmpty())
            m_tabPages << tab.rightPage;
    for (const ToolRegistry::Entry &entry : tools.entries()) {
        // m_tools and m_toolIds are filled in step, so the same index names a tool and its id;
        // Tool() relies on this.
        m_tools.push_back(entry.create(*this));
        m_toolIds.push_back(entry.id);
        m_tabs->addTool(m_tools.back().get(), entry.place);
    }
    // The height is fixed only once every tool is placed, because any tool may need more than the
    // default room.
    m_tabs->fitHeight();
    // Connected only after all tools are placed, so tab changes during placing do not reach
    // toolChanged(); startUp() calls it once itself.
    connect(m_tabs, &ToolTabs::activeToolChanged, this, &TFormHaupt::toolChanged);
}

void TFormHaupt::connectCommands()
{
    auto on = [this](const char *name, auto run) {
        connect(Action(QLatin1String(name)), &QAction::triggered, this, run);
    };
    on("Undo", [this] { Undo(); });
    on("Options", [this] {
        m_options->setLanguage(m_language);
        m_options->exec();
    });
    on("ChangeLanguage", [this] { m_languageDialog->exec(); });
    // HiddenTools is checkable and delivers its state, unlike the triggered-only commands around
    // it.
    connect(Action(QStringLiteral("HiddenTools")), &QAction::toggled, this, &TFormHaupt::SetShowHiddenTools);
    on("Uninstall", [this] { Uninstall(); });
    on("Quit", [this] { close(); });
    // Each shared command name is captured by value and goes through runCommand(), which checks
    // the active tool and a running undo.
    for (const QString &command : MainActions::commandNames())
        connect(Action(command), &QAction::triggered, this, [this, command] { runCommand(command, false); });
    on("Help", [this] { Help(); });
    on("Info", [this] {
        m_about->setLanguage(m_language);
        m_about->exec();
    });
    on("OnePane", [this] { onePaneClicked(); });
    on("TwoPanes", [this] { twoPanesClicked(); });
    // The New menu is rebuilt each time it is about to open, so it reflects the tools' current
    // state.
    connect(m_actions->newMenu(), &QMenu::aboutToShow, this, &TFormHaupt::fillNewMenu);
    connect(m_actions->thumbSize(), &QSlider::valueChanged, this, [this] { ThumbnailAdjustments(); });
    connect(m_actions->manualThumbSize(), &QCheckBox::clicked, this, [this] { ThumbnailAdjustments(); });
    connect(m_actions->hideTabs(), &QCheckBox::toggled, this, [this](bool hide) { m_tabs->setVisible(!hide); });
}

void TFormHaupt::connectExplorers()
{
    for (TExplorerPane *pane : {explorer(PaneSide::Left), explorer(PaneSide::Right)}) {
        // Each lambda captures its pane, so the handlers know which side sent the signal.
        connect(pane, &TExplorerPane::Activated, this, [this, pane] { bindTools(pane); });
        connect(pane, &TExplorerPane::FolderChanged, this, [this, pane] { folderChanged(pane); });
        connect(pane, &TExplorerPane::SelectionChanged, this, [this, pane] { selectionChanged(pane); });
        connect(pane, &TExplorerPane::ListMouseMove, this, [this, pane](const QPoint &pos) {
            for (const auto &tool : m_tools)
                tool->listMouseMove(pane, pos);
        });
    }
}

void TFormHaupt::startUp()
{
    m_language = lgGerman;
    m_programFolder = IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
    setWindowState(windowState() | Qt::WindowMaximized);
    m_settings = TSettings::Read();
    // The stored language replaces the German default before the title and all labels are built.
    m_language = m_settings.Language();
    setTitle();
    applySettings();
    applyHiddenItems();
    applyHiddenTools();
    ThumbnailAdjustments();

    auto startFolder = [](const QString &stored) {
        // A stored folder that is empty or no longer exists falls back to the desktop, or to home.
        return stored.isEmpty() || !QFileInfo(stored).isDir() ? DesktopFolder() : stored;
    };
    TExplorerPane *left = explorer(PaneSide::Left);
    TExplorerPane *right = explorer(PaneSide::Right);
    left->BrowseTo(startFolder(m_settings.leftStartFolder));
    right->BrowseTo(startFolder(m_settings.rightStartFolder));
    m_leftPath = IncludeTrailingPathDelimiter(left->CurrentFolder());
    m_rightPath = IncludeTrailingPathDelimiter(right->CurrentFolder());
    // The left list is the one the tools work on at start.
    bindTools(left);

    ApplyLanguage();
    SetApplicationErrorHandler([this](const QString &text) { ShowError(text); });
    // The start tab's rules hold from the start, or its commands could never be enabled
    // without a tab change.
    m_mainTab = m_tabs->currentMainTab();
    toolChanged();
    mainTabRules();
}

void TFormHaupt::createDialogs()
{
    m_about = new TFormInfo(this);
    m_options = new TFormOptionen(&m_settings, m_programFolder, this);
    // Applying the options reruns the same four steps as startUp(), on the m_settings object the
    // dialog edits through its pointer.
    m_options->OnApply = [this] {
        applySettings();
        applyHiddenItems();
        applyHiddenTools();
        ThumbnailAdjustments();
    };
    m_options->OnDllListChanged = [this](const QStringList &list) {
        m_linkedLibraries = list;
        applySettings();
    };
    // The stored library list is there from the start, not only after the next edit of it.
    m_linkedLibraries = m_options->LinkedDlls();
    applySettings();
    m_languageDialog = new TFormSprache(&m_settings, this);
    m_languageDialog->OnApplyLanguage = [this](TLanguage language) { SetCurrentLanguage(language); };
}

void TFormHaupt::ShowLanguageDialogAtStart()
{
    // The language dialog opens only when the settings ask for it, e.g. on a first start.
    if (m_settings.askLanguage)
        m_languageDialog->exec();
}

void TFormHaupt::OpenPaths(const QStringList &paths)
{
    QStringList missing, files, folders;
    for (const QString &given : paths) {
        // the platform's check: a name that is not UTF-8 is found under its own bytes
        const platform::EntryKind kind = platform::EntryKindOf(given, true);
        // Paths relative to the current folder become absolute and cleaned. Missing ones are
        // reported as given, in native separators.
        const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(given));
        if (kind == platform::EntryKind::None)
            missing << QDir::toNativeSeparators(given);
        else
            (kind == platform::EntryKind::Folder ? folders : files) << absolute;
    }
    if (!missing.isEmpty())
        m_sink->LangMessageDlg(LangStr(S::MissingPathsSkipped, m_language) + QLatin1Char('\n') +
                                   missing.join(QLatin1Char('\n')),
                               mtWarning, mbOK, m_language);
    TExplorerPane *left = explorer(PaneSide::Left);
    // With only folders, e.g. {x, y, z}, x opens left and y right, and z is dropped. Any file
    // makes this branch skip all folders.
    if (files.isEmpty()) {
        if (!folders.isEmpty())
            left->BrowseTo(folders.first());
        if (folders.size() > 1)
            explorer(PaneSide::Right)->BrowseTo(folders.at(1));
        return;
    }
    left->BrowseTo(QFileInfo(files.first()).path());
    bindTools(left);
    // Only the first tool in registry order that opens files gets them, and its tab is opened.
    // With no such tool, only the left list moves.
    for (const auto &tool : m_tools) {
        if (!tool->opensFiles())
            continue;
        m_tabs->openTool(tool.get());
        tool->openFiles(files);
        return;
    }
}

void TFormHaupt::setMessageSink(MessageSink *sink)
{
    // A null sink restores the window's own dialog sink. Every tool and the undo controller are
    // given the same sink.
    m_sink = sink ? sink : m_guiSink.get();
    m_undo->setMessageSink(m_sink);
    for (const auto &tool : m_tools)
        tool->setMessageSink(m_sink);
}

void TFormHaupt::setTitle()
{
    // The title is built only from the language current at call time.
    setWindowTitle(QStringLiteral("Varnelle V2.06") + LangStr(S::ReleasePrefix, m_language) +
                   QStringLiteral("21.03.2008)"));
}

QAction *TFormHaupt::Action(const QString &name) const
{
    return m_actions->action(name);
}

QStringList TFormHaupt::ActionNames() const
{
    return m_actions->names();
}

QList<ToolPage *> TFormHaupt::Tools() const
{
    QList<ToolPage *> list;
    for (const auto &tool : m_tools)
        list << tool.get();
    return list;
}

ToolPage *TFormHaupt::Tool(const QString &id) const
{
    // A linear search in step with m_toolIds; with duplicate ids the first match wins, and an
    // unknown id gives nullptr.
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (m_toolIds[i] == id)
            return m_tools[i].get();
    return nullptr;
}

ToolPage *TFormHaupt::ActiveTool() const
{
    // Asks the tab area at call time, unlike m_activeTool, which runCommand() uses.
    return m_tabs->activeTool();
}

// ------------------------------------------------------------------------------------------------
// Settings pushed into the tools and views

void TFormHaupt::applySettings()
{
    // The undo record path follows the settings before each tool gets the whole settings object.
    m_undo->setRecordPath(m_settings.ProtocolPath());
    for (const auto &tool : m_tools)
        tool->applySettings(m_settings);
}

void TFormHaupt::applyHiddenItems()
{
    // The trees show folders only. The lists also show files unless the current main tab is a
    // folders tab.
    ExplorerFilter tree;
    tree.folders = true;
    tree.nonFolders = false;
    tree.hidden = m_settings.showHidden;
    ExplorerFilter list;
    list.folders = true;
    list.nonFolders = !m_mainTab.folders;  // a folders tab lists folders only
    list.hidden = m_settings.showHidden;
    for (TExplorerPane *pane : {explorer(PaneSide::Left), explorer(PaneSide::Right)}) {
        pane->setTreeFilter(tree);
        // SetFilter() is called only when one of the three fields differs, so an unchanged filter
        // does not reach the pane again.
        if (pane->Filter().folders != list.folders || pane->Filter().nonFolders != list.nonFolders ||
            pane->Filter().hidden != list.hidden)
            pane->SetFilter(list);
    }
}

void TFormHaupt::applyHiddenTools()
{
    QAction *toggle = Action(QStringLiteral("HiddenTools"));
    // Blocking the action's signals keeps setChecked() from emitting toggled, which would call
    // SetShowHiddenTools() and come back here.
    const QSignalBlocker quiet(toggle);
    toggle->setChecked(m_settings.showHiddenTools);
    m_tabs->setShowOnRequest(m_settings.showHiddenTools);
}

void TFormHaupt::SetShowHiddenTools(bool show)
{
    // The stored value is written only on a real change, but the tabs and the action are synced
    // either way.
    if (show != m_settings.showHiddenTools) {
        m_settings.showHiddenTools = show;
        TSettings::WriteHiddenTools(show);
    }
    applyHiddenTools();
}

void TFormHaupt::ThumbnailAdjustments()
{
    TThumbnailOptions o;
    // When no cache storage type is set, 0 is used.
    o.storageType = m_settings.CacheStorageType().value_or(0);
    // Slider and settings values are in tens of pixels. Slider 12 with manual checked gives
    // 120×120. Otherwise thumbWidth 16 and thumbHeight 12 give 160×120.
    const int manual = m_actions->thumbSize()->value() * 10;
    if (m_actions->manualThumbSize()->isChecked())
        o.cellSize = QSize(manual, manual);
    else
        o.cellSize = QSize(m_settings.thumbWidth * 10, m_settings.thumbHeight * 10);
    o.useCache = m_settings.saveThumbnails;
    o.hideCaptions = m_settings.hideCaptions;
    o.loadAllAtOnce = m_settings.loadAllThumbsAtOnce;
    o.compressed = m_settings.storageCompressed;
    // The thumbnail repository is written: it belongs in the working folder, never the install one.
    o.repositoryFolder = m_settings.workingFolder;
    o.useExifThumbnail = m_settings.useExifThumbnail;
    explorer(PaneSide::Left)->setThumbnailOptions(o);
    explorer(PaneSide::Right)->setThumbnailOptions(o);
}

void TFormHaupt::RefreshExplorer()
{
    // Stopping the timer drops a pending deferred refresh, since this call already does that work.
    m_refreshTimer->stop();
    for (TExplorerPane *pane : {explorer(PaneSide::Left), explorer(PaneSide::Right)}) {
        pane->Refresh();
        pane->RefreshTree();
    }
}

// ------------------------------------------------------------------------------------------------
// Languages

void TFormHaupt::SetCurrentLanguage(TLanguage language)
{
    m_language = language;
    ApplyLanguage();
}

void TFormHaupt::ApplyLanguage()
{
    const TLanguage l = m_language;
    // Every text below uses the one language taken here, even if m_language changes during the
    // calls.
    auto T = [l](const TLangText &t) { return LangStr(t, l); };
    for (const auto &tool : m_tools)
        tool->relabel(l);

    TExplorerPackTexts pack;
    pack.newFolder = T(S::NewFolderName);
    pack.paste = T(S::Paste);
    pack.pasteShortcut = T(S::PasteShortcut);
    pack.properties = T(S::Properties);
    pack.newPrefix = T(S::NewMenuPrefix);
    pack.folder = T(S::NewMenuFolder);
    pack.shortcut = T(S::NewMenuShortcut);
    for (TExplorerPane *pane : {explorer(PaneSide::Left), explorer(PaneSide::Right)}) {
        pane->setLanguage(l);
        pane->setPackTexts(pack);
    }
    m_actions->relabel(l);
    m_undo->setLanguage(l);
    m_undoStrip->setLanguage(l);
    m_tabs->relabel(l);
    // The dialogs are created after startUp() has first called this, so they may still be null.
    if (m_about)
        m_about->setLanguage(l);
    if (m_options)
        m_options->setLanguage(l);
    AdjustActionCaptions(m_mainTab.folders ? 1 : 0);
}

void TFormHaupt::AdjustActionCaptions(int mode)
{
    // Only mode 1 labels for folders; any other value labels for files.
    m_actions->adjustCaptions(m_language, mode == 1);
}

// ------------------------------------------------------------------------------------------------
// Commands

void TFormHaupt::runCommand(const QString &command, bool fromContextMenu)
{
    // A command runs only with an active tool that reports it enabled and no undo in progress;
    // otherwise it is dropped without a message.
    if (m_activeTool && m_activeTool->commandEnabled(command) && !m_undo->isRunning())
        m_activeTool->runCommand(command, fromContextMenu);
}

void TFormHaupt::Undo()
{
    m_undo->undo();
}

void TFormHaupt::Uninstall()
{
    // Only an explicit Yes goes on; No or closing the question leaves everything as it was.
    if (m_sink->LangMessageDlg(LangStr(S::UninstallQuestion, m_language), mtConfirmation, mbYes | mbNo,
                               m_language) != mrYes)
        return;
    TSettings::DeleteKey();
    const UninstallResult r = RunUninstaller(QCoreApplication::applicationFilePath(), QDir::tempPath(),
                                             int(QCoreApplication::applicationPid()));
    // A failed start leaves as an exception carrying the uninstaller's error text, and the process
    // keeps running. ExitProcess is reached only on success.
    if (!r.ok)
        throw std::runtime_error(r.error.toStdString());
    ExitProcess();
}

QString TFormHaupt::HelpFile(TLanguage language)
{
    QString sub;
    // Only German and English have a manual folder; any other language gives an empty path.
    if (language == lgGerman)
        sub = QStringLiteral("de");
    else if (language == lgEnglish)
        sub = QStringLiteral("en");
    else
        return {};
    // Beside the program in the build tree; under share/ once installed (the program itself lives
    // in lib/varnelle, with a link in bin).
    const QString dir = QCoreApplication::applicationDirPath();
    // The bases are tried in order and the first existing index.html wins. With the program in
    // /usr/lib/varnelle, the second base resolves to /usr/share/varnelle/help. canonicalFilePath()
    // removes the ../ parts and links.
    const QStringList bases = {dir + QStringLiteral("/help"), dir + QStringLiteral("/../../share/varnelle/help"),
                               dir + QStringLiteral("/../share/varnelle/help")};
    for (const QString &base : bases) {
        const QString file = base + QLatin1Char('/') + sub + QStringLiteral("/index.html");
        if (QFileInfo(file).isFile())
            return QFileInfo(file).canonicalFilePath();
    }
    return {};
}

void TFormHaupt::Help()
{
    const QString file = HelpFile(m_language);
    // No manual means nothing happens, and a successful launch needs nothing more.
    if (file.isEmpty() || QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    // no launcher on this desktop: the manual in a window of our own
    if (!m_help)
        m_help = new THelpWindow(this);
    m_help->showPage(file, m_language);
}

void TFormHaupt::ShowError(const QString &text)
{
    // The text stays until the next status tip or status text replaces it.
    m_statusLine->setText(text);
}

QString TFormHaupt::StatusText() const
{
    return m_statusLine->text();
}

void TFormHaupt::fillNewMenu()
{
    QMenu *menu = m_actions->newMenu();
    // Cleared first, because each tool adds its entries afresh on every opening.
    menu->clear();
    for (const auto &tool : m_tools)
        tool->fillNewMenu(menu);
}

// ------------------------------------------------------------------------------------------------
// Shutdown and hints

void TFormHaupt::closeEvent(QCloseEvent *event)
{
    // Any answer other than Yes keeps the window open, and nothing is saved.
    if (m_sink->LangMessageDlg(LangStr(S::QuitQuestion, m_language), mtConfirmation, mbYes | mbNo, m_language) !=
        mrYes) {
        event->ignore();
        return;
    }
    // The tree widths are written only once quitting is confirmed, before the tools are told.
    TSettings::WritePanelWidths(explorer(PaneSide::Left)->TreePanelWidth(),
                                explorer(PaneSide::Right)->TreePanelWidth());
    explorer(PaneSide::Left)->setWatching(false);
    for (const auto &tool : m_tools)
        tool->windowClosing();
    event->accept();
}

bool TFormHaupt::event(QEvent *event)
{
    // Every child's hint comes here (tool controls, explorer buttons, menus, toolbar).
    if (event->type() == QEvent::StatusTip) {
        m_statusLine->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace varnelle
