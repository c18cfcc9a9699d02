#include "gui/explorer/ExplorerPane.h"

#include "gui/explorer/ExplorerStrings.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/Drives.h"
#include "core/platform/FolderWatcher.h"
#include "gui/explorer/ExplorerDelegate.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerProperties.h"
#include "gui/explorer/ExplorerStatusBar.h"
#include "gui/explorer/FolderTreeModel.h"
#include "gui/explorer/ThumbnailLoader.h"

#include "gui/common/VSTComboBoxFilter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace varnelle {

namespace S = ExplorerStrings;

namespace {

QString normalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QString f = QDir::cleanPath(QDir::isAbsolutePath(folder) ? folder : QDir::current().absoluteFilePath(folder));
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

struct MountPoint
{
    QString path;
    QString fsType;
    platform::TDriveType type;
};

// Mounted drives a user would browse (the root is shown on its own; bind-mounted single files
// are no drives).
QList<MountPoint> userMounts()
{
    QList<MountPoint> out;
    for (const platform::DriveInfo &d : platform::ListDrives()) {
        const QString path = normalFolder(d.root);
        if (path.isEmpty() || path == QLatin1String("/") || !QFileInfo(path).isDir())
            continue;
        out.append({path, d.fileSystem, d.type});
    }
    return out;
}

QIcon mountIcon(const MountPoint &m)
{
    switch (m.type) {
    case platform::dtRemote: return TExplorerIcons::Themed("folder-remote", "network-server");
    case platform::dtCDROM: return TExplorerIcons::Themed("media-optical", "drive-optical");
    case platform::dtRemovable: return TExplorerIcons::Themed("drive-removable-media", "drive-harddisk");
    default: return TExplorerIcons::Themed("drive-harddisk", "folder");
    }
}

// Small pictograms of the seven views, drawn so they read the same in every icon theme.
QIcon viewIcon(ExplorerViewMode mode)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor ink(60, 60, 60), fill(90, 130, 200);
    p.setPen(ink);
    auto box = [&](int x, int y, int w, int h, bool filled = true) {
        if (filled)
            p.fillRect(x, y, w, h, fill);
        p.drawRect(x, y, w - 1, h - 1);
    };
    auto line = [&](int x, int y, int w) { p.drawLine(x, y, x + w - 1, y); };
    switch (mode) {
    case ExplorerViewMode::LargeIcons:
        box(1, 1, 6, 6); box(9, 1, 6, 6); box(1, 9, 6, 6); box(9, 9, 6, 6);
        break;
    case ExplorerViewMode::SmallIcons:
        for (int r = 0; r < 3; ++r) {
            box(1, 1 + r * 5, 3, 3); line(5, 2 + r * 5, 3);
            box(9, 1 + r * 5, 3, 3); line(13, 2 + r * 5, 3);
        }
        break;
    case ExplorerViewMode::List:
        for (int r = 0; r < 4; ++r) {
            box(1, 1 + r * 4, 2, 2); line(4, 1 + r * 4, 4);
            box(9, 1 + r * 4, 2, 2); line(12, 1 + r * 4, 3);
        }
        break;
    case ExplorerViewMode::Report:
        p.fillRect(1, 1, 14, 3, fill);
        for (int r = 0; r < 4; ++r) {
            line(1, 6 + r * 3, 7); line(10, 6 + r * 3, 5);
        }
        break;
    case ExplorerViewMode::Thumbnails:
        box(1, 1, 6, 6, false); box(9, 1, 6, 6, false); box(1, 9, 6, 6, false); box(9, 9, 6, 6, false);
        p.fillRect(3, 3, 3, 3, fill); p.fillRect(11, 3, 3, 3, fill); p.fillRect(3, 11, 3, 3, fill); p.fillRect(11, 11, 3, 3, fill);
        break;
    case ExplorerViewMode::Tile:
        box(1, 1, 5, 5); line(8, 2, 7); line(8, 4, 5);
        box(1, 9, 5, 5); line(8, 10, 7); line(8, 12, 5);
        break;
    case ExplorerViewMode::Filmstrip:
        box(2, 1, 12, 9);
        box(1, 12, 4, 3); box(6, 12, 4, 3); box(11, 12, 4, 3);
        break;
    }
    return QIcon(pm);
}

