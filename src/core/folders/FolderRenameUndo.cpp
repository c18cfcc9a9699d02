/*
 * Connects the folder rename undo to the shared undo registry. UndoFolderRecord runs
 * UndoFolderRename and turns its report into an UndoReport of texts. RegisterFolderRenameUndo
 * files it under the folder rename owner id.
 */
#include "core/folders/FolderRenameUndo.h"

#include "core/folders/FolderRenameRun.h"
#include "core/folders/FolderRenameTexts.h"

namespace varnelle {

namespace {

UndoReport UndoFolderRecord(const QString &record, JobControl &control, TLanguage language)
{
    const FolderRenameReport report = UndoFolderRename(record, control);
    UndoReport out;
    out.cancelled = report.items.cancelled;
    // A stop (the record belongs to another tool or is busy) comes before any folder is touched
    // and refuses the whole undo with its one message.
    if (report.stopped) {
        out.outcome = UndoOutcome::Refused;
        out.messages.append({FolderCheckText(*report.stopped, language), report.stopped->type()});
        return out;
    }
    for (const FolderRenameResult &item : report.items.items) {
        if (item.outcome != ItemOutcome::Failed)
            continue;
        out.outcome = UndoOutcome::Failed;
        out.messages.append({FolderFailureText(item, true, language), mtInformation});
    }
    return out;
}

} // namespace

void RegisterFolderRenameUndo()
{
    UndoService::registerUndo(QLatin1String(FolderRenameOwner), UndoFolderRecord);
}

} // namespace varnelle
