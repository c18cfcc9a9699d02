/*
 * Adapts the sorting tool's move-run undo to the shared undo registry by turning a
 * RenameUndoReport into an UndoReport with warning messages.
 */
#include "core/sort/SortUndo.h"

#include "core/common/MoveRunTexts.h"
#include "core/sort/SortRun.h"

namespace varnelle {

namespace {

UndoReport UndoSortRecord(const QString &record, JobControl &control, TLanguage language)
{
    const RenameUndoReport report = UndoSort(record, control);
    UndoReport out;
    out.cancelled = report.items.cancelled;
    // A refused record ends the undo with only the refusal's text; no failure text is added to it.
    if (report.refused) {
        out.outcome = UndoOutcome::Refused;
        out.messages.append({MoveRunCheckText(*report.refused, language), mtWarning});
        return out;
    }
    if (const QString failed = RenameUndoFailureText(report, language); !failed.isEmpty()) {
        out.outcome = UndoOutcome::Failed;
        out.messages.append({failed, mtWarning});
    }
    return out;
}

} // namespace

void RegisterSortUndo()
{
    UndoService::registerUndo(QLatin1String(SortProtocolOwner), UndoSortRecord);
}

} // namespace varnelle
