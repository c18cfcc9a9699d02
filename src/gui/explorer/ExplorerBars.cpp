/*
 * Builds the bars above the pane: an optional drive bar, and a strip holding the places bar (up,
 * the standard folders, trash and root) and seven view-mode buttons. It keeps the drive bar and
 * the folder tree's roots in step with the mounted drives. Every button acts through the shared
 * pane state, by browsing, going up or changing the view mode. The build methods create the
 * widgets; watchMounts then fills the drives and follows mount changes. applyTexts sets the hints
 * and rebuilds the drives, whose root labels are localized. showMode copies a mode change made
 * elsewhere onto the buttons.
 */
#include "gui/explorer/ExplorerBars.h"

#include "core/platform/Drives.h"
#include "core/platform/MountWatcher.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ExplorerPaneState.h"
#include "gui/explorer/ExplorerStrings.h"
#include "gui/explorer/FolderTreeModel.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace varnelle {

namespace S = ExplorerStrings;

namespace {

// One browsable mount: its normalized folder, the file-system name shown in its hint, and the
// drive type that picks its icon.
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
        // Roots that normalize to empty, the root "/" itself and anything that is not a directory
        // are skipped.
        const QString path = TExplorerPaneState::NormalFolder(d.root);
        if (path.isEmpty() || path == QLatin1String("/") || !QFileInfo(path).isDir())
            continue;
        out.append({path, d.fileSystem, d.type});
    }
    return out;
}

QIcon mountIcon(const MountPoint &m)
{
    // Each type has a themed icon and a fallback name; every other type, fixed disks included,
    // gets the hard-disk icon.
    switch (m.type) {
    case platform::dtRemote: return TExplorerIcons::Themed("folder-remote", "network-server");
    case platform::dtCDROM: return TExplorerIcons::Themed("media-optical", "drive-optical");
    case platform::dtRemovable: return TExplorerIcons::Themed("drive-removable-media", "drive-harddisk");
    default: return TExplorerIcons::Themed("drive-harddisk", "folder");
    }
}

// Button id i stands for AllModes[i], while the buttons are looked up by int(mode), so this order
// must follow the numeric values of ExplorerViewMode.
constexpr ExplorerViewMode AllModes[7] = {ExplorerViewMode::LargeIcons, ExplorerViewMode::SmallIcons,
                                         ExplorerViewMode::List,       ExplorerViewMode::Report,
                                         ExplorerViewMode::Thumbnails, ExplorerViewMode::Tile,
                                         ExplorerViewMode::Filmstrip};

// Small pictograms of the seven views, drawn so they read the same in every icon theme.
QIcon viewIcon(ExplorerViewMode mode)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor ink(60, 60, 60), fill(90, 130, 200);
    p.setPen(ink);
    // The outline is drawn w−1 by h−1, so it ends on the fill's last pixel: box(9, 1, 6, 6) covers
    // x 9 to 14 and y 1 to 6.
    auto box = [&](int x, int y, int w, int h, bool filled = true) {
        if (filled)
            p.fillRect(x, y, w, h, fill);
        p.drawRect(x, y, w - 1, h - 1);
    };
    // Draws w pixels starting at x: line(8, 2, 7) covers x 8 to 14.
    auto line = [&](int x, int y, int w) { p.drawLine(x, y, x + w - 1, y); };
    switch (mode) {
    case ExplorerViewMode::LargeIcons:
        box(1, 1, 6, 6); box(9, 1, 6, 6); box(1, 9, 6, 6); box(9, 9, 6, 6);
        break;
    case ExplorerViewMode::SmallIcons:
        // Three rows 5 pixels apart, at y 1, 6 and 11, each with two small boxes and their text
        // lines.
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
        // The filled band stands for the column header above four rows of two columns.
        p.fillRect(1, 1, 14, 3, fill);
        for (int r = 0; r < 4; ++r) {
            line(1, 6 + r * 3, 7); line(10, 6 + r * 3, 5);
        }
        break;
    case ExplorerViewMode::Thumbnails:
        // Thumbnails shows empty frames with a smaller picture square inside each.
        box(1, 1, 6, 6, false); box(9, 1, 6, 6, false); box(1, 9, 6, 6, false); box(9, 9, 6, 6, false);
        p.fillRect(3, 3, 3, 3, fill); p.fillRect(11, 3, 3, 3, fill); p.fillRect(3, 11, 3, 3, fill); p.fillRect(11, 11, 3, 3, fill);
        break;
    case ExplorerViewMode::Tile:
        box(1, 1, 5, 5); line(8, 2, 7); line(8, 4, 5);
        box(1, 9, 5, 5); line(8, 10, 7); line(8, 12, 5);
        break;
    case ExplorerViewMode::Filmstrip:
        // One large frame above three small ones, like a preview over a strip.
        box(2, 1, 12, 9);
        box(1, 12, 4, 3); box(6, 12, 4, 3); box(11, 12, 4, 3);
        break;
    }
    return QIcon(pm);
}

