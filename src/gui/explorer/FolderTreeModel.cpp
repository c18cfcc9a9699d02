/*
 * Presents a lazily read tree of folders to Qt views. Each Node owns its children through
 * unique_ptr and is handed to views as the internal pointer of its index, with its row kept equal
 * to its position in the parent's vector. A folder's subfolders are read by load() the first time
 * a view fetches more or IndexFor walks through it. Later, reload() merges a fresh sorted listing
 * into a level already read, removing and inserting single rows so open branches keep their state.
 * Renaming goes through setData, which moves the folder on disk and forgets the renamed node's
 * subtree.
 */
#include "gui/explorer/FolderTreeModel.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ExplorerModel.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace varnelle {

// Roots have a null parent and may carry an icon; nodes made by load() or reload() leave the icon
// null, so data() falls back to the themed folder icon.
struct TFolderTreeModel::Node
{
    QString path;
    QString name;
    QIcon icon;
    Node *parent = nullptr;
    std::vector<std::unique_ptr<Node>> kids;
    // Position in the parent's kids, or in m_roots for a root; renumber() keeps it right after
    // every insert or erase, because indexOf() builds indexes from it.
    int row = 0;
    // Set once the folder has been listed; reload() skips unread nodes and hasChildren() trusts
    // kids only when this is set.
    bool loaded = false;
    // Guess for the expand arrow before the folder is read; true until a listing shows otherwise.
    bool mayHaveKids = true;
};

namespace {

// Keeps a single slash between parts: "/" and "usr" give "/usr", "/home" and "u" give "/home/u".
QString childPath(const QString &dir, const QString &name)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

template <class Kids> void renumber(Kids &kids)
{
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->row = int(i);
}
} // namespace

TFolderTreeModel::TFolderTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

TFolderTreeModel::~TFolderTreeModel() = default;

// Resets the whole model, so all existing indexes become invalid; new roots start unread, with
// mayHaveKids true.
void TFolderTreeModel::setRoots(const QList<Root> &roots)
{
    beginResetModel();
    m_roots.clear();
    for (const Root &r : roots) {
        auto n = std::make_unique<Node>();
        n->path = r.path;
        n->name = r.name;
        n->icon = r.icon;
        n->row = int(m_roots.size());
        m_roots.push_back(std::move(n));
    }
    endResetModel();
}

// Refresh() lists every read folder again through readChildren(), which applies m_showHidden, so
// dot-folders appear or vanish in open branches.
void TFolderTreeModel::setShowHidden(bool on)
{
    if (on == m_showHidden)
        return;
    m_showHidden = on;
    Refresh();
}

// An invalid index stands for the invisible top level, which has no Node.
TFolderTreeModel::Node *TFolderTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : nullptr;
}

QModelIndex TFolderTreeModel::indexOf(Node *node) const
{
    return node ? createIndex(node->row, 0, node) : QModelIndex();
}

// Drops names starting with '.' unless hidden folders are shown, sorts the rest, and fills
// mayHaveKids (cleared first) with one flag per returned name.
QStringList TFolderTreeModel::readChildren(const QString &path, std::vector<bool> *mayHaveKids) const
{
    std::vector<platform::DirEntry> raw;
    platform::ListDirectory(path, &raw, true);
    std::vector<size_t> order;
    for (size_t i = 0; i < raw.size(); ++i)
        if (m_showHidden || !raw[i].name.startsWith(QLatin1Char('.')))
            order.push_back(i);
    // Names equal in natural order, say "A1" and "a01", fall back to plain QString order, so the
    // order is total and stable for reload()'s merge.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = TExplorerModel::NaturalCompare(raw[a].name, raw[b].name);
        return c != 0 ? c < 0 : raw[a].name < raw[b].name;
    });
    QStringList names;
    mayHaveKids->clear();
    for (size_t i : order) {
        names.append(raw[i].name);
        // a folder's link count is 2 + its subfolders where the file system counts them (ext4,
        // xfs, tmpfs); 1 means "not counted"
        mayHaveKids->push_back(raw[i].nlink != 2);
    }
    return names;
}

