#pragma once
// A tree of folder names: read from disk, kept in sorted order, stored as an ".ord" template
// (one line per node, a tab per level, CR LF, UTF-8) and created below a destination folder.

#include "core/common/ItemReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace varnelle {

class JobControl;

struct FolderNode
{
    QString name;
    std::vector<FolderNode> children;
};

using FolderNodes = std::vector<FolderNode>;

/// The sibling order of the tree: case-insensitive, then case-sensitive, so the order is total.
bool FolderNameLess(const QString &a, const QString &b);
/// Sorts one level, and with `deep` every level below it too.
void SortFolderNodes(FolderNodes &nodes, bool deep);

/// The subfolders of `folder` at every depth, sorted; "." folders and hidden or system ones are left
/// out with their subtrees; links to folders are not followed. Walks the disk: a worker's call.
FolderNodes ReadFolderTree(const QString &folder, JobControl *control = nullptr);

/// The template bytes: each node before its children, a tab per level, CR LF.
QByteArray WriteOrd(const FolderNodes &nodes);

enum class OrdError : quint8 {
    None,
    Unreadable,    ///< the file could not be read
    BadNesting,    ///< a line more than one level deeper than the line before it
    RefusedName,   ///< "." or "..", a "/" (an absolute path or a path of several folders)
    LineTooLong,   ///< a name of more than 255 characters
};

struct OrdReadResult
{
    FolderNodes nodes;   ///< what was read up to the bad line
    OrdError error = OrdError::None;
    int line = 0;        ///< 1-based number of the bad line
};

/// Reads template bytes (UTF-8, CR LF or LF); each leading tab or blank counts as one level, empty
/// lines are skipped. Stops at the first bad line.
OrdReadResult ReadOrd(const QByteArray &bytes);
OrdReadResult ReadOrdFile(const QString &path);
/// Writes the template, replacing a file of that name; false when it cannot be written.
bool WriteOrdFile(const QString &path, const FolderNodes &nodes);

/// The ".ord" files in the working folder and its subfolders (hidden ones included, "." folders
/// and system files left out), relative to it and sorted.
QStringList ListTemplates(const QString &workingDirectory);

enum class StructureFailure : quint8 { None, NotCreated };

struct StructureReport
{
    ItemReport<StructureFailure> items;  ///< the folders that could not be made
    int created = 0;
    int existing = 0;
};

/// Creates root + each node's path, parents first; existing folders stay, a file is never
/// replaced. Worker thread; cancel stops before the next folder.
StructureReport CreateFolderStructure(const FolderNodes &nodes, const QString &root, JobControl &control);

/// The number of nodes at every depth.
int CountFolderNodes(const FolderNodes &nodes);

} // namespace varnelle
