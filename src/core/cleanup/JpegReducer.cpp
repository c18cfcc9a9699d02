#include "core/cleanup/JpegReducer.h"

#include "core/cleanup/AtomicReplace.h"
#include "core/cleanup/JpegSegments.h"
#include "core/platform/FileOps.h"

#include <QFile>
#include <QFileInfo>

namespace varnelle {

namespace {

bool isProgramEntry(quint8 marker)
{
    return marker == 0xE1 || marker == 0xE2 || marker == 0xEC || marker == 0xED || marker == 0xEE;
}

// Removes the first segment the filter takes that starts in the first tenth; 0 when none.
template <class Filter>
qint64 removeOne(QByteArray &data, Filter take)
{
    const qint64 size = data.size();
    if (size < 10)
        return 0;
    const qint64 limit = size / 10;   // pair positions 0 .. limit - 1
    for (const JpegSegment &s : WalkJpegSegments(data).segments) {
        if (s.offset >= limit)
            return 0;
        if (take(s.marker)) {
            data.remove(s.offset, s.end - s.offset);
            return s.end - s.offset;
        }
    }
    return 0;
}

} // namespace

qint64 ReduceJpegData(QByteArray &data, const JpegReduceOptions &options)
{
    qint64 saved = 0;
    if (options.programEntries)
        while (const qint64 n = removeOne(data, isProgramEntry))
            saved += n;
    if (options.comments)
        saved += removeOne(data, [](quint8 m) { return m == 0xFE; });
    if (options.linkedEntries) {
        const qint64 eoi = LastEndOfImage(data);
        if (eoi >= 0 && eoi + 2 < data.size()) {
            saved += data.size() - eoi - 2;
            data.truncate(eoi + 2);
        }
    }
    return saved;
}

Expected<bool, JpegReduceCheck> CheckJpegReduce(const JpegReduceParams &params)
{
    if (!params.options.any())
        return unexpected(JpegReduceCheck::NothingChosen);
    if (params.copies && params.destination.trimmed().isEmpty())
        return unexpected(JpegReduceCheck::NoDestination);
    return true;
}

JpegReduceReport ReduceJpegs(const JpegReduceParams &params, JobControl &control)
{
    JpegReduceReport report;
    control.setTotal(params.files.size());
    for (const QString &path : params.files) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        control.setStep(path);
        ItemResult<JpegReduceReason> item;
        item.path = path;
        item.target = path;
        QString error;
        if (params.copies) {
            QString dest = params.destination;
            if (!dest.endsWith(u'/'))
                dest += u'/';
            item.target = dest + QFileInfo(path).fileName();
            // an existing copy is reduced again, never replaced
            if (!platform::FileExists(item.target) && !platform::CopyNoReplace(path, item.target, &error))
                item.reason = JpegReduceReason::CopyFailed;
        }
        if (item.reason == JpegReduceReason::None) {
            QFile f(item.target);
            QByteArray data;
            if (!f.open(QIODevice::ReadOnly)) {
                item.reason = JpegReduceReason::ReadFailed;
            } else {
                data = f.readAll();
                f.close();
                const qint64 saved = ReduceJpegData(data, params.options);
                if (saved > 0 && !ReplaceFileContent(item.target, data, &error))
                    item.reason = JpegReduceReason::WriteFailed;
                else
                    report.savings += saved;
                if (saved == 0)
                    item.outcome = ItemOutcome::Skipped;
            }
        }
        if (item.reason != JpegReduceReason::None)
            item.outcome = ItemOutcome::Failed;
        report.items.push_back(item);
        control.advance();
    }
    return report;
}

std::unique_ptr<Job<JpegReduceReport>> MakeJpegReduceJob(JpegReduceParams params)
{
    return std::make_unique<Job<JpegReduceReport>>(
        [params = std::move(params)](JobControl &control) { return ReduceJpegs(params, control); });
}

} // namespace varnelle
