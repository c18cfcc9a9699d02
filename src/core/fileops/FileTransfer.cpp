/*
 * Plans and carries out copying, moving or linking sources into one folder without replacing
 * anything. PlanTransfer checks each source against the disk and records either a target under a
 * free name or a refusal as a Failed or Skipped result. ApplyTransfer goes through those results
 * in order, checks each source and target again, calls the platform operation and adds one result,
 * with any error text, to the report. Cancelling reaches the platform copy through an atomic flag
 * that is set from the copy's progress callback. CreateFolderIn makes a single folder under a free
 * name.
 */
#include "core/fileops/FileTransfer.h"

#include "core/common/Allgemein.h"
#include "core/common/Job.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"

#include <atomic>
#include <cerrno>

namespace varnelle::fileops {

namespace {

bool exists(const QString &path)
{
    platform::DirEntry e;
    // A path that fails the stat but still has a link target counts as present, so it is neither
    // called missing nor overwritten.
    return platform::StatEntry(path, &e) || !platform::SymlinkTarget(path).isEmpty();
}

QString freeName(const QString &path)
{
    // An unused path is kept as given; a taken one moves on to the next free name of its series.
    return exists(path) ? UniqueFileName(path) : path;
}

TransferResult refused(const QString &source, ItemOutcome outcome, TransferReason reason)
{
    TransferResult r;
    r.path = source;
    r.outcome = outcome;
    r.reason = reason;
    return r;
}

TransferReason failReason(TransferKind kind)
{
    switch (kind) {
    case TransferKind::Move: return TransferReason::MoveFailed;
    case TransferKind::Link: return TransferReason::LinkFailed;
    // Copy, and any other value, falls to the default.
    default: return TransferReason::CopyFailed;
    }
}

bool transferOne(TransferKind kind, const QString &from, const QString &to, QString *error,
                 const platform::CopyMonitor *monitor)
{
    switch (kind) {
    case TransferKind::Move: return platform::MoveNoReplace(from, to, error, monitor);
    case TransferKind::Link: return platform::CreateSymlink(from, to, error);
    default: return platform::CopyTreeNoReplace(from, to, error, monitor);
    }
}

} // namespace

TransferPlan PlanTransfer(const TransferParams &params)
{
    TransferPlan plan;
    plan.kind = params.kind;
    const QString dir = ExcludeTrailingPathDelimiter(params.targetFolder);
    for (const QString &source : params.sources) {
        const QString src = ExcludeTrailingPathDelimiter(source);
        const QString name = ExtractFileName(src);
        // A source without a last name component cannot form a target, so it is refused like a
        // missing one.
        if (name.isEmpty() || !exists(src)) {
            plan.items.add(refused(src, ItemOutcome::Failed, TransferReason::SourceMissing));
            continue;
        }
        // a link may point into its own folder; copies and moves of a folder may not go into it
        if (params.kind != TransferKind::Link && (dir == src || dir.startsWith(src + QLatin1Char('/')))) {
            plan.items.add(refused(src, ItemOutcome::Failed, TransferReason::IntoItself));
            continue;
        }
        QString target = PathJoin(dir, name);
        // Only a move is skipped here; a copy or link into the folder it lies in gets the next
        // free name of the series.
        if (params.kind == TransferKind::Move && target == src) {
            plan.items.add(refused(src, ItemOutcome::Skipped, TransferReason::SameFolder));
            continue;
        }
        target = freeName(target);
        TransferResult r;
        r.path = src;
        r.target = target;
        plan.items.add(r);
    }
    return plan;
}

TransferReport ApplyTransfer(const TransferPlan &plan, JobControl &control)
{
    TransferReport report;
    control.setTotal(qint64(plan.items.items.size()));
    // the platform's copy watches an atomic flag; the job's cancel is polled from its progress
    std::atomic<bool> abort{false};
    platform::CopyMonitor monitor;
    monitor.abort = &abort;
    monitor.progress = [&](quint64) {
        if (control.cancelled())
            abort.store(true);
    };
    for (size_t i = 0; i < plan.items.items.size(); ++i) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        TransferResult r = plan.items.items[i];
        if (r.outcome != ItemOutcome::Done) {
            // Refusals made in planning pass through unchanged with their planned detail; value()
            // gives an empty string when there is no detail at that index.
            report.add(r, plan.items.details.value(qsizetype(i)));
            control.advance();
            continue;
        }
        control.setStep(ExtractFileName(r.path));
        // Checked again because the disk may have changed since planning.
        if (!exists(r.path)) {
            r.outcome = ItemOutcome::Failed;
            r.reason = TransferReason::SourceMissing;
            report.add(r);
            control.advance();
            continue;
        }
        // Worked out again because an earlier item or another process may have taken the planned
        // name in the meantime.
        r.target = freeName(r.target);
        QString error;
        // Cleared so that osError reflects only this call, or is 0 if the call did not set errno.
        errno = 0;
        if (!transferOne(plan.kind, r.path, r.target, &error, &monitor)) {
            r.osError = errno;
            // A failure after the abort flag was set counts as cancelled, not failed, and ends the
            // loop without advancing progress.
            if (abort.load()) {
                r.outcome = ItemOutcome::Skipped;
                r.reason = TransferReason::Cancelled;
                report.cancelled = true;
                report.add(r);
                break;
            }
            r.outcome = ItemOutcome::Failed;
            r.reason = failReason(plan.kind);
            report.add(r, error);
        } else {
            report.add(r);
        }
        control.advance();
    }
    return report;
}

TransferReport RunTransfer(const TransferParams &params, JobControl &control)
{
    return ApplyTransfer(PlanTransfer(params), control);
}

TransferResult CreateFolderIn(const QString &parent, const QString &name, QString *detail)
{
    TransferResult r;
    r.target = freeName(PathJoin(ExcludeTrailingPathDelimiter(parent), name));
    r.path = r.target;
    QString error;
    errno = 0;
    // ForceDirectories succeeding is not enough: the folder must also exist afterwards.
    if (!platform::ForceDirectories(r.target, &error) || !platform::DirectoryExists(r.target)) {
        r.outcome = ItemOutcome::Failed;
        r.reason = TransferReason::CreateFailed;
        r.osError = errno;
        if (detail)
            *detail = error;
    }
    return r;
}

} // namespace varnelle::fileops
