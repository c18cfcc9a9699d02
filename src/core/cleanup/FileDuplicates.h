#pragma once
// TFileDuplicates' engine: finds files with identical content below a set of folders.
//
// Groups, their element 0 and the element order are those of a plain pairwise comparison of
// each same-size run sorted by name: element 0 is the first file of its content in the run,
// the copies follow from the last file of the run to the first. Files are compared by size, then
// a hash of the first block, then (groups of three or more) a hash of the whole file, and every
// member is confirmed byte for byte against element 0; a hash alone never makes two files equal.

#include "core/common/ItemReport.h"
#include "core/common/Job.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

namespace varnelle {

enum class DuplicateStage : int { CollectFiles, ReadSizes, IdentityTest };

/// Live counters of a run, readable from any thread while the job works.
struct DuplicateCounters
{
    std::atomic<int> stage{int(DuplicateStage::CollectFiles)};
    std::atomic<qint64> filesToTest{0};
    std::atomic<qint64> possible{0};   ///< files sharing their size with another
    std::atomic<qint64> found{0};      ///< copies found (group members after element 0)
};

struct DuplicateParams
{
    QStringList roots;
    QString mask;   ///< file masks separated by ";" or "|"; empty means every file
    std::shared_ptr<DuplicateCounters> counters;   ///< optional
};

struct DuplicateEntry
{
    QString path;
    qint64 size = 0;
    bool marked = false;
};

using DuplicateGroup = std::vector<DuplicateEntry>;

struct DuplicateReport
{
    std::vector<DuplicateGroup> groups;
    qint64 filesToTest = 0;
    qint64 possible = 0;
    qint64 found = 0;
    QStringList unreadable;   ///< files left out because they could not be read
    bool cancelled = false;
};

/// Each root once with a trailing "/": sorted without case, and a root inside another dropped.
/// Roots are compared by identity along their real paths (a link to a folder is not inside the
/// link's folder); roots that cannot be found compare by text. One stat per folder level.
QStringList NormalizeRoots(const QStringList &roots);

/// Every regular file matching the mask below the roots, each file once by its (device, inode):
/// overlapping masks, a hard link or a root met again through a link list no file twice. Links,
/// FIFOs, sockets and devices are left out and never opened.
/// Without subfolders, only the files right in the roots.
QStringList CollectFiles(const QStringList &roots, const QString &mask, JobControl &control,
                         std::atomic<qint64> *count = nullptr, bool subfolders = true);

/// The whole search; control counts the candidates passed in the identity test.
DuplicateReport FindDuplicates(const DuplicateParams &params, JobControl &control);

/// The duplicate groups of files known by path, as FindDuplicates() forms them: each file once by
/// identity (links followed), whatever is no regular file left out.
DuplicateReport GroupDuplicates(const QStringList &files, JobControl &control,
                                DuplicateCounters *counters = nullptr);

/// Marks every file of every group except element 0.
void MarkDuplicates(std::vector<DuplicateGroup> &groups);

enum class DeleteReason : quint8 { None, SystemFolder, TrashFailed };
using DeleteReport = ItemReport<DeleteReason>;

/// The marked files that may be deleted: none inside a system folder.
QStringList MarkedForDeletion(const std::vector<DuplicateGroup> &groups);
/// Moves the files to the trash, one by one; a file in a system folder is skipped.
DeleteReport TrashFiles(const QStringList &paths, JobControl &control);

} // namespace varnelle
