#pragma once
// The folder series: numbered folders stem + number + suffix in one root, e.g. Photos01..Photos12.

#include "core/common/ItemReport.h"

#include <QString>

namespace varnelle {

class JobControl;

struct FolderSeriesParams
{
    QString stem;
    QString suffix;
    qint64 start = 0;
    qint64 end = 0;
    bool zeros = false;
    /// The end value as its field shows it: its length is the width numbers are padded to.
    QString endText;
    QString root;  ///< with a trailing "/"
};

enum class FolderSeriesFailure : quint8 { None, InvalidName, NotCreated };

struct FolderSeriesReport
{
    ItemReport<FolderSeriesFailure> items;  ///< the failed folders only, in number order
    qint64 created = 0;
    qint64 existing = 0;  ///< already there: left as they were
};

/// The number text of n: padded with "0" up to the end field's length when zeros are on.
QString SeriesNumberText(const FolderSeriesParams &params, qint64 n);
/// stem + first number + suffix + "..." + stem + end field + suffix.
QString SeriesPreviewText(const FolderSeriesParams &params);
/// The folder path of number n.
QString SeriesFolderPath(const FolderSeriesParams &params, qint64 n);

/// Creates root + stem + number + suffix for start..end with all missing levels; an existing
/// folder stays as it is, a file of that name is never replaced. Nothing when end < start.
/// Worker thread; cancel stops before the next number.
FolderSeriesReport CreateFolderSeries(const FolderSeriesParams &params, JobControl &control);

} // namespace varnelle
