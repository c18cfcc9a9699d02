/*
 * Defines each caption, hint and message of the attribute tool as an English/German text pair
 * built with EnDe. Placeholders such as %1 and %2 are filled by the caller, and carriage returns
 * split the longer messages into lines.
 */
#pragma once
// The texts of TFileAttributes. Captions and questions exist in English and German only; the
// other three languages keep what they show (captions) or show nothing (questions).

#include "core/common/LangText.h"

namespace varnelle::AttributeTexts {

inline constexpr TLangText Recursive = EnDe("Search directories recursive", "Verzeichnisse rekursiv durchsuchen");
inline constexpr TLangText RecursiveHint =
    EnDe("Here you can choose whether to search the sub-directories as well.",
         "Hier können Sie wählen, ob die Unterverzeichnisse ebenfalls durchsucht werden sollen.");
inline constexpr TLangText Change = EnDe("Change", "ändern:");
inline constexpr TLangText ChangeHint =
    EnDe("Here you can choose what you would like to change.", "Hier können Sie wählen, was Sie ändern möchten.");
inline constexpr TLangText ReadOnly = EnDe("Read Only", "Schreibgeschützt");
inline constexpr TLangText Archive = EnDe("Archive", "Archiv");
inline constexpr TLangText Hidden = EnDe("Hidden", "Versteckt");
inline constexpr TLangText System = EnDe("System", "System");

// Five captions per target kind, listed in the same order as the items of TAttrChangeMode:
// attributes, date, time, date/time, then all three together.
inline constexpr TLangText FileAttributes = EnDe("File Attributes", "Dateiattribute");
inline constexpr TLangText FileDate = EnDe("File Date", "Dateidatum");
inline constexpr TLangText FileTime = EnDe("File Time", "Dateizeit");
inline constexpr TLangText FileDateTime = EnDe("File Date/Time", "Dateidatum/-zeit");
inline constexpr TLangText FileAll = EnDe("File Attributes/Date/Time", "Dateiattribute/-datum/-zeit");
inline constexpr TLangText FolderAttributes = EnDe("Folder Attributes", "Verzeichnisattribute");
inline constexpr TLangText FolderDate = EnDe("Folder Date", "Verzeichnisdatum");
inline constexpr TLangText FolderTime = EnDe("Folder Time", "Verzeichniszeit");
inline constexpr TLangText FolderDateTime = EnDe("Folder Date/Time", "Verzeichnisdatum/-zeit");
inline constexpr TLangText FolderAll = EnDe("Folder Attributes/Date/Time", "Verzeichnisattribute/-datum/-zeit");

inline constexpr TLangText Day = EnDe("Day", "Tag");
inline constexpr TLangText Month = EnDe("Month", "Monat");
inline constexpr TLangText Year = EnDe("Year", "Jahr");
inline constexpr TLangText Hour = EnDe("Hour", "Stunde");
inline constexpr TLangText Minute = EnDe("Minute", "Minute");
// Abbreviated, unlike the spelled-out Seconds further down.
inline constexpr TLangText Second = EnDe("Sec.", "Sek.");
// These three match in name the created, lastWrite and lastAccess StampRow fields of
// TAttributeSettings.
inline constexpr TLangText Created = EnDe("Created", "Erstellt");
inline constexpr TLangText LastWrite = EnDe("Last Write", "Geändert");
inline constexpr TLangText LastAccess = EnDe("Last Access", "Letzter Zugriff");
inline constexpr TLangText Increment = EnDe("Increment", "Schrittweite");
inline constexpr TLangText Hours = EnDe("Hours", "Stunden");
inline constexpr TLangText Minutes = EnDe("Minutes", "Minuten");
inline constexpr TLangText Seconds = EnDe("Seconds", "Sekunden");
inline constexpr TLangText Abort = EnDe("Abort", "Abbrechen");

// These three match the AttributeCheckCode values NoFileMarked, NoFileFound and NoFolderMarked,
// which CollectAttributeTargets returns when it finds no target.
inline constexpr TLangText NoFileMarked = EnDe("No file marked yet !", "Es wurde noch keine Datei ausgewählt !");
inline constexpr TLangText NoFileFound = EnDe("No file found !", "Keine Datei gefunden !");
inline constexpr TLangText NoFolderMarked =
    EnDe("No folder marked yet !", "Es wurde noch kein Verzeichnis ausgewählt !");
// Both confirmation questions warn that undo works only right after the run: each run begins the
// record anew, and a finished undo empties it.
inline constexpr TLangText ConfirmFiles =
    EnDe("Do you really want to change the file attributes ?\rUndo is just possible\rright after action.",
         "Möchten Sie die Dateiattribute wirklich ändern ?\rVorgang kann nur unmittelbar nach\r"
         "Ausführung rückgängig gemacht werden.");
inline constexpr TLangText ConfirmFolders =
    EnDe("Do you really want to change the folder attributes ?\rUndo is just possible\rright after action.",
         "Möchten Sie die Verzeichnisattribute wirklich ändern ?\rVorgang kann nur unmittelbar nach\r"
         "Ausführung rückgängig gemacht werden.");

// Messages of the record and of the undo.
inline constexpr TLangText RecordBusy =
    EnDe("The undo record %1\ris in use by another run. Nothing was changed.",
         "Die Rückgängig-Datei %1\rwird von einem anderen Vorgang benutzt. Es wurde nichts geändert.");
// %1 takes the record's path, which ApplyAttributes stores as the check's detail; changes already
// made stay undoable because each batch is recorded before its targets change.
inline constexpr TLangText RecordNotWritten =
    EnDe("The undo record %1\rcould not be written. The run was stopped; what was changed can be undone.",
         "Die Rückgängig-Datei %1\rkonnte nicht geschrieben werden. Der Vorgang wurde beendet; was geändert "
         "wurde, kann rückgängig gemacht werden.");
// %1 takes the owner id that UndoAttributes found beside the record and put in the check's detail.
inline constexpr TLangText RecordOfOtherTool =
    EnDe("The undo record was written by another tool (%1). It is left as it is.",
         "Die Rückgängig-Datei stammt von einem anderen Werkzeug (%1). Sie bleibt unverändert.");
// %1 takes the count of items not restored and %2 their paths, which the undo report keeps only
// for such items.
inline constexpr TLangText UndoIncomplete =
    EnDe("%1 item(s) could not be restored:\r%2", "%1 Element(e) konnten nicht wiederhergestellt werden:\r%2");
// Shown for brokenRecord: the undo parses entries until the first unreadable one and restores only
// those before it, newest first.
inline constexpr TLangText UndoBrokenRecord =
    EnDe("The undo record ends in a line that cannot be read; what came before it was restored.",
         "Die Rückgängig-Datei enthält eine unlesbare Zeile; was davor stand, wurde wiederhergestellt.");

} // namespace varnelle::AttributeTexts
