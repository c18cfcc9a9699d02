/*
 * Runs the pane behind its public face: switching the seven view modes, the filmstrip preview,
 * report column widths, status fields, keeping the tree in step with the list, live reloads,
 * navigation and drops. The list's selection model is the only record of selection for both views,
 * and model->Folder() is the shown folder, empty when items were added one by one. Folder changes
 * flow from the watcher through scheduleReload and the single-shot timer into liveReload and
 * Refresh, paced by the cost of the previous reload. While updateDepth is above zero, status
 * updates are skipped and live reloads retried later.
 */
#include "gui/explorer/ExplorerPanePrivate.h"

#include "core/common/SizeFormat.h"
#include "core/platform/DirectoryListing.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerActions.h"
#include "gui/explorer/ExplorerBars.h"
#include "gui/explorer/ExplorerDelegate.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerStatusBar.h"
#include "gui/explorer/ExplorerStrings.h"
#include "gui/explorer/ExplorerTransfer.h"
#include "gui/explorer/FolderTreeModel.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>

namespace varnelle {

namespace S = ExplorerStrings;

TExplorerPanePrivate::TExplorerPanePrivate(TExplorerPane *pane)
    : TExplorerPaneState(pane, pane),
      q(pane),
      bars(std::make_unique<TExplorerBars>(this)),
      actions(std::make_unique<TExplorerActions>(this))
{
}

TExplorerPanePrivate::~TExplorerPanePrivate() = default;

// One byte per model row, 1 where selected, built from selection ranges rather than per-index
// lists, which stays cheap with very large folders; the row bound keeps a range past the model's
// end from writing outside the vector.
std::vector<char> TExplorerPanePrivate::selectedFlags() const
{
    std::vector<char> flags(size_t(model->Count()), 0);
    const QItemSelection sel = list->selectionModel()->selection();
    for (const QItemSelectionRange &r : sel)
        for (int row = r.top(); row <= r.bottom() && row < model->Count(); ++row)
            flags[size_t(row)] = 1;
    return flags;
}

QAbstractItemView *TExplorerPanePrivate::currentView() const
{
    // The list serves every mode except Report.
    return mode == ExplorerViewMode::Report ? static_cast<QAbstractItemView *>(report) : list;
}

void TExplorerPanePrivate::warn(const QString &text)
{
    // Opened without a local event loop and deleted on close, so the caller continues at once.
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, q);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TExplorerPanePrivate::activated()
{
    Q_EMIT q->Activated();
}

void TExplorerPanePrivate::itemCreated(const QString &path)
{
    Q_EMIT q->ItemCreated(path);
}

void TExplorerPanePrivate::itemsChanged()
{
    Q_EMIT q->ItemsChanged();
}

// ------------------------------------------------------------------------------------------------
// views, navigation, drops

void TExplorerPanePrivate::applyMode()
{
    // The delegate and model learn the mode first, since the grid sizes below are taken from
    // delegate->CellSize() and thumbnail requests depend on thumbsWanted; rowH is the font height
    // plus 4, at least 18.
    delegate->setMode(mode);
    delegate->setThumbCell(thumbOptions.cellSize, thumbOptions.hideCaptions);
    const bool thumbsWanted = mode == ExplorerViewMode::Thumbnails || mode == ExplorerViewMode::Filmstrip;
    model->setThumbnailsWanted(thumbsWanted);
    const int rowH = qMax(18, QFontMetrics(list->font()).height() + 4);

    if (mode == ExplorerViewMode::Report) {
        stack->setCurrentWidget(report);
        fitReportColumns();
    } else {
        // Every non-report mode starts from the same list settings and the switch changes only
        // what differs, so what Filmstrip set (no wrapping, fixed height, visible preview) does
        // not carry into another mode.
        stack->setCurrentIndex(0);
        list->setViewMode(QListView::ListMode);
        list->setWrapping(true);
        list->setFlow(QListView::LeftToRight);
        list->setWordWrap(false);
        list->setSpacing(0);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setMaximumHeight(QWIDGETSIZE_MAX);
        filmPreview->hide();
        switch (mode) {
        case ExplorerViewMode::LargeIcons:
        case ExplorerViewMode::Thumbnails:
        case ExplorerViewMode::Tile:
            list->setIconSize(mode == ExplorerViewMode::Thumbnails ? thumbOptions.cellSize : QSize(48, 48));
            // The grid is 4 pixels wider and taller than the delegate's cell, leaving a gap
            // between items; the same holds for 190 against 186 and 261 against 257 below.
            list->setGridSize(delegate->CellSize() + QSize(4, 4));
            break;
        case ExplorerViewMode::SmallIcons:
            list->setIconSize(QSize(16, 16));
            list->setGridSize(QSize(190, rowH));
            delegate->setListCell(QSize(186, rowH));
            break;
        case ExplorerViewMode::List:
            list->setIconSize(QSize(16, 16));
            // List mode fills columns top to bottom and wraps into the next column of width 261.
            list->setFlow(QListView::TopToBottom);
            list->setGridSize(QSize(261, rowH));
            delegate->setListCell(QSize(257, rowH));
            break;
        case ExplorerViewMode::Filmstrip: {
            list->setWrapping(false);
            list->setIconSize(QSize(TExplorerDelegate::FilmCell, TExplorerDelegate::FilmCell));
            const QSize cell = delegate->CellSize() + QSize(4, 4);
            list->setGridSize(cell);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // One grid row plus the horizontal scroll bar, the frame on both sides and 2 pixels,
            // so exactly one strip of items shows and the preview above takes the rest.
            list->setFixedHeight(cell.height() + list->horizontalScrollBar()->sizeHint().height() + 2 * list->frameWidth() + 2);
            filmPreview->show();
            break;
        }
        default:
            break;
        }
    }
    bars->showMode(mode);
    if (thumbsWanted) {
        if (thumbOptions.loadAllAtOnce)
            model->RequestAllThumbnails();
        if (mode == ExplorerViewMode::Filmstrip)
            updateFilmPreview();
    }
    currentView()->viewport()->update();
    // The current item stays in sight after the switch.
    const QModelIndex cur = list->currentIndex();
    if (cur.isValid())
        currentView()->scrollTo(cur);
}

void TExplorerPanePrivate::updateFilmPreview()
{
    // The current item is used only while selected; otherwise the first selected one, and with no
    // selection the preview is cleared.
    QModelIndex idx = list->currentIndex();
    if (!idx.isValid() || !list->selectionModel()->isSelected(idx)) {
        const QModelIndexList sel = list->selectionModel()->selectedIndexes();
        idx = sel.isEmpty() ? QModelIndex() : sel.first();
    }
    const QString path = idx.isValid() ? idx.data(TExplorerModel::PathRole).toString() : QString();
    // Unchanged path: no new read, so moving the current item within an unchanged selection costs
    // nothing.
    if (path == previewPath)
        return;
    previewPath = path;
    if (path.isEmpty() || !idx.data(TExplorerModel::PictureRole).toBool()) {
        filmPreview->setPixmap(idx.isValid()
                                   ? idx.data(Qt::DecorationRole).value<QIcon>().pixmap(96, 96)
                                   : QPixmap());
        return;
    }
    // Pictures are decoded in a worker, honouring the orientation stored in the file, and scaled
    // down only when larger than the label (at least 64 by 64), keeping the aspect ratio:
    // 4000x3000 into a 400x300 box is read at 400x300, while a 200x100 picture is read at full
    // size.
    const QSize box = filmPreview->size().expandedTo(QSize(64, 64));
    previewWatcher.setFuture(QtConcurrent::run([path, box] {
        QImageReader r(path);
        r.setAutoTransform(true);
        const QSize s = r.size();
        if (s.isValid() && (s.width() > box.width() || s.height() > box.height()))
            r.setScaledSize(s.scaled(box, Qt::KeepAspectRatio));
        return r.read();
    }));
}

void TExplorerPanePrivate::applyTexts()
{
    const TLanguage lg = language;
    // The header texts follow the model's column order: name, size, type, modified, attributes,
    // folder.
    model->setHeaderTexts({LangStr(S::ColName, lg), LangStr(S::ColSize, lg), LangStr(S::ColType, lg),
                           LangStr(S::ColModified, lg), LangStr(S::ColAttributes, lg), LangStr(S::ColFolder, lg)});
    bars->applyTexts();
    actions->applyTexts();
    if (transfer)
        transfer->applyTexts();
    // Header widths depend on the texts, so columns are refitted and the status prefixes renewed.
    fitReportColumns();
    updateStatus();
}

void TExplorerPanePrivate::fitReportColumns()
{
    // sizes and dates get room for their widest form, so no value is ever cut off; name and type
    // follow the folder's contents within bounds; other views leave the report alone
    if (mode != ExplorerViewMode::Report)
        return;
    QHeaderView *h = report->header();
    const QFontMetrics fm(report->font());
    const int pad = 2 * report->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, report) + 16;
    // A column never becomes narrower than its header text, whatever the sample measured.
    auto atLeastHeader = [&](int column, int width) {
        h->resizeSection(column, qMax(width, h->sectionSizeHint(column)));
    };
    const QLocale loc;
    const QString widestSize = loc.toString(1023.99, 'f', 2) + QStringLiteral(" Bytes");
    // A date whose short form has two-digit day, month and hour, so the sample is as wide as the
    // short date form gets.
    const QString widestDate = loc.toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    atLeastHeader(TExplorerModel::colSize, fm.horizontalAdvance(widestSize) + pad);
    atLeastHeader(TExplorerModel::colModified, fm.horizontalAdvance(widestDate) + pad);
    atLeastHeader(TExplorerModel::colAttributes, fm.horizontalAdvance(QStringLiteral("RHSA")) + pad);
    if (model->Count() == 0)
        return;
    // measured on the longest names and the first rows' types: a folder of 100 000 entries
    // must not be laid out and measured in full before its first screen
    const int rows = model->Count();
    // Only the 16 longest names are kept: when the vector reaches 65 entries, nth_element moves
    // the 16 longest to the front and the rest is dropped. With 100 000 rows this is about 2 000
    // passes over at most 65 entries, and 16 names are measured instead of 100 000.
    std::vector<std::pair<qsizetype, int>> longest;
    for (int r = 0; r < rows; ++r) {
        longest.emplace_back(model->Entry(r).name.size(), r);
        if (longest.size() > 64) {
            std::nth_element(longest.begin(), longest.begin() + 16, longest.end(), std::greater<>());
            longest.resize(16);
        }
    }
    int name = 0;
    for (const auto &[length, row] : longest)
        name = qMax(name, fm.horizontalAdvance(model->Entry(row).name));
    // Icon width, an 8-pixel gap and the focus padding are added to the text width.
    name += report->iconSize().width() + 8 + pad;
    int type = 0;
    for (int r = 0; r < qMin(rows, 300); ++r)
        type = qMax(type, fm.horizontalAdvance(model->index(r, TExplorerModel::colType).data().toString()));
    // a very long name may push the other columns out of view, never to a scroll of its own
    atLeastHeader(TExplorerModel::colName, std::clamp(name, 180, qMax(600, report->viewport()->width() / 2)));
    atLeastHeader(TExplorerModel::colType, std::clamp(type + pad, 80, 260));
}

