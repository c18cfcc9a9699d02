/*
 * Hosts the file list pane: every public call is forwarded to the private object d, which owns the
 * model, the list and report views, the optional tree with its model, the thumbnail loader, the
 * named actions, the transfer and the status bar. Events of the three views and their viewports
 * reach eventFilter, which reports activation and mouse moves, accepts URL drags, hands drops to
 * d->handleDrop and turns key presses into named action triggers. Browsing to a folder runs in a
 * fixed order: drop pending thumbnails, load the model, reset the preview and watcher, place the
 * current row, request thumbnails, sync the tree, update the status, then signal.
 */
#include "gui/explorer/ExplorerPane.h"

#include "core/common/SizeFormat.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerActions.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPanePrivate.h"
#include "gui/explorer/ExplorerStatusBar.h"
#include "gui/explorer/ExplorerTransfer.h"
#include "gui/explorer/FolderTreeModel.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace varnelle {

TExplorerPane::TExplorerPane(QWidget *parent, int parts) : QWidget(parent), d(new TExplorerPanePrivate(this))
{
    // The list part is always added, whatever parts asks for; texts and mode are applied after
    // build because they work on the widgets build makes.
    d->parts = parts | ppList;
    d->build();
    d->applyTexts();
    d->applyMode();
    d->updateStatus();
}

TExplorerPane::~TExplorerPane()
{
    // the box outlives this destructor (children go later) and would call back into the list
    if (d->filterBox)
        d->filterBox->setVirtualExplorerEasyListview(nullptr);
    // Blocks until a running preview read finishes, so it does not outlive the state held in d.
    d->previewWatcher.waitForFinished();
    // a running paste stops and waits here, before the state it reports to goes
    delete d->transfer;
    d->transfer = nullptr;
    delete d;
}

// ------------------------------------------------------------------------------------------------
// events

