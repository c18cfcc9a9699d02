// The pane's construction: its widgets, how they are laid out and connected.
#include "gui/explorer/ExplorerPanePrivate.h"

#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerActions.h"
#include "gui/explorer/ExplorerBars.h"
#include "gui/explorer/ExplorerDelegate.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerStatusBar.h"
#include "gui/explorer/ExplorerTransfer.h"
#include "gui/explorer/FolderTreeModel.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace varnelle {

// The model and thumbnail loader are made first because both views and the delegate attach to
// them, and finished thumbnails reach the model through ThumbnailReady. From top to bottom the
// pane holds the drive bar, then either the splitter with the tree and the list page or the list
// page alone, then the strip with places and view buttons. buildListPage must run before
// buildReport, connectViews and buildTree, since they use list, report, its selection model and
// listPage.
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
    // listPage is placed exactly once: in the splitter by buildTree, or straight into the outer
    // layout with stretch 1 so it takes the free height.
    if (parts & TExplorerPane::ppTree)
        buildTree(outer);
    else
        outer->addWidget(listPage, 1);
    if (parts & (TExplorerPane::ppPlacesBar | TExplorerPane::ppViewButtons))
        bars->buildStrip(outer, parts & TExplorerPane::ppPlacesBar, parts & TExplorerPane::ppViewButtons);
    bars->watchMounts();

    watcher = std::make_unique<platform::FolderWatcher>();
    // A change in the folder and its disappearance both only schedule a reload, so a burst of
    // watcher events ends in one timed liveReload when the single-shot timer fires.
    watcher->OnChanged = [this] { scheduleReload(); };
    watcher->OnGone = [this] { scheduleReload(); };
    reloadTimer.setSingleShot(true);
    QObject::connect(&reloadTimer, &QTimer::timeout, q, [this] { liveReload(); });
}

// Stack page 0 holds the filmstrip preview above the list and serves every mode but Report; page 1
// is the report. The transfer strip always sits under the stack, while the status bar exists only
// with ppStatusBar, so status stays null otherwise and updateStatus checks for that.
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
    // With an Ignored size policy the pixmap's size never widens or heightens the pane; the label
    // only takes the room the layout gives it.
    filmPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    filmPreview->setAutoFillBackground(true);
    filmPreview->setBackgroundRole(QPalette::Base);
    filmPreview->hide();
    list = new QListView(iconPage);
    // Stretch 1 lets the preview take all height left over once applyMode has given the list a
    // fixed height in Filmstrip mode.
    iconLay->addWidget(filmPreview, 1);
    iconLay->addWidget(list);
    report = new QTreeView(stack);
    stack->addWidget(iconPage);
    stack->addWidget(report);
    listLay->addWidget(stack, 1);
    transfer = new TExplorerTransfer(this, listPage);
    // The transfer's end is passed on unchanged as the pane's TransferFinished signal.
    QObject::connect(transfer, &TExplorerTransfer::finished, q, &TExplorerPane::TransferFinished);
    listLay->addWidget(transfer->strip());
    if (parts & TExplorerPane::ppStatusBar) {
        status = new TExplorerStatusBar(listPage);
        listLay->addWidget(status);
    }


    list->setModel(model);
    list->setItemDelegate(delegate);
    // Uniform sizes let the view measure one item instead of every row, which matters as much as
    // batching in folders with many entries.
    list->setUniformItemSizes(true);
    // lay out big folders in steps, so the first screen shows before the last row is placed
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(2000);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionRectVisible(true);
    // Renaming starts only from the platform's edit key, not from clicks, so a double click always
    // opens.
    list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    // Menus come as customContextMenuRequested signals, which connectViews sends to the actions
    // object.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    // Copy is only the default; handleDrop decides between copy and move.
    list->setDefaultDropAction(Qt::CopyAction);
    list->setTextElideMode(Qt::ElideRight);
}