// loaded is set before reading, so an empty or unreadable folder is not listed again until
// reload().
void TFolderTreeModel::load(Node *node)
{
    if (node->loaded)
        return;
    node->loaded = true;
    std::vector<bool> kidsFlags;
    const QStringList names = readChildren(node->path, &kidsFlags);
    // An empty folder loses its expand arrow; dataChanged makes the view ask hasChildren() again.
    if (names.isEmpty()) {
        node->mayHaveKids = false;
        const QModelIndex i = indexOf(node);
        Q_EMIT dataChanged(i, i);
        return;
    }
    // All children go in as one block of rows 0 to count-1, which holds because an unread node has
    // no kids.
    beginInsertRows(indexOf(node), 0, int(names.size()) - 1);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto n = std::make_unique<Node>();
        n->name = names[i];
        n->path = childPath(node->path, names[i]);
        n->parent = node;
        n->row = int(i);
        n->mayHaveKids = kidsFlags[size_t(i)];
        node->kids.push_back(std::move(n));
    }
    endInsertRows();
}

// Children still present keep their Node, loaded state and open subtree; views see only single-row
// removals and insertions.
void TFolderTreeModel::reload(Node *node, bool deep)
{
    if (!node->loaded)
        return;
    std::vector<bool> kidsFlags;
    const QStringList names = readChildren(node->path, &kidsFlags);
    const QModelIndex parentIndex = indexOf(node);
    // remove what is gone, from the end
    for (int r = int(node->kids.size()) - 1; r >= 0; --r) {
        if (!names.contains(node->kids[size_t(r)]->name)) {
            // Going from the back means an erase never shifts a row not yet checked.
            beginRemoveRows(parentIndex, r, r);
            node->kids.erase(node->kids.begin() + r);
            renumber(node->kids);
            endRemoveRows();
        }
    }
    // insert what is new at its sorted place (names is sorted, kids a sorted subsequence)
    for (qsizetype i = 0; i < names.size(); ++i) {
        // After removals kids is a sorted subsequence of names, so a mismatch at i means names[i]
        // is new: kids [a, c] and names [a, b, c] match at 0, insert b at 1, then match c at 2.
        if (size_t(i) < node->kids.size() && node->kids[size_t(i)]->name == names[i]) {
            // For an unread child the fresh link-count flag replaces the old guess; a read child's
            // arrow comes from its kids in hasChildren().
            node->kids[size_t(i)]->mayHaveKids = node->kids[size_t(i)]->loaded || kidsFlags[size_t(i)];
            continue;
        }
        beginInsertRows(parentIndex, int(i), int(i));
        auto n = std::make_unique<Node>();
        n->name = names[i];
        n->path = childPath(node->path, names[i]);
        n->parent = node;
        n->mayHaveKids = kidsFlags[size_t(i)];
        node->kids.insert(node->kids.begin() + i, std::move(n));
        renumber(node->kids);
        endInsertRows();
    }
    // Only read nodes reach here; the value matters once a rename clears loaded and hasChildren()
    // goes back to the guess.
    node->mayHaveKids = !node->kids.empty();
    // Unread children return at once, so only levels read before are listed again.
    if (deep)
        for (auto &k : node->kids)
            reload(k.get());
}

void TFolderTreeModel::Refresh()
{
    for (auto &r : m_roots)
        reload(r.get());
}

void TFolderTreeModel::RefreshFolder(const QString &folder, bool deep)
{
    // Descends only through nodes whose path is a prefix of folder; the first root holding a match
    // wins.
    std::function<Node *(Node *)> find = [&](Node *n) -> Node * {
        if (n->path == folder)
            return n;
        if (!folder.startsWith(n->path))
            return nullptr;
        for (auto &k : n->kids)
            if (Node *f = find(k.get()))
                return f;
        return nullptr;
    };
    for (auto &r : m_roots)
        if (Node *n = find(r.get())) {
            // A match that was never read is left alone, since reload() returns at once for it.
            reload(n, deep);
            return;
        }
}

