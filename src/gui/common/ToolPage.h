#pragma once
// What the main window knows of a tool: the widget on its tab, its captions, the commands and menu
// entries it offers, and the hooks the window calls when the user moves between tabs and folders.

#include "core/common/LangText.h"

#include <QList>
#include <QStringList>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace varnelle {

class ExplorerList;
class MessageSink;
class TSettings;

/// The commands of the Actions menu and toolbar, by their action names; the active tool decides
/// what they do.
inline constexpr const char *RenameCommand = "Rename";
inline constexpr const char *AttributesCommand = "Attributes";
inline constexpr const char *SortCommand = "Sort";
inline constexpr const char *MarkAllCommand = "MarkAll";

/// Which context menu of a file list an entry goes into.
enum class ToolMenu { Items, Background };

class ToolPage
{
public:
    virtual ~ToolPage();

    /// The widget shown on the tool's tab. Created by the tool; the window takes it into its tab
    /// area and owns it from then on (parent-owned), so the tool never deletes it.
    virtual QWidget *widget() const = 0;
    /// The sub-tab caption (or the main tab's when the tool is alone on it).
    virtual TLangText title() const = 0;
    virtual void relabel(TLanguage language) = 0;
    /// The file list the user works in from now on (nullptr while the window goes).
    virtual void bind(ExplorerList *list) = 0;
    /// The settings changed (start-up, options dialog).
    virtual void applySettings(const TSettings &settings);
    virtual void setMessageSink(MessageSink *sink);

    /// Entries this tool adds to a file list's context menu while its tab is active. The actions
    /// belong to the tool and are created once.
    virtual QList<QAction *> menuActions(ToolMenu menu) const;
    /// Adds the tool's entries to the toolbar's New menu (called each time it opens).
    virtual void fillNewMenu(QMenu *menu);

    /// Whether a command of the Actions menu (one of the names above) is enabled while this tool
    /// is active.
    virtual bool commandEnabled(const QString &command) const;
    /// Runs a command; fromContextMenu when started from a file list's menu.
    virtual void runCommand(const QString &command, bool fromContextMenu);

    /// The tool's tab became active / stopped being active.
    virtual void enter();
    virtual void leave();
    /// A file list changed its folder or its selection (the tool may be inactive).
    virtual void folderChanged(ExplorerList *list);
    virtual void selectionChanged(ExplorerList *list);
    /// The mouse moves over a pane's file list (pos in ListViewport() coordinates; the tool may be
    /// inactive).
    virtual void listMouseMove(ExplorerList *list, const QPoint &pos);

    /// The window is about to close (the user confirmed): stop background work.
    virtual void windowClosing();

    /// The tool shows one of its own pane pages, so the one-pane button leaves the layout alone.
    virtual bool holdsPanes() const;
    /// The tool shows its page in the right pane, so the two-panes button keeps it there.
    virtual bool holdsRightPage() const;

    /// Whether the tool takes the files the program was started with (the first such tool does).
    virtual bool opensFiles() const;
    /// Takes those files (absolute paths, in the given order); the tool's tab is open by then.
    virtual void openFiles(const QStringList &files);

protected:
    /// Selects the files (with ".zip" folders) or the folders of a list, deselecting the rest.
    static void markAll(ExplorerList *list, bool folders);
};

} // namespace varnelle
