/*
 * Holds the German and English captions, hints and questions of the file-name preview and the file
 * list as constant text tables. Some texts carry a %1 placeholder for the caller to fill: a count
 * for the conflicts caption and a file name for the missing-file notice. The ampersands mark the
 * keyboard accelerators of the list's buttons.
 */
#pragma once
// Texts of the file-name preview and the explicit file list. Both show German and English only.

#include "core/common/LangText.h"

namespace varnelle::PreviewStrings {

// File-name preview (other languages keep the captions last set)
inline constexpr TLangText PreviewTitle = EnDe("Preview", "Vorschau");
// Column captions of the preview: the current name, the name it will get, and why that row cannot
// be renamed.
inline constexpr TLangText PreviewOldName = EnDe("Old Filename", "Alter Dateiname");
inline constexpr TLangText PreviewNewName = EnDe("New Filename", "Neuer Dateiname");
inline constexpr TLangText PreviewProblem = EnDe("Problem", "Problem");
/// %1 = how many rows will fail.
inline constexpr TLangText PreviewConflicts = EnDe("%1 conflict(s)", "%1 Konflikt(e)");

// File list
inline constexpr TLangText FileListTitle = EnDe("File List", "Datei-Liste");
// Tooltips and button captions of the file list. Each button caption has a matching hint.
inline constexpr TLangText FileListAddHint = EnDe("Move marked files into list",
                                                  "Markierte Dateien in Liste eintragen");
// The sort hint describes ordering by the first number that appears in each file name.
inline constexpr TLangText FileListSortHint =
    EnDe("Logical sorting after the first number within the file name",
         "Logische Sortierung nach erster im Dateinamen vorkommender Zahl");
inline constexpr TLangText FileListDeleteList = EnDe("Delete &List", "&Liste löschen");
inline constexpr TLangText FileListUp = EnDe("&Up", "&Aufwärts");
inline constexpr TLangText FileListDown = EnDe("&Down", "A&bwärts");
inline constexpr TLangText FileListDeleteEntry = EnDe("Delete &Entry", "&Eintrag löschen");
inline constexpr TLangText FileListDeleteListHint = EnDe("Delete whole list", "Gesamte Liste löschen");
inline constexpr TLangText FileListUpHint = EnDe("Move entry one row upwards",
                                                 "Eintrag eine Zeile nach oben verschieben");
inline constexpr TLangText FileListDownHint = EnDe("Move entry one row downwards",
                                                   "Eintrag eine Zeile nach unten verschieben");
inline constexpr TLangText FileListDeleteEntryHint = EnDe("Delete entry from list",
                                                          "Eintrag aus der Liste löschen");
// Confirmation question shown before a single entry is removed from the list.
inline constexpr TLangText FileListDeleteQuestion =
    EnDe("Do you really want to delete this entry ?", "Möchten Sie den Eintrag wirklich löschen ?");
// %1 is the entry's text; the second line marks an entry whose file no longer exists.
inline constexpr TLangText FileListMissing = EnDe("%1\n(the file is missing)", "%1\n(die Datei fehlt)");

} // namespace varnelle::PreviewStrings
