#include "core/attributes/AttributeRecord.h"
#include "core/attributes/AttributeTask.h"
#include "core/attributes/LocalClock.h"
#include "core/common/RecordLock.h"

#include "core/common/ProtocolFile.h"
#include "core/common/UndoService.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileState.h"
#include "core/platform/FileTimes.h"
#include "core/platform/FileTimesAt.h"
#include "core/platform/NewFile.h"
#include "core/platform/PathNames.h"

#include <QHash>
#include <QTimeZone>

namespace varnelle {

QString AttributesOwner(TUseAttrFor useFor)
{
    return QLatin1String(useFor == uafFolders ? FolderAttributesOwner : FileAttributesOwner);
}

bool IsAttributesOwner(const QString &owner)
{
    return owner == QLatin1String(FileAttributesOwner) || owner == QLatin1String(FolderAttributesOwner);
}

namespace {

QDateTime utcTime(const std::optional<qint64> &ms)
{
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC) : QDateTime();
}

/// Puts the recorded times back. The common case goes through the open folder; a read-only
/// target is made writable for the moment, as in the run.
bool restoreTimes(const AttributeRecordEntry &e, LocalClock &clock, platform::FileTimesAt &at)
{
    auto utc = [&clock](const std::optional<qint64> &wall) {
        return wall ? std::optional<qint64>(clock.toUtc(*wall)) : std::nullopt;
    };
    const std::optional<qint64> creation = utc(e.creation), lastWrite = utc(e.lastWrite),
                                lastAccess = utc(e.lastAccess);
    QByteArray path;
    if (creation && lastWrite && lastAccess && platform::EncodePath(e.path, &path)) {
        const auto current = at.read(path);
        if (current && !current->readOnly) {
            platform::RawFileTimes old;
            old.creation = *creation;
            old.hasCreation = true;
            old.lastWrite = *lastWrite;
            old.lastAccess = *lastAccess;
            return at.set(path, old, *current);
        }
    }
    const auto current = platform::GetFileStamps(e.path);
    const bool readOnly = current && (current->attributes & platform::faReadOnly);
    if (readOnly)
        platform::SetFileAttributes(e.path, current->attributes & ~quint32(platform::faReadOnly));
    const platform::FileTimes old{utcTime(creation), utcTime(lastWrite), utcTime(lastAccess)};
    const bool ok = current ? platform::SetFileTimesKnown(e.path, old, current->times.creation)
                            : platform::SetFileTimes(e.path, old);
    if (readOnly)
        platform::SetFileAttributes(e.path, current->attributes);
    return ok;
}

/// The exact side file's targets by path (the first line of a path: its state before the run).
QHash<QString, platform::ExactFileState> readExact(const QString &protocolPath)
{
    QHash<QString, platform::ExactFileState> states;
    QStringList lines;
    if (!ProtocolFile::Read(ExactRecordPath(protocolPath), &lines) || lines.isEmpty() ||
        lines.first() != QLatin1String(ExactRecordVersion))
        return states;
    QString path;
    platform::ExactFileState state;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (ParseExactLine(lines.at(i), &path, &state) && !states.contains(path))
            states.insert(path, state);
    return states;
}

/// Whether the side file's state is the one the record's lines were taken from, and not one of
/// an older run that was left behind.
bool sameRun(TAttrChangeMode mode, const AttributeRecordEntry &e, const platform::ExactFileState &x,
             LocalClock &clock)
{
    constexpr qint64 nsPerMs = 1000000;
    const qint64 writeMs = x.lastWriteNs / nsPerMs - (x.lastWriteNs % nsPerMs < 0 ? 1 : 0);
    if (ChangesTimes(mode) && (!e.lastWrite || *e.lastWrite != clock.toWall(writeMs)))
        return false;
    if (ChangesAttributes(mode) && e.attributes >= 0 &&
        bool(e.attributes & platform::faReadOnly) != ((x.mode & 0222) == 0))
        return false;
    return true;
}

void restoreOne(TAttrChangeMode mode, const AttributeRecordEntry &e, const platform::ExactFileState *exact,
                LocalClock &clock, platform::FileTimesAt &at, ItemResult<AttributeUndoFailure> &r)
{
    if (!IsSafeRecordPath(e.path)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = AttributeUndoFailure::UnsafePath;
        return;
    }
    auto failWith = [&r](AttributeUndoFailure why) {
        if (r.outcome == ItemOutcome::Done) {
            r.outcome = ItemOutcome::Failed;
            r.reason = why;
        }
    };
    if (ChangesTimes(mode) && !(exact ? platform::RestoreExactTimes(e.path, *exact) : restoreTimes(e, clock, at)))
        failWith(AttributeUndoFailure::TimesFailed);
    if (ChangesAttributes(mode) && e.attributes >= 0 && !platform::SetFileAttributes(e.path, quint32(e.attributes)))
        failWith(AttributeUndoFailure::AttributesFailed);
    // the word holds read-only as one bit, and setting it leaves a stored word behind
    if (exact && !platform::RestoreExactMode(e.path, *exact))
        failWith(AttributeUndoFailure::AttributesFailed);
}

} // namespace

Expected<AttributeUndoReport, AttributeCheck> UndoAttributes(const QString &protocolPath, JobControl &control)
{
    const QString owner = UndoService::storedOwner(protocolPath);
    if (!IsAttributesOwner(owner))
        return unexpected(AttributeCheck{AttributeCheckCode::RecordOfOtherTool, owner});
    RecordLock lock(protocolPath);
    if (!lock.take())
        return unexpected(AttributeCheck{AttributeCheckCode::RecordBusy, protocolPath});

    AttributeUndoReport report;
    QStringList lines;
    bool modeOk = false;
    const int modeNumber = ProtocolFile::Read(protocolPath, &lines) && !lines.isEmpty()
                               ? lines.first().trimmed().toInt(&modeOk) : -1;
    if (!modeOk || modeNumber < acmAttributes || modeNumber > acmAttributesDateTime) {
        report.unreadable = true;
        return report;
    }
    const auto mode = TAttrChangeMode(modeNumber);
    const int length = RecordLength(mode);
    std::vector<AttributeRecordEntry> entries;
    for (qsizetype at = 1; at + length <= lines.size(); at += length) {
        AttributeRecordEntry e;
        if (!ParseRecordEntry(mode, lines, at, &e)) {
            report.brokenRecord = true;  // the walk ends at the first line it cannot read
            break;
        }
        entries.push_back(std::move(e));
    }
    lines.clear();
    control.setTotal(qint64(entries.size()));
    // Local time through one zone, its offset looked up once per span between transitions.
    LocalClock clock(QTimeZone::systemTimeZone());
    const QHash<QString, platform::ExactFileState> exact = readExact(protocolPath);
    platform::FileTimesAt at;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            return report;  // the record stays: the rest can still be restored
        }
        ItemResult<AttributeUndoFailure> r;
        const auto x = exact.constFind(it->path);
        const bool useExact = x != exact.cend() && sameRun(mode, *it, *x, clock);
        restoreOne(mode, *it, useExact ? &*x : nullptr, clock, at, r);
        if ((it - entries.rbegin()) % 256 == 255)
            at.close();  // a folder is held open for a stretch of targets only
        if (r.outcome != ItemOutcome::Done)
            r.path = it->path;
        report.items.items.push_back(std::move(r));
        control.advance();
    }
    // Done: the record is spent, so a second undo cannot put the old values back over new ones.
    platform::RemoveFile(ExactRecordPath(protocolPath));
    ProtocolFile(protocolPath).Empty();
    return report;
}

} // namespace varnelle
