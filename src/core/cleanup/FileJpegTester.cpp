#include "core/cleanup/FileJpegTester.h"

#include "core/cleanup/CleanupTexts.h"
#include "core/cleanup/JpegSegments.h"
#include "core/platform/ReadOnlyFile.h"
#include "core/common/ProtocolFile.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"

#include <QFileInfo>

#include <optional>

namespace varnelle {

namespace {

// Most complete files end in FF D9: one small read from the end decides them; a file without it
// needs a second read of the rest of its last quarter.
constexpr qint64 FirstTailRead = 4096;

QString invalidWord(TLanguage language)
{
    const QString word = LangStr(cleanuptext::InvalidWord, language);
    return word.isEmpty() ? LangStr(cleanuptext::InvalidWord, lgEnglish) : word;
}

// Each pair is written before its move; after a failed move the record is written anew without
// that pair (rare), so it never lists a file that stayed where it was.
class MoveRecord
{
public:
    explicit MoveRecord(const QString &path) : m_path(path), m_file(std::make_unique<ProtocolFile>(path)) {}

    /// The run's (empty) record and its owner replace the last ones before anything is tested.
    bool start() { return UndoService::beginRecord(*m_file, QString::fromLatin1(JpegMoveOwner)); }
    /// Written ahead of the move it records.
    bool add(const QString &from, const QString &to)
    {
        m_pending = {from, to};
        return m_file->AppendPair(from, to);
    }
    void keep() { m_lines += m_pending; }
    bool takeBack()
    {
        m_file->Finish();
        m_file = std::make_unique<ProtocolFile>(m_path);
        return m_lines.isEmpty() ? true : m_file->AppendLines(m_lines);
    }
    void finish()
    {
        if (!m_path.isEmpty())
            m_file->Finish();
    }

private:
    QString m_path;
    std::unique_ptr<ProtocolFile> m_file;
    QStringList m_lines;
    QStringList m_pending;
};

QString absolutePath(const QString &path)
{
    if (path.isEmpty() || (path.startsWith(u'/') && !path.contains(QLatin1String("/."))))
        return path;
    return platform::AbsolutePath(path);
}

} // namespace

Expected<bool, QString> IsJpegComplete(const QString &path)
{
    ReadOnlyFile f(path);
    if (!f.isOpen())
        return unexpected(f.errorString());
    const qint64 size = f.size();
    if (size <= JpegMinSize)
        return false;
    const qint64 first = ThreeQuarters(size) + 1;   // lowest pair start that counts
    const qint64 tailStart = qMax(first, size - FirstTailRead);
    char tail[FirstTailRead];
    if (f.readAt(tailStart, tail, size - tailStart) != size - tailStart)
        return unexpected(f.errorString());
    if (FindEndOfImage(QByteArrayView(tail, size - tailStart), tailStart, first, size - 2) >= 0)
        return true;
    if (tailStart == first)
        return false;
    // the rest of the range, one byte into the first read so the pair across the seam counts
    QByteArray rest(tailStart + 1 - first, Qt::Uninitialized);
    if (f.readAt(first, rest.data(), rest.size()) != rest.size())
        return unexpected(f.errorString());
    return FindEndOfImage(rest, first, first, tailStart - 1) >= 0;
}

QString InvalidFolder(const QString &destination, TLanguage language)
{
    QString dest = destination;
    while (dest.endsWith(u'/') && dest.size() > 1)
        dest.chop(1);
    return dest + u'/' + invalidWord(language) + u'/';
}

QString InvalidName(const QString &fileName, int number, int width, TLanguage language)
{
    return invalidWord(language) + QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')) + u'_'
           + fileName;
}

JpegTestReport SearchInvalidJpegs(const JpegTestParams &params, JobControl &control)
{
    JpegTestReport report;
    // the record holds absolute paths only: an undo from another folder must find the files
    report.invalidFolder = InvalidFolder(absolutePath(params.destination), params.language);
    const bool move = params.action == InvalidFileAction::Move;
    // One run at a time writes the record, whichever tool: a record another run holds is not
    // touched, and no file is moved without its pair in the record.
    std::optional<RecordLock> lock;
    if (!params.protocolPath.isEmpty())
        lock.emplace(params.protocolPath);
    const bool busy = lock && !lock->take();
    MoveRecord record(busy ? QString() : params.protocolPath);
    const bool recordOk = !busy && (params.protocolPath.isEmpty() || record.start());
    const int width = int(QString::number(params.files.size()).size());
    control.setTotal(params.files.size());
    int number = 1;
    for (const QString &given : params.files) {
        const QString path = absolutePath(given);
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        control.setStep(path);
        const Expected<bool, QString> complete = IsJpegComplete(path);
        ++report.tested;
        control.advance();
        if (complete && *complete)
            continue;
        ItemResult<JpegTestReason> item;
        item.path = path;
        if (!complete) {
            item.outcome = ItemOutcome::Failed;
            item.reason = JpegTestReason::ReadFailed;
            report.items.push_back(item);
            continue;
        }
        ++report.invalid;
        if (params.counters)
            params.counters->value = report.invalid;
        item.target = report.invalidFolder + InvalidName(QFileInfo(path).fileName(), number++, width,
                                                         params.language);
        QString error;
        if (!platform::ForceDirectories(report.invalidFolder, &error)) {
            item.reason = JpegTestReason::FolderFailed;
        } else if (!move) {
            if (!platform::CopyNoReplace(path, item.target, &error))
                item.reason = JpegTestReason::CopyFailed;
        } else if (busy) {
            item.reason = JpegTestReason::RecordBusy;
        } else if (!recordOk || (!params.protocolPath.isEmpty() && !record.add(path, item.target))) {
            item.reason = JpegTestReason::RecordFailed;
        } else if (!platform::MoveNoReplace(path, item.target, &error)) {
            item.reason = JpegTestReason::MoveFailed;
            record.takeBack();
        } else {
            record.keep();
        }
        if (item.reason != JpegTestReason::None)
            item.outcome = ItemOutcome::Failed;
        report.items.push_back(item);
    }
    record.finish();
    return report;
}

Expected<JpegUndoReport, JpegUndoError> UndoJpegMove(const QString &protocolPath, JobControl &control)
{
    std::optional<RecordLock> lock;
    if (!protocolPath.isEmpty()) {
        lock.emplace(protocolPath);
        if (!lock->take())
            return unexpected(JpegUndoError::Busy);
    }
    if (UndoService::storedOwner(protocolPath) != QLatin1String(JpegMoveOwner))
        return unexpected(platform::StatPath(protocolPath, true).kind != platform::EntryKind::None ? JpegUndoError::NotOurs : JpegUndoError::NoRecord);
    QStringList lines;
    if (!ProtocolFile::Read(protocolPath, &lines))
        return unexpected(JpegUndoError::NoRecord);
    JpegUndoReport report;
    const qsizetype pairs = lines.size() / 2;
    control.setTotal(pairs);
    // Last move first, so a chain of moves comes back whole.
    for (qsizetype pair = pairs - 1; pair >= 0; --pair) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        ItemResult<JpegUndoReason> item;
        item.path = lines[2 * pair + 1];
        item.target = lines[2 * pair];
        QString error;
        if (!IsSafeRecordPath(item.path) || !IsSafeRecordPath(item.target)
            || !platform::MoveNoReplace(item.path, item.target, &error)) {
            item.outcome = ItemOutcome::Failed;
            item.reason = JpegUndoReason::MoveFailed;
        }
        report.items.push_back(item);
        control.advance();
    }
    return report;
}

} // namespace varnelle
