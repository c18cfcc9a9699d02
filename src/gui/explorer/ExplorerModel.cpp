/*
 * Holds one folder's entries, or a list of added paths when no folder is set, as a sorted vector
 * behind a table model. LoadFolder and Reload list the folder, stat it at once when it is small or
 * sorted by size or time, filter it and sort it; Reload then merges the new list into the old with
 * row inserts and removals instead of a reset. Big folders get sizes and times from a background
 * thread in batches, tagged with a generation so batches from a replaced listing are dropped. A
 * path-to-row hash is rebuilt lazily after any change to the rows.
 */
#include "gui/explorer/ExplorerModel.h"

#include "core/common/FileTypes.h"
#include "core/platform/DirectoryListing.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/NaturalOrder.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QImageReader>
#include <QSet>
#include <QtConcurrent>
#include <algorithm>

namespace varnelle {

namespace {

QString joinPath(const QString &dir, const QString &name)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

// isZip only for non-folders, so a folder named "x.zip" stays a plain folder.
TExplorerEntry fromDirEntry(platform::DirEntry &&d, const QString &dir)
{
    TExplorerEntry e;
    e.name = std::move(d.name);
    e.dir = dir;
    e.size = d.size;
    e.mtimeSecs = d.mtimeSecs;
    e.mtimeNsecs = d.mtimeNsecs;
    e.permissions = d.permissions;
    e.isDir = d.isDir;
    e.isLink = d.isLink;
    e.isZip = !d.isDir && IsZipName(e.name);
    e.statted = d.statted;
    return e;
}

} // namespace

TExplorerModel::TExplorerModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_headers{QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
                QStringLiteral("Modified"), QStringLiteral("Attributes"), QStringLiteral("In Folder")}
{
}

TExplorerModel::~TExplorerModel()
{
    // The background lambda captures this, so the thread must be finished before the model goes.
    stopBackgroundStat();
}

// Stats one entry on demand from a const accessor, writing into the entries, so m_entries must
// allow that.
const TExplorerEntry &TExplorerModel::statted(int row) const
{
    TExplorerEntry &e = m_entries[size_t(row)];
    if (!e.statted) {
        platform::DirEntry d;
        d.name = e.name;
        d.isLink = e.isLink;
        if (platform::StatNames(e.dir, &d, 1) && d.statted) {
            e.size = d.size;
            e.mtimeSecs = d.mtimeSecs;
            e.mtimeNsecs = d.mtimeNsecs;
            e.permissions = d.permissions;
        }
        // Marked as statted even when the stat fails, so a missing file is not stat'ed again on
        // every paint.
        e.statted = true;  // a vanished entry goes with the next re-read
    }
    return e;
}

void TExplorerModel::EnsureAllStats()
{
    // Stopping first bumps the generation, so batches already queued are dropped rather than
    // applied over these results.
    stopBackgroundStat();
    for (size_t r = 0; r < m_entries.size(); ++r)
        statted(int(r));
}

void TExplorerModel::stopBackgroundStat()
{
    // The worker checks the flag only between batches, so the wait can last up to one batch.
    if (m_statCancel)
        *m_statCancel = true;
    m_statFuture.waitForFinished();
    m_statCancel.reset();
    m_statRunning = false;
    // Batches already queued to the UI thread compare against this and are ignored.
    ++m_statGeneration;
}

void TExplorerModel::startBackgroundStat()
{
    stopBackgroundStat();
    std::vector<platform::DirEntry> todo;
    for (const TExplorerEntry &e : m_entries)
        if (!e.statted) {
            platform::DirEntry d;
            d.name = e.name;
            d.isLink = e.isLink;
            todo.push_back(std::move(d));
        }
    // No pass for an added-path list (no folder), since its entries lie in many folders.
    if (todo.empty() || m_folder.isEmpty())
        return;
    m_statRunning = true;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_statCancel = cancel;
    const quint64 gen = m_statGeneration;
    const QString folder = m_folder;
    // Batches go back to the UI thread; the first ones are small so visible rows fill in at once.
    m_statFuture = QtConcurrent::run([this, todo = std::move(todo), cancel, gen, folder]() mutable {
        // Small first batch so visible rows fill quickly, larger ones after: 20,000 unstatted
        // entries go as 500, 8000, 8000 and 3500.
        size_t at = 0, batch = 500;
        while (at < todo.size() && !*cancel) {
            const size_t n = std::min(batch, todo.size() - at);
            std::vector<platform::DirEntry> part(std::make_move_iterator(todo.begin() + qsizetype(at)),
                                                 std::make_move_iterator(todo.begin() + qsizetype(at + n)));
            platform::StatNames(folder, part.data(), part.size());
            at += n;
            batch = 8000;
            const bool last = at >= todo.size();
            QMetaObject::invokeMethod(
                this,
                [this, part = std::move(part), gen, last]() {
                    if (gen != m_statGeneration)
                        return;
                    int first = -1, lastRow = -1;
                    for (const platform::DirEntry &d : part) {
                        // Looks rows up by path, since rows may have moved or gone since the batch
                        // was cut.
                        const int row = RowOf(joinPath(m_folder, d.name));
                        if (row < 0 || !d.statted)
                            continue;
                        TExplorerEntry &e = m_entries[size_t(row)];
                        // Skips entries already filled in on demand by statted().
                        if (e.statted)
                            continue;
                        // Folders show no size.
                        e.size = e.isDir ? 0 : d.size;
                        e.mtimeSecs = d.mtimeSecs;
                        e.mtimeNsecs = d.mtimeNsecs;
                        e.permissions = d.permissions;
                        e.statted = true;
                        first = first < 0 ? row : qMin(first, row);
                        lastRow = qMax(lastRow, row);
                    }
                    if (last)
                        m_statRunning = false;
                    if (first >= 0)
                        Q_EMIT dataChanged(index(first, colSize), index(lastRow, colAttributes), {Qt::DisplayRole});
                    // Emitted after each batch, even when no row changed.
                    Q_EMIT StatsUpdated();
                },
                Qt::QueuedConnection);
        }
    });
}

bool TExplorerModel::IsPicture(const QString &name)
{
    // Built once from the formats this Qt build can read.
    static const QSet<QString> suffixes = [] {
        QSet<QString> s;
        for (const QByteArray &f : QImageReader::supportedImageFormats())
            s.insert(QString::fromLatin1(f).toLower());
        // formats Qt reads only as containers of something else are no help here
        s.remove(QStringLiteral("pdf"));
        s.remove(QStringLiteral("svgz"));
        return s;
    }();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && suffixes.contains(name.mid(dot + 1).toLower());
}

bool TExplorerModel::accepts(const TExplorerEntry &e) const
{
    if (e.hidden() && !m_filter.hidden)
        return false;
    // Folders (including zip files) and other entries are filtered separately.
    if (e.folder() ? !m_filter.folders : !m_filter.nonFolders)
        return false;
    return !m_enumFilter || m_enumFilter->Includes(e.name, e.folder());
}

bool TExplorerModel::less(const TExplorerEntry &a, const TExplorerEntry &b) const
{
    // Folders come first, and since this returns before the order is applied, they stay first when
    // sorting descending too.
    if (a.folder() != b.folder())
        return a.folder();
    int c = 0;
    switch (m_sortColumn) {
    case colSize:
        c = a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
        break;
    case colType:
        c = TExplorerIcons::TypeName(a).compare(TExplorerIcons::TypeName(b), Qt::CaseInsensitive);
        break;
    case colModified:
        c = a.mtimeSecs < b.mtimeSecs ? -1 : a.mtimeSecs > b.mtimeSecs ? 1 : 0;
        break;
    default:
        break;
    }
    if (c == 0)
        c = NaturalCompare(a.name, b.name);
    // The exact name and then the folder break remaining ties, so the order is total even for
    // same-named entries from different folders, which the merge in applyDiff relies on.
    if (c == 0)
        c = a.name.compare(b.name);
    if (c == 0)
        c = a.dir.compare(b.dir);
    return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
}

void TExplorerModel::sortEntries(std::vector<TExplorerEntry> *v) const
{
    std::sort(v->begin(), v->end(), [this](const TExplorerEntry &a, const TExplorerEntry &b) { return less(a, b); });
}

bool TExplorerModel::readFolder(const QString &folder, std::vector<TExplorerEntry> *out, QString *error) const
{
    std::vector<platform::DirEntry> raw;
    if (!platform::ListDirectoryTypes(folder, &raw, error))
        return false;
    // sorting by size or time needs them all now; small folders cost little either way
    if (raw.size() <= EagerStatLimit || m_sortColumn == colSize || m_sortColumn == colModified)
        platform::StatNames(folder, raw.data(), raw.size());
    out->clear();
    out->reserve(raw.size());
    for (auto &d : raw) {
        TExplorerEntry e = fromDirEntry(std::move(d), folder);
        if (accepts(e))
            out->push_back(std::move(e));
    }
    sortEntries(out);
    return true;
}

bool TExplorerModel::LoadFolder(const QString &folder, QString *error)
{
    std::vector<TExplorerEntry> fresh;
    // A failed listing leaves the model and its folder unchanged.
    if (!readFolder(folder, &fresh, error))
        return false;
    stopBackgroundStat();
    beginResetModel();
    m_entries = std::move(fresh);
    m_folder = folder;
    invalidateRows();
    endResetModel();
    startBackgroundStat();
    return true;
}

bool TExplorerModel::Reload()
{
    // Each path is stat'ed again; paths that fail are dropped.
    if (m_folder.isEmpty()) {
        // a list of added paths: drop what is gone, refresh the rest
        std::vector<TExplorerEntry> fresh;
        fresh.reserve(m_entries.size());
        for (const TExplorerEntry &e : m_entries) {
            platform::DirEntry d;
            if (platform::StatEntry(e.path(), &d)) {
                TExplorerEntry n = fromDirEntry(std::move(d), e.dir);
                // Keeps the old name (with the old dir) so the merge matches it to its row.
                n.name = e.name;
                fresh.push_back(std::move(n));
            }
        }
        sortEntries(&fresh);
        applyDiff(std::move(fresh));
        return true;
    }
    std::vector<TExplorerEntry> fresh;
    // The error text is discarded; failure leaves the rows as they were.
    if (!readFolder(m_folder, &fresh, nullptr))
        return false;
    // Stop before the diff and start after it, since the diff may mark rows unstatted again.
    stopBackgroundStat();
    applyDiff(std::move(fresh));
    startBackgroundStat();
    return true;
}

// Worked example: old [a, b, c] and fresh [a, c, d] give keepOld [1, 0, 1] and oldOfNew [0, 2,
// -1]; b's row is removed, then d is inserted at row 2.
void TExplorerModel::applyDiff(std::vector<TExplorerEntry> &&fresh)
{
    // Both lists are sorted by the same order: one merge walk tells removed, added and kept rows.
    const auto same = [](const TExplorerEntry &a, const TExplorerEntry &b) {
        return a.name == b.name && a.dir == b.dir && a.folder() == b.folder();
    };
    std::vector<char> keepOld(m_entries.size(), 0);
    std::vector<int> oldOfNew(fresh.size(), -1);
    size_t i = 0, j = 0;
    while (i < m_entries.size() && j < fresh.size()) {
        if (same(m_entries[i], fresh[j])) {
            keepOld[i] = 1;
            oldOfNew[j] = int(i);
            ++i;
            ++j;
        } else if (less(m_entries[i], fresh[j])) {
            ++i;
        } else {
            ++j;
        }
    }
    // An entry whose sort key changed (say its size, when sorted by size) shows up as removed and
    // added again; that is rare and harmless.

    // removals, last range first
    for (qsizetype r = qsizetype(m_entries.size()) - 1; r >= 0;) {
        if (keepOld[size_t(r)]) {
            --r;
            continue;
        }
        qsizetype first = r;
        while (first > 0 && !keepOld[size_t(first - 1)])
            --first;
        beginRemoveRows({}, int(first), int(r));
        m_entries.erase(m_entries.begin() + first, m_entries.begin() + r + 1);
        invalidateRows();
        endRemoveRows();
        r = first - 1;
    }
    // the kept entries are now a subsequence of fresh: insert the rest in ascending order
    int changedFirst = -1, changedLast = -1;
    // After the removals m_entries holds exactly the kept entries, so with every earlier new entry
    // already inserted, index n in fresh and in m_entries refer to the same entry.
    for (size_t n = 0; n < fresh.size();) {
        if (oldOfNew[n] >= 0) {
            TExplorerEntry &cur = m_entries[n];
            const TExplorerEntry &nw = fresh[n];
            // The old values stay on show until the background pass re-reads this entry.
            if (!nw.statted) {
                // a big folder: the background stat tells what changed
                cur.statted = false;
                ++n;
                continue;
            }
            if (cur.size != nw.size || cur.mtimeSecs != nw.mtimeSecs || cur.mtimeNsecs != nw.mtimeNsecs
                || cur.permissions != nw.permissions || cur.isLink != nw.isLink) {
                // A kept entry with new size, time, permissions or link state is replaced whole.
                cur = nw;
                if (changedFirst < 0)
                    changedFirst = int(n);
                changedLast = int(n);
            }
            ++n;
            continue;
        }
        // A run of adjacent new entries is inserted as one range.
        size_t last = n;
        while (last + 1 < fresh.size() && oldOfNew[last + 1] < 0)
            ++last;
        beginInsertRows({}, int(n), int(last));
        m_entries.insert(m_entries.begin() + qsizetype(n), std::make_move_iterator(fresh.begin() + qsizetype(n)),
                         std::make_move_iterator(fresh.begin() + qsizetype(last) + 1));
        invalidateRows();
        endInsertRows();
        n = last + 1;
    }
    if (changedFirst >= 0)
        Q_EMIT dataChanged(index(changedFirst, 0), index(changedLast, colCount - 1));
    // attributes in extended attributes change without a new mode or time: read them again
    for (TExplorerEntry &e : m_entries)
        e.attributes = -1;
    if (!m_entries.empty())
        Q_EMIT dataChanged(index(0, colAttributes), index(int(m_entries.size()) - 1, colAttributes),
                           {Qt::DisplayRole});
}

// Stops the background pass before dropping the entries it refers to.
void TExplorerModel::Clear()
{
    stopBackgroundStat();
    beginResetModel();
    m_entries.clear();
    m_folder.clear();
    invalidateRows();
    endResetModel();
}

bool TExplorerModel::AddPath(const QString &path)
{
    platform::DirEntry d;
    if (!platform::StatEntry(path, &d))
        return false;
    QString dir = path;
    // Trailing slashes go first, so "/home/u/x/" gives the dir "/home/u" and "/x" gives "/".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    const qsizetype slash = dir.lastIndexOf(QLatin1Char('/'));
    dir = slash > 0 ? dir.left(slash) : QStringLiteral("/");
    TExplorerEntry e = fromDirEntry(std::move(d), dir);
    // A path already in the list is refused.
    if (RowOf(e.path()) >= 0)
        return false;
    // Inserted at its sorted place, which keeps the order applyDiff's merge needs.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), e,
                                     [this](const TExplorerEntry &a, const TExplorerEntry &b) { return less(a, b); });
    const int row = int(it - m_entries.begin());
    beginInsertRows({}, row, row);
    m_entries.insert(it, std::move(e));
    invalidateRows();
    endInsertRows();
    return true;
}