// The main window shows status tips in its status line; tool tips show at the pointer.
void setHint(QWidget *w, const QString &text)
{
    w->setToolTip(text);
    w->setStatusTip(text);
}

void setHint(QAction *a, const QString &text)
{
    a->setToolTip(text);
    a->setStatusTip(text);
}

} // namespace

TExplorerBars::TExplorerBars(TExplorerPaneState *pane) : d(pane) {}

void TExplorerBars::buildDriveBar(QVBoxLayout *outer)
{
    // The bar starts empty; rebuildDrives fills it.
    m_driveBar = new QToolBar(d->widget);
    m_driveBar->setIconSize(QSize(16, 16));
    m_driveBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    outer->addWidget(m_driveBar);
}

void TExplorerBars::buildStrip(QVBoxLayout *outer, bool places, bool viewButtons)
{
    auto *strip = new QWidget(d->widget);
    // The strip is 24 pixels high, enough for the 22-pixel view buttons.
    strip->setFixedHeight(24);
    auto *stripLay = new QHBoxLayout(strip);
    stripLay->setContentsMargins(2, 0, 2, 0);
    stripLay->setSpacing(1);
    if (places) {
        m_placesBar = new QToolBar(strip);
        m_placesBar->setIconSize(QSize(16, 16));
        m_placesBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; }"));
        stripLay->addWidget(m_placesBar);
        // buildPlaces adds to m_placesBar, so the bar must exist before it runs.
        buildPlaces();
    }
    stripLay->addStretch(1);
    if (viewButtons)
        buildViewButtons(strip);
    outer->addWidget(strip);
}

void TExplorerBars::buildViewButtons(QWidget *strip)
{
    // The group is exclusive, and button ids 0 to 6 are indices into AllModes, so idClicked maps
    // straight to a mode.
    m_viewGroup = new QButtonGroup(d->widget);
    m_viewGroup->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        auto *b = new QToolButton(strip);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(viewIcon(AllModes[i]));
        b->setIconSize(QSize(16, 16));
        b->setFixedSize(22, 22);
        m_viewGroup->addButton(b, i);
        strip->layout()->addWidget(b);
        m_viewButtons[i] = b;
    }
    // Checks the button of the mode in use when the strip is built.
    m_viewButtons[int(d->mode)]->setChecked(true);
    QObject::connect(m_viewGroup, &QButtonGroup::idClicked, d->widget, [this](int id) {
        d->pane->SetViewMode(AllModes[id]);
        d->activated();
    });
}

