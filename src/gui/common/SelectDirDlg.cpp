/*
 * Implements a folder picker. Its tree has a virtual Computer node holding the file-system root
 * and the mounted volumes under /media, /run/media and /mnt, plus the home folder as a second
 * top-level entry. Folders are read lazily: each item lists its subfolders on its first expansion
 * and marks itself populated, so it is read only once. selectPath walks a given path down from the
 * root, populating each level on the way. OK yields the chosen folder with a trailing slash and
 * the no-folder button yields an empty string; SelectFolder and BrowseFolderForEdit wrap the
 * dialog for callers.
 */
#include "gui/common/SelectDirDlg.h"

#include "core/platform/Drives.h"
#include "gui/common/DialogStrings.h"
#include "gui/common/itDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeWidget>

namespace varnelle {

namespace {

// Per-item data: the folder's absolute path, and whether its subfolders have already been listed.
constexpr int PathRole = Qt::UserRole;
constexpr int PopulatedRole = Qt::UserRole + 1;

} // namespace

TSelectDirDlg::TSelectDirDlg(const QString &title, const QString &prompt, TLanguage language, QWidget *parent)
    : QDialog(parent, DialogWindowFlags), FLanguage(language)
{
    setObjectName(QStringLiteral("SelectDirDlg"));
    setWindowTitle(title);
    setFixedSize(280, 320);

    auto *promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("Prompt"));
    promptLabel->setAlignment(Qt::AlignCenter);
    promptLabel->setWordWrap(true);
    promptLabel->setGeometry(15, 8, 250, 30);

    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("FolderTree"));
    FTree->setGeometry(15, 48, 250, 225);
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Expanding an item is what lists its folder, so items start with no children and a forced
    // expand indicator.
    QObject::connect(FTree, &QTreeWidget::itemExpanded, this,
                     [this](QTreeWidgetItem *item) { populate(item); });

    auto *ok = new QPushButton(DialogButtonCaption(mbOK, language), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(20, 285, 100, 25);
    auto *noFolder = new QPushButton(this);
    noFolder->setObjectName(QStringLiteral("NoFolder"));
    noFolder->setIcon(noFolderIcon());
    noFolder->setToolTip(LangStr(DialogStrings::NoFolderHint, language));
    noFolder->setGeometry(125, 285, 30, 25);
    auto *abort = new QPushButton(DialogButtonCaption(mbAbort, language), this);
    abort->setObjectName(QStringLiteral("Abort"));
    abort->setGeometry(160, 285, 100, 25);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { acceptFolder(); });
    QObject::connect(noFolder, &QPushButton::clicked, this, [this] {
        // The dialog is accepted with an empty result; SelectFolder then reports success and hands
        // back an empty folder.
        FResult.clear();
        accept();
    });
    QObject::connect(abort, &QPushButton::clicked, this, &QDialog::reject);

    buildRoots();
    FTree->setFocus();
}

QIcon TSelectDirDlg::noFolderIcon() const
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.drawPixmap(2, 2, FIcons.icon(QFileIconProvider::Folder).pixmap(16, 16));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 4, 16, 16);
    p.drawLine(16, 4, 4, 16);
    return QIcon(pm);
}

bool TSelectDirDlg::selectPath(const QString &path)
{
    const QFileInfo info(path);
    // Relative paths and anything that is not an existing folder are refused, and the tree stays
    // as it is.
    if (!info.isAbsolute() || !info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    QTreeWidgetItem *item = FFileSystemRoot;
    // The loop builds the path one part at a time with PathJoin, the same way populate builds
    // child paths, so the comparison with each child's stored path can match. Each parent is
    // populated and expanded before the walk goes down into it.
    const QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (const QString &part : parts) {
        current = PathJoin(current, part);
        populate(item);
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->data(0, PathRole).toString() == current)
                next = item->child(i);
        if (!next)  // hidden folders are not listed until asked for
            next = addFolderItem(item, current);
        item->setExpanded(true);
        item = next;
    }
    FTree->setCurrentItem(item);
    FTree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    return true;
}

void TSelectDirDlg::paintEvent(QPaintEvent *)
{
    PaintDialogBackground(this);
}

