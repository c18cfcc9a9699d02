#include "core/folders/FolderRenameRun.h"

#include "core/common/Allgemein.h"
#include "core/common/Job.h"
#include "core/common/ProtocolFile.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"
#include "core/folders/FolderRecord.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/FolderMoves.h"
#include "core/platform/PathNames.h"

#include <cerrno>

namespace varnelle {

namespace {

// Pairs written ahead per write call: few enough that a failed move rewrites little, many enough
// that the record costs next to nothing beside the moves.
constexpr qsizetype BatchSize = 256;

/// Takes the record's lock; the check to show when another run holds it.
std::optional<FolderCheck> lockRecord(RecordLock &lock, const QString &protocolPath)
{
    if (lock.take())
        return std::nullopt;
    return FolderCheck{FolderCheckCode::RecordBusy, protocolPath};
}

constexpr qint64 MaxRecordBytes = qint64(1) << 30;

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


/// The run: pairs written a batch ahead of their moves, each move made inside its parent folder
/// (opened once for all of its folders that come together), each path encoded once.
class FolderRun
{
public:
    FolderRun(const FolderRenamePlan &plan, const QString &protocolPath, FolderRenameReport &report)
        : m_plan(plan), m_protocolPath(protocolPath), m_record(protocolPath), m_report(report)
    {
    }

    /// Replaces the record by this run's (empty) one and names its owner; false when it cannot.
    bool begin() { return UndoService::beginRecord(m_record.file(), QLatin1String(FolderRenameOwner)); }
    void run(JobControl &control);
    bool finish() { return m_record.finish(); }

private:
    struct Pending
    {
        qsizetype item = 0;  // in the report
        QByteArray from, to; // the names inside the parent folder
        qsizetype parent = 0; // index into m_parents
    };

    bool prepare(qsizetype i, FolderRenameResult &r, Pending &p);
    void flush(JobControl &control);
    bool moveOne(const Pending &p, FolderRenameResult &r);
    const platform::FolderHandle *parentHandle(const QString &parent);
    void stop(qsizetype firstNotDone);

