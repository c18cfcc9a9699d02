#include "core/attributes/AttributeRecord.h"
#include "core/attributes/AttributeTask.h"
#include "core/attributes/LocalClock.h"
#include "core/attributes/StampComposer.h"

#include "core/common/ProtocolFile.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "core/platform/FileTimesAt.h"
#include "core/platform/NewFile.h"
#include "core/platform/PathNames.h"

#include <QTimeZone>
#include <vector>

namespace varnelle {

namespace {

// Records go to disk a batch at a time, each batch before any of its targets changes: one write
// call for many targets keeps the run close to the cost of the changes themselves.
constexpr qsizetype kBatch = 256;

struct Pending
{
    AttributeRecordEntry old;        ///< as recorded: local wall-clock times
    QByteArray encoded;              ///< the path's bytes, made once for the read and the change
    platform::RawFileTimes current;  ///< UTC, as read
    std::optional<platform::ExactFileState> exact;  ///< what the record's lines cannot hold
    bool timesRead = false;
    bool recorded = false;
};

bool hasLineBreak(const QString &path)
{
    return path.contains(u'\n') || path.contains(u'\r');
}

/// What the record keeps of a target, read before it changes. Times-only modes read through the
/// open folder; a mode that records the attribute word reads it with the times in one go.
Pending readOld(const QString &path, TAttrChangeMode mode, platform::FileTimesAt &at, LocalClock &clock)
{
    Pending p;
    p.old.path = path;
    p.exact = platform::ReadExactFileState(path);
    if (!ChangesTimes(mode)) {
        if (const auto attrs = platform::GetFileAttributes(path))
            p.old.attributes = *attrs;
        return p;
    }
    if (ChangesAttributes(mode)) {
        if (const auto stamps = platform::GetFileStamps(path)) {
            const platform::FileTimes &t = stamps->times;
            p.old.attributes = stamps->attributes;
            p.current.readOnly = stamps->attributes & platform::faReadOnly;
            p.current.hasCreation = t.creation.isValid();
            p.current.creation = p.current.hasCreation ? t.creation.toMSecsSinceEpoch() : 0;
            p.current.lastWrite = t.lastWrite.toMSecsSinceEpoch();
            p.current.lastAccess = t.lastAccess.toMSecsSinceEpoch();
            p.timesRead = true;
        }
    } else if (platform::EncodePath(path, &p.encoded)) {
        if (const auto raw = at.read(p.encoded)) {
            p.current = *raw;
            p.timesRead = true;
        }
    }
    if (p.timesRead) {
        if (p.current.hasCreation)
            p.old.creation = clock.toWall(p.current.creation);
        p.old.lastWrite = clock.toWall(p.current.lastWrite);
        p.old.lastAccess = clock.toWall(p.current.lastAccess);
    }
    return p;
}

/// The new stamps of a target as UTC, each nullopt where it stays as it is.
struct NewTimes
{
    std::optional<qint64> creation, lastWrite, lastAccess;
};

/// False when a composed date does not exist: the target keeps every stamp.
bool composeAll(const TAttributeSettings &s, const Pending &p, qint64 index, LocalClock &clock, NewTimes *out)
{
    // A file system without birth times still gets a creation time from its last write time.
    const qint64 oldCreation = p.old.creation.value_or(*p.old.lastWrite);
    const auto c = ComposeWallStamp(oldCreation, s.created, &s.incCreated, StampKind::Creation, s.mode, s.timeFormat,
                                    index);
    const auto w = ComposeWallStamp(*p.old.lastWrite, s.lastWrite, &s.incLastWrite, StampKind::LastWrite, s.mode,
                                    s.timeFormat, index);
    const auto a = ComposeWallStamp(*p.old.lastAccess, s.lastAccess, nullptr, StampKind::LastAccess, s.mode, s.timeFormat,
                                    index);
    if (!c || !w || !a || *c == kNoWallStamp || *w == kNoWallStamp || *a == kNoWallStamp)
        return false;  // a stamp left as it is must not count as set
    out->creation = clock.toUtc(*c);
    out->lastWrite = clock.toUtc(*w);
    out->lastAccess = clock.toUtc(*a);
    return true;
}

QDateTime utcTime(const std::optional<qint64> &ms)
{
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC) : QDateTime();
}

/// Sets times on a target. The common case goes through the open folder; a read-only target is
/// made writable for the moment (the creation time lives in an extended attribute, which needs
/// write permission), and a stamp left as it is takes the general call.
bool setTimes(const Pending &p, const NewTimes &t, platform::FileTimesAt &at)
{
    // an unchanged creation time is not stored again: it costs an extended attribute
    if (!p.current.readOnly && !p.encoded.isEmpty() && t.creation && t.lastWrite && t.lastAccess) {
        platform::RawFileTimes raw;
        raw.creation = *t.creation;
        raw.hasCreation = true;
        raw.lastWrite = *t.lastWrite;
        raw.lastAccess = *t.lastAccess;
        return at.set(p.encoded, raw, p.current);
    }
    // the whole word, so that putting read-only back keeps the other stored bits
    qint64 attributes = p.old.attributes;
    if (attributes < 0 && p.current.readOnly)
        attributes = platform::GetFileAttributes(p.old.path).value_or(-1);
    const bool readOnly = attributes > 0 && (quint32(attributes) & platform::faReadOnly);
    if (readOnly)
        platform::SetFileAttributes(p.old.path, quint32(attributes) & ~quint32(platform::faReadOnly));
    const platform::FileTimes times{utcTime(t.creation), utcTime(t.lastWrite), utcTime(t.lastAccess)};
    const QDateTime current = p.current.hasCreation ? utcTime(p.current.creation) : QDateTime();
    const bool ok = platform::SetFileTimesKnown(p.old.path, times, current);
    if (readOnly)
        platform::SetFileAttributes(p.old.path, quint32(attributes));
    return ok;
}

void changeOne(const TAttributeSettings &s, const Pending &p, qint64 index, LocalClock &clock,
               platform::FileTimesAt &at, ItemResult<AttributeFailure> &r)
{
    auto failWith = [&r](AttributeFailure why) {
        if (r.outcome == ItemOutcome::Done) {
            r.outcome = ItemOutcome::Failed;
            r.reason = why;
        }
    };
    if (ChangesTimes(s.mode)) {
        NewTimes times;
        if (!p.timesRead)
            failWith(AttributeFailure::ReadFailed);
        else if (!composeAll(s, p, index, clock, &times))
            failWith(AttributeFailure::InvalidDate);
        else if (!setTimes(p, times, at))
            failWith(AttributeFailure::TimesFailed);
    }
    if (ChangesAttributes(s.mode) && !platform::SetFileAttributes(p.old.path, s.attributes))
        failWith(AttributeFailure::AttributesFailed);
}

} // namespace

