/*
 * Holds the captions, hints and questions as compile-time TLangText constants, each built by EnDe
 * with the English text first and the German second, grouped by the window that shows them.
 * Callers pick the text for a language at run time, as LangStr does with the attribute captions.
 */
#pragma once
// Captions, hints and questions of the clean-up panels and the duplicate result window (English and
// German; the texts the engines' messages share are in core/cleanup/CleanupTexts.h).

#include "core/common/LangText.h"

namespace varnelle::CleanupStrings {

// Duplicate finder panel
inline constexpr TLangText AddPath = EnDe("Add Path", "Pfad hinzufügen");
// RemovePath and AddPath act on the folder path list that PathsBalloonTitle and PathsBalloonText
// describe.
inline constexpr TLangText RemovePath = EnDe("Remove Path", "Pfad entfernen");
inline constexpr TLangText SelectAll = EnDe("Select All", "Alle auswählen");
inline constexpr TLangText DeselectAll = EnDe("Deselect All", "Keine auswählen");
inline constexpr TLangText SearchDuplicates = EnDe("Search Duplicates", "Duplikate suchen");
inline constexpr TLangText ViewResult = EnDe("View Result", "Ergebnis anzeigen");
// The ampersand marks the mnemonic letter of a Qt caption; both languages use A.
inline constexpr TLangText AbortRun = EnDe("&Abort", "&Abbrechen");
inline constexpr TLangText PathsBalloonTitle = EnDe("Folderpathes to be scaned", "Zu durchsuchende Ordnerpfade");
// Each language's text holds two lines separated by a carriage return; the German line break falls
// at the same point as the English one.
inline constexpr TLangText PathsBalloonText =
    EnDe("In this listbox you can enter the folderpathes which\r"
         "shall be scanned for duplicates / empty folders.",
         "In diese Liste können Sie die Ordnerpfade eintragen, die\r"
         "nach Duplikaten / leeren Ordnern durchsucht werden sollen.");
inline constexpr TLangText SelectDirectory = EnDe("Select Directory", "Verzeichnis auswählen");
// AddPathPrompt is paired with the SelectDirectory title.
inline constexpr TLangText AddPathPrompt =
    EnDe("Please select the directory you want to add to the list:",
         "Bitte wählen Sie das Verzeichnis, das Sie der Liste hinzufügen möchten:");
inline constexpr TLangText NoPathMarked =
    EnDe("You haven`t marked a folderpath yet !", "Sie haben noch keinen Ordnerpfad markiert !");
// One text covers one folder or several, while the result window has separate questions for one
// file (DeleteFileQuestion) and several (DeleteFilesQuestion).
inline constexpr TLangText DeleteFoldersQuestion =
    EnDe("Do you really want to delete the folder(s) ?", "Möchten Sie den/die Ordner wirklich löschen ?");

// Result window
inline constexpr TLangText ResultTitle = EnDe("Found Duplicates", "Gefundene Duplikate");
inline constexpr TLangText MarkDuplicates = EnDe("Mark duplicates for deletion", "Duplikate zum Löschen markieren");
inline constexpr TLangText DeleteMarked = EnDe("Delete Marked Duplicates", "Markierte Duplikate löschen");
inline constexpr TLangText DeleteFileQuestion =
    EnDe("Do you really want to delete the file ?", "Möchten Sie die Datei wirklich löschen ?");
inline constexpr TLangText DeleteFilesQuestion =
    EnDe("Do you really want to delete the files ?", "Möchten Sie die Dateien wirklich löschen ?");

// JPEG tester panel
inline constexpr TLangText ProgressVisualization = EnDe("Progress Visualization", "Fortschrittsanzeige");
inline constexpr TLangText TestedFiles = EnDe("Tested Files", "Getestete Dateien");
// Unlike AbortRun, this caption has no ampersand and so no mnemonic letter.
inline constexpr TLangText Abort = EnDe("Abort", "Abbrechen");
// TabSearchInvalid and TabReduce name the two tabs of the JPEG tester.
inline constexpr TLangText TabSearchInvalid = EnDe("Search Invalid JPEGs", "Defekte JPEGs suchen");
inline constexpr TLangText TabReduce = EnDe("Reduce JPEGs", "JPEGs verkleinern");
inline constexpr TLangText InvalidFiles = EnDe("Invalid Files", "Defekte Dateien");
inline constexpr TLangText CopyToDestination = EnDe("Copy To Destination Directory", "kopieren");
inline constexpr TLangText MoveToDestination = EnDe("Move To Destination Directory", "verschieben");
inline constexpr TLangText SearchInvalidFiles = EnDe("Search Invalid Files", "Defekte Dateien suchen");
// The hint that goes with SearchInvalidFiles.
inline constexpr TLangText SearchInvalidHint =
    EnDe("Start search for invalid files", "Suche nach defekten Dateien starten");
inline constexpr TLangText ViewSearchResult = EnDe("View Search Result", "Suchergebnis anzeigen");
inline constexpr TLangText Options = EnDe("Options", "Optionen");
// The two reduce modes; ReduceWarning refers to the second by its English caption.
inline constexpr TLangText ReduceOriginals = EnDe("Reduce Original Files", "Originaldateien verkleinern");
inline constexpr TLangText ReduceCopies = EnDe("Reduce Copies", "Kopien verkleinern");
// The three option captions of the reduce tab.
inline constexpr TLangText RemovePrograms =
    EnDe("Remove Entries Of Graphic-Programs", "Einträge von Grafikprogrammen entfernen");
inline constexpr TLangText RemoveComments = EnDe("Remove Comments", "Kommentare entfernen");
inline constexpr TLangText RemoveLinked = EnDe("Remove Linked Entries", "Angehängte Einträge entfernen");
inline constexpr TLangText ReduceFiles = EnDe("Reduce Files", "Dateien verkleinern");
inline constexpr TLangText DestinationDirectory = EnDe("Destination Directory", "Zielverzeichnis");
// DestinationHint and the balloon texts after it both ask for a click into the destination field.
inline constexpr TLangText DestinationHint =
    EnDe("Set destination directory. Please click !!!", "Zielverzeichnis festlegen. Bitte klicken !!!");
inline constexpr TLangText DestinationBalloonTitle =
    EnDe("Selection of a destination directory", "Auswahl eines Zielverzeichnisses");
inline constexpr TLangText DestinationBalloonText =
    EnDe("To call the dialog for the selection of a destination directory\r"
         "please click once with the left mouse button into this field.",
         "Um den Dialog zur Auswahl eines Zielverzeichnisses aufzurufen,\r"
         "klicken Sie bitte einmal mit der linken Maustaste in dieses Feld.");
inline constexpr TLangText SearchRecursive = EnDe("Search Directories Recursive", "Verzeichnisse rekursiv durchsuchen");
// The English text has five lines with a blank line before the last, and the German text has five
// lines with none; both end by pointing to the abort button.
inline constexpr TLangText ReduceWarning =
    EnDe("If you are not sure whether your graficprogram is able to display\r"
         "the reduced files, please choose the function `reduce copies`\r"
         "first or test it with backup files.\r"
         "\r"
         "Press abort to make the necessary adjustments.",
         "Wenn Sie sich nicht sicher sind ob Ihr Grafikprogramm die Dateien\r"
         "nach dem Verkleinern noch anzeigen kann, verwenden Sie bitte die\r"
         "Funktion Kopien verkleinern oder lassen Sie zuerst einmal nur\r"
         "Sicherheitskopien verkleinern.\r"
         "Drücken Sie Abbrechen um die nötigen Einstellungen vorzunehmen.");

} // namespace varnelle::CleanupStrings
