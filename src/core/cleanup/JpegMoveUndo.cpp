/*
 * Hooks the JPEG tester's move undo into UndoService: RegisterJpegMoveUndo() files UndoJpegRecord
 * under the "JpegMove" owner, and that callback turns UndoJpegMove()'s result into warnings in the
 * given language.
 */
#include "core/cleanup/JpegMoveUndo.h"

#include "core/cleanup/CleanupMessages.h"
#include "core/cleanup/FileJpegTester.h"

namespace varnelle {

namespace {

UndoReport UndoJpegRecord(const QString &record, JobControl &control, TLanguage language)
{
    const auto undo = UndoJpegMove(record, control);
    UndoReport out;
    if (!undo) {
        out.outcome = UndoOutcome::Refused;
        out.messages.append({JpegUndoErrorMessage(undo.error(), language), mtWarning});
        return out;
    }
    out.cancelled = undo->cancelled;
    for (const auto &item : undo->items) {
        // Only failed moves produce messages; a single failed move marks the whole undo Failed.
        if (item.outcome != ItemOutcome::Failed)
            continue;
        out.outcome = UndoOutcome::Failed;
        out.messages.append({JpegUndoMessage(item, language), mtWarning});
    }
    return out;
}

} // namespace

void RegisterJpegMoveUndo()
{
    UndoService::registerUndo(QLatin1String(JpegMoveOwner), UndoJpegRecord);
}

} // namespace varnelle
