#pragma once
// The main window: two explorer panes over a tab area with the registered tools, the menus and
// toolbar, the single Undo entry, and the start-up and shutdown sequences. It names no tool: the
// tools come from a ToolRegistry and talk back through ToolHost.

#include "core/common/LangText.h"
#include "core/shell/Settings.h"
#include "gui/common/ToolHost.h"
#include "gui/common/ToolPage.h"
#include "gui/common/ToolRegistry.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace varnelle {

class GuiMessageSink;
class MainActions;
class TExplorerPane;
class PaneArea;
class RunStrip;
class TFormInfo;
class THelpWindow;
class TFormOptionen;
class TFormSprache;
class ToolTabs;

class TFormHaupt : public QMainWindow, public ToolHost
{
    Q_OBJECT
public:
    /// Builds the window with the program's own tools and runs the start-up sequence (settings,
    /// title, tools, explorer roots, language). The dialogs are created as well; the language
    /// dialog is shown by ShowLanguageDialogAtStart().
    explicit TFormHaupt(QWidget *parent = nullptr);
    /// The same with another set of tools.
    explicit TFormHaupt(const ToolRegistry &tools, QWidget *parent = nullptr);
    ~TFormHaupt() override;

    /// Shows the language dialog modally when the settings ask for it (first start).
    void ShowLanguageDialogAtStart();

    /// Where the tools' and the window's messages and questions go (nullptr: the program's own
    /// dialogs). Not owned.
    void setMessageSink(MessageSink *sink);

    /// Every command of the menus, the toolbar and the tools, registered once by name ("Undo",
    /// "Options", "ChangeLanguage", "HiddenTools", "Uninstall", "Quit", "Rename", "Attributes", "Sort", "MarkAll",
    /// "Help", "Info", "OnePane", "TwoPanes", and what the tools add); nullptr for an unknown name.
    QAction *Action(const QString &name) const;
    QStringList ActionNames() const;

    // ---- shell routines
    void ApplyLanguage();
    /// 0: label the Actions menu and buttons for files, 1: for folders.
    void AdjustActionCaptions(int mode);
    TLanguage CurrentLanguage() const { return m_language; }
    /// Sets the language of the shell and every tool (what the language dialog's OK does).
    void SetCurrentLanguage(TLanguage language);
    void ThumbnailAdjustments();
    /// Shows or hides the tools the window hides at start, and stores the choice.
    void SetShowHiddenTools(bool show);
    /// Opens the paths the program was started with: one folder in the left list (a second one
    /// in the right list); files go into the explicit file list of the tool that takes them, with
    /// the left list on the first file's folder. Missing paths are named in one message and left
    /// out; folders given along with files are left out too.
    void OpenPaths(const QStringList &paths);
    /// Both file lists re-read their folders, both trees their nodes.
    void RefreshExplorer();
    /// Undo by the owner of the Undo entry, then both lists and trees refresh.
    void Undo();
    void Uninstall();
    /// Opens the manual in the UI language in the desktop's browser, or in a window of our own
    /// when the desktop has no launcher for it.
    void Help();
    /// The manual for a language; empty when there is none (only English and German exist).
    static QString HelpFile(TLanguage language);
    /// Shows the text of a failure that escaped a command (status line).
    void ShowError(const QString &text);
    QString StatusText() const;

    // ---- state
    QString LeftPath() const { return m_leftPath; }
    QString RightPath() const { return m_rightPath; }
    QString ProgramFolder() const { return m_programFolder; }
    TSettings &Settings() { return m_settings; }
    /// The file list the tools work on (the one whose folder changed or that was clicked last).
    TExplorerPane *CurrentList() const { return m_currentList; }
    /// The window's explorer panes themselves (tools get them as PaneList through pane()).
    TExplorerPane *explorer(PaneSide side) const;
    /// The id of the main tab the user has open (empty when there is no tab).
    QString currentMainTab() const;
    /// The tools in tab-area order, with their registry ids.
    QList<ToolPage *> Tools() const;
    ToolPage *Tool(const QString &id) const;
    /// The tool of the active tab (nullptr when none).
    ToolPage *ActiveTool() const;
    TFormOptionen *optionsDialog() const { return m_options; }
    TFormSprache *languageDialog() const { return m_languageDialog; }
    TFormInfo *aboutDialog() const { return m_about; }
    /// The manual's own window, once Help found no launcher (else nullptr).
    THelpWindow *helpWindow() const { return m_help; }
    /// Ends the process after the uninstaller has started (tests replace it).
    std::function<void()> ExitProcess;

