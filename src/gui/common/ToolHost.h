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
class PaneList;
class ToolPage;
class UndoController;

/// The two explorer panes of the window.
enum class PaneSide { Left, Right };

/// Pane pages the window itself provides: each pane's explorer.
inline constexpr const char *ExplorerPage = "Explorer";
/// The window's own view buttons; a tool's view button goes by the name it was added under.
inline constexpr const char *OnePaneButton = "OnePane";
inline constexpr const char *TwoPanesButton = "TwoPanes";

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
    /// Shows the right pane's page that belongs to the pressed view button (the explorer for the
    /// window's own two).
    virtual void showViewButtonPage() = 0;
    /// The name of the pressed view button (exactly one is down): OnePaneButton, TwoPanesButton
    /// or the name a tool added its button under.
    virtual QString viewButton() const = 0;
    /// One pane (false) or two panes (true).
    virtual void setTwoPanes(bool two) = 0;
    virtual bool twoPanes() const = 0;

    /// The explorer panes as tools see them (never nullptr while the tool lives).
    virtual PaneList *pane(PaneSide side) const = 0;
    /// The pane whose file list this is; nullptr for any other list.
    PaneList *paneOf(const ExplorerList *list) const;
    /// Binds every tool to a pane's list, as a click into it does.
    virtual void bindTools(PaneSide side) = 0;
    /// True while the tool's tab is the active one.
    virtual bool isActive(const ToolPage *tool) const = 0;
    /// True while the main tab the tool is registered on is open (for a tool without a sub-tab
    /// of its own too).
    virtual bool isOnOpenTab(const ToolPage *tool) const = 0;

    /// Gives both filter boxes a text (re-filtering when it changed) and enables or disables them.
    virtual void setFilterBoxes(const QString &text, bool enabled) = 0;
    virtual void setStatusText(const QString &text) = 0;
    /// Asks the active tool again which Actions commands are enabled.
    virtual void updateCommands() = 0;
    /// Registers an action under a name, so menus, tests and other tools find it by name.
    virtual void registerAction(const QString &name, QAction *action) = 0;
    /// Adds a tool's view button (e.g. "Viewer") to the toolbar's exclusive view buttons, after
    /// those added before; pressing it shows two panes and the right pane's page of the same name,
    /// and the window keeps that layout while the button is down.
    virtual void addViewButton(const QString &name, QAction *action) = 0;

    virtual MessageSink *messageSink() const = 0;
    virtual TLanguage language() const = 0;
    /// The rename libraries listed in the options (the linked-library list).
    virtual QStringList linkedLibraries() const = 0;
};

} // namespace varnelle
