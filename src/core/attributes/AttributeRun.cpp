#include "core/attributes/AttributeRecord.h"
#include "core/attributes/AttributeTask.h"
#include "core/attributes/RecordLock.h"
#include "core/attributes/StampComposer.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

#include <QLockFile>
#include <QTimeZone>
#include <vector>

namespace varnelle {

namespace {

// Records go to disk a batch at a time, each batch before any of its targets changes: one write
// call for many targets keeps the run close to the cost of the changes themselves.
constexpr qsizetype kBatch = 256;

struct Pending
{
    AttributeRecordEntry old;  ///< local times as read; invalid where unreadable
    QDateTime currentCreation;  ///< UTC, as read
    bool timesRead = false;
    bool recorded = false;
};

bool hasLineBreak(const QString &path)
{
    return path.contains(u'\n') || path.contains(u'\r');
}

Pending readOld(const QString &path, TAttrChangeMode mode, const QTimeZone &zone)
{
    Pending p;
    p.old.path = path;
    if (!ChangesTimes(mode)) {
        if (const auto attrs = platform::GetFileAttributes(path))
            p.old.attributes = *attrs;
        return p;
    }
    if (const auto stamps = platform::GetFileStamps(path)) {
        const platform::FileTimes &t = stamps->times;
        p.timesRead = true;
        p.old.attributes = stamps->attributes;
        p.currentCreation = t.creation;
        p.old.creation = t.creation.isValid() ? t.creation.toTimeZone(zone) : QDateTime();
        p.old.lastWrite = t.lastWrite.toTimeZone(zone);
        p.old.lastAccess = t.lastAccess.toTimeZone(zone);
    }
    return p;
}

QDateTime utc(const QDateTime &local)
{
    return local.isValid() ? local.toUTC() : QDateTime();
}

/// The new stamps of the index-th target; false when a composed date does not exist.
bool composeAll(const TAttributeSettings &s, const AttributeRecordEntry &old, qint64 index, platform::FileTimes *out)
{
    // A file system without birth times still gets a creation time from its last write time.
    const QDateTime oldCreation = old.creation.isValid() ? old.creation : old.lastWrite;
    const auto c = ComposeStamp(oldCreation, s.created, &s.incCreated, StampKind::Creation, s.mode, s.timeFormat, index);
    const auto w = ComposeStamp(old.lastWrite, s.lastWrite, &s.incLastWrite, StampKind::LastWrite, s.mode, s.timeFormat,
                                index);
    const auto a = ComposeStamp(old.lastAccess, s.lastAccess, nullptr, StampKind::LastAccess, s.mode, s.timeFormat, index);
    if (!c || !w || !a)
        return false;
    out->creation = utc(*c);
    out->lastWrite = utc(*w);
    out->lastAccess = utc(*a);
    return true;
}

/// Sets times on a target, making a read-only one writable for the moment (the creation time
/// lives in an extended attribute, which needs write permission).
bool setTimes(const QString &path, const platform::FileTimes &times, const Pending &p)
{
    const qint64 attributes = p.old.attributes;
    const bool readOnly = attributes > 0 && (quint32(attributes) & platform::faReadOnly);
    if (readOnly)
        platform::SetFileAttributes(path, quint32(attributes) & ~quint32(platform::faReadOnly));
    // an unchanged creation time is not stored again: it costs an extended attribute
    const bool ok = platform::SetFileTimesKnown(path, times, p.currentCreation);
    if (readOnly)
        platform::SetFileAttributes(path, quint32(attributes));
    return ok;
}

void changeOne(const TAttributeSettings &s, const Pending &p, qint64 index, ItemResult<AttributeFailure> &r)
{
    auto failWith = [&r](AttributeFailure why) {
        if (r.outcome == ItemOutcome::Done) {
            r.outcome = ItemOutcome::Failed;
            r.reason = why;
        }
    };
    if (ChangesTimes(s.mode)) {
        platform::FileTimes times;
        if (!p.timesRead)
            failWith(AttributeFailure::ReadFailed);
        else if (!composeAll(s, p.old, index, &times))
            failWith(AttributeFailure::InvalidDate);
        else if (!setTimes(p.old.path, times, p))
            failWith(AttributeFailure::TimesFailed);
    }
    if (ChangesAttributes(s.mode) && !platform::SetFileAttributes(p.old.path, s.attributes))
        failWith(AttributeFailure::AttributesFailed);
}

} // namespace

AttributeRunReport ApplyAttributes(const TAttributeSettings &s, const QStringList &targets, JobControl &control)
{
    AttributeRunReport report;
    QLockFile lock(s.protocolPath + QStringLiteral(".lock"));
    if ((report.stopped = LockRecord(lock, s.protocolPath)))
        return report;
    ProtocolFile protocol(s.protocolPath);
    // The owner and the mode line first: even a run without targets leaves a record to undo.
    const QString previousOwner = ReadProtocolOwner(s.protocolPath);
    const bool ownerWritten = WriteProtocolOwner(s.protocolPath, AttributesOwner(s.useFor));
    if (!ownerWritten || !protocol.AppendLines({QString::number(int(s.mode))})) {
        if (ownerWritten && !protocol.Started()) {  // the old record stays, and so does its owner
            if (previousOwner.isEmpty())
                ClearProtocolOwner(s.protocolPath);
            else
                WriteProtocolOwner(s.protocolPath, previousOwner);
        }
        report.stopped = AttributeCheck{AttributeCheckCode::RecordNotWritten, s.protocolPath};
        return report;
    }
    // Local time through one zone object: converting with the C library's local time would look
    // at the zone file again for every stamp.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    control.setTotal(targets.size());
    report.items.items.reserve(size_t(targets.size()));
    std::vector<Pending> batch;
    for (qsizetype start = 0; start < targets.size() && !report.stopped; start += kBatch) {
        const qsizetype end = qMin(targets.size(), start + kBatch);
        batch.clear();
        QStringList lines;
        for (qsizetype i = start; i < end; ++i) {
            Pending p = readOld(targets.at(i), s.mode, zone);
            p.recorded = !hasLineBreak(p.old.path);  // such a line would shift every record after it
            if (p.recorded)
                lines << FormatRecordEntry(s.mode, p.old);
            batch.push_back(std::move(p));
        }
        if (!lines.isEmpty() && !protocol.AppendLines(lines)) {
            report.stopped = AttributeCheck{AttributeCheckCode::RecordNotWritten, s.protocolPath};
            break;
        }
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
                changeOne(s, p, i, r);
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
    return report;
}

} // namespace varnelle
