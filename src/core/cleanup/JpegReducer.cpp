/*
 * Checks the parameters of a JPEG reduction run and carries it out file by file, with one report
 * item per file. When copies are asked for, each file is first copied into the destination, unless
 * a file of that name is already there, and the copy is reduced instead of the original. Each
 * target is read whole together with its stamp, then shrunk in memory by ReduceJpegData. It is
 * rewritten only when bytes were removed, with the stamp passed as the expected state of the file.
 * Progress and cancellation go through the JobControl the caller passes in.
 */
#include "core/cleanup/JpegReducer.h"

#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/FileRewrite.h"
#include "core/platform/PathNames.h"

#include <QSet>

namespace varnelle {

// NothingChosen is checked first, so it wins when both checks fail. The destination is looked at
// only when copies is set, and one made only of whitespace counts as missing.
Expected<bool, JpegReduceCheck> CheckJpegReduce(const JpegReduceParams &params)
{
    if (!params.options.any())
        return unexpected(JpegReduceCheck::NothingChosen);
    if (params.copies && params.destination.trimmed().isEmpty())
        return unexpected(JpegReduceCheck::NoDestination);
    return true;
}

namespace {

// Failed, and any status not listed here, falls through to WriteFailed.
JpegReduceReason reasonOf(platform::RewriteStatus status)
{
    switch (status) {
    case platform::RewriteStatus::Done: return JpegReduceReason::None;
    case platform::RewriteStatus::WriteProtected: return JpegReduceReason::WriteProtected;
    case platform::RewriteStatus::Changed: return JpegReduceReason::Changed;
    case platform::RewriteStatus::Failed: break;
    }
    return JpegReduceReason::WriteFailed;
}

// Gives the folder part without its trailing "/". The result is "." when LeafStart is 0, and "/"
// when the file sits directly under the root (LeafStart 1). For example, if LeafStart gives 5 for
// "/a/b/x.jpg", the result is "/a/b".
QString folderOf(const QString &path)
{
    const qsizetype leaf = platform::LeafStart(path);
    if (leaf == 0)
        return QStringLiteral(".");
    return leaf == 1 ? path.left(1) : path.left(leaf - 1);
}

} // namespace

// Cancellation is checked before each file, so a cancelled run has items only for the files it
// began.
JpegReduceReport ReduceJpegs(const JpegReduceParams &params, JobControl &control)
{
    JpegReduceReport report;
    // Advanced once per file at the loop's end, whatever the outcome.
    control.setTotal(params.files.size());
    // Holds the folders already freed of rewrite leftovers, so each folder is cleaned once per
    // run.
    QSet<QString> cleaned;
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
        bool madeCopy = false;
        // The copy keeps the original's leaf name under the destination, with a "/" added when it
        // is missing.
        if (params.copies) {
            QString dest = params.destination;
            if (!dest.endsWith(u'/'))
                dest += u'/';
            item.target = dest + path.mid(platform::LeafStart(path));
            const bool exists = platform::FileExists(item.target);
            // a destination that is the file's own folder (by any path) would reduce the original
            if (platform::SameFile(dest, folderOf(path)) || (exists && platform::SameFile(item.target, path)))
                item.reason = JpegReduceReason::OwnFolder;
            // an existing copy is reduced again, never replaced
            else if (!exists && !platform::CopyNoReplace(path, item.target, &error))
                item.reason = JpegReduceReason::CopyFailed;
            else
                madeCopy = !exists;
        }
        // Without copies the reason is still None here. With copies, a failed copy or own-folder
        // case skips reading entirely.
        if (item.reason == JpegReduceReason::None) {
            const QString folder = folderOf(item.target);
            if (!cleaned.contains(folder)) {
                cleaned.insert(folder);
                // The leftovers are removed before the first target of this folder is read or
                // rewritten.
                platform::RemoveRewriteLeftovers(folder);
            }
            QByteArray data;
            platform::FileStamp stamp;
            if (!platform::ReadWholeFile(item.target, &data, &stamp, &error)) {
                item.reason = JpegReduceReason::ReadFailed;
            } else {
                // ReduceJpegData shrinks data in place and returns the count of bytes removed.
                const qint64 saved = ReduceJpegData(data, params.options);
                platform::RewriteOptions options;
                options.keepTimes = true;
                options.expected = &stamp;
                // a copy made just now is ours, whatever mode it took from the original
                options.refuseWriteProtected = !madeCopy;
                // When nothing was removed the file is not rewritten; the reason stays None and
                // the item is marked Skipped below.
                if (saved > 0)
                    item.reason = reasonOf(platform::RewriteFile(item.target, data, options, &error));
                if (item.reason == JpegReduceReason::None)
                    report.savings += saved;
                // The shared counter is updated after every file that was read, so it holds the
                // running total of successful savings.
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