void TExplorerBars::buildPlaces()
{
    struct Place
    {
        const char *icon;
        const char *fallback;
        // The path is worked out on each click, not when the bar is built.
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
    // The up action comes first, then a separator, then one action per place in table order;
    // applyTexts matches its place hints to that order.
    m_upAction = m_placesBar->addAction(TExplorerIcons::Themed("go-up", "go-up-symbolic"), QString());
    QObject::connect(m_upAction, &QAction::triggered, d->widget, [this] { d->goUp(); });
    m_placesBar->addSeparator();
    for (const Place &p : places) {
        QAction *a = m_placesBar->addAction(TExplorerIcons::Themed(p.icon, p.fallback), QString());
        const auto path = p.path;
        QObject::connect(a, &QAction::triggered, d->widget, [this, path] {
            const QString target = path();
            // the trash folder appears with the first deletion; make it so the place always opens
            if (target.endsWith(QLatin1String("/Trash/files")))
                QDir().mkpath(target);
            d->userBrowse(target);
            d->activated();
        });
        m_placeActions.append(a);
    }
}

void TExplorerBars::watchMounts()
{
    // Drives are filled only when a tree or a drive bar exists, once now and again on each mount
    // change.
    if (d->tree || m_driveBar) {
        rebuildDrives();
        QObject::connect(platform::MountWatcher::instance(), &platform::MountWatcher::changed, d->widget,
                         [this] { rebuildDrives(); });
    }
}

void TExplorerBars::rebuildDrives()
{
    const QList<MountPoint> mounts = userMounts();
    if (m_driveBar) {
        // The bar is emptied and rebuilt each time: "/" first, then each mount, labelled by its
        // last path component, or by its whole path when that component is empty.
        m_driveBar->clear();
        QAction *root = m_driveBar->addAction(TExplorerIcons::Themed("drive-harddisk", "folder"), QStringLiteral("/"));
        setHint(root, LangStr(S::PlaceRoot, d->language));
        QObject::connect(root, &QAction::triggered, d->widget, [this] { d->userBrowse(QStringLiteral("/")); });
        for (const MountPoint &m : mounts) {
            const QString text = QFileInfo(m.path).fileName();
            QAction *a = m_driveBar->addAction(mountIcon(m), text.isEmpty() ? m.path : text);
            setHint(a, m.path + QStringLiteral(" (") + m.fsType + QLatin1Char(')'));
            const QString path = m.path;
            QObject::connect(a, &QAction::triggered, d->widget, [this, path] {
                d->userBrowse(path);
                d->activated();
            });
        }
    }
    if (d->treeModel) {
        QList<TFolderTreeModel::Root> roots;
        // "/" is always a tree root, home follows unless it is "/", and a mount at home is skipped
        // so home is not listed twice.
        roots.append({QStringLiteral("/"), LangStr(S::PlaceRoot, d->language), TExplorerIcons::Themed("drive-harddisk", "folder")});
        const QString home = TExplorerPaneState::NormalFolder(QDir::homePath());
        if (!home.isEmpty() && home != QLatin1String("/"))
            roots.append({home, LangStr(S::PlaceHome, d->language), TExplorerIcons::Themed("user-home", "folder")});
        for (const MountPoint &m : mounts)
            if (m.path != home)
                roots.append({m.path, m.path, mountIcon(m)});
        // syncingTree is raised only while setRoots runs, and syncTree is called after it is
        // lowered.
        d->syncingTree = true;
        d->treeModel->setRoots(roots);
        d->syncingTree = false;
        d->syncTree();
    }
}

void TExplorerBars::applyTexts()
{
    const TLanguage lg = d->language;
    // The hints follow AllModes order, one per button; buttons that were not built are skipped.
    const TLangText *viewHints[7] = {&S::ViewLarge, &S::ViewSmall, &S::ViewList, &S::ViewReport,
                                     &S::ViewThumbnails, &S::ViewTile, &S::ViewFilmstrip};
    for (int i = 0; i < 7; ++i)
        if (m_viewButtons[i])
            setHint(m_viewButtons[i], LangStr(*viewHints[i], lg));
    const TLangText *placeHints[8] = {&S::PlaceHome, &S::PlaceDesktop, &S::PlaceDocuments, &S::PlacePictures,
                                      &S::PlaceMusic, &S::PlaceDownloads, &S::PlaceTrash, &S::PlaceRoot};
    // Place hints are matched by index to the places table order, at most eight of them.
    for (int i = 0; i < m_placeActions.size() && i < 8; ++i)
        setHint(m_placeActions[i], LangStr(*placeHints[i], lg));
    if (m_upAction)
        setHint(m_upAction, LangStr(S::ParentFolder, lg));
    // The root and home entries carry localized labels, so the drives are rebuilt in the new
    // language.
    if (d->treeModel || m_driveBar)
        rebuildDrives();
}

void TExplorerBars::showMode(ExplorerViewMode mode)
{
    QToolButton *b = m_viewButtons[int(mode)];
    // setChecked does not emit idClicked, so this does not call SetViewMode again; the exclusive
    // group unchecks the previous button.
    if (b && !b->isChecked())
        b->setChecked(true);
}

} // namespace varnelle
