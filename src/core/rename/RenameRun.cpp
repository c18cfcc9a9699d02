// The move run and its undo: files moved or copied one by one in list order, each move recorded
// in the undo record before it happens. The rename tool and the sorting tools share it.
#include "core/rename/MoveRun.h"

#include "core/common/Allgemein.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileOps.h"
#include "core/rename/RenameOperations.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace varnelle {

namespace {

struct RunState
{
    const MoveRunOptions &options;
    ProtocolFile &protocol;
    bool ownerWritten = false;
    QString lastFolder;  // folders already made sure of, so a big run does not stat each time
};

/// A name may lead into a subfolder of the file's own folder (a rename library's "sub/name"), but
/// never through a link: that could put the file anywhere.
bool LeadsThroughLink(const QString &old, const QString &target)
{
    const QString ownFolder = renameops::Split(old).folder.toString();
    const QString targetFolder = renameops::Split(target).folder.toString();
    if (targetFolder.size() <= ownFolder.size() || !targetFolder.startsWith(ownFolder))
        return false;
    QString path = ownFolder;
    for (QStringView part : QStringView(targetFolder).mid(ownFolder.size()).split(u'/', Qt::SkipEmptyParts)) {
        path += part;
        if (QFileInfo(path).isSymLink())
            return true;
        path += u'/';
    }
    return false;
}

void RunOne(RunState &st, const QString &old, const QString &target, RenameItemResult &r)
{
    if (target == old) {
        r.outcome = ItemOutcome::Skipped;  // nothing to do for a file whose name does not change
        return;
    }
    const QString &record = st.protocol.Path();
    if (old == record || (old.startsWith(record) && old.at(record.size()) == u'.')) {
        r.outcome = ItemOutcome::Failed;
        r.reason = RenameFailure::OwnRecord;
        return;
    }
    if (st.options.refuseLinkedSubfolders && LeadsThroughLink(old, target)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = RenameFailure::LinkedFolder;
        return;
    }
    const QString folder = renameops::Split(target).folder.toString();
    if (folder != st.lastFolder && platform::ForceDirectories(folder))
        st.lastFolder = folder;
    if (st.options.copy) {
        if (!platform::CopyNoReplace(old, target)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = RenameFailure::CopyFailed;
        }
        return;
    }
    if (!st.ownerWritten) {
        WriteProtocolOwner(st.protocol.Path(), st.options.owner);
        st.ownerWritten = true;
    }
    // Without its line in the record the move could not be undone: leave the file.
    if (!st.protocol.AppendPair(old, target)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = RenameFailure::RecordNotWritten;
    } else if (!platform::MoveNoReplace(old, target)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = RenameFailure::MoveFailed;
    }
}

/// Undo touches only absolute paths without ".." components.
/// One run or undo at a time: a lock beside the record (a killed holder's lock is taken over).
std::optional<RenameCheck> LockRecord(QLockFile &lock, const QString &protocolPath)
{
    lock.setStaleLockTime(0);  // only a dead holder's lock is stale, however long a run takes
    // a folder where no lock can be made is left to the record's own error handling
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return std::nullopt;
    RenameCheck busy = MakeRenameCheck(RenameCheckCode::RecordBusy);
    busy.detail = protocolPath;
    return busy;
}

bool IsSafeRecordPath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return false;
    for (QStringView part : QStringView(path).split(u'/'))
        if (part == u"..")
            return false;
    return true;
}

} // namespace

RenameRunReport ApplyMoves(const MoveRunOptions &options, const QStringList &oldNames,
                           const QStringList &newNames, JobControl &control)
{
    RenameRunReport report;
    const QString &protocolPath = options.protocolPath;
    QLockFile lock(protocolPath + QStringLiteral(".lock"));
    if ((report.stopped = LockRecord(lock, protocolPath)))
        return report;
    ProtocolFile protocol(protocolPath);
    RunState st{options, protocol, false, {}};
    report.undoPossible = !options.copy;
    report.newNames = newNames;
    const qsizetype count = qMin(oldNames.size(), newNames.size());
    control.setTotal(count);
    report.items.items.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        RenameItemResult r;
        r.path = oldNames.at(i);
        try {
            if (options.makeUnique)
                report.newNames[i] = UniqueFileName(report.newNames.at(i));
            r.target = report.newNames.at(i);
            RunOne(st, r.path, r.target, r);
        } catch (const std::exception &) {
            r.outcome = ItemOutcome::Failed;
            r.reason = RenameFailure::Unexpected;
        }
        report.items.items.push_back(std::move(r));
        control.advance();
    }
    protocol.Finish();  // a copy run leaves an empty record
    if (!st.ownerWritten)
        ClearProtocolOwner(protocolPath);  // an empty record belongs to no one
    return report;
}

RenameRunReport ApplyRename(const TRenameSettings &settings, const RenamePlan &plan, JobControl &control)
{
    MoveRunOptions options;
    options.protocolPath = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    options.owner = QString::fromLatin1(RenameProtocolOwner);
    options.copy = settings.Target == rtCopy;
    options.makeUnique = settings.Layer == rlMP3;
    options.refuseLinkedSubfolders = settings.Target == rtRename;
    return ApplyMoves(options, plan.oldNames, plan.newNames, control);
}

RenameUndoReport UndoMoves(const QString &protocolPath, const QString &owner, JobControl &control)
{
    RenameUndoReport report;
    const QString recordOwner = ReadProtocolOwner(protocolPath);
    if (!recordOwner.isEmpty() && recordOwner != owner) {
        RenameCheck refused = MakeRenameCheck(RenameCheckCode::RecordOfOtherTool);
        refused.detail = recordOwner;
        report.refused = refused;
        return report;
    }
    QLockFile lock(protocolPath + QStringLiteral(".lock"));
    if ((report.refused = LockRecord(lock, protocolPath)))
        return report;
    // Pairs from the first; a single line left over at the end is ignored.
    QString oldPath;
    bool haveOld = false;
    ProtocolFile::ForEachLine(protocolPath, [&](const QString &line) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            return false;
        }
        if (!haveOld) {
            oldPath = line;
            haveOld = true;
            return true;
        }
        haveOld = false;
        ItemResult<RenameUndoFailure> r;
        r.path = line;
        r.target = oldPath;
        if (oldPath.isEmpty() || line.isEmpty() || oldPath == line) {
            r.outcome = ItemOutcome::Skipped;
        } else if (!IsSafeRecordPath(oldPath) || !IsSafeRecordPath(line)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = RenameUndoFailure::UnsafePath;
        } else if (!platform::MoveNoReplace(line, oldPath)) {
            r.outcome = ItemOutcome::Failed;  // a failed move is skipped
            r.reason = RenameUndoFailure::MoveFailed;
        }
        if (r.outcome == ItemOutcome::Done)
            r.path = r.target = QString();  // a big undo keeps only what it could not revert
        report.items.items.push_back(std::move(r));
        control.advance();
        return true;
    });
    return report;
}

RenameUndoReport UndoRename(const QString &protocolPath, JobControl &control)
{
    return UndoMoves(protocolPath, QString::fromLatin1(RenameProtocolOwner), control);
}

} // namespace varnelle
