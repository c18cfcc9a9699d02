/*
 * Connects the attribute tool's undo records to UndoService. One function, registered under both
 * owner names, runs UndoAttributes on a record and turns the result into an UndoReport with
 * warnings in the requested language.
 */
#include "core/attributes/AttributeUndoEntry.h"

#include "core/attributes/AttributeMessages.h"
#include "core/attributes/AttributeTask.h"

namespace varnelle {

namespace {

UndoReport UndoAttributeRecord(const QString &record, JobControl &control, TLanguage language)
{
    const auto undo = UndoAttributes(record, control);
    UndoReport out;
    // A refused undo carries only the check text; the cancelled flag stays at its default.
    if (!undo) {
        out.outcome = UndoOutcome::Refused;
        out.messages.append({AttributeCheckText(undo.error(), language), mtWarning});
        return out;
    }
    out.cancelled = undo->items.cancelled;
    // Any failed item or a damaged record marks the whole undo Failed, but the per-item text is
    // still added below.
    if (undo->items.failed() > 0 || undo->brokenRecord)
        out.outcome = UndoOutcome::Failed;
    if (const QString text = AttributeUndoText(*undo, language); !text.isEmpty())
        out.messages.append({text, mtWarning});
    return out;
}

} // namespace

void RegisterAttributeUndo()
{
    UndoService::registerUndo(QLatin1String(FileAttributesOwner), UndoAttributeRecord);
    UndoService::registerUndo(QLatin1String(FolderAttributesOwner), UndoAttributeRecord);
}

} // namespace varnelle
