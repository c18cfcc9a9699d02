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
    : q(pane), bars(std::make_unique<TExplorerBars>(this)), actions(std::make_unique<TExplorerActions>(this))
{
}

TExplorerPanePrivate::~TExplorerPanePrivate() = default;

QString TExplorerPanePrivate::NormalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QString f = QDir::cleanPath(QDir::isAbsolutePath(folder) ? folder : QDir::current().absoluteFilePath(folder));
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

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
    return mode == ExplorerViewMode::Report ? static_cast<QAbstractItemView *>(report) : list;
}

void TExplorerPanePrivate::warn(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, q);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// ------------------------------------------------------------------------------------------------
// construction

void TExplorerPanePrivate::build()
{
    model = new TExplorerModel(q);
    thumbs = new TThumbnailLoader(q);
    thumbs->setOptions(thumbOptions);
    model->setThumbnailLoader(thumbs);
    QObject::connect(thumbs, &TThumbnailLoader::ThumbnailReady, model, &TExplorerModel::ThumbnailReady);
    delegate = new TExplorerDelegate(q);

    auto *outer = new QVBoxLayout(q);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (parts & TExplorerPane::ppDriveBar)
        bars->buildDriveBar(outer);
    buildListPage();
    buildReport();
    connectViews();
    if (parts & TExplorerPane::ppTree)
        buildTree(outer);
    else
        outer->addWidget(listPage, 1);
    if (parts & (TExplorerPane::ppPlacesBar | TExplorerPane::ppViewButtons))
        bars->buildStrip(outer);
    bars->watchMounts();

    watcher = std::make_unique<platform::FolderWatcher>();
    watcher->OnChanged = [this] { scheduleReload(); };
    watcher->OnGone = [this] { scheduleReload(); };
    reloadTimer.setSingleShot(true);
    QObject::connect(&reloadTimer, &QTimer::timeout, q, [this] { liveReload(); });
}

void TExplorerPanePrivate::buildListPage()
{
    // list page: filmstrip preview over the list, the report view beside them in a stack
    listPage = new QWidget(q);
    listLayout = new QVBoxLayout(listPage);
    auto *listLay = listLayout;
    listLay->setContentsMargins(0, 0, 0, 0);
    listLay->setSpacing(0);
    stack = new QStackedWidget(listPage);
    auto *iconPage = new QWidget(stack);
    auto *iconLay = new QVBoxLayout(iconPage);
    iconLay->setContentsMargins(0, 0, 0, 0);
    iconLay->setSpacing(0);
    filmPreview = new QLabel(iconPage);
    filmPreview->setAlignment(Qt::AlignCenter);
    filmPreview->setMinimumSize(64, 64);
    filmPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    filmPreview->setAutoFillBackground(true);
    filmPreview->setBackgroundRole(QPalette::Base);
    filmPreview->hide();
    list = new QListView(iconPage);
    iconLay->addWidget(filmPreview, 1);
    iconLay->addWidget(list);
    report = new QTreeView(stack);
    stack->addWidget(iconPage);
    stack->addWidget(report);
    listLay->addWidget(stack, 1);
    transfer = new TExplorerTransfer(this, listPage);
    QObject::connect(transfer, &TExplorerTransfer::finished, q, &TExplorerPane::TransferFinished);
    listLay->addWidget(transfer->strip());
    if (parts & TExplorerPane::ppStatusBar) {
        status = new TExplorerStatusBar(listPage);
        listLay->addWidget(status);
    }


    list->setModel(model);
    list->setItemDelegate(delegate);
    list->setUniformItemSizes(true);
    // lay out big folders in steps, so the first screen shows before the last row is placed
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(2000);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionRectVisible(true);
    list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::CopyAction);
    list->setTextElideMode(Qt::ElideRight);
}