    const FolderRenamePlan &m_plan;
    const QString &m_protocolPath;
    FolderRecord m_record;
    FolderRenameReport &m_report;
    std::vector<Pending> m_batch;
    QStringList m_parents;         // the parent folders of the batch, with the final "/"
    QString m_encodedFor;          // the parent folder m_encoded belongs to
    QByteArray m_encoded;
    QString m_openPath;            // the parent folder m_open is
    platform::FolderHandle m_open;
    bool m_stopped = false;
};

void FolderRun::run(JobControl &control)
{
    const qsizetype count = m_plan.oldNames.size();
    m_batch.reserve(size_t(BatchSize));
    for (qsizetype k = 0; k < count && !m_stopped && !m_report.items.cancelled;) {
        m_batch.clear();
        m_parents.clear();
        m_record.clear();
        for (; k < count && qsizetype(m_batch.size()) < BatchSize; ++k) {
            if (control.cancelled()) {
                m_report.items.cancelled = true;
                break;
            }
            // a recursive plan deepest folders first (reverse walk order): no path still to come goes stale
            const qsizetype i = m_plan.recursive ? count - 1 - k : k;
            FolderRenameResult r;
            Pending p;
            bool pending = prepare(i, r, p);
            if (pending && !m_record.queue(m_encoded, p.from, p.to)) {
                // without its pair the move could not be undone: this folder stays, the run goes on
                pending = false;
                r.outcome = ItemOutcome::Failed;
                r.reason = FolderRenameFailure::Unrecordable;
            }
            p.item = qsizetype(m_report.items.items.size());
            m_report.items.items.push_back(std::move(r));
            if (pending)
                m_batch.push_back(std::move(p));
            else
                control.advance();
        }
        if (!m_batch.empty())
            flush(control);
    }
}

/// Fills the item; true when it is to be moved (p then holds its names, m_encoded its folder).
bool FolderRun::prepare(qsizetype i, FolderRenameResult &r, Pending &p)
{
    r.path = m_plan.oldNames.at(i);
    // The new path's parent part has the old one's length (case changes keep it), so what
    // follows it is the new name, also when that holds a "/".
    const qsizetype parentLength = platform::LeafStart(r.path);
    const QStringView name = QStringView(m_plan.newNames.at(i)).mid(parentLength);
    r.target = r.path.left(parentLength) + name;
    if (r.target == r.path) {
        r.outcome = ItemOutcome::Skipped;
        return false;
    }
    if (!validName(name)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = FolderRenameFailure::InvalidName;
        return false;
    }
    if (IsBelow(m_protocolPath, r.path)) {  // the run would move its own record away
        r.outcome = ItemOutcome::Failed;
        r.reason = FolderRenameFailure::OwnRecord;
        return false;
    }
    const QStringView parent = QStringView(r.path).left(parentLength);
    if (m_parents.isEmpty() || m_parents.constLast() != parent)
        m_parents.append(parent.toString());
    p.parent = m_parents.size() - 1;
    if (m_encodedFor != parent) {
        m_encodedFor = m_parents.constLast();
        m_encoded = platform::EncodePath(m_encodedFor);
    }
    p.from = platform::EncodePath(QStringView(r.path).mid(parentLength));
    p.to = platform::EncodePath(name);
    return true;
}

void FolderRun::flush(JobControl &control)
{
    if (!m_record.writeQueued()) {
        // without its pair a move could not be undone: stop before anything else moves
        stop(m_batch.front().item);
        return;
    }
    for (qsizetype j = 0; j < qsizetype(m_batch.size()); ++j) {
        const Pending &p = m_batch[size_t(j)];
        if (control.cancelled()) {
            m_record.cutAt(j);  // pairs written ahead for folders that will not move come back out
            m_report.items.cancelled = true;
            m_report.items.items.resize(size_t(p.item));
            return;
        }
        FolderRenameResult &r = m_report.items.items[size_t(p.item)];
        control.advance();
        if (moveOne(p, r))
            continue;
        r.outcome = ItemOutcome::Failed;
        r.reason = FolderRenameFailure::MoveFailed;
        if (!m_record.drop(j)) {
            stop(j + 1 < qsizetype(m_batch.size()) ? m_batch[size_t(j + 1)].item
                                                   : qsizetype(m_report.items.items.size()));
            return;
        }
    }
}

bool FolderRun::moveOne(const Pending &p, FolderRenameResult &r)
{
    const QString &parent = m_parents.at(p.parent);
    const platform::FolderHandle *folder = parentHandle(parent);
    int err = folder ? platform::FolderHandle::moveNoReplace(*folder, p.from, *folder, p.to) : EIO;
    if (err == EXDEV || err == EINVAL || err == EEXIST || err == EIO) {
        // no RENAME_NOREPLACE there, or a case-insensitive file system where only the spelling
        // changes, or the folder could not be opened: the path-based move knows these cases
        err = platform::MoveNoReplace(r.path, r.target) ? 0 : EIO;
    }
    if (err != 0)
        return false;
    // an open folder at or below the renamed one no longer has the path it was opened by
    if (IsBelow(m_openPath, r.path))  // m_openPath ends in "/": the renamed folder itself counts
        m_openPath.clear();
    return true;
}

/// The parent folder, opened at move time (so a folder renamed earlier in the run is not reached
/// through its old path) and kept while its folders come one after another.
const platform::FolderHandle *FolderRun::parentHandle(const QString &parent)
{
    if (m_openPath.isEmpty() || m_openPath != parent) {
        m_openPath.clear();
        if (!m_open.open(parent))
            return nullptr;
        m_openPath = parent;
    }
    return &m_open;
}

void FolderRun::stop(qsizetype firstNotDone)
{
    m_stopped = true;
    m_report.stopped = FolderCheck{FolderCheckCode::RecordNotWritten, m_protocolPath};
    if (firstNotDone < qsizetype(m_report.items.items.size()))
        m_report.items.items.resize(size_t(firstNotDone));
}

/// A pair whose move never happened (written ahead, then the run was killed): the folder is still
/// at its old name and nothing at the new one.
bool neverMoved(const QString &oldPath, const QString &newPath)
{
    return platform::EntryKindOf(oldPath, false) == platform::EntryKind::Folder &&
           platform::EntryKindOf(newPath, false) == platform::EntryKind::None;
}

} // namespace

FolderRenameReport ApplyFolderRename(const FolderRenamePlan &plan, const QString &protocolPath, JobControl &control)
{
    FolderRenameReport report;
    RecordLock lock(protocolPath);
    if ((report.stopped = lockRecord(lock, protocolPath)))
        return report;
    control.setTotal(plan.oldNames.size());
    report.items.items.reserve(size_t(plan.oldNames.size()));
    FolderRun run(plan, protocolPath, report);
    // the run starts: even one that renames nothing leaves its own (empty) record
    if (!run.begin()) {
        report.stopped = FolderCheck{FolderCheckCode::RecordNotWritten, protocolPath};
        return report;
    }
    run.run(control);
    report.recordWritten = run.finish();
    return report;
}

FolderRenameReport UndoFolderRename(const QString &protocolPath, JobControl &control)
{
    FolderRenameReport report;
    const QString owner = UndoService::storedOwner(protocolPath);
    if (owner != QLatin1String(FolderRenameOwner)) {
        report.stopped = FolderCheck{FolderCheckCode::RecordOfOtherTool, owner};
        return report;
    }
    RecordLock lock(protocolPath);
    if ((report.stopped = lockRecord(lock, protocolPath)))
        return report;
    // Only a regular file of sane size: a FIFO or device would block or flood the undo.
    const platform::FileStatus record = platform::StatPath(protocolPath, true);
    QStringList lines;
    if (record.kind == platform::EntryKind::File && record.size < MaxRecordBytes)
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
        } else if (!IsSafeRecordPath(r.path) || !IsSafeRecordPath(r.target) || !sameFolder(r.path, r.target)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = FolderRenameFailure::UnsafePath;
        } else if (!platform::MoveNoReplace(r.path, r.target)) {
            const bool skipped = neverMoved(r.target, r.path);
            r.outcome = skipped ? ItemOutcome::Skipped : ItemOutcome::Failed;
            r.reason = skipped ? FolderRenameFailure::None : FolderRenameFailure::MoveFailed;
        }
        report.items.items.push_back(std::move(r));
    }
    return report;
}

} // namespace varnelle