bool TExplorerModel::RemovePath(const QString &path)
{
    const int row = RowOf(path);
    if (row < 0)
        return false;
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    invalidateRows();
    endRemoveRows();
    return true;
}

int TExplorerModel::RowOf(const QString &path) const
{
    // Rebuilt on first lookup after any change that cleared m_rowsValid; lookups then cost one
    // hash probe.
    if (!m_rowsValid) {
        m_rows.clear();
        m_rows.reserve(qsizetype(m_entries.size()));
        for (size_t r = 0; r < m_entries.size(); ++r)
            m_rows.insert(m_entries[r].path(), int(r));
        m_rowsValid = true;
    }
    // The path must match entry.path() exactly, so a trailing slash finds no row.
    return m_rows.value(path, -1);
}

void TExplorerModel::RequestAllThumbnails()
{
    if (!m_thumbs)
        return;
    // queued newest-first, so feed the list backwards to get it made top-down
    for (size_t r = m_entries.size(); r-- > 0;) {
        const TExplorerEntry &e = m_entries[r];
        if (!e.folder() && IsPicture(e.name))
            m_thumbs->Request(e.path(), statted(int(r)).mtimeSecs);
    }
}

void TExplorerModel::ThumbnailReady(const QString &path)
{
    const int row = RowOf(path);
    if (row >= 0) {
        const QModelIndex i = index(row, 0);
        // Only column 0 carries the thumbnail and icon, so only it is announced.
        Q_EMIT dataChanged(i, i, {ThumbnailRole, Qt::DecorationRole});
    }
}

} // namespace varnelle
