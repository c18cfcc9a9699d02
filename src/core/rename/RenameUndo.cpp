/*
 * Hooks the rename tool's two kinds of protocol record into the shared undo registry and turns the
 * tool's own undo report into the generic UndoReport. Each registered callback runs its undo and
 * passes the result through RenameUndoOutcome. That function turns a refusal into at most one
 * message and a failure into a warning; a successful undo adds no message.
 */
#include "core/rename/RenameUndo.h"

#include "core/rename/MP3SortRun.h"
#include "core/rename/RenameStrings.h"

namespace varnelle {

namespace {

UndoReport UndoRenameRecord(const QString &record, JobControl &control, TLanguage language)
{
    return RenameUndoOutcome(UndoRename(record, control), language);
}

UndoReport UndoArtistSortRecord(const QString &record, JobControl &control, TLanguage language)
{
    return RenameUndoOutcome(UndoSortByArtist(record, control), language);
}

} // namespace

void RegisterRenameUndo()
{
    // only this tool wrote records before they named their owner
    UndoService::registerUndo(QLatin1String(RenameProtocolOwner), UndoRenameRecord, true);
    UndoService::registerUndo(QLatin1String(MP3SortProtocolOwner), UndoArtistSortRecord);
}

UndoReport RenameUndoOutcome(const RenameUndoReport &report, TLanguage language)
{
    UndoReport out;
    out.cancelled = report.items.cancelled;
    // A refusal returns at once. NoOwnRecord is shown as information through its own text, and
    // refused checks that are not shown add no message.
    if (report.refused) {
        out.outcome = UndoOutcome::Refused;
        const RenameCheck &check = *report.refused;
        if (check.code == RenameCheckCode::NoOwnRecord)
            out.messages.append({LangStr(RenameStrings::NoOwnRecord, language), mtInformation});
        else if (check.shown())
            out.messages.append({RenameCheckText(check, language), check.type()});
        return out;
    }
    // An empty failure text adds no message and leaves outcome as UndoReport sets it.
    if (const QString failed = RenameUndoFailureText(report, language); !failed.isEmpty()) {
        out.outcome = UndoOutcome::Failed;
        out.messages.append({failed, mtWarning});
    }
    return out;
}

} // namespace varnelle
