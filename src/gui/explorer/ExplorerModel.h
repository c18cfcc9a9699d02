#pragma once
// The file list's model: the entries of one folder (or of added paths), sorted with folders first.
// Reads synchronously so the list is current as soon as a call returns.

#include "core/common/ExplorerList.h"

#include "gui/explorer/ExplorerEntry.h"
#include "gui/explorer/NaturalOrder.h"

#include <QAbstractTableModel>
#include <QFuture>
#include <QHash>
#include <atomic>
#include <memory>
#include <vector>

namespace varnelle {

class TThumbnailLoader;

class TExplorerModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn { colName, colSize, colType, colModified, colAttributes, colFolder, colCount };
    enum TRole {
        PathRole = Qt::UserRole + 1,  ///< full path
        FolderRole,                   ///< folder flag (zip archives included)
        ThumbnailRole,                ///< QImage when made, else null (asks the loader)
        PictureRole,                  ///< true when a thumbnail can be made
        SizeRole,                     ///< qint64
        TypeRole                      ///< type text
    };

    explicit TExplorerModel(QObject *parent = nullptr);
    /// Stops the background stat of a big folder.
    ~TExplorerModel() override;

    /// Folders with more entries are read by name and type first; sizes and times follow from a
    /// worker thread (StatsUpdated), so the first screen does not wait for 100 000 stats.
    static constexpr size_t EagerStatLimit = 5000;
    /// True while sizes and times of a big folder are still being read.
    bool StatsPending() const { return m_statRunning; }
    /// Reads every missing size and time now (sorting by them needs all).
    void EnsureAllStats();

    /// Reads a folder, replacing everything; false (and nothing changed) when it cannot be read.
    bool LoadFolder(const QString &folder, QString *error = nullptr);
    /// Re-reads the folder and applies only the differences (rows keep selection and place).
    /// False when the folder is gone.
    bool Reload();
    /// Empties the list; it then shows no folder.
    void Clear();
    /// Adds one path at its sorted place; false when it does not exist or is already listed.
    bool AddPath(const QString &path);
    /// Removes the row of a path; false when not listed.
    bool RemovePath(const QString &path);

    QString Folder() const { return m_folder; }
    void setFilter(const ExplorerFilter &filter) { m_filter = filter; }
    ExplorerFilter Filter() const { return m_filter; }
    void setEnumerationFilter(const ExplorerEnumerationFilter *filter) { m_enumFilter = filter; }

    const TExplorerEntry &Entry(int row) const { return m_entries[size_t(row)]; }
    int Count() const { return int(m_entries.size()); }
    /// Row of a full path, -1 when not listed. O(1) after the first call following a change.
    int RowOf(const QString &path) const;

    /// Thumbnails for ThumbnailRole; nullptr for none.
    void setThumbnailLoader(TThumbnailLoader *loader) { m_thumbs = loader; }
    /// Thumbnails are asked for only while on (the thumbnail and filmstrip views).
    void setThumbnailsWanted(bool on) { m_wantThumbs = on; }
    /// Asks the loader for every picture of the list (load all at once).
    void RequestAllThumbnails();
    /// The loader made the thumbnail of a path: repaint its row.
    void ThumbnailReady(const QString &path);

    void setHeaderTexts(const QStringList &texts);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    /// True when the name has an extension QImageReader can read.
    static bool IsPicture(const QString &name);
    /// Natural order: digit runs by value, other characters without case.
    static int NaturalCompare(const QString &a, const QString &b) { return varnelle::NaturalCompare(a, b); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;

Q_SIGNALS:
    /// A name edit failed; the text says why.
    void RenameFailed(const QString &path, const QString &error);
    /// An item was renamed by an edit.
    void Renamed(const QString &oldPath, const QString &newPath);
    /// A batch of sizes and times from the background stat arrived.
    void StatsUpdated();

private:
    bool readFolder(const QString &folder, std::vector<TExplorerEntry> *out, QString *error) const;
    bool accepts(const TExplorerEntry &e) const;
    bool less(const TExplorerEntry &a, const TExplorerEntry &b) const;
    void sortEntries(std::vector<TExplorerEntry> *v) const;
    void applyDiff(std::vector<TExplorerEntry> &&fresh);
    void invalidateRows() { m_rowsValid = false; }
    const TExplorerEntry &statted(int row) const;
    void startBackgroundStat();
    void stopBackgroundStat();

    mutable std::vector<TExplorerEntry> m_entries;
    QString m_folder;
    ExplorerFilter m_filter;
    const ExplorerEnumerationFilter *m_enumFilter = nullptr;
    TThumbnailLoader *m_thumbs = nullptr;
    bool m_wantThumbs = false;
    int m_sortColumn = colName;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QStringList m_headers;
    mutable QHash<QString, int> m_rows;
    mutable bool m_rowsValid = false;
    std::shared_ptr<std::atomic<bool>> m_statCancel;
    QFuture<void> m_statFuture;
    quint64 m_statGeneration = 0;
    bool m_statRunning = false;
};

} // namespace varnelle