constexpr ExplorerViewMode AllModes[7] = {ExplorerViewMode::LargeIcons, ExplorerViewMode::SmallIcons,
                                         ExplorerViewMode::List,       ExplorerViewMode::Report,
                                         ExplorerViewMode::Thumbnails, ExplorerViewMode::Tile,
                                         ExplorerViewMode::Filmstrip};

} // namespace

class TExplorerPanePrivate
{
public:
    explicit TExplorerPanePrivate(TExplorerPane *pane) : q(pane) {}

    TExplorerPane *q;
    int parts = 0;
    TLanguage language = lgGerman;
    TExplorerPackTexts packTexts;
    TThumbnailOptions thumbOptions;
    ExplorerViewMode mode = ExplorerViewMode::List;
    ExplorerFilter treeFilter{true, false, false};

    TExplorerModel *model = nullptr;
    TThumbnailLoader *thumbs = nullptr;
    TExplorerDelegate *delegate = nullptr;
    QListView *list = nullptr;
    QTreeView *report = nullptr;
    QStackedWidget *stack = nullptr;
    QLabel *filmPreview = nullptr;
    QWidget *listPage = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *treePanel = nullptr;
    QTreeView *tree = nullptr;
    TFolderTreeModel *treeModel = nullptr;
    QToolBar *driveBar = nullptr;
    QToolBar *placesBar = nullptr;
    QButtonGroup *viewGroup = nullptr;
    QToolButton *viewButtons[7] = {};
    QList<QAction *> placeActions;
    QAction *upAction = nullptr;
    TExplorerStatusBar *status = nullptr;
    TVSTComboBoxFilter *filterBox = nullptr;
    std::function<void(QMenu *, bool)> menuHook;
    QList<QPointer<QAction>> itemMenuActions, backgroundMenuActions;

    std::unique_ptr<platform::FolderWatcher> watcher;
    bool watching = true;
    QTimer reloadTimer;
    qint64 lastReloadMs = 0;
    QSocketNotifier *mountNotifier = nullptr;
    int mountsFd = -1;
    int updateDepth = 0;
    bool syncingTree = false;
    QFutureWatcher<QImage> previewWatcher;
    QString previewPath;

    // selection as a flag per row, from the selection ranges (fast for select-all)
    std::vector<char> selectedFlags() const
    {
        std::vector<char> flags(size_t(model->Count()), 0);
        const QItemSelection sel = list->selectionModel()->selection();
        for (const QItemSelectionRange &r : sel)
            for (int row = r.top(); row <= r.bottom() && row < model->Count(); ++row)
                flags[size_t(row)] = 1;
        return flags;
    }

    QAbstractItemView *currentView() const
    {
        return mode == ExplorerViewMode::Report ? static_cast<QAbstractItemView *>(report) : list;
    }

    void build();
    void buildViewButtons(QHBoxLayout *strip);
    void buildPlaces();
    void rebuildDrives();
    void applyMode();
    void applyTexts();
    void updateStatus();
    void updateFilmPreview();
    void syncTree();
    void watch();
    void scheduleReload();
    void liveReload();
    void open(const QModelIndex &index);
    void openPath(const QString &path, bool isFolder);
    void goUp();
    void userBrowse(const QString &folder);
    QStringList selectedPaths() const;
    void showMenu(QAbstractItemView *view, const QPoint &pos);
    void showTreeMenu(const QPoint &pos);
    void cutCopy(const QStringList &paths, bool cut);
    void paste(const QString &folder, bool asLinks);
    void trash(const QStringList &paths);
    void newFolder();
    void newLink();
    void properties(const QStringList &paths);
    void renameFailed(const QString &path, const QString &error);
    bool handleDrop(QDropEvent *event, QAbstractItemView *view);

