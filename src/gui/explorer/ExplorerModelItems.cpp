// The list model as its views see it: cells, name edits, headers, sorting and drag data.
#include "gui/explorer/ExplorerModel.h"

#include "core/common/Allgemein.h"
#include "core/common/FileTypes.h"
#include "core/common/SizeFormat.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QDateTime>
#include <QLocale>
#include <QMimeData>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <numeric>

namespace varnelle {

namespace {

// Only real directories get an empty cell; zip archives count as folders elsewhere but are not
// isDir here, so they still show their size.
QString sizeColumnText(const TExplorerEntry &e)
{
    if (e.isDir)
        return {};
    // the status bar's unit, so a selected file's size reads the same in both places
    return FileSizeText(e.size);
}

QString attributeText(const TExplorerEntry &e)
{
    // A negative value means the attributes were never read: the first display reads them and
    // caches them in the entry. Masking with 0x7FFF keeps the cached value non-negative, so the
    // read is not repeated (0x8001 is stored as 0x0001), and a failed read caches 0, which shows
    // no letters.
    if (e.attributes < 0) {
        const auto a = platform::GetFileAttributes(e.path());
        e.attributes = a ? qint16(*a & 0x7FFF) : 0;
    }
    // Letters always come in the order R, H, S, A, so a read-only archive file shows "RA".
    QString s;
    if (e.attributes & platform::faReadOnly)
        s += QLatin1Char('R');
    if (e.attributes & platform::faHidden)
        s += QLatin1Char('H');
    if (e.attributes & platform::faSystem)
        s += QLatin1Char('S');
    if (e.attributes & platform::faArchive)
        s += QLatin1Char('A');
    return s;
}

} // namespace

void TExplorerModel::setHeaderTexts(const QStringList &texts)
{
    // A list of any other length is ignored and the old headers stay; before the first valid list,
    // headerData returns empty text through value().
    if (texts.size() == colCount) {
        m_headers = texts;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, colCount - 1);
    }
}

int TExplorerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int TExplorerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TExplorerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    // Name and type come straight from the listing, while every other column and the size and
    // thumbnail roles go through statted(), which supplies the row's size and time when a big
    // folder's background read has not reached it yet.
    const bool needsStat = (role == Qt::DisplayRole && index.column() != colName && index.column() != colType)
                           || role == SizeRole || role == ThumbnailRole;
    const TExplorerEntry &e = needsStat ? statted(index.row()) : m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case colName: return e.name;
        case colSize: return sizeColumnText(e);
        case colType: return TExplorerIcons::TypeName(e);
        case colModified:
            // The time is stored as seconds since the epoch and shown in the current locale's
            // short format.
            return QLocale().toString(QDateTime::fromSecsSinceEpoch(e.mtimeSecs), QLocale::ShortFormat);
        case colAttributes: return attributeText(e);
        case colFolder: return e.dir;
        default: return {};
        }
    case Qt::EditRole:
        return index.column() == colName ? QVariant(e.name) : QVariant();
    case Qt::DecorationRole:
        return index.column() == colName ? QVariant(TExplorerIcons::Icon(e)) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == colSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        return index.column() == colName ? QVariant(e.path()) : QVariant();
    case PathRole: return e.path();
    case FolderRole: return e.folder();
    // Folders and zip archives never count as pictures, whatever their extension.
    case PictureRole: return !e.folder() && IsPicture(e.name);
    case SizeRole: return e.size;
    case TypeRole: return TExplorerIcons::TypeName(e);
    case ThumbnailRole:
        // The loader is asked only when one is set, thumbnails are wanted, and the row is a
        // picture file; the modification time is passed along with the path.
        if (m_thumbs && m_wantThumbs && !e.folder() && IsPicture(e.name))
            return m_thumbs->Thumbnail(e.path(), e.mtimeSecs);
        return {};
    default:
        return {};
    }
}

bool TExplorerModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != colName)
        return false;
    TExplorerEntry &e = m_entries[size_t(index.row())];
    const QString name = value.toString().trimmed();
    // The text is trimmed first, so " a.txt " for an item named "a.txt" counts as unchanged and
    // returns false without touching the disk or emitting anything.
    if (name == e.name)
        return false;
    const QString oldPath = e.path();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0))) {
        Q_EMIT RenameFailed(oldPath, tr("\"%1\" is not a valid name.").arg(name));
        return false;
    }
    const QString newPath = PathJoin(e.dir, name);
    QString error;
    // On failure the platform's error text goes out through RenameFailed and the entry keeps its
    // old name.
    if (!platform::MoveNoReplace(oldPath, newPath, &error)) {
        Q_EMIT RenameFailed(oldPath, error);
        return false;
    }
    // The row is not re-sorted, so a renamed item stays at its row even when its new name sorts
    // elsewhere; the path hash is dropped because its key changed.
    e.name = name;
    e.isZip = !e.isDir && IsZipName(name);
    invalidateRows();
    // The whole row is reported because the type, icon and picture state are derived from the
    // name.
    Q_EMIT dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(colCount - 1));
    Q_EMIT Renamed(oldPath, newPath);
    return true;
}

QVariant TExplorerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colCount)
        return m_headers.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section == colSize)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TExplorerModel::flags(const QModelIndex &index) const
{
    // The invalid index is the view's empty area, which takes drops into the shown folder; among
    // rows only real directories take drops, zip archives do not.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == colName)
        f |= Qt::ItemIsEditable;
    if (m_entries[size_t(index.row())].isDir)
        f |= Qt::ItemIsDropEnabled;
    return f;
}

void TExplorerModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= colCount)
        return;
    // Repeating the current column and order returns without sorting again.
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    // Comparing by size or time needs every entry's value, including those the background read has
    // not reached.
    if (column == colSize || column == colModified)
        EnsureAllStats();
    m_sortColumn = column;
    m_sortOrder = order;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> perm(m_entries.size());
    std::iota(perm.begin(), perm.end(), 0);
    // Indices are sorted rather than entries so old rows can be mapped to new ones; stable_sort
    // keeps equal keys in their previous order. Example: names b, a, c give perm {1,0,2} and
    // newRowOf {1,0,2}.
    std::stable_sort(perm.begin(), perm.end(), [this](int a, int b) { return less(m_entries[size_t(a)], m_entries[size_t(b)]); });
    std::vector<int> newRowOf(perm.size());
    std::vector<TExplorerEntry> sorted;
    sorted.reserve(perm.size());
    for (size_t n = 0; n < perm.size(); ++n) {
        newRowOf[size_t(perm[n])] = int(n);
        sorted.push_back(std::move(m_entries[size_t(perm[n])]));
    }
    m_entries = std::move(sorted);
    invalidateRows();
    // Persistent indexes (selection, current item, editors) are moved with newRowOf so they stay
    // on the same items after the reorder.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &i : from)
        to.append(index(newRowOf[size_t(i.row())], i.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QStringList TExplorerModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *TExplorerModel::mimeData(const QModelIndexList &indexes) const
{
    QList<QUrl> urls;
    QSet<int> rows;
    for (const QModelIndex &i : indexes)
        if (i.isValid() && !rows.contains(i.row())) {
            rows.insert(i.row());
            urls.append(QUrl::fromLocalFile(m_entries[size_t(i.row())].path()));
        }
    // As in any Qt model, the view that asked for the data takes ownership of the returned object.
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

Qt::DropActions TExplorerModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

} // namespace varnelle
