#pragma once
// The paths a rename is given on its command line and in list files, and what each one is on disk.
// Built for lists of a hundred thousand files: a folder holding many of them is listed once, and a
// long list's first folder is listed on a second thread while the list is decoded.

#include "core/platform/FolderMoves.h"

#include <QByteArrayView>
#include <QStringList>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    struct Entry
    {
        quint32 offset, length;  // in the pool
        bool isFolder;
    };
    std::string_view nameAt(size_t i) const { return std::string_view(m_pool).substr(m_entries[i].offset, m_entries[i].length); }

    QString m_folder;
    std::string m_pool;  // the names, back to back
    std::vector<Entry> m_entries;  // in the folder's order
    std::unordered_map<std::string_view, size_t> m_index;  // into m_entries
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
