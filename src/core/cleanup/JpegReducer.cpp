#include "core/cleanup/JpegReducer.h"

#include "core/cleanup/AtomicReplace.h"
#include "core/platform/FileOps.h"

#include <QFile>
#include <QFileInfo>

namespace varnelle {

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
                if (params.counters)
                    params.counters->value = report.savings;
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

} // namespace varnelle