    // ---- ToolHost
    UndoController &undoController() override { return *m_undo; }
    void refreshLists(bool deferred) override;
    void addPanePage(PaneSide side, const QString &name, QWidget *page) override;
    void showPanePage(PaneSide side, const QString &name) override;
    QString panePage(PaneSide side) const override;
    void showViewButtonPage() override;
    QString viewButton() const override;
    void setTwoPanes(bool two) override;
    bool twoPanes() const override;
    PaneList *pane(PaneSide side) const override;
    void bindTools(PaneSide side) override;
    bool isActive(const ToolPage *tool) const override;
    bool isOnOpenTab(const ToolPage *tool) const override;
    void setFilterBoxes(const QString &text, bool enabled) override;
    void setStatusText(const QString &text) override;
    void updateCommands() override;
    void registerAction(const QString &name, QAction *action) override;
    void addViewButton(const QString &name, QAction *action) override;
    MessageSink *messageSink() const override { return m_sink; }
    TLanguage language() const override { return m_language; }
    QStringList linkedLibraries() const override { return m_linkedLibraries; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildWindow();
    void createTools(const ToolRegistry &tools);
    void connectCommands();
    void connectExplorers();
    void createDialogs();
    void startUp();

    void applySettings();
    void applyHiddenItems();
    void applyHiddenTools();
    void setTitle();

    void bindTools(TExplorerPane *list);
    void folderChanged(TExplorerPane *list);
    void selectionChanged(TExplorerPane *list);
    /// The main tab or a sub-tab changed: the old tool leaves, the new one enters.
    void toolChanged();
    void mainTabRules();
    /// The filter-box rule of the tools' places: a tool with a mask locks the boxes to it while
    /// active, and the boxes get back what they had when it is left for one without.
    QString filterMaskOf(const ToolPage *tool) const;
    void releaseFilterBoxes(const ToolPage *left, const ToolPage *entered);
    void lockFilterBoxes(const ToolPage *entered);
    /// The panes' context menus offer what `tool` contributes (nothing for null).
    void setPaneMenus(ToolPage *tool);
    void runCommand(const QString &command, bool fromContextMenu);
    void fillNewMenu();
    void onePaneClicked();
    void twoPanesClicked();
    bool anyToolHolds(bool rightPage) const;

    TSettings m_settings;
    TLanguage m_language = lgGerman;
    QString m_programFolder;
    QString m_leftPath, m_rightPath;
    QStringList m_linkedLibraries;
    TExplorerPane *m_currentList = nullptr;

    MainActions *m_actions = nullptr;
    PaneArea *m_panes = nullptr;
    ToolTabs *m_tabs = nullptr;
    QLabel *m_statusLine = nullptr;
    QTimer *m_refreshTimer = nullptr;
    UndoController *m_undo = nullptr;
    RunStrip *m_undoStrip = nullptr;  ///< the undo's progress and Abort in the status bar
    TFormOptionen *m_options = nullptr;
    TFormSprache *m_languageDialog = nullptr;
    TFormInfo *m_about = nullptr;
    THelpWindow *m_help = nullptr;  ///< made at the first Help without a launcher

    std::unique_ptr<GuiMessageSink> m_guiSink;
    MessageSink *m_sink = nullptr;
    /// Destroyed before the widgets (which the window's children own).
    std::vector<std::unique_ptr<ToolPage>> m_tools;
    std::vector<QString> m_toolIds;
    ToolPage *m_activeTool = nullptr;
    MainTabSpec m_mainTab;
    /// The filter boxes' texts and states (left, right) from before a tool locked them; empty
    /// while no tool holds them.
    QList<QPair<QString, bool>> m_filterBoxesBefore;
    /// The right pane pages the main tabs show while open.
    QStringList m_tabPages;
};

} // namespace varnelle
