#pragma once
// The pane's own commands, made once and found by name ("Open", "Cut", "Copy", "Paste",
// "PasteLink", "Rename", "Trash", "Properties", "Refresh", "NewFolder", "NewLink", …), and the
// context menus of the list and the tree that show them.

#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractItemView;
class QAction;
class QMenu;
class QPoint;

namespace varnelle {

class TExplorerPaneState;

class TExplorerActions
{
public:
    /// What a command works on: the items of a menu, or else the list's selection.
    struct Target
    {
        QStringList paths;
        QString pasteFolder;
        QString openPath;
        bool openIsFolder = false;
        QAbstractItemView *view = nullptr;  ///< for Rename
        QModelIndex at;
        bool treeRoot = false;  ///< a tree root cannot be cut, renamed or trashed
    };

    explicit TExplorerActions(TExplorerPaneState *pane);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QStringList names() const { return m_names; }
    void applyTexts();

    void showListMenu(QAbstractItemView *view, const QPoint &pos);
    void showTreeMenu(const QPoint &pos);
    /// Runs a command on a target other than the selection (keys in the tree, drops).
    void trigger(const QString &name, const Target &target);

    QList<QPointer<QAction>> itemMenuActions, backgroundMenuActions;
    std::function<void(QMenu *, bool)> menuHook;

private:
    QAction *add(const char *name, const char *icon, std::function<void(const Target &)> run);
    Target selectionTarget() const;
    Target current() const { return m_menuTarget ? *m_menuTarget : selectionTarget(); }
    void enableFor(const Target &t, bool onItems);
    void enableAll();
    void appendProgramEntries(QMenu &menu, bool onItems);

    void paste(const Target &t, bool asLinks);
    void trash(const QStringList &paths);
    void newFolder();
    void newLink();
    void properties(const QStringList &paths);

    TExplorerPaneState *d;
    QHash<QString, QAction *> m_actions;
    QStringList m_names;
    std::optional<Target> m_menuTarget;
};

} // namespace varnelle
