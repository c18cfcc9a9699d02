#pragma once
// The paths a rename is given on its command line and in list files, and what each one is on disk.
// Built for lists of a hundred thousand files: a folder holding many of them is listed once, and a
// long list's first folder is listed on a second thread while the list is decoded.

#include "core/platform/DirectoryListing.h"

#include <QByteArrayView>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnelle::cli {

/// The entries of one folder by their kernel names.
class FolderNames
{
public:
    /// Lists a folder (its path ending in "/"); false when it cannot be read.
    bool read(const QString &folder);
    const QString &folder() const { return m_folder; }
    /// File or Folder for a name the folder holds (a link counts as a folder only when it points to
    /// one), None for any other.
    platform::EntryKind kindOf(std::string_view name) const;

private:
    // An open-addressing table: a look-up touches one slot and, on a hit, the name in the pool;
    // these two memory reads are most of its cost on a hundred thousand names.
    struct Slot
    {
        quint64 hash = 0;
        quint32 offset = 0;     // of the name in the pool
        quint32 length = 0;     // 0: an empty slot (no entry has an empty name)
        bool isFolder = false;
    };
    static quint64 hashOf(std::string_view name) { return std::hash<std::string_view>()(name); }

    QString m_folder;
    std::string m_pool;  // the names, back to back
    std::vector<Slot> m_slots;  // a power of two, at most half full
};

/// A folder being listed ahead; invalid when none is.
using FolderPrefetch = std::future<std::unique_ptr<FolderNames>>;

/// Appends the paths of a list file ("-": standard input), one per line or NUL-separated, taken
/// byte for byte. A long list's first folder starts being listed in *prefetch.
bool ReadPathList(const QString &file, bool nulSeparated, QStringList *paths, FolderPrefetch *prefetch,
                  QString *error);

/// What each of the paths is (absolute and clean, leafAt[i] where the name of paths[i] starts):
/// File, Folder or None. Takes the prefetched folder where it is one of theirs.
std::vector<platform::EntryKind> KindsOf(const QStringList &paths, const std::vector<qsizetype> &leafAt,
                                         FolderPrefetch *prefetch);

} // namespace varnelle::cli