    // Shown without blocking the caller: failures arrive from edits, drops and menu commands.
    void warn(const QString &text)
    {
        auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                    QMessageBox::Ok, q);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
};

// ------------------------------------------------------------------------------------------------
// construction

TExplorerPane::TExplorerPane(QWidget *parent, int parts) : QWidget(parent), d(new TExplorerPanePrivate(this))
{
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
    if (d->mountsFd >= 0)
        ::close(d->mountsFd);
    d->previewWatcher.waitForFinished();
    delete d;
}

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

    if (parts & TExplorerPane::ppDriveBar) {
        driveBar = new QToolBar(q);
        driveBar->setIconSize(QSize(16, 16));
        driveBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        outer->addWidget(driveBar);
    }

    // list page: filmstrip preview over the list, the report view beside them in a stack
    listPage = new QWidget(q);
    auto *listLay = new QVBoxLayout(listPage);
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
    report->header()->resizeSection(TExplorerModel::colSize, 90);
    report->header()->resizeSection(TExplorerModel::colType, 150);
    report->header()->resizeSection(TExplorerModel::colModified, 160);
    report->header()->resizeSection(TExplorerModel::colAttributes, 70);
    report->header()->resizeSection(TExplorerModel::colFolder, 300);
    report->setColumnHidden(TExplorerModel::colFolder, true);
    report->header()->moveSection(TExplorerModel::colFolder, 1);
    // search results come from many folders: show where each one lies
    auto folderColumn = [this] { report->setColumnHidden(TExplorerModel::colFolder, !model->Folder().isEmpty()); };
    QObject::connect(model, &QAbstractItemModel::modelReset, q, folderColumn);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, folderColumn);

    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(list), static_cast<QAbstractItemView *>(report)}) {
        v->installEventFilter(q);
        v->viewport()->installEventFilter(q);
        v->viewport()->setMouseTracking(true);
        v->setAcceptDrops(true);
        v->viewport()->setAcceptDrops(true);
        QObject::connect(v, &QAbstractItemView::activated, q, [this](const QModelIndex &i) { open(i); });
        QObject::connect(v, &QWidget::customContextMenuRequested, q, [this, v](const QPoint &pos) { showMenu(v, pos); });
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

    if (parts & TExplorerPane::ppTree) {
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
        QObject::connect(tree, &QWidget::customContextMenuRequested, q, [this](const QPoint &p) { showTreeMenu(p); });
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
    } else {
        outer->addWidget(listPage, 1);
    }

    if (parts & (TExplorerPane::ppPlacesBar | TExplorerPane::ppViewButtons)) {
        auto *strip = new QWidget(q);
        strip->setFixedHeight(24);
        auto *stripLay = new QHBoxLayout(strip);
        stripLay->setContentsMargins(2, 0, 2, 0);
        stripLay->setSpacing(1);
        if (parts & TExplorerPane::ppPlacesBar) {
            placesBar = new QToolBar(strip);
            placesBar->setIconSize(QSize(16, 16));
            placesBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; }"));
            stripLay->addWidget(placesBar);
            buildPlaces();
        }
        stripLay->addStretch(1);
        if (parts & TExplorerPane::ppViewButtons)
            buildViewButtons(stripLay);
        outer->addWidget(strip);
    }

    if (tree || driveBar) {
        rebuildDrives();
        // the kernel marks /proc/self/mounts readable-with-priority when the mount table changes
        mountsFd = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
        if (mountsFd >= 0) {
            mountNotifier = new QSocketNotifier(mountsFd, QSocketNotifier::Exception, q);
            QObject::connect(mountNotifier, &QSocketNotifier::activated, q, [this] { rebuildDrives(); });
        }
    }

    watcher = std::make_unique<platform::FolderWatcher>();
    watcher->OnChanged = [this] { scheduleReload(); };
    watcher->OnGone = [this] { scheduleReload(); };
    reloadTimer.setSingleShot(true);
    QObject::connect(&reloadTimer, &QTimer::timeout, q, [this] { liveReload(); });
}

