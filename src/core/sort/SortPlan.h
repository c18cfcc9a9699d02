#pragma once
// File sorting as values: the files found, the check that ends a run, and the plan, computed
// without touching the disk.

#include "core/common/Expected.h"
#include "core/sort/SortParams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

namespace varnelle {

/// One file to be sorted with what the criteria look at.
struct SortFile
{
    static constexpr qint64 kUnknown = std::numeric_limits<qint64>::min();

    QString path;                 ///< full path
    qint64 size = kUnknown;       ///< bytes; kUnknown when it could not be read
    qint64 modifiedMs = kUnknown; ///< last write time, ms since 1970-01-01 UTC
};

enum class SortCheckCode : quint8 {
    Silent,              ///< nothing left to sort: the run ends without a word
    NoFileMarked,        ///< no file in the selection
    NoFileFound,         ///< the recursive collection found nothing
    SizeRangeInverted,   ///< maximum below minimum
    SizeNotNumber,       ///< a size field is no number (detail: its text)
    Cancelled,
};

struct SortCheck
{
    SortCheckCode code = SortCheckCode::Silent;
    QString detail;
    bool shown() const { return code != SortCheckCode::Silent && code != SortCheckCode::Cancelled; }
};

struct SortPlan
{
    QStringList sources;        ///< full paths, in run order
    QStringList destinations;   ///< index-aligned; equal to the source where a file stays
    QStringList folders;        ///< target folders to make before the question, in that order
};

/// The folder a file goes to under the criterion ("" when it does not qualify). Pure.
QString SortTargetFolder(const TSortParams &params, const SortFile &file);

/// Filters the files and computes their destinations; no disk access. Pure.
Expected<SortPlan, SortCheck> PlanSort(const TSortParams &params, const QList<SortFile> &files);

} // namespace varnelle