void TExplorerPanePrivate::buildReport()
{
    report->setModel(model);
    report->setSelectionModel(list->selectionModel());
    report->setRootIsDecorated(false);
    report->setItemsExpandable(false);
    report->setUniformRowHeights(true);
    report->setAllColumnsShowFocus(true);
    report->setSortingEnabled(true);
    report->sortByColumn(TExplorerModel::colName, Qt::AscendingOrder);
    report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    report->setSelectionBehavior(QAbstractItemView::SelectRows);
    report->setEditTriggers(QAbstractItemView::EditKeyPressed);
    report->setContextMenuPolicy(Qt::CustomContextMenu);
    report->setDragEnabled(true);
    report->setDragDropMode(QAbstractItemView::DragDrop);
    report->setDefaultDropAction(Qt::CopyAction);
    report->setIconSize(QSize(16, 16));
    report->header()->setStretchLastSection(false);
    report->header()->resizeSection(TExplorerModel::colName, 240);
    report->header()->resizeSection(TExplorerModel::colFolder, 300);
    report->setColumnHidden(TExplorerModel::colFolder, true);
    report->header()->moveSection(TExplorerModel::colFolder, 1);
    // search results come from many folders: show where each one lies
    auto folderColumn = [this] { report->setColumnHidden(TExplorerModel::colFolder, !model->Folder().isEmpty()); };
    QObject::connect(model, &QAbstractItemModel::modelReset, q, folderColumn);
    QObject::connect(model, &QAbstractItemModel::modelReset, q, [this] { fitReportColumns(); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, folderColumn);
}

void TExplorerPanePrivate::connectViews()
{
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(list), static_cast<QAbstractItemView *>(report)}) {
        v->installEventFilter(q);
        v->viewport()->installEventFilter(q);
        v->viewport()->setMouseTracking(true);
        v->setAcceptDrops(true);
        v->viewport()->setAcceptDrops(true);
        QObject::connect(v, &QAbstractItemView::activated, q, [this](const QModelIndex &i) { open(i); });
        QObject::connect(v, &QWidget::customContextMenuRequested, q, [this, v](const QPoint &pos) { actions->showListMenu(v, pos); });
    }
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, q, [this] {
        updateStatus();
        if (mode == ExplorerViewMode::Filmstrip)
            updateFilmPreview();
        Q_EMIT q->SelectionChanged();
    });
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, q, [this] {
        if (mode == ExplorerViewMode::Filmstrip)
            updateFilmPreview();
    });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, [this] { updateStatus(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, q, [this] { updateStatus(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, q, [this] { updateStatus(); });
    QObject::connect(model, &TExplorerModel::StatsUpdated, q, [this] { updateStatus(); });
    QObject::connect(model, &TExplorerModel::RenameFailed, q,
                     [this](const QString &p, const QString &e) { renameFailed(p, e); });
    QObject::connect(model, &TExplorerModel::Renamed, q, [this] { Q_EMIT q->ItemsChanged(); });
    QObject::connect(&previewWatcher, &QFutureWatcher<QImage>::finished, q, [this] {
        const QImage img = previewWatcher.result();
        filmPreview->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    });
}

void TExplorerPanePrivate::buildTree(QVBoxLayout *outer)
{
    splitter = new QSplitter(Qt::Horizontal, q);
    splitter->setChildrenCollapsible(false);
    treePanel = new QWidget(splitter);
    treePanel->setMinimumWidth(60);
    auto *treeLay = new QVBoxLayout(treePanel);
    treeLay->setContentsMargins(0, 0, 0, 0);
    treeLay->setSpacing(0);
    tree = new QTreeView(treePanel);
    treeModel = new TFolderTreeModel(q);
    tree->setModel(treeModel);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->viewport()->setAcceptDrops(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->installEventFilter(q);
    tree->viewport()->installEventFilter(q);
    treeLay->addWidget(tree, 1);
    filterBox = new TVSTComboBoxFilter(treePanel);
    filterBox->setFixedHeight(qMax(21, filterBox->sizeHint().height()));
    filterBox->setVirtualExplorerEasyListview(q);
    treeLay->addWidget(filterBox);
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, q,
                     [this](const QModelIndex &cur) {
                         if (!syncingTree && cur.isValid())
                             userBrowse(treeModel->PathOf(cur));
                     });
    QObject::connect(tree, &QWidget::customContextMenuRequested, q, [this](const QPoint &p) { actions->showTreeMenu(p); });
    QObject::connect(treeModel, &TFolderTreeModel::RenameFailed, q,
                     [this](const QString &p, const QString &e) { renameFailed(p, e); });
    QObject::connect(treeModel, &TFolderTreeModel::Renamed, q, [this](const QString &from, const QString &to) {
        const QString cur = model->Folder();
        if (cur == from || cur.startsWith(from + QLatin1Char('/')))
            q->BrowseTo(to + cur.mid(from.size()));
        else if (cur == QFileInfo(to).absolutePath())
            q->Refresh();
        Q_EMIT q->ItemsChanged();
    });
    splitter->addWidget(treePanel);
    splitter->addWidget(listPage);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});
    outer->addWidget(splitter, 1);
}

