/*
 * Holds the folder rename tool's English and German texts, picked by language through LangStr. A
 * "\r" inside a text breaks it into lines. %1, %2 or %s mark what FolderCheckText and
 * FolderFailureText fill in. RecordBusy and RecordOfOtherTool are the move run's texts, shared
 * here.
 */
#pragma once
// The messages of the folder rename tool, made from its checks and reports.

#include "core/common/LangText.h"
#include "core/common/MoveRunStrings.h"
#include "core/folders/FolderCheck.h"
#include "core/folders/FolderRenameRun.h"

namespace varnelle {

namespace FolderRenameStrings {
inline constexpr TLangText NoFolderMarked =
    EnDe("No folder marked yet !", "Es wurde noch kein Verzeichnis ausgewählt !");
inline constexpr TLangText NoSymbolSeries = EnDe("You haven`t yet entered a\rsymbol series to be replaced !",
                                                 "Es wurde noch keine Zeichenkette angegeben\rdie ersetzt werden soll !");
/// %1 the library's (English) description, %2 the position in the pattern, counted from 1.
inline constexpr TLangText InvalidPattern = EnDe("The regular expression is not valid: %1 (at position %2).",
                                                 "Der reguläre Ausdruck ist ungültig: %1 (an Position %2).");
inline constexpr TLangText Confirm = EnDe("Do you really want to rename the folders ?",
                                          "Möchten Sie die Verzeichnisse wirklich umbenennen ?");
inline constexpr TLangText ConfirmUndoHint = EnDe("Undo is just possible\rright after action.",
                                                  "Vorgang kann nur unmittelbar nach\rAusführung rückgängig gemacht werden.");
inline constexpr TLangText RenameFailed =
    EnDe("Folder couldn`t be renamed.", "Verzeichnis konnte nicht umbenannt werden.");
// %s is filled by replace(): with the folder's display path, or for an invalid name with the whole
// intended path, "/" included.
inline constexpr TLangText RenameFailedDetail = EnDe("Maybe the folder %s\ris write protected or in use.",
                                                     "Möglicherweise ist das Verzeichnis %s\rschreibgeschützt oder in Gebrauch.");
inline constexpr TLangText Unrecordable =
    EnDe("The folder %1\rwas not renamed: the undo record cannot hold a name with a line break.",
         "Das Verzeichnis %1\rwurde nicht umbenannt: Die Rückgängig-Datei kann keinen Namen mit Zeilenumbruch aufnehmen.");
// %1 is the folder that contains the record; the run leaves it as it is so it does not move its
// own record away.
inline constexpr TLangText OwnRecord = EnDe("The folder %1\rholds the undo record and is left as it is.",
                                            "Das Verzeichnis %1\renthält die Rückgängig-Datei und bleibt unverändert.");
// %1 is the folder at its current name, and %2 is the old name the undo could not restore.
inline constexpr TLangText UndoFailed = EnDe("The folder %1\rcouldn`t be given its old name %2 again.",
                                             "Das Verzeichnis %1\rkonnte nicht wieder %2 genannt werden.");
// %1 is a recorded path the undo refuses: it fails the record path check, or its pair does not
// rename within one folder.
inline constexpr TLangText UnsafeRecord = EnDe("The undo record names %1,\rwhich this tool never renames; it is left alone.",
                                               "Die Rückgängig-Datei nennt %1,\rdas dieses Werkzeug nie umbenennt; es bleibt unberührt.");
using MoveRunStrings::RecordBusy;
using MoveRunStrings::RecordOfOtherTool;
// %1 is the record's display path, shown when the run could not begin its record or could not
// write or rewrite a batch's pairs.
inline constexpr TLangText RecordNotWritten =
    EnDe("The undo record %1\rcould not be written. The run stopped before the next folder.",
         "Die Rückgängig-Datei %1\rkonnte nicht geschrieben werden. Der Vorgang endete vor dem nächsten Verzeichnis.");
} // namespace FolderRenameStrings

// The text of a check; empty for Silent.
QString FolderCheckText(const FolderCheck &check, TLanguage language);
/// The question before a run.
QString FolderConfirmText(TLanguage language);
/// The message of a failed item of a run or an undo; empty for a done or skipped one.
QString FolderFailureText(const FolderRenameResult &item, bool undo, TLanguage language);

} // namespace varnelle