void TExplorerPanePrivate::buildViewButtons(QHBoxLayout *strip)
{
    viewGroup = new QButtonGroup(q);
    viewGroup->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        auto *b = new QToolButton(q);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(viewIcon(AllModes[i]));
        b->setIconSize(QSize(16, 16));
        b->setFixedSize(22, 22);
        viewGroup->addButton(b, i);
        strip->addWidget(b);
        viewButtons[i] = b;
    }
    viewButtons[int(mode)]->setChecked(true);
    QObject::connect(viewGroup, &QButtonGroup::idClicked, q, [this](int id) {
        q->SetViewMode(AllModes[id]);
        Q_EMIT q->Activated();
    });
}

void TExplorerPanePrivate::buildPlaces()
{
    struct Place
    {
        const char *icon;
        const char *fallback;
        std::function<QString()> path;
    };
    const auto std = [](QStandardPaths::StandardLocation l) {
        return [l] { return QStandardPaths::writableLocation(l); };
    };
    const Place places[] = {
        {"user-home", "go-home", std(QStandardPaths::HomeLocation)},
        {"user-desktop", "folder", std(QStandardPaths::DesktopLocation)},
        {"folder-documents", "folder", std(QStandardPaths::DocumentsLocation)},
        {"folder-pictures", "folder", std(QStandardPaths::PicturesLocation)},
        {"folder-music", "folder", std(QStandardPaths::MusicLocation)},
        {"folder-download", "folder", std(QStandardPaths::DownloadLocation)},
        {"user-trash", "folder",
         [] { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files"); }},
        {"drive-harddisk", "folder", [] { return QStringLiteral("/"); }},
    };
    upAction = placesBar->addAction(TExplorerIcons::Themed("go-up", "go-up-symbolic"), QString());
    QObject::connect(upAction, &QAction::triggered, q, [this] { goUp(); });
    placesBar->addSeparator();
    for (const Place &p : places) {
        QAction *a = placesBar->addAction(TExplorerIcons::Themed(p.icon, p.fallback), QString());
        const auto path = p.path;
        QObject::connect(a, &QAction::triggered, q, [this, path] {
            const QString target = path();
            // the trash folder appears with the first deletion; make it so the place always opens
            if (target.endsWith(QLatin1String("/Trash/files")))
                QDir().mkpath(target);
            userBrowse(target);
            Q_EMIT q->Activated();
        });
        placeActions.append(a);
    }
}

void TExplorerPanePrivate::rebuildDrives()
{
    const QList<MountPoint> mounts = userMounts();
    if (driveBar) {
        driveBar->clear();
        QAction *root = driveBar->addAction(TExplorerIcons::Themed("drive-harddisk", "folder"), QStringLiteral("/"));
        QObject::connect(root, &QAction::triggered, q, [this] { userBrowse(QStringLiteral("/")); });
        for (const MountPoint &m : mounts) {
            const QString text = QFileInfo(m.path).fileName();
            QAction *a = driveBar->addAction(mountIcon(m), text.isEmpty() ? m.path : text);
            a->setToolTip(m.path + QStringLiteral(" (") + m.fsType + QLatin1Char(')'));
            const QString path = m.path;
            QObject::connect(a, &QAction::triggered, q, [this, path] {
                userBrowse(path);
                Q_EMIT q->Activated();
            });
        }
    }
    if (treeModel) {
        QList<TFolderTreeModel::Root> roots;
        roots.append({QStringLiteral("/"), LangStr(S::PlaceRoot, language), TExplorerIcons::Themed("drive-harddisk", "folder")});
        const QString home = normalFolder(QDir::homePath());
        if (!home.isEmpty() && home != QLatin1String("/"))
            roots.append({home, LangStr(S::PlaceHome, language), TExplorerIcons::Themed("user-home", "folder")});
        for (const MountPoint &m : mounts)
            if (m.path != home)
                roots.append({m.path, m.path, mountIcon(m)});
        syncingTree = true;
        treeModel->setRoots(roots);
        syncingTree = false;
        syncTree();
    }
}

// ------------------------------------------------------------------------------------------------
// views

void TExplorerPanePrivate::applyMode()
{
    delegate->setMode(mode);
    delegate->setThumbCell(thumbOptions.cellSize, thumbOptions.hideCaptions);
    const bool thumbsWanted = mode == ExplorerViewMode::Thumbnails || mode == ExplorerViewMode::Filmstrip;
    model->setThumbnailsWanted(thumbsWanted);
    const int rowH = qMax(18, QFontMetrics(list->font()).height() + 4);

    if (mode == ExplorerViewMode::Report) {
        stack->setCurrentWidget(report);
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
    if (viewButtons[int(mode)] && !viewButtons[int(mode)]->isChecked())
        viewButtons[int(mode)]->setChecked(true);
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
    const TLangText *viewHints[7] = {&S::ViewLarge, &S::ViewSmall, &S::ViewList, &S::ViewReport,
                                     &S::ViewThumbnails, &S::ViewTile, &S::ViewFilmstrip};
    for (int i = 0; i < 7; ++i)
        if (viewButtons[i])
            viewButtons[i]->setToolTip(LangStr(*viewHints[i], lg));
    const TLangText *placeHints[8] = {&S::PlaceHome, &S::PlaceDesktop, &S::PlaceDocuments, &S::PlacePictures,
                                      &S::PlaceMusic, &S::PlaceDownloads, &S::PlaceTrash, &S::PlaceRoot};
    for (int i = 0; i < placeActions.size() && i < 8; ++i)
        placeActions[i]->setToolTip(LangStr(*placeHints[i], lg));
    if (upAction)
        upAction->setToolTip(LangStr(S::ParentFolder, lg));
    if (treeModel)
        rebuildDrives();
    updateStatus();
}

void TExplorerPanePrivate::updateStatus()
{
    if (!status || updateDepth > 0)
        return;
    status->setField(0, LangStr(S::Number, language) + QString::number(model->Count()));
    status->setField(1, LangStr(S::Marked, language) + QString::number(q->SelectedCount()));
    status->setField(2, TExplorerPane::SizeText(q->SelectedSize()));
}

// ------------------------------------------------------------------------------------------------
// navigation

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
            f = f == QLatin1String("/") ? QString() : normalFolder(QFileInfo(f).absolutePath());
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
    if (folder.isEmpty() || normalFolder(folder) == model->Folder())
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
    userBrowse(normalFolder(QFileInfo(f).absolutePath()));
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

// ------------------------------------------------------------------------------------------------
// menus and file operations

void TExplorerPanePrivate::showMenu(QAbstractItemView *view, const QPoint &pos)
{
    Q_EMIT q->Activated();
    const QModelIndex at = view->indexAt(pos);
    const TLanguage lg = language;
    QMenu menu(q);
    const bool onItems = at.isValid();
    if (onItems) {
        if (!list->selectionModel()->isRowSelected(at.row(), {}))
            list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        const QStringList paths = selectedPaths();
        const TExplorerEntry entry = model->Entry(at.row());
        QAction *open = menu.addAction(LangStr(S::MenuOpen, lg), q, [this, entry] { openPath(entry.path(), entry.isDir); });
        QFont bold = open->font();
        bold.setBold(true);
        open->setFont(bold);
        menu.addAction(LangStr(S::MenuOpenDefault, lg), q, [paths] {
            for (const QString &p : paths)
                QDesktopServices::openUrl(QUrl::fromLocalFile(p));
        });
        menu.addSeparator();
        menu.addAction(TExplorerIcons::Themed("edit-cut"), LangStr(S::MenuCut, lg), q, [this, paths] { cutCopy(paths, true); });
        menu.addAction(TExplorerIcons::Themed("edit-copy"), LangStr(S::MenuCopy, lg), q, [this, paths] { cutCopy(paths, false); });
        const QString pasteTarget = paths.size() == 1 && entry.isDir ? entry.path() : model->Folder();
        QAction *paste = menu.addAction(TExplorerIcons::Themed("edit-paste"), packTexts.paste, q,
                                        [this, pasteTarget] { this->paste(pasteTarget, false); });
        paste->setEnabled(!ExplorerFileOps::ClipboardPaths().isEmpty() && !pasteTarget.isEmpty());
        menu.addSeparator();
        menu.addAction(LangStr(S::MenuRename, lg), q, [this, at, view] {
            const QModelIndex i = at.siblingAtColumn(0);
            view->setCurrentIndex(i);
            view->edit(i);
        });
        menu.addAction(TExplorerIcons::Themed("user-trash"), LangStr(S::MenuTrash, lg), q, [this, paths] { trash(paths); });
        menu.addSeparator();
        menu.addAction(packTexts.properties, q, [this, paths] { properties(paths); });
    } else {
        const bool hasFolder = !model->Folder().isEmpty();
        QAction *nf = menu.addAction(TExplorerIcons::Themed("folder-new"), packTexts.newPrefix + packTexts.folder, q,
                                     [this] { newFolder(); });
        QAction *nl = menu.addAction(packTexts.newPrefix + packTexts.shortcut, q, [this] { newLink(); });
        nf->setEnabled(hasFolder);
        nl->setEnabled(hasFolder);
        menu.addSeparator();
        const bool canPaste = hasFolder && !ExplorerFileOps::ClipboardPaths().isEmpty();
        menu.addAction(TExplorerIcons::Themed("edit-paste"), packTexts.paste, q, [this] { paste(model->Folder(), false); })
            ->setEnabled(canPaste);
        menu.addAction(packTexts.pasteShortcut, q, [this] { paste(model->Folder(), true); })->setEnabled(canPaste);
        menu.addSeparator();
        menu.addAction(TExplorerIcons::Themed("view-refresh"), LangStr(S::MenuRefresh, lg), q, [this] { q->Refresh(); });
        menu.addAction(packTexts.properties, q, [this] { properties({model->Folder()}); })->setEnabled(hasFolder);
    }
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
    menu.exec(view->viewport()->mapToGlobal(pos));
}

void TExplorerPanePrivate::showTreeMenu(const QPoint &pos)
{
    Q_EMIT q->Activated();
    const QModelIndex at = tree->indexAt(pos);
    if (!at.isValid())
        return;
    const QString path = treeModel->PathOf(at);
    const TLanguage lg = language;
    QMenu menu(q);
    QAction *open = menu.addAction(LangStr(S::MenuOpen, lg), q, [this, path] { userBrowse(path); });
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    menu.addAction(LangStr(S::MenuOpenDefault, lg), q, [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    menu.addSeparator();
    const bool isRoot = !at.parent().isValid();
    menu.addAction(LangStr(S::MenuCut, lg), q, [this, path] { cutCopy({path}, true); })->setEnabled(!isRoot);
    menu.addAction(LangStr(S::MenuCopy, lg), q, [this, path] { cutCopy({path}, false); });
    menu.addAction(packTexts.paste, q, [this, path] { paste(path, false); })
        ->setEnabled(!ExplorerFileOps::ClipboardPaths().isEmpty());
    menu.addSeparator();
    menu.addAction(LangStr(S::MenuRename, lg), q, [this, at] { tree->edit(at); })->setEnabled(!isRoot);
    menu.addAction(LangStr(S::MenuTrash, lg), q, [this, path] { trash({path}); })->setEnabled(!isRoot);
    menu.addSeparator();
    menu.addAction(packTexts.properties, q, [this, path] { properties({path}); });
    menu.exec(tree->viewport()->mapToGlobal(pos));
}

void TExplorerPanePrivate::cutCopy(const QStringList &paths, bool cut)
{
    if (!paths.isEmpty())
        ExplorerFileOps::SetClipboard(paths, cut);
}

void TExplorerPanePrivate::paste(const QString &folder, bool asLinks)
{
    bool cut = false;
    const QStringList sources = ExplorerFileOps::ClipboardPaths(&cut);
    if (sources.isEmpty() || folder.isEmpty())
        return;
    QStringList errors, created;
    if (asLinks) {
        for (const QString &s : sources) {
            QString error;
            const QString p = ExplorerFileOps::CreateLink(folder, s, &error);
            if (p.isEmpty())
                errors.append(error);
            else
                created.append(p);
        }
    } else {
        QProgressDialog progress(LangStr(S::Pasting, language), LangStr(S::Cancel, language), 0, int(sources.size()), q);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        created = ExplorerFileOps::Paste(sources, folder, cut, &errors, [&](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
        if (cut && errors.isEmpty())
            QGuiApplication::clipboard()->clear();
    }
    q->Refresh();
    if (tree)
        treeModel->RefreshFolder(folder);
    if (!created.isEmpty()) {
        q->ClearSelection();
        for (const QString &p : created)
            q->SetSelected(p, true);
        Q_EMIT q->ItemsChanged();
    }
    if (!errors.isEmpty())
        warn(LangStr(S::ErrPaste, language) + QStringLiteral("\n\n") + errors.join(QLatin1Char('\n')));
}

void TExplorerPanePrivate::trash(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList failed;
    for (const QString &p : paths)
        if (!DeleteToRecycleBin(p))
            failed.append(p);
    q->Refresh();
    if (tree)
        treeModel->Refresh();
    Q_EMIT q->ItemsChanged();
    if (!failed.isEmpty())
        warn(LangStr(S::ErrTrash, language) + QStringLiteral("\n\n") + failed.join(QLatin1Char('\n')));
}

void TExplorerPanePrivate::newFolder()
{
    if (model->Folder().isEmpty())
        return;
    QString error;
    const QString path = ExplorerFileOps::CreateFolder(model->Folder(), packTexts.newFolder, &error);
    if (path.isEmpty()) {
        warn(LangStr(S::ErrCreate, language).arg(packTexts.newFolder, error).replace(QStringLiteral("\r"), QStringLiteral("\n")));
        return;
    }
    q->Refresh();
    if (tree)
        treeModel->RefreshFolder(model->Folder());
    Q_EMIT q->ItemCreated(path);
    Q_EMIT q->ItemsChanged();
    const int row = model->RowOf(path);
    if (row >= 0) {
        const QModelIndex i = model->index(row, 0);
        list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        currentView()->scrollTo(i);
        currentView()->edit(i);  // let the user name it at once
    }
}

void TExplorerPanePrivate::newLink()
{
    if (model->Folder().isEmpty())
        return;
    QString target = q->FirstSelectedPath();
    if (target.isEmpty()) {
        target = QFileDialog::getOpenFileName(q, LangStr(S::LinkTarget, language), model->Folder(), QString(), nullptr,
                                              QFileDialog::DontResolveSymlinks);
        if (target.isEmpty())
            return;
    }
    QString error;
    const QString path = ExplorerFileOps::CreateLink(model->Folder(), target, &error);
    if (path.isEmpty()) {
        warn(LangStr(S::ErrCreate, language).arg(target, error).replace(QStringLiteral("\r"), QStringLiteral("\n")));
        return;
    }
    q->Refresh();
    Q_EMIT q->ItemCreated(path);
    Q_EMIT q->ItemsChanged();
    q->ClearSelection();
    q->SetSelected(path, true);
}

void TExplorerPanePrivate::properties(const QStringList &paths)
{
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    auto *dlg = new TExplorerProperties(paths, language, QString(packTexts.properties).remove(QLatin1Char('&')), q);
    dlg->show();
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
        if (u.isLocalFile() && normalFolder(QFileInfo(u.toLocalFile()).absolutePath()) != target)
            sources.append(u.toLocalFile());
    if (sources.isEmpty()) {
        event->ignore();
        return true;
    }
    const bool move = event->dropAction() == Qt::MoveAction
                      || (event->proposedAction() == Qt::MoveAction && !(event->modifiers() & Qt::ControlModifier));
    QStringList errors;
    const QStringList created = ExplorerFileOps::Paste(sources, target, move, &errors);
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    q->Refresh();
    if (tree)
        treeModel->RefreshFolder(target);
    if (!created.isEmpty())
        Q_EMIT q->ItemsChanged();
    if (!errors.isEmpty())
        warn(LangStr(S::ErrPaste, language) + QStringLiteral("\n\n") + errors.join(QLatin1Char('\n')));
    return true;
}

// ------------------------------------------------------------------------------------------------
// events

bool TExplorerPane::eventFilter(QObject *watched, QEvent *event)
{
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
    const bool isList = view != d->tree;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        Q_EMIT Activated();
        break;
    case QEvent::MouseMove:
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
            if (e->mimeData() && e->mimeData()->hasUrls()) {
                e->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (onViewport && d->handleDrop(static_cast<QDropEvent *>(event), view))
            return true;
        break;
    case QEvent::KeyPress: {
        if (onViewport)
            break;
        auto *k = static_cast<QKeyEvent *>(event);
        const QStringList sel = isList ? d->selectedPaths()
                                       : QStringList{d->treeModel->PathOf(d->tree->currentIndex())};
        if (k->key() == Qt::Key_Backspace || (k->key() == Qt::Key_Up && (k->modifiers() & Qt::AltModifier))) {
            d->goUp();
            return true;
        }
        if (k->key() == Qt::Key_F5) {
            Refresh();
            RefreshTree();
            return true;
        }
        if (k->key() == Qt::Key_Delete && !sel.isEmpty()) {
            d->trash(sel);
            return true;
        }
        if (k->matches(QKeySequence::Copy) && !sel.isEmpty()) {
            d->cutCopy(sel, false);
            return true;
        }
        if (k->matches(QKeySequence::Cut) && !sel.isEmpty()) {
            d->cutCopy(sel, true);
            return true;
        }
        if (k->matches(QKeySequence::Paste)) {
            d->paste(isList ? d->model->Folder() : sel.value(0), false);
            return true;
        }
        if (k->key() == Qt::Key_Return && (k->modifiers() & Qt::AltModifier) && !sel.isEmpty()) {
            d->properties(sel);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------------------------
// ExplorerList

QList<ExplorerItem> TExplorerPane::Items() const
{
    QList<ExplorerItem> out;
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
    const QString f = normalFolder(folder);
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
    if ((d->mode == ExplorerViewMode::Thumbnails || d->mode == ExplorerViewMode::Filmstrip)
        && d->thumbOptions.loadAllAtOnce)
        d->model->RequestAllThumbnails();
    if (d->mode == ExplorerViewMode::Filmstrip)
        d->updateFilmPreview();
    d->syncTree();
    d->updateStatus();
    Q_EMIT FolderChanged(f);
    return true;
}

void TExplorerPane::SelectAll()
{
    const int n = d->model->Count();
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
}

TExplorerPackTexts TExplorerPane::PackTexts() const
{
    return d->packTexts;
}

void TExplorerPane::setThumbnailOptions(const TThumbnailOptions &options)
{
    TThumbnailOptions o = options;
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
    if (bytes <= 0)
        return {};
    // the locale's decimal separator, but no digit grouping
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" Bytes");
    if (bytes < 1048576)
        return loc.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    if (bytes < 1073741824)
        return loc.toString(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    return loc.toString(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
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
    auto &list = menu == TMenuKind::Items ? d->itemMenuActions : d->backgroundMenuActions;
    list.clear();
    for (QAction *a : actions)
        list << QPointer<QAction>(a);
}

void TExplorerPane::setContextMenuHook(std::function<void(QMenu *, bool)> hook)
{
    d->menuHook = std::move(hook);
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
    const int total = sizes.value(0) + sizes.value(1);
    d->splitter->setSizes({width, qMax(1, total > width ? total - width : 1)});
}

QAbstractItemView *TExplorerPane::ListView() const
{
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
