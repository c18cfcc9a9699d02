#pragma once
// Messages of the file sorting (English and German; the tool has no other languages).

#include "core/common/LangText.h"
#include "core/sort/SortPlan.h"

namespace varnelle::FileSortingStrings {

inline constexpr TLangText NoFileMarked = EnDe("No file marked yet !", "Es wurde noch keine Datei ausgewählt !");
inline constexpr TLangText NoFileFound = EnDe("No file found !", "Keine Datei gefunden !");
inline constexpr TLangText SizeRangeInverted =
    EnDe("Minimum size is bigger then maximum size !", "Untergrenze ist größer als Obergrenze !");
/// %1: the folder.
inline constexpr TLangText FolderNotBuilt =
    EnDe("The directory\n%1\ncouldn`t be build up !", "Das Verzeichnis\n%1\nkonnte nicht erstellt werden!");
inline constexpr TLangText ConfirmMove =
    EnDe("Do you really want to sort the files ?\nUndo is just possible\nright after action.",
         "Möchten Sie die Dateien wirklich sortieren lassen ?\nVorgang kann nur unmittelbar nach\n"
         "Ausführung rückgängig gemacht werden.");
inline constexpr TLangText ConfirmCopy =
    EnDe("Do you really want to sort the files ?\nThis action cannot be canceled !",
         "Möchten Sie die Dateien wirklich sortieren lassen ?\nDieser Vorgang kann nicht rückgängig gemacht werden !");
/// The number reader's own error for a size field that holds no number; %1: the text.
inline constexpr TLangText NotANumber =
    EnDe("'%1' is not a valid integer value", "'%1' ist kein gültiger Integerwert");

} // namespace varnelle::FileSortingStrings

namespace varnelle {

/// The text of a check; empty for the silent ones.
QString SortCheckText(const SortCheck &check, TLanguage language);
/// The question before a run.
QString SortConfirmText(TSortAction action, TLanguage language);

} // namespace varnelle
