/*
 * Builds the pane's named commands as actions, each bound to a function that works on a Target,
 * and shows them in the context menus of the list and the tree. While a menu is open or trigger()
 * runs, m_menuTarget holds the items the command is meant for, and current() hands that target to
 * the command; otherwise current() builds one from the list's selection. Before a menu shows,
 * enableFor sets each action's enabled state for its target, and enableAll turns every action back
 * on afterwards, so other callers find them enabled. The actions get their captions only when
 * applyTexts runs.
 */
#include "gui/explorer/ExplorerActions.h"

#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPaneState.h"
#include "gui/explorer/ExplorerProperties.h"
#include "gui/explorer/ExplorerStrings.h"
#include "gui/explorer/ExplorerTransfer.h"
#include "gui/explorer/FolderTreeModel.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QTreeView>
#include <QUrl>

namespace varnelle {

namespace S = ExplorerStrings;

// The names given here are the keys that applyTexts, the menus, trigger() and action() look up.
TExplorerActions::TExplorerActions(TExplorerPaneState *pane) : d(pane)
{
    // Open goes through the pane state with the path and the folder flag of the target's entry;
    // the bold font marks it as the default command in the menus.
    QAction *open = add("Open", nullptr, [this](const Target &t) { d->openPath(t.openPath, t.openIsFolder); });
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    // Each path gets its own call to the desktop's default handler.
    add("OpenDefault", nullptr, [](const Target &t) {
        for (const QString &p : t.paths)
            QDesktopServices::openUrl(QUrl::fromLocalFile(p));
    });
    // The cut flag stored with the clipboard paths later decides in paste() whether the items are
    // moved or copied.
    add("Cut", "edit-cut", [](const Target &t) {
        if (!t.paths.isEmpty())
            ExplorerFileOps::SetClipboard(t.paths, true);
    });
    add("Copy", "edit-copy", [](const Target &t) {
        if (!t.paths.isEmpty())
            ExplorerFileOps::SetClipboard(t.paths, false);
    });
    add("Paste", "edit-paste", [this](const Target &t) { paste(t, false); });
    add("PasteLink", nullptr, [this](const Target &t) { paste(t, true); });
    // Editing starts on column 0 of the target's row, whichever column was clicked; without a view
    // or a valid index nothing happens.
    add("Rename", nullptr, [](const Target &t) {
        if (!t.view || !t.at.isValid())
            return;
        const QModelIndex i = t.at.siblingAtColumn(0);
        t.view->setCurrentIndex(i);
        t.view->edit(i);
    });
    add("Trash", "user-trash", [this](const Target &t) { trash(t.paths); });
    add("Properties", nullptr, [this](const Target &t) { properties(t.paths); });
    // Refresh reloads both the list and the folder tree.
    add("Refresh", "view-refresh", [this](const Target &) {
        d->pane->Refresh();
        d->pane->RefreshTree();
    });
    add("NewFolder", "folder-new", [this](const Target &) { newFolder(); });
    add("NewLink", nullptr, [this](const Target &) { newLink(); });
}

// Creates the action on the pane widget with an optional themed icon. It is recorded in the hash
// for lookup by name and in m_names, which keeps the creation order. The slot calls current() when
// the action fires, not when it is created, so it always works on the target of that moment.
QAction *TExplorerActions::add(const char *name, const char *icon, std::function<void(const Target &)> run)
{
    auto *a = new QAction(d->widget);
    a->setObjectName(QLatin1String(name));
    if (icon)
        a->setIcon(TExplorerIcons::Themed(icon));
    QObject::connect(a, &QAction::triggered, d->widget, [this, run = std::move(run)] { run(current()); });
    m_actions.insert(QLatin1String(name), a);
    m_names.append(QLatin1String(name));
    return a;
}

// Paste, PasteLink, Properties and the two New commands take their captions from the pack texts,
// for example NewFolder = newPrefix + folder; the others come from the language tables.
void TExplorerActions::applyTexts()
{
    const TLanguage lg = d->language;
    const TExplorerPackTexts &p = d->packTexts;
    const QPair<const char *, QString> texts[] = {
        {"Open", LangStr(S::MenuOpen, lg)},     {"OpenDefault", LangStr(S::MenuOpenDefault, lg)},
        {"Cut", LangStr(S::MenuCut, lg)},       {"Copy", LangStr(S::MenuCopy, lg)},
        {"Paste", p.paste},                     {"PasteLink", p.pasteShortcut},
        {"Rename", LangStr(S::MenuRename, lg)}, {"Trash", LangStr(S::MenuTrash, lg)},
        {"Properties", p.properties},           {"Refresh", LangStr(S::MenuRefresh, lg)},
        {"NewFolder", p.newPrefix + p.folder},  {"NewLink", p.newPrefix + p.shortcut},
    };
    for (const auto &[name, text] : texts)
        m_actions.value(QLatin1String(name))->setText(text);
}

// The open path is filled only when the current view's index is valid and its row is below the
// model's count; pasteFolder is always the folder shown.
TExplorerActions::Target TExplorerActions::selectionTarget() const
{
    Target t;
    t.paths = d->selectedPaths();
    t.pasteFolder = d->model->Folder();
    t.view = d->currentView();
    t.at = t.view->currentIndex();
    if (t.at.isValid() && t.at.row() < d->model->Count()) {
        const TExplorerEntry &e = d->model->Entry(t.at.row());
        t.openPath = e.path();
        t.openIsFolder = e.isDir;
    }
    return t;
}

// Unknown names do nothing. Actions are enabled as for an item menu when the target has paths, and
// the action fires only if that leaves it enabled. For example, a target with treeRoot set
// disables Trash, so trigger("Trash", t) deletes nothing.
void TExplorerActions::trigger(const QString &name, const Target &target)
{
    QAction *a = action(name);
    if (!a)
        return;
    m_menuTarget = target;
    enableFor(target, !target.paths.isEmpty());
    if (a->isEnabled())
        a->trigger();
    m_menuTarget.reset();
    enableAll();
}

void TExplorerActions::enableAll()
{
    // outside a menu every command is offered; each one checks what it works on itself
    for (QAction *a : std::as_const(m_actions))
        a->setEnabled(true);
}

void TExplorerActions::enableFor(const Target &t, bool onItems)
{
    const bool hasFolder = !d->model->Folder().isEmpty();
    // Paste needs a destination, paths on the clipboard and no transfer already running.
    const bool canPaste = !t.pasteFolder.isEmpty() && !ExplorerFileOps::ClipboardPaths().isEmpty()
                          && !d->transfer->isRunning();
    const bool items = onItems && !t.paths.isEmpty();
    action(QStringLiteral("Open"))->setEnabled(!t.openPath.isEmpty());
    action(QStringLiteral("OpenDefault"))->setEnabled(items);
    action(QStringLiteral("Cut"))->setEnabled(items && !t.treeRoot);
    action(QStringLiteral("Copy"))->setEnabled(items);
    action(QStringLiteral("Paste"))->setEnabled(canPaste);
    action(QStringLiteral("PasteLink"))->setEnabled(canPaste);
    action(QStringLiteral("Rename"))->setEnabled(items && t.at.isValid() && !t.treeRoot);
    action(QStringLiteral("Trash"))->setEnabled(items && !t.treeRoot);
    // Properties needs only a non-empty first path, so the background menu, whose single path is
    // the folder shown, offers it too.
    action(QStringLiteral("Properties"))->setEnabled(!t.paths.isEmpty() && !t.paths.first().isEmpty());
    action(QStringLiteral("NewFolder"))->setEnabled(hasFolder);
    action(QStringLiteral("NewLink"))->setEnabled(hasFolder);
}

// Program entries that are deleted or hidden are skipped. The separator comes before the first
// entry added, and only when at least one is added; menuHook may then add more.
void TExplorerActions::appendProgramEntries(QMenu &menu, bool onItems)
{
    bool separated = false;
    for (const QPointer<QAction> &a : onItems ? itemMenuActions : backgroundMenuActions) {
        if (!a || !a->isVisible())
            continue;
        if (!separated)
            menu.addSeparator();
        separated = true;
        menu.addAction(a);
    }
    if (menuHook)
        menuHook(&menu, onItems);
}

void TExplorerActions::showListMenu(QAbstractItemView *view, const QPoint &pos)
{
    d->activated();
    const QModelIndex at = view->indexAt(pos);
    const bool onItems = at.isValid();
    QItemSelectionModel *sel = d->list->selectionModel();
    Target t;
    t.view = view;
    t.pasteFolder = d->model->Folder();
    if (onItems) {
        // Right-clicking a row outside the selection selects just that row. A row already selected
        // keeps the whole selection, so the menu works on every selected item.
        sel->setCurrentIndex(at, sel->isRowSelected(at.row(), {})
                                     ? QItemSelectionModel::NoUpdate
                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const TExplorerEntry &entry = d->model->Entry(at.row());
        t.paths = d->selectedPaths();
        t.at = at;
        t.openPath = entry.path();
        t.openIsFolder = entry.isDir;
        // A single selected folder becomes the paste destination, so pasting on it puts the items
        // inside it rather than beside it.
        if (t.paths.size() == 1 && entry.isDir)
            t.pasteFolder = entry.path();
    } else {
        t.paths = {d->model->Folder()};  // Properties of the folder shown
    }
    enableFor(t, onItems);
    QMenu menu(d->widget);
    // Null entries stand for separators.
    const char *itemNames[] = {"Open", "OpenDefault", nullptr, "Cut", "Copy", "Paste", nullptr,
                               "Rename", "Trash", nullptr, "Properties"};
    const char *backgroundNames[] = {"NewFolder", "NewLink", nullptr, "Paste", "PasteLink", nullptr,
                                     "Refresh", "Properties"};
    auto fill = [&](auto &names) {
        for (const char *n : names)
            n ? (void)menu.addAction(action(QLatin1String(n))) : (void)menu.addSeparator();
    };
    if (onItems)
        fill(itemNames);
    else
        fill(backgroundNames);
    appendProgramEntries(menu, onItems);
    m_menuTarget = t;
    // exec blocks until the menu closes, and a chosen action fires inside it while m_menuTarget is
    // still set.
    menu.exec(view->viewport()->mapToGlobal(pos));
    m_menuTarget.reset();
    enableAll();
}

void TExplorerActions::showTreeMenu(const QPoint &pos)
{
    d->activated();
    const QModelIndex at = d->tree->indexAt(pos);
    // Clicks beside any node open no menu.
    if (!at.isValid())
        return;
    Target t;
    const QString path = d->treeModel->PathOf(at);
    t.paths = {path};
    t.pasteFolder = path;
    t.openPath = path;
    t.openIsFolder = true;
    t.view = d->tree;
    t.at = at;
    // A node without a parent is a tree root, which enableFor keeps from being cut, renamed or
    // trashed.
    t.treeRoot = !at.parent().isValid();
    enableFor(t, true);
    QMenu menu(d->widget);
    const char *names[] = {"Open", "OpenDefault", nullptr, "Cut", "Copy", "Paste", nullptr,
                           "Rename", "Trash", nullptr, "Properties"};
    for (const char *n : names)
        n ? (void)menu.addAction(action(QLatin1String(n))) : (void)menu.addSeparator();
    m_menuTarget = t;
    menu.exec(d->tree->viewport()->mapToGlobal(pos));
    m_menuTarget.reset();
    enableAll();
}

void TExplorerActions::paste(const Target &t, bool asLinks)
{
    bool cut = false;
    const QStringList sources = ExplorerFileOps::ClipboardPaths(&cut);
    if (sources.isEmpty() || t.pasteFolder.isEmpty())
        return;
    // PasteLink always makes links, whatever the clipboard's cut flag says.
    const fileops::TransferKind kind = asLinks ? fileops::TransferKind::Link
                                       : cut   ? fileops::TransferKind::Move
                                               : fileops::TransferKind::Copy;
    d->transfer->start(kind, sources, t.pasteFolder);
}

// Each path is tried on its own. The failures are collected, and after the list and the tree are
// refreshed, one warning lists them one per line.
void TExplorerActions::trash(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList failed;
    for (const QString &p : paths)
        if (!DeleteToRecycleBin(p))
            failed.append(p);
    d->pane->Refresh();
    if (d->treeModel)
        d->treeModel->Refresh();
    d->itemsChanged();
    if (!failed.isEmpty())
        d->warn(LangStr(S::ErrTrash, d->language) + QStringLiteral("\n\n") + failed.join(QLatin1Char('\n')));
}

void TExplorerActions::newFolder()
{
    const QString folder = d->model->Folder();
    if (folder.isEmpty())
        return;
    QString error;
    const QString path = ExplorerFileOps::CreateFolder(folder, d->packTexts.newFolder, &error);
    // An empty path means failure; the error text is set into the message, whose "\r" line breaks
    // become "\n".
    if (path.isEmpty()) {
        d->warn(LangStr(S::ErrCreate, d->language).arg(d->packTexts.newFolder, error).replace(u'\r', u'\n'));
        return;
    }
    d->refreshAfterChange(folder);
    d->itemCreated(path);
    const int row = d->model->RowOf(path);
    // RowOf gives a negative row when the refreshed model does not list the new folder, and the
    // selecting and editing are then skipped.
    if (row >= 0) {
        const QModelIndex i = d->model->index(row, 0);
        d->list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        d->currentView()->scrollTo(i);
        d->currentView()->edit(i);  // let the user name it at once
    }
}

void TExplorerActions::newLink()
{
    const QString folder = d->model->Folder();
    if (folder.isEmpty())
        return;
    // The link points to the first selected item; with nothing selected, the user picks a file.
    QString target = d->pane->FirstSelectedPath();
    if (target.isEmpty()) {
        // DontResolveSymlinks makes a chosen link the target itself, not the file it points to.
        // Cancelling gives an empty name and ends the command.
        target = QFileDialog::getOpenFileName(d->widget, LangStr(S::LinkTarget, d->language), folder, QString(),
                                              nullptr, QFileDialog::DontResolveSymlinks);
        if (target.isEmpty())
            return;
    }
    QString error;
    const QString path = ExplorerFileOps::CreateLink(folder, target, &error);
    if (path.isEmpty()) {
        d->warn(LangStr(S::ErrCreate, d->language).arg(target, error).replace(u'\r', u'\n'));
        return;
    }
    d->refreshAfterChange(folder);
    d->itemCreated(path);
    d->selectOnly({path});
}

void TExplorerActions::properties(const QStringList &paths)
{
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    // The dialog is not modal and has the pane widget as parent; the "&" mnemonic markers are
    // stripped from the caption to form its title.
    auto *dlg = new TExplorerProperties(paths, d->language, QString(d->packTexts.properties).remove(u'&'), d->widget);
    dlg->show();
}

} // namespace varnelle
