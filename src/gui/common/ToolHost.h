#pragma once
// What a tool may ask of the window that holds it. The main window implements it; tools never
// see the window's own type.

#include "core/common/LangText.h"
#include "gui/common/ToolRegistry.h"

#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace varnelle {

class ExplorerList;
class MessageSink;
class TExplorerPane;
class TSettings;
class ToolPage;
class UndoController;

/// The two explorer panes of the window.
enum class PaneSide { Left, Right };

/// The pressed view button of the toolbar (exactly one is down).
enum class ViewButton { OnePane, TwoPanes, Viewer, FolderStatistic };

/// Pane pages the window itself provides: each pane's explorer.
inline constexpr const char *ExplorerPage = "Explorer";

class ToolHost
{
public:
    virtual ~ToolHost();

    /// The one Undo entry and its owner.
    virtual UndoController &undoController() = 0;

    /// Both file lists re-read their folders and both trees their nodes; deferred: after the
    /// 500 ms one-shot timer (so a context menu has closed first).
    virtual void refreshLists(bool deferred) = 0;

    /// Adds a page to a pane (the pane owns it from then on) under a name, e.g. "Preview".
    virtual void addPanePage(PaneSide side, const QString &name, QWidget *page) = 0;
    virtual void showPanePage(PaneSide side, const QString &name) = 0;
    /// The name of the page a pane shows.
    virtual QString panePage(PaneSide side) const = 0;
    /// Shows the right pane's page that belongs to the pressed view button.
    virtual void showViewButtonPage() = 0;
    virtual ViewButton viewButton() const = 0;
    /// One pane (false) or two panes (true).
    virtual void setTwoPanes(bool two) = 0;
    virtual bool twoPanes() const = 0;

    /// The explorer panes (never nullptr while the tool lives).
    virtual TExplorerPane *explorer(PaneSide side) const = 0;
    /// Binds every tool to a pane's list, as a click into it does.
    virtual void bindTools(PaneSide side) = 0;
    /// True while the tool's tab is the active one.
    virtual bool isActive(const ToolPage *tool) const = 0;

    /// Gives both filter boxes a text (re-filtering when it changed) and enables or disables them.
    virtual void setFilterBoxes(const QString &text, bool enabled) = 0;
    virtual void setStatusText(const QString &text) = 0;
    /// Asks the active tool again which Actions commands are enabled.
    virtual void updateCommands() = 0;
    /// Registers an action under a name, so menus, tests and other tools find it by name.
    virtual void registerAction(const QString &name, QAction *action) = 0;
    /// Adds a tool's view button (e.g. "Viewer") to the toolbar's exclusive view buttons; pressing
    /// it shows two panes and the right pane's page of the same name.
    virtual void addViewButton(const QString &name, QAction *action) = 0;
    /// The main tab the user has open.
    virtual MainTab currentMainTab() const = 0;
    /// Enables or disables a registered action by name (unknown names are ignored).
    virtual void setActionEnabled(const QString &name, bool enabled) = 0;

    virtual MessageSink *messageSink() const = 0;
    virtual TLanguage language() const = 0;
    virtual const TSettings &settings() const = 0;
    /// The rename libraries listed in the options (the linked-library list).
    virtual QStringList linkedLibraries() const = 0;
};

} // namespace varnelle
