/*
 * Bilingual texts (English, then German) for the checks about the undo record and for a failed
 * undo. MoveRunTexts fills the %1 and %2 slots and joins its lines with "\r", the same line break
 * the texts use inside themselves.
 */
#pragma once
// Texts of the shared move run and its undo: the undo record's checks.

#include "core/common/LangText.h"

namespace varnelle::MoveRunStrings {

/// %1 = the record.
inline constexpr TLangText RecordBusy =
    EnDe("The undo record %1\ris in use by another run. Nothing was changed.",
         "Die Rückgängig-Datei %1\rwird von einem anderen Vorgang benutzt. Es wurde nichts geändert.");
/// %1 = the tool that wrote the record.
inline constexpr TLangText RecordOfOtherTool =
    EnDe("The undo record was written by another tool (%1).\rIt is left as it is.",
         "Die Rückgängig-Datei wurde von einem anderen Werkzeug geschrieben (%1).\rSie bleibt unverändert.");
/// %1 = the record, %2 = the system's reason.
inline constexpr TLangText RecordNotWritten =
    EnDe("The undo record %1 could not be written (%2).\r"
         "The run was stopped here: the files renamed so far can be undone, the others keep their names.",
         "Die Rückgängig-Datei %1 konnte nicht geschrieben werden (%2).\r"
         "Der Vorgang wurde hier beendet: die bisher umbenannten Dateien lassen sich zurücknehmen, "
         "die übrigen behalten ihren Namen.");
/// %1 = the record.
inline constexpr TLangText RecordUnreadable =
    EnDe("The undo record %1 is not a record of this program.\rIt is left as it is, nothing was moved back.",
         "Die Rückgängig-Datei %1 ist keine Datei dieses Programms.\rSie bleibt unverändert, es wurde nichts "
         "zurückgenommen.");
// Has no slot: MoveRunCheckText returns it as it is, since no path or owner belongs to this check.
inline constexpr TLangText NoOwnRecord = EnDe("There is no undo record of this tool.",
                                              "Es gibt keine Rückgängig-Datei dieses Werkzeugs.");

// %1 is the count of every pair that failed to revert. %2 holds at most three "new -> old" lines
// joined by "\r", so a large failure count still gives a short text.
inline constexpr TLangText UndoFailed =
    EnDe("%1 file(s) could not be moved back to their old names, for example:\r%2",
         "%1 Datei(en) konnten nicht auf ihren alten Namen zurückgesetzt werden, zum Beispiel:\r%2");

} // namespace varnelle::MoveRunStrings
