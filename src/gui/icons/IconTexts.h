/*
 * Holds each label, hint and message of the icon tool as an English and German pair made with
 * EnDe. TIconExtraction reads them through LangStr in its current language; Title is read by
 * IconExtractionTool::title.
 */
#pragma once
// The icon tool's texts.

#include "core/common/LangText.h"

namespace varnelle::icontexts {

inline constexpr TLangText Title = EnDe("Icons", "Icons");
inline constexpr TLangText SearchIcons = EnDe("Search Icons", "Icons suchen");
inline constexpr TLangText SaveIcons = EnDe("Save Icons", "Icons speichern");
inline constexpr TLangText SaveIconsAsBmp = EnDe("Save Icons as BMP", "Icons als BMP speichern");
inline constexpr TLangText Abort = EnDe("Abort", "Abbrechen");
inline constexpr TLangText Destination = EnDe("Destination Directory", "Zielverzeichnis");
// The destination field's tooltip; the click it asks for is handled by the widget's event filter.
inline constexpr TLangText DestinationHint =
    EnDe("Set destination directory. Please click !!!", "Zielverzeichnis festlegen. Bitte klicken !!!");
inline constexpr TLangText BalloonTitle =
    EnDe("Selection of a destination directory", "Auswahl eines Zielverzeichnisses");
// The "\r" breaks the balloon text into two lines; setLanguage replaces it with "\n".
inline constexpr TLangText BalloonText =
    EnDe("To call the dialog for the selection of a destination directory\rplease click once with the left "
         "mouse button into this field.",
         "Um den Dialog zur Auswahl eines Zielverzeichnisses aufzurufen,\rklicken Sie bitte einmal mit der "
         "linken Maustaste in dieses Feld.");
inline constexpr TLangText Recursive =
    EnDe("Search Directories Recursive", "Verzeichnisse rekursiv durchsuchen");
inline constexpr TLangText RecursiveHint =
    EnDe("Here you can choose whether to search the sub-directories as well",
         "Hier können Sie wählen, ob auch die Unterverzeichnisse durchsucht werden");
inline constexpr TLangText SelectTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText SelectPrompt =
    EnDe("Please select the destination directory:", "Bitte wählen Sie das gewünschte Zielverzeichnis aus:");
// Shown when the search's check is NoFileMarked.
inline constexpr TLangText NoFileMarked = EnDe("No file marked yet !", "Es wurde noch keine Datei ausgewählt !");
// Shown for every other failed check of a search.
inline constexpr TLangText NoFileFound = EnDe("No file found !", "Keine Datei gefunden !");

} // namespace varnelle::icontexts