void TSelectDirDlg::acceptFolder()
{
    QTreeWidgetItem *item = FTree->currentItem();
    const QString path = item ? item->data(0, PathRole).toString() : QString();
    // Only an absolute local folder is a result; the virtual "Computer" node gives empty.
    FResult = path.startsWith(u'/') ? (path.endsWith(u'/') ? path : path + u'/') : QString();
    accept();
}

QTreeWidgetItem *TSelectDirDlg::addFolderItem(QTreeWidgetItem *parent, const QString &path, const QString &label)
{
    auto *item = new QTreeWidgetItem(parent);
    item->setText(0, label.isEmpty() ? QFileInfo(path).fileName() : label);
    item->setData(0, PathRole, path);
    item->setIcon(0, FIcons.icon(QFileIconProvider::Folder));
    // Each new item shows an expand indicator before its folder is read; populate removes it when
    // the folder has no subfolders.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void TSelectDirDlg::buildRoots()
{
    auto *computer = new QTreeWidgetItem(FTree);
    computer->setText(0, LangStr(DialogStrings::ComputerNode, FLanguage));
    computer->setData(0, Qt::UserRole + 10, QStringLiteral("computer"));
    computer->setIcon(0, FIcons.icon(QFileIconProvider::Computer));
    // Computer has no path and is marked populated, so expanding it never reads a folder; its
    // children are added right here.
    computer->setData(0, PopulatedRole, true);
    FFileSystemRoot = addFolderItem(computer, QStringLiteral("/"), QStringLiteral("/"));
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        const QString root = v.rootPath();
        // The root is skipped because it already has its own node; volumes that are invalid or not
        // ready are skipped too.
        if (!v.isValid() || !v.isReady() || root == u'/')
            continue;
        if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
            || root.startsWith(QLatin1String("/mnt/"))) {
            QTreeWidgetItem *drive = addFolderItem(computer, root, v.displayName() + " (" + root + ")");
            drive->setIcon(0, FIcons.icon(QFileIconProvider::Drive));
        }
    }
    computer->setExpanded(true);
    const QString home = QDir::homePath();
    // When home is the root itself, it is not added a second time as a top-level item.
    if (QFileInfo(home).isDir() && home != u'/')
        addFolderItem(FTree->invisibleRootItem(), home)->setIcon(0, QIcon::fromTheme(QStringLiteral("user-home"), FIcons.icon(QFileIconProvider::Folder)));
    FTree->setCurrentItem(computer);
}

void TSelectDirDlg::populate(QTreeWidgetItem *item)
{
    if (item->data(0, PopulatedRole).toBool())
        return;
    // The item is marked before reading, so an item with an empty path, or a folder that yields no
    // entries, is not read again.
    item->setData(0, PopulatedRole, true);
    const QString path = item->data(0, PathRole).toString();
    if (path.isEmpty())
        return;
    const QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        addFolderItem(item, PathJoin(path, name));
    // A folder without subfolders loses its expand indicator after this first read.
    if (names.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

bool SelectFolder(QString &folder, const QString &title, const QString &prompt, TLanguage language,
                  QWidget *parent)
{
    TSelectDirDlg dialog(title, prompt, language, parent);
    if (!folder.isEmpty()) {
        const QString full = QFileInfo(folder).absoluteFilePath();
        // An unusable folder falls back to the working folder; if that fails as well, the tree
        // stays on Computer.
        if (!dialog.selectPath(full))
            dialog.selectPath(QDir::currentPath());
    }
    CentreOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On acceptance the folder is overwritten, even when the result is empty.
    folder = dialog.result();
    return true;
}

void BrowseFolderForEdit(QLineEdit *edit, TLanguage language)
{
    if (!edit)
        return;
    QString folder = edit->text();
    if (!folder.isEmpty()) {
        const QString full = QFileInfo(folder).absoluteFilePath();
        // When the drive of the entered path is not ready, the field is reset to the root and no
        // dialog opens.
        if (!DriveReady(platform::DriveRootOf(full))) {
            edit->setText(QStringLiteral("/"));
            return;
        }
        // A path that is not a folder opens the dialog at NearestExistingFolder's result instead.
        if (!QFileInfo(full).isDir())
            folder = NearestExistingFolder(full);
    }
    if (SelectFolder(folder, LangStr(DialogStrings::SelectDirectoryTitle, language),
                     LangStr(DialogStrings::SelectDirectoryPrompt, language), language, edit->window()))
        edit->setText(folder);
}

} // namespace varnelle