// The report shares the list's selection model, so selection and current item survive a mode
// switch and all code can read the selection from list in any mode.
void TExplorerPanePrivate::buildReport()
{
    report->setModel(model);
    report->setSelectionModel(list->selectionModel());
    report->setRootIsDecorated(false);
    report->setItemsExpandable(false);
    report->setUniformRowHeights(true);
    report->setAllColumnsShowFocus(true);
    report->setSortingEnabled(true);
    // Both views show the same model, so a click on a report header also reorders the icon and
    // list modes.
    report->sortByColumn(TExplorerModel::colName, Qt::AscendingOrder);
    report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    report->setSelectionBehavior(QAbstractItemView::SelectRows);
    report->setEditTriggers(QAbstractItemView::EditKeyPressed);
    report->setContextMenuPolicy(Qt::CustomContextMenu);
    report->setDragEnabled(true);
    report->setDragDropMode(QAbstractItemView::DragDrop);
    report->setDefaultDropAction(Qt::CopyAction);
    report->setIconSize(QSize(16, 16));
    // These are starting widths; fitReportColumns widens the columns whenever the report is shown
    // or the folder changes.
    report->header()->setStretchLastSection(false);
    report->header()->resizeSection(TExplorerModel::colName, 240);
    report->header()->resizeSection(TExplorerModel::colFolder, 300);
    // The folder column sits right after the name and is hidden by default; the lambda shows it
    // only when the model has no folder of its own (search results), and runs on inserted rows too
    // because such items may arrive one at a time.
    report->setColumnHidden(TExplorerModel::colFolder, true);
    report->header()->moveSection(TExplorerModel::colFolder, 1);
    // search results come from many folders: show where each one lies
    auto folderColumn = [this] { report->setColumnHidden(TExplorerModel::colFolder, !model->Folder().isEmpty()); };
    QObject::connect(model, &QAbstractItemModel::modelReset, q, folderColumn);
    QObject::connect(model, &QAbstractItemModel::modelReset, q, [this] { fitReportColumns(); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, folderColumn);
}

// Both views get the same handling: the pane's eventFilter sees keys, focus, mouse and drop events
// on the view and its viewport, mouse tracking delivers moves without a pressed button, and
// activation opens the item.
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
    // Selection signals are taken from the list's selection model only, which the report shares,
    // so each change updates the status, the film preview in Filmstrip mode, and then emits
    // SelectionChanged once.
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
    // StatsUpdated covers sizes that arrive after the rows, so the size field catches up without a
    // new selection.
    QObject::connect(model, &TExplorerModel::StatsUpdated, q, [this] { updateStatus(); });
    QObject::connect(model, &TExplorerModel::RenameFailed, q,
                     [this](const QString &p, const QString &e) { renameFailed(p, e); });
    QObject::connect(model, &TExplorerModel::Renamed, q, [this] { Q_EMIT q->ItemsChanged(); });
    // The image is read off the UI thread by updateFilmPreview; a null result clears the label.
    QObject::connect(&previewWatcher, &QFutureWatcher<QImage>::finished, q, [this] {
        const QImage img = previewWatcher.result();
        filmPreview->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    });
}

// The tree panel gets stretch 0, so resizing the pane widens only the list; a minimum width of 60
// with collapsing disabled keeps the panel from vanishing.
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
                         // syncTree sets syncingTree while it moves the tree to match the list, so
                         // its own moves start no new browse and no loop between tree and list.
                         if (!syncingTree && cur.isValid())
                             userBrowse(treeModel->PathOf(cur));
                     });
    // a branch the user opens again shows the folders made meanwhile, by this program or another
    QObject::connect(tree, &QTreeView::expanded, q, [this](const QModelIndex &index) {
        // Skipped during syncTree, which expands every ancestor of the shown folder and would
        // otherwise re-read each one.
        if (!syncingTree)
            treeModel->RefreshFolder(treeModel->PathOf(index), false);
    });
    QObject::connect(tree, &QWidget::customContextMenuRequested, q, [this](const QPoint &p) { actions->showTreeMenu(p); });
    QObject::connect(treeModel, &TFolderTreeModel::RenameFailed, q,
                     [this](const QString &p, const QString &e) { renameFailed(p, e); });
    // If the shown folder is the renamed one or lies inside it, the same relative path is browsed
    // under the new name: renaming /a/b to /a/c while /a/b/d is shown browses /a/c/d; adding "/"
    // keeps /a/bc from matching /a/b. If the renamed folder lies directly in the shown folder,
    // Refresh shows its new name.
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
    // Starting widths; only their ratio holds until the splitter is laid out.
    splitter->setSizes({220, 600});
    outer->addWidget(splitter, 1);
}

} // namespace varnelle
