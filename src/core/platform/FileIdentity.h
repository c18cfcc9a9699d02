#pragma once
// Which file a path names. A file is its (device, inode): two paths of one file — through a
// symbolic link, a hard link or a folder met twice — name the same file.

#include "core/platform/DirectoryListing.h"

#include <QHashFunctions>
#include <QString>
#include <vector>

namespace varnelle::platform {

struct FileId
{
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileId &, const FileId &) = default;
};

inline size_t qHash(const FileId &id, size_t seed = 0) noexcept
{
    return qHashMulti(seed, id.device, id.inode);
}

/// What one stat of a path tells: its kind (None when missing; File, Folder, Link or Other for a
/// FIFO, socket or device), size and identity.
struct FileStatus
{
    EntryKind kind = EntryKind::None;
    qint64 size = 0;
    FileId id;
};

/// One stat of a path; without followLinks a symbolic link is reported as Link. Any thread.
FileStatus StatPath(const QString &path, bool followLinks);

/// True when both paths name one file or folder (links followed).
bool SameFile(const QString &a, const QString &b);

/// The identities of a folder and of every folder above it on its real path (links resolved),
/// the folder first and "/" last; empty when the folder cannot be found. One stat per level.
std::vector<FileId> FolderChain(const QString &folder);

} // namespace varnelle::platform
