/*
 * Constant texts of the clean-up tools, each an EnDe pair with the English string first and the
 * German second. The builders in CleanupMessages.cpp fill entries with %1 with a path, and entries
 * with %2 with a second path, through LangStr and QString::arg. The rest are used as they stand.
 */
#pragma once
// Texts of the clean-up tools in the five languages (English and German complete).

#include "core/common/LangText.h"

namespace varnelle::cleanuptext {

// Duplicate finder and empty-folder cleaner
inline constexpr TLangText FilesToTest = EnDe("Files To Test", "Zu testende Dateien");
inline constexpr TLangText PossibleDuplicates = EnDe("Possible Duplicates", "Mögliche Duplikate");
inline constexpr TLangText FoundDuplicates = EnDe("Found Duplicates", "Gefundene Duplikate");
inline constexpr TLangText FoldersToTest = EnDe("Folders To Test", "Zu testende Ordner");
inline constexpr TLangText TestedFolders = EnDe("Tested Folders", "Getestete Ordner");
inline constexpr TLangText GetFilePath = EnDe("Get file path", "Dateipfade ermitteln");
// Ends with a colon and a space and has no placeholder; IdentityTest below is built the same way.
inline constexpr TLangText GetFileSize = EnDe("Get file size: ", "Dateigröße ermitteln: ");
inline constexpr TLangText IdentityTest = EnDe("Identity test: ", "Identitätstest: ");
inline constexpr TLangText GetFolderPath = EnDe("Get folder path", "Ordnerpfade ermitteln");
inline constexpr TLangText ScanFolders = EnDe("Scan folders", "Ordner durchsuchen");
inline constexpr TLangText DeleteEmptyFolders = EnDe("Delete Empty Folders", "Leere Ordner löschen");
inline constexpr TLangText NoFolderSelected =
    EnDe("No folderpath selected yet !", "Es wurde noch kein Ordnerpfad ausgewählt !");
inline constexpr TLangText NoMarkedFiles =
    EnDe("There are no marked files yet !", "Es sind noch keine Dateien markiert !");
inline constexpr TLangText NoEmptyFolders = EnDe("No empty folders found.", "Keine leeren Ordner gefunden.");
// Starts with a space and has no placeholder, so the count it reports is not part of the text.
inline constexpr TLangText EmptyFoldersFound = EnDe(" empty folder(s) found.", " leere(r) Ordner gefunden.");
// Used by DeleteMessage for DeleteReason::SystemFolder, with the path that was kept as %1.
inline constexpr TLangText InSystemFolder =
    EnDe("%1: lies in a system folder and is not deleted.",
         "%1: liegt in einem Systemordner und wird nicht gelöscht.");
// Used by DeleteMessage for DeleteReason::TrashFailed, with the path as %1.
inline constexpr TLangText TrashFailed =
    EnDe("%1: could not be moved to the trash.", "%1: konnte nicht in den Papierkorb verschoben werden.");
// Filled by UnreadableMessage with the path that was left out.
inline constexpr TLangText Unreadable =
    EnDe("%1: could not be read and was left out.", "%1: konnte nicht gelesen werden und wurde übergangen.");

// JPEG tester
inline constexpr TLangText InvalidWord = EnDe("Invalid", "Defekt");
inline constexpr TLangText NoFilesFound = EnDe("No Files Found !", "Keine Dateien gefunden !");
inline constexpr TLangText NumberOfInvalidFiles = EnDe("Number Of Invalid Files", "Anzahl defekter Dateien");
inline constexpr TLangText ActualSavings = EnDe("Actuell Savings [Byte]", "Aktuelle Einsparung [Byte]");
inline constexpr TLangText ReduceAborted = EnDe("The reduction of the jpeg-files has been aborted.",
                                                "Das Verkleinern der JPEG-Dateien wurde abgebrochen.");
inline constexpr TLangText ReduceReady = EnDe("The reduction of the jpeg-files is ready.",
                                              "Das Verkleinern der JPEG-Dateien ist fertig.");
// Picked by JpegReduceCheckMessage together with NoDestination; neither has a placeholder.
inline constexpr TLangText NothingChosen =
    EnDe("You haven`t choosen the data which shall be removed, yet !",
         "Sie haben noch nicht ausgewählt, welche Daten entfernt werden sollen !");
inline constexpr TLangText NoDestination =
    EnDe("You haven`t entered a destination directory yet !",
         "Sie haben noch kein Zielverzeichnis angegeben !");
// Shared by JpegTestMessage, which passes the source path, and JpegReduceMessage, which passes the
// target path.
inline constexpr TLangText ReadFailed = EnDe("%1: could not be read.", "%1: konnte nicht gelesen werden.");
inline constexpr TLangText FolderFailed =
    EnDe("%1: the folder for invalid files could not be created.",
         "%1: der Ordner für defekte Dateien konnte nicht angelegt werden.");
// Two placeholders, source then target; shared by the JPEG tester and the reducer.
inline constexpr TLangText CopyFailed = EnDe("%1: could not be copied to %2.", "%1: konnte nicht nach %2 kopiert werden.");
inline constexpr TLangText MoveFailed =
    EnDe("%1: could not be moved to %2.", "%1: konnte nicht nach %2 verschoben werden.");
// RecordFailed and RecordBusy both report that the file stayed in place; only the cause differs.
inline constexpr TLangText RecordFailed =
    EnDe("%1: the undo record could not be written; the file was not moved.",
         "%1: das Rückgängig-Protokoll konnte nicht geschrieben werden; die Datei wurde nicht verschoben.");
inline constexpr TLangText RecordBusy =
    EnDe("%1: the undo record is in use by another run; the file was not moved.",
         "%1: die Rückgängig-Datei wird von einem anderen Vorgang benutzt; die Datei wurde nicht verschoben.");
// Shown for JpegUndoError::Busy and takes no path, unlike RecordBusy above.
inline constexpr TLangText UndoBusy =
    EnDe("The undo record is in use by another run. Nothing was changed.",
         "Die Rückgängig-Datei wird von einem anderen Vorgang benutzt. Es wurde nichts geändert.");
// WriteFailed, WriteProtected and ChangedMeanwhile each take the reducer's target path as %1.
inline constexpr TLangText WriteFailed = EnDe("%1: could not be rewritten.", "%1: konnte nicht neu geschrieben werden.");
inline constexpr TLangText WriteProtected =
    EnDe("%1: is write-protected and was left as it is.", "%1: ist schreibgeschützt und wurde nicht verändert.");
inline constexpr TLangText ChangedMeanwhile =
    EnDe("%1: was changed by another program meanwhile and was left as it is.",
         "%1: wurde inzwischen von einem anderen Programm geändert und wurde nicht verändert.");
// Takes the source path, for JpegReduceReason::OwnFolder.
inline constexpr TLangText CopyIntoOwnFolder =
    EnDe("%1: the destination directory is the file's own folder; no copy was reduced.",
         "%1: das Zielverzeichnis ist der Ordner der Datei selbst; es wurde keine Kopie verkleinert.");
// Also the fallback of JpegUndoErrorMessage for any error other than NotOurs and Busy.
inline constexpr TLangText NoUndoRecord = EnDe("There is nothing to undo.", "Es gibt nichts rückgängig zu machen.");
inline constexpr TLangText NotOurRecord =
    EnDe("The last undo record belongs to another tool.",
         "Das letzte Rückgängig-Protokoll gehört zu einem anderen Werkzeug.");
// Filled by JpegUndoMessage with item.path as %1 and item.target as %2.
inline constexpr TLangText UndoMoveFailed =
    EnDe("%1: could not be moved back to %2.", "%1: konnte nicht nach %2 zurückverschoben werden.");

} // namespace varnelle::cleanuptext
