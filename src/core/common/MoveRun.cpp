// The move run and its undo: files moved or copied one by one in list order, each move recorded
// in the undo record before it happens (and taken back out when it fails). The rename tool and the
// sorting tools share it.
#include "core/common/MoveRun.h"

#include "core/common/Allgemein.h"
#include "core/common/ProtocolFile.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/common/MoveBatch.h"

namespace varnelle {

namespace {

/// Takes the record's lock; the check to show when another run holds it.
std::optional<RenameCheck> LockRecord(RecordLock &lock, const QString &protocolPath)
{
    if (lock.take())
        return std::nullopt;
    RenameCheck busy = MakeRenameCheck(RenameCheckCode::RecordBusy);
    busy.detail = protocolPath;
    return busy;
}

void CopyAll(const MoveRunOptions &options, const QStringList &oldNames, RenameRunReport &report,
             JobControl &control)
{
    const qsizetype count = qMin(oldNames.size(), report.newNames.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        RenameItemResult r;
        r.path = oldNames.at(i);
        if (options.makeUnique && report.newNames.at(i) != r.path)
            report.newNames[i] = UniqueFileName(report.newNames.at(i));
        r.target = report.newNames.at(i);
        if (r.target == r.path) {
            r.outcome = ItemOutcome::Skipped;
        } else {
            platform::ForceDirectories(r.target.left(r.target.lastIndexOf(u'/') + 1));
            if (!platform::CopyNoReplace(r.path, r.target)) {
                r.outcome = ItemOutcome::Failed;
                r.reason = RenameFailure::CopyFailed;
            }
        }
        report.items.items.push_back(std::move(r));
        control.advance();
    }
}

/// The pair's undo: the file goes back unless its old name is taken. A pair whose move never
/// happened (written ahead, then the run was killed) has its file still at the old name.
void RevertPair(const QString &oldPath, const QString &newPath, RenameUndoItem &r)
{
    r.path = newPath;
    r.target = oldPath;
    if (oldPath.isEmpty() || newPath.isEmpty() || oldPath == newPath) {
        r.outcome = ItemOutcome::Skipped;
    } else if (!IsSafeRecordPath(oldPath) || !IsSafeRecordPath(newPath)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = RenameUndoFailure::UnsafePath;
    } else if (!platform::MoveNoReplace(newPath, oldPath)) {
        const bool neverMoved = platform::StatPath(oldPath, true).kind != platform::EntryKind::None
                                && platform::StatPath(newPath, false).kind == platform::EntryKind::None;
        r.outcome = neverMoved ? ItemOutcome::Skipped : ItemOutcome::Failed;
        r.reason = neverMoved ? RenameUndoFailure::None : RenameUndoFailure::MoveFailed;
    }
    if (r.outcome == ItemOutcome::Done)
        r.path = r.target = QString();  // a big undo keeps only what it could not revert
}

/// The record's lines when it is this owner's and sane; else why not.
std::optional<RenameCheck> ReadOwnRecord(const QString &protocolPath, const QString &owner, QStringList &lines)
{
    const QString recordOwner = UndoService::storedOwner(protocolPath);
    if (recordOwner.isEmpty())
        return MakeRenameCheck(RenameCheckCode::NoOwnRecord);
    if (recordOwner != owner) {
        RenameCheck refused = MakeRenameCheck(RenameCheckCode::RecordOfOtherTool);
        refused.detail = recordOwner;
        return refused;
    }
    if (platform::StatPath(protocolPath, false).kind == platform::EntryKind::None)
        return MakeRenameCheck(RenameCheckCode::NoOwnRecord);
    if (!ProtocolFile::Read(protocolPath, &lines)) {
        RenameCheck refused = MakeRenameCheck(RenameCheckCode::RecordUnreadable);
        refused.detail = protocolPath;
        return refused;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<const FolderPins> PinFolders(const QStringList &paths)
{
    auto pins = std::make_shared<FolderPins>();
    QStringView last;
    for (const QString &path : paths) {
        const QStringView folder = QStringView(path).left(platform::LeafStart(path));
        if (folder.isEmpty() || folder == last)
            continue;  // files of one folder mostly come together
        last = folder;
        const QString key = folder.toString();
        if (!pins->contains(key))
            pins->insert(key, platform::FolderIdentity(key));
    }
    return pins;
}

RenameRunReport ApplyMoves(const MoveRunOptions &options, const QStringList &oldNames,
                           const QStringList &newNames, JobControl &control)
{
    RenameRunReport report;
    const QString &protocolPath = options.protocolPath;
    RecordLock lock(protocolPath);
    if ((report.stopped = LockRecord(lock, protocolPath)))
        return report;
    report.undoPossible = !options.copy;
    report.newNames = newNames;
    control.setTotal(qMin(oldNames.size(), newNames.size()));
    report.items.items.reserve(size_t(control.total()));
    ProtocolFile protocol(protocolPath);
    // The run starts: even one that moves nothing leaves its own (empty) record, so an undo after
    // it never reverts the run before. A copy run's record belongs to no one.
    QString error;
    report.recordReplaced = UndoService::beginRecord(protocol, options.copy ? QString() : options.owner, &error);
    if (options.copy) {
        CopyAll(options, oldNames, report, control);  // copies need no record: they go on without one
        protocol.Finish();
        return report;
    }
    if (!report.recordReplaced) {
        report.stopped = MakeRenameCheck(RenameCheckCode::RecordNotWritten);
        report.stopped->detail = protocolPath;
        report.stopped->reason = error;
        return report;
    }
    MoveBatch(options, protocol, options.folders.get()).run(oldNames, report, control);
    protocol.Finish();
    return report;
}

RenameUndoReport UndoMoves(const QString &protocolPath, const QString &owner, JobControl &control)
{
    RenameUndoReport report;
    RecordLock lock(protocolPath);
    if ((report.refused = LockRecord(lock, protocolPath)))
        return report;
    QStringList lines;
    if ((report.refused = ReadOwnRecord(protocolPath, owner, lines)))
        return report;
    // the reverse order of the run: a chain a->b, c->a comes back as a->c, then b->a
    const qsizetype pairs = lines.size() / 2;  // a single line left over at the end is ignored
    control.setTotal(pairs);
    report.items.items.reserve(size_t(pairs));
    for (qsizetype k = pairs - 1; k >= 0; --k) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        RenameUndoItem r;
        RevertPair(lines.at(2 * k), lines.at(2 * k + 1), r);
        report.items.items.push_back(std::move(r));
        control.advance();
    }
    return report;
}

} // namespace varnelle
