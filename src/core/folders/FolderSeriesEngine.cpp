/*
 * Builds the names of a numbered folder series and creates the folders. SeriesNumberText pads each
 * number, and the preview and path functions put the stem and suffix around it. CreateFolderSeries
 * walks start..end, counting created and existing folders and keeping only the failures as items.
 */
#include "core/folders/FolderSeriesEngine.h"

#include "core/common/Job.h"
#include "core/folders/FolderNameRules.h"
#include "core/platform/FileOps.h"

namespace varnelle {

QString SeriesNumberText(const FolderSeriesParams &params, qint64 n)
{
    const QString digits = QString::number(n);
    if (!params.zeros)
        return digits;
    // Pads to the end field's length, not to n's digit count: with endText "12", 3 becomes "03"; a
    // number longer than the field stays whole.
    return QString(qMax<qsizetype>(0, params.endText.size() - digits.size()), u'0') + digits;
}

QString SeriesPreviewText(const FolderSeriesParams &params)
{
    return params.stem + SeriesNumberText(params, params.start) + params.suffix + QStringLiteral("...") + params.stem
           + params.endText + params.suffix;
}

QString SeriesFolderPath(const FolderSeriesParams &params, qint64 n)
{
    return params.root + params.stem + SeriesNumberText(params, n) + params.suffix;
}

FolderSeriesReport CreateFolderSeries(const FolderSeriesParams &params, JobControl &control)
{
    FolderSeriesReport report;
    // An empty range returns at once, before any total is set for the progress.
    if (params.end < params.start)
        return report;
    control.setTotal(params.end - params.start + 1);
    for (qint64 n = params.start; n <= params.end; ++n) {
        if (control.cancelled()) {
            report.items.cancelled = true;
            break;
        }
        control.advance();
        const QString name = params.stem + SeriesNumberText(params, n) + params.suffix;
        const QString path = params.root + name;
        ItemResult<FolderSeriesFailure> r;
        r.path = path;
        // Only failures are pushed as items, so every item starts as failed; a created or existing
        // folder only adds to a count.
        r.outcome = ItemOutcome::Failed;
        if (!IsPlainFolderName(name)) {
            r.reason = FolderSeriesFailure::InvalidName;
            report.items.items.push_back(r);
        } else if (platform::DirectoryExists(path)) {
            ++report.existing;
        } else if (platform::ForceDirectories(path)) {
            ++report.created;
        } else {
            r.reason = FolderSeriesFailure::NotCreated;
            report.items.items.push_back(r);
        }
    }
    return report;
}

} // namespace varnelle