// Picks the root with the longest path holding the folder, then walks the rest by name: roots "/"
// and "/home/u" with "/home/u/docs/x" pick "/home/u" and walk "docs", then "x".
QModelIndex TFolderTreeModel::IndexFor(const QString &folder)
{
    Node *best = nullptr;
    for (auto &r : m_roots) {
        const QString &p = r->path;
        // "/" holds every folder; other roots need a '/' after their path, so "/home/u" does not
        // hold "/home/us".
        const bool holds = folder == p || p == QLatin1String("/")
                           || folder.startsWith(p + QLatin1Char('/'));
        if (holds && (!best || p.size() > best->path.size()))
            best = r.get();
    }
    if (!best)
        return {};
    // SkipEmptyParts drops the rest's leading slash and any doubled slashes.
    QString rest = folder.mid(best->path.size());
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    Node *node = best;
    const auto kid = [](Node *n, const QString &name) -> Node * {
        for (auto &k : n->kids)
            if (k->name == name)
                return k.get();
        return nullptr;
    };
    for (const QString &part : parts) {
        // A level read just now is current, so only a level read earlier is worth listing again
        // when the name is missing.
        const bool readBefore = node->loaded;
        load(node);
        Node *next = kid(node, part);
        if (!next && readBefore) {
            // made since the level was read, perhaps by another program
            reload(node, false);
            next = kid(node, part);
        }
        // A name still missing, such as a hidden folder while hidden ones are not shown, ends the
        // walk at its parent.
        if (!next)
            break;
        node = next;
    }
    return indexOf(node);
}

QString TFolderTreeModel::PathOf(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n ? n->path : QString();
}

// Rows outside the roots or the parent's kids give an invalid index.
QModelIndex TFolderTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return size_t(row) < m_roots.size() ? createIndex(row, 0, m_roots[size_t(row)].get()) : QModelIndex();
    Node *p = nodeOf(parent);
    return size_t(row) < p->kids.size() ? createIndex(row, 0, p->kids[size_t(row)].get()) : QModelIndex();
}

QModelIndex TFolderTreeModel::parent(const QModelIndex &child) const
{
    const Node *n = nodeOf(child);
    // Roots have no parent node, so their parent is the invalid top-level index.
    return n && n->parent ? indexOf(n->parent) : QModelIndex();
}

int TFolderTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_roots.size());
    if (parent.column() != 0)
        return 0;
    return int(nodeOf(parent)->kids.size());
}

int TFolderTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool TFolderTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_roots.empty();
    const Node *n = nodeOf(parent);
    return n->loaded ? !n->kids.empty() : n->mayHaveKids;
}

// Views call fetchMore() on expanding an unread node, which is how load() runs lazily.
bool TFolderTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *n = nodeOf(parent);
    return n && !n->loaded;
}

void TFolderTreeModel::fetchMore(const QModelIndex &parent)
{
    if (Node *n = nodeOf(parent))
        load(n);
}

QVariant TFolderTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->name;
    case Qt::DecorationRole:
        return n->icon.isNull() ? TExplorerIcons::Themed("folder") : n->icon;
    case Qt::ToolTipRole:
    case PathRole:
        return n->path;
    default:
        return {};
    }
}

// Roots, roles other than EditRole and an unchanged name are refused without a signal.
bool TFolderTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Node *n = nodeOf(index);
    if (!n || !n->parent || role != Qt::EditRole)
        return false;
    const QString name = value.toString().trimmed();
    if (name == n->name)
        return false;
    // These names cannot stand for a sibling in the same parent, so they are refused before
    // touching the disk.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))) {
        Q_EMIT RenameFailed(n->path, tr("\"%1\" is not a valid name.").arg(name));
        return false;
    }
    const QString oldPath = n->path;
    const QString newPath = childPath(n->parent->path, name);
    QString error;
    // On failure the error text from MoveNoReplace goes out with RenameFailed and the node stays
    // as it was.
    if (!platform::MoveNoReplace(oldPath, newPath, &error)) {
        Q_EMIT RenameFailed(oldPath, error);
        return false;
    }
    // the subtree's paths changed: read it again when it is opened next
    if (!n->kids.empty()) {
        beginRemoveRows(index, 0, int(n->kids.size()) - 1);
        n->kids.clear();
        endRemoveRows();
    }
    // mayHaveKids is left as it was, so the arrow stays until the folder is read again.
    n->loaded = false;
    n->name = name;
    n->path = newPath;
    Q_EMIT dataChanged(index, index);
    Q_EMIT Renamed(oldPath, newPath);
    return true;
}

Qt::ItemFlags TFolderTreeModel::flags(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return {};
    // Every folder takes part in drag and drop; only roots cannot be renamed in place.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (n->parent)
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList TFolderTreeModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

// Each valid index becomes a file URL; by Qt's model convention the caller owns the returned
// QMimeData.
QMimeData *TFolderTreeModel::mimeData(const QModelIndexList &indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex &i : indexes)
        if (const Node *n = nodeOf(i))
            urls.append(QUrl::fromLocalFile(n->path));
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

} // namespace varnelle