// ------------------------------------------------------------------------------------------------
// views, navigation, drops

void TExplorerPanePrivate::applyMode()
{
    delegate->setMode(mode);
    delegate->setThumbCell(thumbOptions.cellSize, thumbOptions.hideCaptions);
    const bool thumbsWanted = mode == ExplorerViewMode::Thumbnails || mode == ExplorerViewMode::Filmstrip;
    model->setThumbnailsWanted(thumbsWanted);
    const int rowH = qMax(18, QFontMetrics(list->font()).height() + 4);

    if (mode == ExplorerViewMode::Report) {
        stack->setCurrentWidget(report);
        fitReportColumns();
    } else {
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
            list->setGridSize(delegate->CellSize() + QSize(4, 4));
            break;
        case ExplorerViewMode::SmallIcons:
            list->setIconSize(QSize(16, 16));
            list->setGridSize(QSize(190, rowH));
            delegate->setListCell(QSize(186, rowH));
            break;
        case ExplorerViewMode::List:
            list->setIconSize(QSize(16, 16));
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
    const QModelIndex cur = list->currentIndex();
    if (cur.isValid())
        currentView()->scrollTo(cur);
}

void TExplorerPanePrivate::updateFilmPreview()
{
    QModelIndex idx = list->currentIndex();
    if (!idx.isValid() || !list->selectionModel()->isSelected(idx)) {
        const QModelIndexList sel = list->selectionModel()->selectedIndexes();
        idx = sel.isEmpty() ? QModelIndex() : sel.first();
    }
    const QString path = idx.isValid() ? idx.data(TExplorerModel::PathRole).toString() : QString();
    if (path == previewPath)
        return;
    previewPath = path;
    if (path.isEmpty() || !idx.data(TExplorerModel::PictureRole).toBool()) {
        filmPreview->setPixmap(idx.isValid()
                                   ? idx.data(Qt::DecorationRole).value<QIcon>().pixmap(96, 96)
                                   : QPixmap());
        return;
    }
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
    model->setHeaderTexts({LangStr(S::ColName, lg), LangStr(S::ColSize, lg), LangStr(S::ColType, lg),
                           LangStr(S::ColModified, lg), LangStr(S::ColAttributes, lg), LangStr(S::ColFolder, lg)});
    bars->applyTexts();
    actions->applyTexts();
    if (transfer)
        transfer->applyTexts();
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
    auto atLeastHeader = [&](int column, int width) {
        h->resizeSection(column, qMax(width, h->sectionSizeHint(column)));
    };
    const QLocale loc;
    const QString widestSize = loc.toString(1023.99, 'f', 2) + QStringLiteral(" Bytes");
    const QString widestDate = loc.toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    atLeastHeader(TExplorerModel::colSize, fm.horizontalAdvance(widestSize) + pad);
    atLeastHeader(TExplorerModel::colModified, fm.horizontalAdvance(widestDate) + pad);
    atLeastHeader(TExplorerModel::colAttributes, fm.horizontalAdvance(QStringLiteral("RHSA")) + pad);
    if (model->Count() == 0)
        return;
    // measured on the longest names and the first rows' types: a folder of 100 000 entries
    // must not be laid out and measured in full before its first screen
    const int rows = model->Count();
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
    if (!status || updateDepth > 0)
        return;
    status->setField(0, LangStr(S::Number, language) + QString::number(model->Count()));
    status->setField(1, LangStr(S::Marked, language) + QString::number(q->SelectedCount()));
    status->setField(2, SizeText(q->SelectedSize()));
}

void TExplorerPanePrivate::syncTree()
{
    if (!tree || model->Folder().isEmpty())
        return;
    const QModelIndex idx = treeModel->IndexFor(model->Folder());
    if (!idx.isValid())
        return;
    syncingTree = true;
    for (QModelIndex p = idx.parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    tree->setCurrentIndex(idx);
    tree->scrollTo(idx);
    syncingTree = false;
}

void TExplorerPanePrivate::watch()
{
    watcher->Watch(watching ? model->Folder() : QString());
}

void TExplorerPanePrivate::scheduleReload()
{
    if (reloadTimer.isActive())
        return;
    // a folder that changes all the time is re-read at most every third of the time it costs
    reloadTimer.start(int(std::clamp<qint64>(lastReloadMs * 3, 100, 2000)));
}

void TExplorerPanePrivate::liveReload()
{
    if (updateDepth > 0) {
        reloadTimer.start(200);
        return;
    }
    if (model->Folder().isEmpty())
        return;
    if (!QFileInfo(model->Folder()).isDir()) {
        // the folder itself went away: show the nearest folder that is left
        QString f = model->Folder();
        while (!f.isEmpty() && !QFileInfo(f).isDir())
            f = f == QLatin1String("/") ? QString() : NormalFolder(QFileInfo(f).absolutePath());
        if (!f.isEmpty())
            q->BrowseTo(f);
        return;
    }
    QElapsedTimer t;
    t.start();
    q->Refresh();
    lastReloadMs = t.elapsed();
}

void TExplorerPanePrivate::userBrowse(const QString &folder)
{
    if (folder.isEmpty() || NormalFolder(folder) == model->Folder())
        return;
    if (!q->BrowseTo(folder)) {
        QString error;
        std::vector<platform::DirEntry> probe;
        platform::ListDirectory(folder, &probe, true, &error);
        warn(LangStr(S::ErrBrowse, language).arg(folder, error).replace(QStringLiteral("\r"), QStringLiteral("\n")));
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

bool TExplorerPanePrivate::handleDrop(QDropEvent *event, QAbstractItemView *view)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return false;
    QString target;
    const QModelIndex at = view->indexAt(event->position().toPoint());
    if (view == tree)
        target = at.isValid() ? treeModel->PathOf(at) : QString();
    else if (at.isValid() && model->Entry(at.row()).isDir)
        target = model->Entry(at.row()).path();
    else
        target = model->Folder();
    if (target.isEmpty())
        return false;
    QStringList sources;
    for (const QUrl &u : mime->urls())
        if (u.isLocalFile() && NormalFolder(QFileInfo(u.toLocalFile()).absolutePath()) != target)
            sources.append(u.toLocalFile());
    if (sources.isEmpty()) {
        event->ignore();
        return true;
    }
    const bool move = event->dropAction() == Qt::MoveAction
                      || (event->proposedAction() == Qt::MoveAction && !(event->modifiers() & Qt::ControlModifier));
    if (!transfer->start(move ? fileops::TransferKind::Move : fileops::TransferKind::Copy, sources, target)) {
        event->ignore();
        return true;
    }
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    return true;
}

void TExplorerPanePrivate::refreshAfterChange(const QString &folder)
{
    q->Refresh();
    if (tree)
        treeModel->RefreshFolder(NormalFolder(folder));
    Q_EMIT q->ItemsChanged();
}

void TExplorerPanePrivate::selectOnly(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    q->ClearSelection();
    for (const QString &p : paths)
        q->SetSelected(p, true);
}

} // namespace varnelle
