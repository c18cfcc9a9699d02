#include "core/folders/FolderRenameRun.h"

#include "core/common/Job.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/folders/FolderRecord.h"
#include "core/platform/FileOps.h"

#include <QFileInfo>
#include <QLockFile>

namespace varnelle {

namespace {

/// One run or undo at a time, of any tool: the same lock beside the record as the rename tool's.
std::optional<FolderCheck> lockRecord(QLockFile &lock, const QString &protocolPath)
{
    lock.setStaleLockTime(0);  // only a dead holder's lock is stale
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return std::nullopt;
    return FolderCheck{FolderCheckCode::RecordBusy, protocolPath};
}

constexpr qint64 MaxRecordBytes = qint64(1) << 30;

bool isSafeRecordPath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return false;
    for (QStringView part : QStringView(path).split(u'/'))
        if (part == u"..")
            return false;
    return true;
}

/// A record pair of ours renames in place: both paths in the same folder.
bool sameFolder(const QString &a, const QString &b)
{
    const qsizetype slash = a.lastIndexOf(u'/');
    return slash == b.lastIndexOf(u'/') && QStringView(a).left(slash) == QStringView(b).left(slash);
}

bool validName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/');
}

/// Renaming a folder that holds the record would move the record away under the run.
bool holdsRecord(const QString &folder, const QString &record)
{
    return record.startsWith(folder) && record.size() > folder.size() && record.at(folder.size()) == u'/';
}

} // namespace

FolderRenameReport ApplyFolderRename(const FolderRenamePlan &plan, const QString &protocolPath, JobControl &control)
{
    FolderRenameReport report;
    QLockFile lock(protocolPath + QStringLiteral(".lock"));
    if ((report.stopped = lockRecord(lock, protocolPath)))
        return report;
    FolderRecord record(protocolPath);
    bool ownerWritten = false;
    const qsizetype count = plan.oldNames.size();
    control.setTotal(count);
    report.items.items.reserve(size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        const qsizetype i = plan.recursive ? count - 1 - k : k;
        FolderRenameResult r;
        r.path = plan.oldNames.at(i);
        // The new path's parent part has the old one's length (case changes keep it), so what
        // follows it is the new name, also when that holds a "/".
        const qsizetype parentLength = r.path.lastIndexOf(u'/') + 1;
        const QStringView name = QStringView(plan.newNames.at(i)).mid(parentLength);
        r.target = r.path.left(parentLength) + name;
        control.advance();
        if (r.target == r.path) {
            r.outcome = ItemOutcome::Skipped;
        } else if (!validName(name)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = FolderRenameFailure::InvalidName;
        } else if (holdsRecord(r.path, protocolPath)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = FolderRenameFailure::OwnRecord;
        } else {
            if (!ownerWritten)
                ownerWritten = WriteProtocolOwner(protocolPath, QLatin1String(FolderRenameOwner));
            if (!record.append(r.path, r.target)) {
                // Without its pair the move could not be undone: stop before anything else moves.
                report.stopped = FolderCheck{FolderCheckCode::RecordNotWritten, protocolPath};
                break;
            }
            QString error;
            if (!platform::MoveNoReplace(r.path, r.target, &error)) {
                record.dropLast();
                r.outcome = ItemOutcome::Failed;
                r.reason = FolderRenameFailure::MoveFailed;
            }
        }
        report.items.items.push_back(std::move(r));
    }
    report.recordWritten = record.finish();
    if (!report.recordWritten || !ownerWritten)
        ClearProtocolOwner(protocolPath);  // an empty record belongs to no one
    return report;
}

FolderRenameReport UndoFolderRename(const QString &protocolPath, JobControl &control)
{
    FolderRenameReport report;
    const QString owner = ReadProtocolOwner(protocolPath);
    if (owner != QLatin1String(FolderRenameOwner)) {
        report.stopped = FolderCheck{FolderCheckCode::RecordOfOtherTool, owner};
        return report;
    }
    QLockFile lock(protocolPath + QStringLiteral(".lock"));
    if ((report.stopped = lockRecord(lock, protocolPath)))
        return report;
    // Only a regular file of sane size: a FIFO or device would block or flood the undo.
    const QFileInfo info(protocolPath);
    QStringList lines;
    if (info.isFile() && info.size() < MaxRecordBytes)
        ProtocolFile::Read(protocolPath, &lines);
    const qsizetype pairs = lines.size() / 2;  // a single line left over is ignored
    control.setTotal(pairs);
    for (qsizetype k = pairs - 1; k >= 0; --k) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        FolderRenameResult r;
        r.target = lines.at(2 * k);
        r.path = lines.at(2 * k + 1);
        control.advance();
        if (r.path.isEmpty() || r.target.isEmpty() || r.path == r.target) {
            r.outcome = ItemOutcome::Skipped;
        } else if (!isSafeRecordPath(r.path) || !isSafeRecordPath(r.target) || !sameFolder(r.path, r.target)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = FolderRenameFailure::UnsafePath;
        } else if (!platform::MoveNoReplace(r.path, r.target)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = FolderRenameFailure::MoveFailed;
        }
        report.items.items.push_back(std::move(r));
    }
    return report;
}

} // namespace varnelle
