#include "core/attributes/AttributeRecord.h"
#include "core/attributes/AttributeTask.h"
#include "core/attributes/RecordLock.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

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

/// Undo touches only absolute paths without ".." components.
bool isSafeRecordPath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return false;
    for (QStringView part : QStringView(path).split(u'/'))
        if (part == u"..")
            return false;
    return true;
}

QDateTime utc(const QDateTime &local)
{
    return local.isValid() ? local.toUTC() : QDateTime();
}

void restoreOne(TAttrChangeMode mode, const AttributeRecordEntry &e, ItemResult<AttributeUndoFailure> &r)
{
    if (!isSafeRecordPath(e.path)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = AttributeUndoFailure::UnsafePath;
        return;
    }
    if (ChangesTimes(mode)) {
        // A read-only target is made writable for the moment, as in the run.
        const auto current = platform::GetFileStamps(e.path);
        const bool readOnly = current && (current->attributes & platform::faReadOnly);
        if (readOnly)
            platform::SetFileAttributes(e.path, current->attributes & ~quint32(platform::faReadOnly));
        const platform::FileTimes old{utc(e.creation), utc(e.lastWrite), utc(e.lastAccess)};
        const bool ok = current ? platform::SetFileTimesKnown(e.path, old, current->times.creation)
                                : platform::SetFileTimes(e.path, old);
        if (readOnly)
            platform::SetFileAttributes(e.path, current->attributes);
        if (!ok) {
            r.outcome = ItemOutcome::Failed;
            r.reason = AttributeUndoFailure::TimesFailed;
        }
    }
    if (ChangesAttributes(mode) && e.attributes >= 0 &&
        !platform::SetFileAttributes(e.path, quint32(e.attributes)) && r.outcome == ItemOutcome::Done) {
        r.outcome = ItemOutcome::Failed;
        r.reason = AttributeUndoFailure::AttributesFailed;
    }
}

} // namespace

Expected<AttributeUndoReport, AttributeCheck> UndoAttributes(const QString &protocolPath, JobControl &control)
{
    const QString owner = ReadProtocolOwner(protocolPath);
    if (!IsAttributesOwner(owner))
        return unexpected(AttributeCheck{AttributeCheckCode::RecordOfOtherTool, owner});
    QLockFile lock(protocolPath + QStringLiteral(".lock"));
    if (auto busy = LockRecord(lock, protocolPath))
        return unexpected(*busy);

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
    const QTimeZone zone = QTimeZone::systemTimeZone();  // one lookup, not one per stamp
    std::vector<AttributeRecordEntry> entries;
    for (qsizetype at = 1; at + length <= lines.size(); at += length) {
        AttributeRecordEntry e;
        if (!ParseRecordEntry(mode, lines, at, zone, &e)) {
            report.brokenRecord = true;  // the walk ends at the first line it cannot read
            break;
        }
        entries.push_back(std::move(e));
    }
    lines.clear();
    control.setTotal(qint64(entries.size()));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            return report;  // the record stays: the rest can still be restored
        }
        ItemResult<AttributeUndoFailure> r;
        restoreOne(mode, *it, r);
        if (r.outcome != ItemOutcome::Done)
            r.path = it->path;
        report.items.items.push_back(std::move(r));
        control.advance();
    }
    // Done: the record is spent, so a second undo cannot put the old values back over new ones.
    ProtocolFile(protocolPath).Empty();
    ClearProtocolOwner(protocolPath);
    return report;
}

} // namespace varnelle