void TExplorerPanePrivate::updateStatus()
{
    // No status bar, or inside BeginUpdate: nothing to do.
    if (!status || updateDepth > 0)
        return;
    status->setField(0, LangStr(S::Number, language) + QString::number(model->Count()));
    status->setField(1, LangStr(S::Marked, language) + QString::number(q->SelectedCount()));
    status->setField(2, SizeText(q->SelectedSize()));
}

void TExplorerPanePrivate::syncTree()
{
    // Search results have no folder to show, and a folder the tree model has no index for leaves
    // the tree as it is.
    if (!tree || model->Folder().isEmpty())
        return;
    const QModelIndex idx = treeModel->IndexFor(model->Folder());
    if (!idx.isValid())
        return;
    // The flag makes the tree's currentChanged and expanded handlers ignore these programmatic
    // moves; each ancestor is expanded so the node can be made current and scrolled to.
    syncingTree = true;
    for (QModelIndex p = idx.parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    tree->setCurrentIndex(idx);
    tree->scrollTo(idx);
    syncingTree = false;
}

void TExplorerPanePrivate::watch()
{
    // With watching off an empty path is passed, so no folder stays watched.
    watcher->Watch(watching ? model->Folder() : QString());
}

void TExplorerPanePrivate::scheduleReload()
{
    // A pending reload absorbs further events.
    if (reloadTimer.isActive())
        return;
    // a folder that changes all the time is re-read at most every third of the time it costs
    reloadTimer.start(int(std::clamp<qint64>(lastReloadMs * 3, 100, 2000)));
}

void TExplorerPanePrivate::liveReload()
{
    // Inside BeginUpdate the reload is put off by 200 ms and retried, not dropped.
    if (updateDepth > 0) {
        reloadTimer.start(200);
        return;
    }
    if (model->Folder().isEmpty())
        return;
    if (!QFileInfo(model->Folder()).isDir()) {
        // the folder itself went away: show the nearest folder that is left
        QString f = model->Folder();
        // Climbs parent by parent until an existing folder is found: if /a/b/c vanished together
        // with /a/b, /a is shown; past "/" the search ends with nothing browsed.
        while (!f.isEmpty() && !QFileInfo(f).isDir())
            f = f == QLatin1String("/") ? QString() : NormalFolder(QFileInfo(f).absolutePath());
        if (!f.isEmpty())
            q->BrowseTo(f);
        return;
    }
    // The time taken paces the next scheduleReload.
    QElapsedTimer t;
    t.start();
    q->Refresh();
    lastReloadMs = t.elapsed();
}

void TExplorerPanePrivate::userBrowse(const QString &folder)
{
    // Empty paths and the folder already shown are ignored, which also stops tree selection
    // changes from re-reading the list.
    if (folder.isEmpty() || NormalFolder(folder) == model->Folder())
        return;
    if (!q->BrowseTo(folder)) {
        QString error;
        std::vector<platform::DirEntry> probe;
        // The folder is listed again only to get the error text for the message.
        platform::ListDirectory(folder, &probe, true, &error);
        warn(LangStr(S::ErrBrowse, language).arg(folder, error).replace(QStringLiteral("\r"), QStringLiteral("\n")));
        // The tree may already point at the folder that failed, so it is put back on the folder
        // still shown.
        syncTree();
    }
}

void TExplorerPanePrivate::goUp()
{
    const QString f = model->Folder();
    if (f.isEmpty() || f == QLatin1String("/"))
        return;
    const QString child = f;
    userBrowse(NormalFolder(QFileInfo(f).absolutePath()));
    // put the cursor on the folder we came from
    const int row = model->RowOf(child);
    if (row >= 0) {
        const QModelIndex i = model->index(row, 0);
        list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        currentView()->scrollTo(i);
    }
}

void TExplorerPanePrivate::openPath(const QString &path, bool isFolder)
{
    // Folders are browsed in this pane; anything else goes to the desktop's default application.
    if (isFolder)
        userBrowse(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TExplorerPanePrivate::open(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const TExplorerEntry &e = model->Entry(index.row());
    // zip archives count as folders, but only the desktop can look inside them
    openPath(e.path(), e.isDir);
}

QStringList TExplorerPanePrivate::selectedPaths() const
{
    // Paths come in model row order, not in the order they were selected.
    QStringList out;
    const auto flags = selectedFlags();
    for (size_t r = 0; r < flags.size(); ++r)
        if (flags[r])
            out.append(model->Entry(int(r)).path());
    return out;
}

void TExplorerPanePrivate::renameFailed(const QString &path, const QString &error)
{
    warn(LangStr(S::ErrRename, language).arg(QFileInfo(path).fileName(), error).replace(QStringLiteral("\r"), QStringLiteral("\n")));
}

// Returns true when the drop was handled, whether accepted or ignored, and false when it carries
// no URLs or has no target, leaving the event to the caller.
bool TExplorerPanePrivate::handleDrop(QDropEvent *event, QAbstractItemView *view)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return false;
    QString target;
    const QModelIndex at = view->indexAt(event->position().toPoint());
    // Over the tree the target is the folder under the cursor; over the list it is a folder item
    // under the cursor, else the shown folder.
    if (view == tree)
        target = at.isValid() ? treeModel->PathOf(at) : QString();
    else if (at.isValid() && model->Entry(at.row()).isDir)
        target = model->Entry(at.row()).path();
    else
        target = model->Folder();
    if (target.isEmpty())
        return false;
    QStringList sources;
    // Only local files count, and a file whose parent is already the target is left out, so
    // nothing is copied or moved onto itself.
    for (const QUrl &u : mime->urls())
        if (u.isLocalFile() && NormalFolder(QFileInfo(u.toLocalFile()).absolutePath()) != target)
            sources.append(u.toLocalFile());
    if (sources.isEmpty()) {
        event->ignore();
        return true;
    }
    // Move when the drag settled on moving, or proposed it and Ctrl is not held: a proposed move
    // with Ctrl pressed becomes a copy.
    const bool move = event->dropAction() == Qt::MoveAction
                      || (event->proposedAction() == Qt::MoveAction && !(event->modifiers() & Qt::ControlModifier));
    // A transfer that does not start rejects the drop, so the source keeps its files.
    if (!transfer->start(move ? fileops::TransferKind::Move : fileops::TransferKind::Copy, sources, target)) {
        event->ignore();
        return true;
    }
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    return true;
}

// Re-reads the list, then the folder's node in the tree so new or renamed subfolders appear there
// too, then emits ItemsChanged.
void TExplorerPanePrivate::refreshAfterChange(const QString &folder)
{
    q->Refresh();
    if (tree)
        treeModel->RefreshFolder(NormalFolder(folder));
    Q_EMIT q->ItemsChanged();
}

void TExplorerPanePrivate::selectOnly(const QStringList &paths)
{
    // An empty list keeps the current selection instead of clearing it.
    if (paths.isEmpty())
        return;
    q->ClearSelection();
    for (const QString &p : paths)
        q->SetSelected(p, true);
}

} // namespace varnelle