AttributeRunReport ApplyAttributes(const TAttributeSettings &s, const QStringList &targets, JobControl &control)
{
    AttributeRunReport report;
    RecordLock lock(s.protocolPath);
    if (!lock.take()) {
        report.stopped = AttributeCheck{AttributeCheckCode::RecordBusy, s.protocolPath};
        return report;
    }
    ProtocolFile protocol(s.protocolPath);
    // The record, its owner and the mode line first: even a run without targets leaves a record to undo.
    if (!UndoService::beginRecord(protocol, AttributesOwner(s.useFor)) ||
        !protocol.AppendLines({QString::number(int(s.mode))})) {
        report.stopped = AttributeCheck{AttributeCheckCode::RecordNotWritten, s.protocolPath};
        return report;
    }
    // The exact side file starts anew with the record; without it the undo uses the record alone.
    ProtocolFile exact(ExactRecordPath(s.protocolPath));
    bool exactWritten = exact.AppendLines({QLatin1String(ExactRecordVersion)});
    if (!exactWritten)
        platform::RemoveFile(ExactRecordPath(s.protocolPath));  // an older run's must not be taken for this one's
    // Local time through one zone, its offset looked up once per span between transitions.
    LocalClock clock(QTimeZone::systemTimeZone());
    control.setTotal(targets.size());
    report.items.items.reserve(size_t(targets.size()));
    std::vector<Pending> batch;
    for (qsizetype start = 0; start < targets.size() && !report.stopped; start += kBatch) {
        const qsizetype end = qMin(targets.size(), start + kBatch);
        batch.clear();
        QStringList lines, exactLines;
        platform::FileTimesAt at;  // a folder is held open for one batch only
        for (qsizetype i = start; i < end; ++i) {
            Pending p = readOld(targets.at(i), s.mode, at, clock);
            p.recorded = !hasLineBreak(p.old.path);  // such a line would shift every record after it
            if (p.recorded) {
                lines << FormatRecordEntry(s.mode, p.old);
                if (p.exact)
                    exactLines << FormatExactLine(p.old.path, *p.exact);
            }
            batch.push_back(std::move(p));
        }
        if (!lines.isEmpty() && !protocol.AppendLines(lines)) {
            report.stopped = AttributeCheck{AttributeCheckCode::RecordNotWritten, s.protocolPath};
            break;
        }
        // a target missing here is undone from the record's lines
        if (exactWritten && !exactLines.isEmpty())
            exactWritten = exact.AppendLines(exactLines);
        for (qsizetype i = start; i < end; ++i) {
            if (control.cancelled()) {
                report.items.cancelled = true;
                break;
            }
            const Pending &p = batch[size_t(i - start)];
            ItemResult<AttributeFailure> r;
            if (!p.recorded) {
                r.outcome = ItemOutcome::Skipped;  // without its record the change could not be undone
                r.reason = AttributeFailure::Unrecordable;
            } else {
                changeOne(s, p, i, clock, at, r);
            }
            if (r.outcome != ItemOutcome::Done)
                r.path = p.old.path;
            report.items.items.push_back(std::move(r));
            control.advance();
        }
        if (report.items.cancelled)
            break;
    }
    protocol.Finish();
    exact.Finish();
    return report;
}

} // namespace varnelle
