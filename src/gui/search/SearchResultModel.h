#pragma once
// The rows of the search result list: one per match, appended in batches so that a search with a
// hundred thousand matches costs a few hundred model updates, not one per file. Size and date are
// read when a row is first shown.

#include "core/common/FoundFile.h"

#include <QAbstractTableModel>
#include <QList>
#include <vector>

namespace varnelle {

class TShellImages;

class SearchResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, FolderColumn, SizeColumn, ModifiedColumn, ColumnCount };

    explicit SearchResultModel(QObject *parent = nullptr);
    ~SearchResultModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Appends matches in one insert. UI thread.
    void append(const QList<FoundFile> &batch);
    /// Appends one path when it exists (not when it is listed already); false otherwise.
    bool appendPath(const QString &path);
    void clear();
    /// Drops rows whose file is gone.
    void dropMissing();

    QString path(int row) const;
    bool isFolder(int row) const;
    int rowOf(const QString &path) const;
    void setHeaders(const QStringList &headers);
    void setIconSize(int size) { m_iconSize = size; }

private:
    struct Row
    {
        QString folder;
        QString name;
        bool isFolder = false;
        mutable bool statted = false;
        mutable qint64 size = 0;
        mutable qint64 modifiedMs = 0;
    };
    void stat(const Row &row) const;

    std::vector<Row> m_rows;
    QStringList m_headers;
    TShellImages *m_images;
    int m_iconSize = 16;
};

} // namespace varnelle