bool TExplorerPane::eventFilter(QObject *watched, QEvent *event)
{
    // Finds which view the object belongs to, either the view itself or its viewport; absent views
    // such as a missing tree are skipped, and objects of no view go to the base class.
    QAbstractItemView *view = nullptr;
    bool onViewport = false;
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(d->list), static_cast<QAbstractItemView *>(d->report),
                                 static_cast<QAbstractItemView *>(d->tree)}) {
        if (!v)
            continue;
        if (watched == v)
            view = v;
        else if (watched == v->viewport()) {
            view = v;
            onViewport = true;
        }
    }
    if (!view)
        return QWidget::eventFilter(watched, event);
    // The list and report views count as the list, and only the tree differs.
    const bool isList = view != d->tree;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        // A press or focus on any view marks this pane active; the event is not consumed and still
        // reaches the view.
        Q_EMIT Activated();
        break;
    case QEvent::MouseMove:
        // Mouse moves and leaves are reported only over the list viewports, with positions in
        // viewport coordinates.
        if (isList && onViewport)
            Q_EMIT ListMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        if (isList && onViewport)
            Q_EMIT ListMouseLeave();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (onViewport) {
            auto *e = static_cast<QDragMoveEvent *>(event);
            // Any drag carrying URLs is accepted on a viewport, and returning true keeps the event
            // away from the view's own drag handling.
            if (e->mimeData() && e->mimeData()->hasUrls()) {
                e->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        // When handleDrop declines the drop, the event continues to the view.
        if (onViewport && d->handleDrop(static_cast<QDropEvent *>(event), view))
            return true;
        break;
    case QEvent::KeyPress: {
        // Keys sent to a viewport pass through; only those sent to the view widget itself are
        // mapped to commands.
        if (onViewport)
            break;
        auto *k = static_cast<QKeyEvent *>(event);
        if (keyPress(k, isList))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TExplorerPane::keyPress(QKeyEvent *k, bool inList)
{
    // the tree's keys work on its current folder, the list's on the selection
    TExplorerActions::Target t;
    if (inList) {
        t.paths = d->selectedPaths();
        t.pasteFolder = d->model->Folder();
    } else {
        // In the tree the target is the current folder itself: it is both the item acted on and
        // the paste folder, and an item without a parent marks a tree root.
        const QModelIndex cur = d->tree->currentIndex();
        t.paths = {d->treeModel->PathOf(cur)};
        t.pasteFolder = t.paths.first();
        t.treeRoot = !cur.parent().isValid();
    }
    const QStringList &sel = t.paths;
    // Going up needs no selection and is handled before any command.
    if (k->key() == Qt::Key_Backspace || (k->key() == Qt::Key_Up && (k->modifiers() & Qt::AltModifier))) {
        d->goUp();
        return true;
    }
    const char *command = nullptr;
    // The first match wins, and commands that act on items need a non-empty target, so Delete with
    // nothing selected maps to nothing and the key goes on to the view; F5 and Paste work without
    // one.
    if (k->key() == Qt::Key_F5)
        command = "Refresh";
    else if (k->key() == Qt::Key_Delete && !sel.isEmpty())
        command = "Trash";
    else if (k->matches(QKeySequence::Copy) && !sel.isEmpty())
        command = "Copy";
    else if (k->matches(QKeySequence::Cut) && !sel.isEmpty())
        command = "Cut";
    else if (k->matches(QKeySequence::Paste))
        command = "Paste";
    else if (k->key() == Qt::Key_Return && (k->modifiers() & Qt::AltModifier) && !sel.isEmpty())
        command = "Properties";
    if (!command)
        return false;
    // The command is triggered by name with the built target, so the keys and the menus share one
    // implementation.
    d->actions->trigger(QLatin1String(command), t);
    return true;
}

// ------------------------------------------------------------------------------------------------
// ExplorerList

QList<ExplorerItem> TExplorerPane::Items() const
{
    QList<ExplorerItem> out;
    // selectedFlags holds one entry per model row, indexed by row number.
    const auto flags = d->selectedFlags();
    out.reserve(d->model->Count());
    for (int r = 0; r < d->model->Count(); ++r) {
        const TExplorerEntry &e = d->model->Entry(r);
        out.append({e.path(), e.name, flags[size_t(r)] != 0, e.folder()});
    }
    return out;
}

QList<ExplorerItem> TExplorerPane::SelectedItems() const
{
    QList<ExplorerItem> out;
    const auto flags = d->selectedFlags();
    for (int r = 0; r < d->model->Count(); ++r)
        if (flags[size_t(r)]) {
            const TExplorerEntry &e = d->model->Entry(r);
            out.append({e.path(), e.name, true, e.folder()});
        }
    return out;
}

QString TExplorerPane::FirstSelectedPath() const
{
    int first = -1;
    // The first selected row is the smallest range top in the list's selection model.
    for (const QItemSelectionRange &r : d->list->selectionModel()->selection())
        if (first < 0 || r.top() < first)
            first = r.top();
    return first >= 0 && first < d->model->Count() ? d->model->Entry(first).path() : QString();
}

int TExplorerPane::ItemCount() const
{
    return d->model->Count();
}

int TExplorerPane::SelectedCount() const
{
    // ranges may overlap when both views added to the selection: count rows once
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange &r : d->list->selectionModel()->selection())
        spans.emplace_back(r.top(), r.bottom());
    std::sort(spans.begin(), spans.end());
    int count = 0, end = -1;
    for (const auto &[top, bottom] : spans) {
        const int from = qMax(top, end + 1);
        if (bottom >= from)
            count += bottom - from + 1;
        end = qMax(end, bottom);
    }
    return count;
}

qint64 TExplorerPane::SelectedSize() const
{
    qint64 sum = 0;
    const auto flags = d->selectedFlags();
    for (size_t r = 0; r < flags.size(); ++r)
        if (flags[r]) {
            const TExplorerEntry &e = d->model->Entry(int(r));
            // Only real directories are skipped, so selected zip archives add their size.
            if (!e.isDir)
                sum += e.size;
        }
    return sum;
}

QString TExplorerPane::CurrentFolder() const
{
    return d->model->Folder();
}

bool TExplorerPane::BrowseTo(const QString &folder)
{
    const QString f = TExplorerPanePrivate::NormalFolder(folder);
    // The path is normalized and must be an existing directory; pending thumbnail requests are
    // dropped before the load, even when the load then fails and leaves the model unchanged.
    if (f.isEmpty() || !QFileInfo(f).isDir())
        return false;
    d->thumbs->CancelPending();
    if (!d->model->LoadFolder(f))
        return false;
    d->previewPath.clear();
    d->watch();
    if (d->model->Count() > 0)
        d->list->selectionModel()->setCurrentIndex(d->model->index(0, 0), QItemSelectionModel::NoUpdate);
    d->list->scrollToTop();
    d->report->scrollToTop();
    // All thumbnails are requested at once only in the thumbnail and filmstrip modes, and only
    // when that option is on.
    if ((d->mode == ExplorerViewMode::Thumbnails || d->mode == ExplorerViewMode::Filmstrip)
        && d->thumbOptions.loadAllAtOnce)
        d->model->RequestAllThumbnails();
    if (d->mode == ExplorerViewMode::Filmstrip)
        d->updateFilmPreview();
    d->syncTree();
    d->updateStatus();
    // The signal comes last, after the tree and status already show the new folder.
    Q_EMIT FolderChanged(f);
    return true;
}

void TExplorerPane::SelectAll()
{
    const int n = d->model->Count();
    // An empty list returns early, since index(n - 1, 0) would be invalid.
    if (n == 0)
        return;
    d->list->selectionModel()->select(QItemSelection(d->model->index(0, 0), d->model->index(n - 1, 0)),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TExplorerPane::ClearSelection()
{
    d->list->selectionModel()->clearSelection();
}

bool TExplorerPane::SetSelected(const QString &path, bool selected)
{
    // The row comes from the model's path lookup, and an unlisted path returns false with the
    // selection unchanged.
    const int row = d->model->RowOf(path);
    if (row < 0)
        return false;
    const QModelIndex i = d->model->index(row, 0);
    d->list->selectionModel()->select(i, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                             | QItemSelectionModel::Rows);
    return true;
}

bool TExplorerPane::AddItem(const QString &path)
{
    return d->model->AddPath(path);
}

void TExplorerPane::Clear()
{
    d->thumbs->CancelPending();
    d->model->Clear();
    d->previewPath.clear();
    d->watch();
    d->updateStatus();
}

void TExplorerPane::BeginUpdate()
{
    // Calls nest: only the outermost BeginUpdate turns painting off, and only its matching
    // EndUpdate turns it on and refreshes the status. Example: Begin, Begin, End leaves painting
    // off; an extra End at depth 0 is ignored.
    if (d->updateDepth++ == 0) {
        d->list->setUpdatesEnabled(false);
        d->report->setUpdatesEnabled(false);
    }
}

void TExplorerPane::EndUpdate()
{
    if (d->updateDepth == 0)
        return;
    if (--d->updateDepth == 0) {
        d->list->setUpdatesEnabled(true);
        d->report->setUpdatesEnabled(true);
        d->updateStatus();
    }
}

void TExplorerPane::Refresh()
{
    // Without a folder (added paths or a cleared list) the reload result is ignored; with one,
    // false means the folder is gone, so liveReload takes over and the tree and thumbnail steps
    // are skipped.
    if (d->model->Folder().isEmpty()) {
        d->model->Reload();
    } else if (!d->model->Reload()) {
        d->liveReload();  // the folder is gone: falls back to its nearest parent
        return;
    }
    if (d->tree)
        d->treeModel->RefreshFolder(d->model->Folder());
    if ((d->mode == ExplorerViewMode::Thumbnails || d->mode == ExplorerViewMode::Filmstrip)
        && d->thumbOptions.loadAllAtOnce)
        d->model->RequestAllThumbnails();
    d->updateStatus();
}

ExplorerViewMode TExplorerPane::ViewMode() const
{
    return d->mode;
}

void TExplorerPane::SetViewMode(ExplorerViewMode mode)
{
    if (mode == d->mode)
        return;
    d->mode = mode;
    d->applyMode();
    Q_EMIT ViewModeChanged(mode);
}

ExplorerFilter TExplorerPane::Filter() const
{
    return d->model->Filter();
}

void TExplorerPane::SetFilter(const ExplorerFilter &filter)
{
    const ExplorerFilter old = d->model->Filter();
    // Only the folders, nonFolders and hidden fields are compared; when all three match, the call
    // returns without storing the filter or reloading.
    if (old.folders == filter.folders && old.nonFolders == filter.nonFolders && old.hidden == filter.hidden)
        return;
    d->model->setFilter(filter);
    Refresh();
}

void TExplorerPane::SetEnumerationFilter(const ExplorerEnumerationFilter *filter)
{
    d->model->setEnumerationFilter(filter);
}

QString TExplorerPane::ItemAt(const QPoint &point) const
{
    // The point is read in the current view's viewport coordinates.
    const QModelIndex i = d->currentView()->indexAt(point);
    return i.isValid() ? d->model->Entry(i.row()).path() : QString();
}

// ------------------------------------------------------------------------------------------------
// pane API

void TExplorerPane::setLanguage(TLanguage language)
{
    d->language = language;
    d->applyTexts();
}

TLanguage TExplorerPane::Language() const
{
    return d->language;
}

void TExplorerPane::setPackTexts(const TExplorerPackTexts &texts)
{
    d->packTexts = texts;
    d->actions->applyTexts();
}

TExplorerPackTexts TExplorerPane::PackTexts() const
{
    return d->packTexts;
}

QString TExplorerPane::NewItemText(bool link) const
{
    // With the default texts this gives "New " + "Folder" = "New Folder".
    return d->packTexts.newPrefix + (link ? d->packTexts.shortcut : d->packTexts.folder);
}

QString TExplorerPane::CreateNewItem(bool link, QString *error)
{
    // The folder gets a trailing delimiter; a link targets the first selected path, which is empty
    // when nothing is selected.
    const QString folder = IncludeTrailingPathDelimiter(CurrentFolder());
    return link ? ExplorerFileOps::CreateLink(folder, FirstSelectedPath(), error)
                : ExplorerFileOps::CreateFolder(folder, d->packTexts.newFolder, error);
}

void TExplorerPane::setThumbnailOptions(const TThumbnailOptions &options)
{
    TThumbnailOptions o = options;
    // Each dimension of the cell size is held to 16..1024, so 8×2000 becomes 16×1024; the preview
    // path is cleared so the filmstrip preview is rebuilt by applyMode.
    o.cellSize = o.cellSize.expandedTo(QSize(16, 16)).boundedTo(QSize(1024, 1024));
    d->thumbOptions = o;
    d->thumbs->setOptions(o);
    d->previewPath.clear();
    d->applyMode();
}

TThumbnailOptions TExplorerPane::ThumbnailOptions() const
{
    return d->thumbOptions;
}

void TExplorerPane::setTreeFilter(const ExplorerFilter &filter)
{
    d->treeFilter = filter;
    // The filter is stored even without a tree, and only its hidden flag reaches the tree model.
    if (d->treeModel)
        d->treeModel->setShowHidden(filter.hidden);
}

ExplorerFilter TExplorerPane::TreeFilter() const
{
    return d->treeFilter;
}

void TExplorerPane::RefreshTree()
{
    if (!d->treeModel)
        return;
    d->treeModel->Refresh();
    d->syncTree();
}

void TExplorerPane::setWatching(bool on)
{
    d->watching = on;
    d->watch();
}

bool TExplorerPane::Watching() const
{
    return d->watching;
}

QString TExplorerPane::SizeText(qint64 bytes)
{
    return varnelle::SizeText(bytes);
}

QAction *TExplorerPane::Action(const QString &name) const
{
    return d->actions->action(name);
}

QStringList TExplorerPane::ActionNames() const
{
    return d->actions->names();
}

bool TExplorerPane::TransferRunning() const
{
    return d->transfer->isRunning();
}

void TExplorerPane::AbortTransfer()
{
    d->transfer->abort();
}

void TExplorerPane::setStatusField(int index, const QString &text)
{
    if (d->status)
        d->status->setField(index, text);
}

QString TExplorerPane::StatusField(int index) const
{
    return d->status ? d->status->Field(index) : QString();
}

void TExplorerPane::setMenuActions(TMenuKind menu, const QList<QAction *> &actions)
{
    // Any kind other than Items selects the background menu; actions are kept as QPointer, so a
    // deleted action becomes null instead of dangling.
    auto &list = menu == TMenuKind::Items ? d->actions->itemMenuActions : d->actions->backgroundMenuActions;
    list.clear();
    for (QAction *a : actions)
        list << QPointer<QAction>(a);
}

void TExplorerPane::setContextMenuHook(std::function<void(QMenu *, bool)> hook)
{
    d->actions->menuHook = std::move(hook);
}

TVSTComboBoxFilter *TExplorerPane::FilterBox() const
{
    return d->filterBox;
}

int TExplorerPane::TreePanelWidth() const
{
    return d->treePanel ? d->treePanel->width() : 0;
}

void TExplorerPane::setTreePanelWidth(int width)
{
    if (!d->splitter)
        return;
    QList<int> sizes = d->splitter->sizes();
    // The first two sizes give the total, and the second pane gets the rest but never less than 1.
    // Example: sizes 200 and 600 with width 300 give {300, 500}, while width 900 gives {900, 1}.
    const int total = sizes.value(0) + sizes.value(1);
    d->splitter->setSizes({width, qMax(1, total > width ? total - width : 1)});
}

QAbstractItemView *TExplorerPane::ListView() const
{
    // Returns the view of the current mode, which is not always the list view.
    return d->currentView();
}

QWidget *TExplorerPane::ListViewport() const
{
    return d->currentView()->viewport();
}

QTreeView *TExplorerPane::TreeView() const
{
    return d->tree;
}

TExplorerModel *TExplorerPane::Model() const
{
    return d->model;
}

int TExplorerPane::PendingThumbnails() const
{
    return d->thumbs->Pending();
}

void TExplorerPane::FocusList()
{
    d->currentView()->setFocus();
}

} // namespace varnelle
