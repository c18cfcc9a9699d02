#pragma once
// The folder tree: several roots (file system, home, mounted drives), children read on first
// expansion. UI thread only.

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>
#include <vector>

namespace varnelle {

class TFolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum TRole { PathRole = Qt::UserRole + 1 };

    struct Root
    {
        QString path;   ///< without trailing "/" except "/"
        QString name;   ///< shown text
        QIcon icon;
    };

    explicit TFolderTreeModel(QObject *parent = nullptr);
    ~TFolderTreeModel() override;

    void setRoots(const QList<Root> &roots);
    void setShowHidden(bool on);
    bool ShowHidden() const { return m_showHidden; }

    /// The node of a folder, reading the levels on the way; the deepest existing ancestor's node
    /// when the folder itself is not in the tree (say, a hidden one); invalid when no root holds it.
    QModelIndex IndexFor(const QString &folder);
    QString PathOf(const QModelIndex &index) const;
    /// Re-reads every node read so far (adds and removes subfolders).
    void Refresh();
    /// Re-reads one folder's node when it was read (`deep`: and the nodes below it read so far).
    void RefreshFolder(const QString &folder, bool deep = true);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

Q_SIGNALS:
    void RenameFailed(const QString &path, const QString &error);
    void Renamed(const QString &oldPath, const QString &newPath);

private:
    struct Node;
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(Node *node) const;
    void load(Node *node);
    void reload(Node *node, bool deep = true);
    QStringList readChildren(const QString &path, std::vector<bool> *mayHaveKids) const;

    std::vector<std::unique_ptr<Node>> m_roots;
    bool m_showHidden = false;
};

} // namespace varnelle
