#pragma once
// The empty-folder cleaner of TFileDuplicates: folders below the roots whose files, in the
// folder and all its subfolders (dot folders included), add up to 0 bytes. Only plain folders
// are candidates (not hidden, read-only, system or archive), and a folder that cannot be listed,
// or holds anything that stays, is never empty.

#include "core/cleanup/FileDuplicates.h"

namespace varnelle {

struct EmptyFolderCounters
{
    std::atomic<qint64> foldersToTest{0};
    std::atomic<qint64> tested{0};
};

struct EmptyFolderReport
{
    QStringList folders;   ///< empty ones, without trailing "/", parents before their subfolders
    qint64 foldersToTest = 0;
    bool cancelled = false;
};

EmptyFolderReport FindEmptyFolders(const QStringList &roots, JobControl &control,
                                   EmptyFolderCounters *counters = nullptr);

/// Moves the folders to the trash from the last to the first, so subfolders before parents.
DeleteReport TrashFolders(const QStringList &folders, JobControl &control);

} // namespace varnelle
