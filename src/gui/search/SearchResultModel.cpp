/*
 * Keeps one Row per match in a vector and presents it as a four-column table. Size and
 * modification time are taken from the FoundFile when both were read; otherwise they are read by a
 * stat the first time a Size or Modified cell is displayed, and cached in mutable fields. Rows are
 * added in single insert operations, removed one at a time when their file is gone, and found by
 * full path with a linear scan.
 */
#include "gui/search/SearchResultModel.h"

#include "core/platform/DirectoryListing.h"
#include "gui/common/ShellImages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace varnelle {

SearchResultModel::SearchResultModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_headers({QStringLiteral("Name"), QStringLiteral("In Folder"), QStringLiteral("Size"), QStringLiteral("Modified")}),
      m_images(new TShellImages(this))
{
}

SearchResultModel::~SearchResultModel() = default;

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

void SearchResultModel::stat(const Row &row) const
{
    // Marked before the stat so a failing stat is not retried; the row then keeps size 0 and time
    // 0.
    row.statted = true;
    platform::DirEntry e;
    if (platform::StatEntry(row.folder + row.name, &e)) {
        row.size = e.size;
        // Seconds and nanoseconds to milliseconds: 12 s and 345678901 ns give 12345 ms.
        row.modifiedMs = e.mtimeSecs * 1000 + e.mtimeNsecs / 1000000;
    }
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    // Rows beyond the vector yield an empty QVariant.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &r = m_rows[size_t(index.row())];
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return m_images->Icon(r.folder + r.name);
    if (role == Qt::ToolTipRole)
        return QString(r.folder + r.name);
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn: return r.name;
    case FolderColumn: return r.folder;
    case SizeColumn:
        // Folders show an empty size cell and are not statted for it; their Modified cell still
        // triggers the stat.
        if (r.isFolder)
            return QString();
        if (!r.statted)
            stat(r);
        // One decimal with 1024 steps: 1536 bytes give "1.5 KB" in the C locale.
        return QLocale().formattedDataSize(r.size, 1, QLocale::DataSizeTraditionalFormat);
    case ModifiedColumn:
        if (!r.statted)
            stat(r);
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(r.modifiedMs), QLocale::ShortFormat);
    default: return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers.at(section);
    return {};
}

void SearchResultModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void SearchResultModel::append(const QList<FoundFile> &batch)
{
    if (batch.isEmpty())
        return;
    // The new rows take indexes first to first + n - 1: 10 rows and a batch of 3 give 10 to 12.
    // The empty-batch return above avoids a range whose last is below first.
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(batch.size()) - 1);
    m_rows.reserve(m_rows.size() + size_t(batch.size()));
    for (const FoundFile &f : batch) {
        Row r;
        r.folder = f.folder;
        r.name = f.name;
        r.isFolder = f.isFolder;
        // If either value is unread, statted stays false and both come from a later stat;
        // nanoseconds become milliseconds by dividing by 1000000.
        if (f.size != FoundFile::kNotRead && f.modifiedNs != FoundFile::kNotRead) {
            r.statted = true;
            r.size = f.size;
            r.modifiedMs = f.modifiedNs / 1000000;
        }
        m_rows.push_back(std::move(r));
    }
    endInsertRows();
}

bool SearchResultModel::appendPath(const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist or is listed already is refused.
    if (!info.exists() || rowOf(path) >= 0)
        return false;
    FoundFile f;
    f.folder = info.absolutePath();
    // The folder must end in '/' so folder + name rebuilds the path, as path() and rowOf assume;
    // the check avoids doubling it when absolutePath is "/".
    if (!f.folder.endsWith(u'/'))
        f.folder += u'/';
    f.name = info.fileName();
    f.isFolder = info.isDir();
    append({f});
    return true;
}

void SearchResultModel::clear()
{
    beginResetModel();
    m_rows.clear();
    // Releases the vector's memory as well as emptying it.
    m_rows.shrink_to_fit();
    endResetModel();
}

void SearchResultModel::dropMissing()
{
    // Walks backwards so erasing row i shifts no row still to be checked; each removal gets its
    // own begin/end pair.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (QFileInfo::exists(path(i)))
            continue;
        beginRemoveRows({}, i, i);
        m_rows.erase(m_rows.begin() + i);
        endRemoveRows();
    }
}

QString SearchResultModel::path(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].folder + m_rows[size_t(row)].name : QString();
}

bool SearchResultModel::isFolder(int row) const
{
    return row >= 0 && row < int(m_rows.size()) && m_rows[size_t(row)].isFolder;
}

int SearchResultModel::rowOf(const QString &path) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].folder.size() + m_rows[i].name.size() == path.size() && path.startsWith(m_rows[i].folder) &&
            path.endsWith(m_rows[i].name))
            return int(i);
    return -1;
}

} // namespace varnelle
