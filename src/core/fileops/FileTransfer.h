#pragma once
// Copying, moving and linking files into a folder without ever replacing anything: params ->
// plan -> apply -> a report per item. Runs inline or as a Job; the paste of the explorer, the
// copy and move tools and the file sorting share it.

#include "core/common/ItemReport.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace varnelle {

class JobControl;

namespace fileops {

enum class TransferKind : quint8 { Copy, Move, Link };

/// Why an item was not transferred (None for a done item).
enum class TransferReason : quint8 {
    None,
    SourceMissing,  ///< the source does not exist (any more)
    IntoItself,     ///< a folder into itself or into one of its own subfolders
    SameFolder,     ///< moved into the folder it already lies in: nothing to do (skipped)
    CopyFailed,
    MoveFailed,
    LinkFailed,
    CreateFailed,   ///< a new folder could not be made
    Cancelled       ///< the job was stopped while this item was being copied (nothing left of it)
};

using TransferResult = ItemResult<TransferReason>;

/// The per-item outcomes, with the platform's own text of each failure for the failure list
/// (the reasons are what callers branch on).
struct TransferReport : ItemReport<TransferReason>
{
    QStringList details;  ///< parallel to items: "" or the failed call's text

    void add(TransferResult result, const QString &detail = QString())
    {
        items.push_back(std::move(result));
        details.append(detail);
    }
};

struct TransferParams
{
    QStringList sources;   ///< files, folders or links
    QString targetFolder;
    TransferKind kind = TransferKind::Copy;
};

/// What apply will do: per source its target path (the first free name of the series name,
/// name_1, name_2, …) or the reason it is refused.
struct TransferPlan
{
    TransferKind kind = TransferKind::Copy;
    TransferReport items;  ///< outcome Done = to be done; Failed/Skipped = refused, as reported
};

/// Looks at the disk, changes nothing.
TransferPlan PlanTransfer(const TransferParams &params);

/// Carries out the plan's items in order. A target name taken since planning moves on to the next
/// free name. Stops at control.cancelled(): a copy in progress is removed, items not reached are
/// left out of the report. Progress: total = items, step = the source's name. Any thread.
TransferReport ApplyTransfer(const TransferPlan &plan, JobControl &control);

/// Plan and apply in one, for a job's work.
TransferReport RunTransfer(const TransferParams &params, JobControl &control);

/// Creates a new folder in parent named name, or the first free name of its series (target).
/// A failure gets the platform's text in *detail.
TransferResult CreateFolderIn(const QString &parent, const QString &name, QString *detail = nullptr);

} // namespace fileops
} // namespace varnelle
