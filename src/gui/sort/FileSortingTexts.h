/*
 * Holds the captions and hints of the sorting tab as constants, each pairing an English and a
 * German text.
 */
#pragma once
// Captions and hints of the sorting tab (English and German; the tool has no other languages).

#include "core/common/LangText.h"

#include <array>

namespace varnelle::FileSortingTexts {

inline constexpr TLangText SortAccordingTo = EnDe("Sort according to", "Sortieren nach");
inline constexpr TLangText SortAccordingToHint =
    EnDe("Here you can choose how the files shall be sorted.", "Hier können Sie wählen, wie die Dateien sortiert werden sollen.");
// The five criterion captions in a fixed order; any code that picks them by index depends on that
// order, so add or reorder entries only together with it.
inline constexpr std::array<TLangText, 5> Criteria = {
    EnDe("Initial Letter / Number", "Anfangsbuchstaben (-zahlen)"),
    EnDe("Symbol Series In Filename", "im Dateinamen enthaltener Zeichenkette"), EnDe("Type Of File", "Dateitypen"),
    EnDe("Size Of File", "Dateigrösse"), EnDe("File Date", "Dateidatum")};
inline constexpr TLangText Files = EnDe("Files", "Dateien");
inline constexpr TLangText FilesHint = EnDe("Here you can choose what shall happen with the files to be sorted.",
                                            "Hier können Sie wählen, was mit den zu sortierenden Dateien geschehen soll.");
// Move comes first and copy second; a copy run reports that no undo is possible, so these two
// captions separate runs that can be undone from runs that cannot.
inline constexpr std::array<TLangText, 2> Actions = {EnDe("Move and Sort", "verschieben und sortieren"),
                                                     EnDe("Copy and Sort", "kopieren und sortieren")};
inline constexpr TLangText InitialSigns = EnDe("Initial Signs", "Anfangszeichen");
// The first mode takes every initial sign; the second limits the run to a range between a From and
// a To value.
inline constexpr std::array<TLangText, 2> InitialModes = {EnDe("All", "alle"), EnDe("From ... To ...", "von ... bis ...")};
inline constexpr TLangText MinimumLength =
    EnDe("Minimum Length Of The Filenames [Signs]", "Minimale Länge der Dateinamen [Zeichen]");
inline constexpr TLangText MinimumLengthHint =
    EnDe("Here you can choose the minimum length of the filenames.", "Hier können Sie die minimale Länge der Dateinamen wählen.");
inline constexpr TLangText SymbolSeries = EnDe("Symbol Series", "Zeichenkette");
inline constexpr TLangText SymbolSeriesHint = EnDe("In filename included symbol series.", "Im Dateinamen enthaltene Zeichenkette.");
inline constexpr TLangText MinimumFilesize = EnDe("Minimum Filesize", "Minimale Dateigrösse");
inline constexpr TLangText MaximumFilesize = EnDe("Maximum Filesize", "Maximale Dateigrösse");
// The size units rise from Byte through kByte to MByte; the German and English captions are the
// same.
inline constexpr std::array<TLangText, 3> Units = {EnDe("Byte", "Byte"), EnDe("kByte", "kByte"), EnDe("MByte", "MByte")};
inline constexpr TLangText DestinationDirectory = EnDe("Destination Directory", "Zielverzeichnis");
// The destination field opens the folder chooser when it is clicked, so the hint asks for a click
// rather than for typing.
inline constexpr TLangText DestinationHint =
    EnDe("Set destination directory. Please click !!!", "Zielverzeichnis festlegen. Bitte klicken !!!");
inline constexpr TLangText Recursive = EnDe("Search directories recursive", "Verzeichnisse rekursiv durchsuchen");
inline constexpr TLangText DestinationBalloonTitle =
    EnDe("Selection of a destination directory", "Auswahl eines Zielverzeichnisses");
// Each language's text holds a line break, so the balloon shows the sentence on two lines.
inline constexpr TLangText DestinationBalloonText =
    EnDe("To call the dialog for the selection of a destination directory\n"
         "please click once with the left mouse button into this field.",
         "Um den Dialog zur Auswahl eines Zielverzeichnisses aufzurufen,\n"
         "klicken Sie bitte einmal mit der linken Maustaste in dieses Feld.");
// Names the radio group by the SortAccordingTo caption in quotes, so this title must change
// whenever that caption changes.
inline constexpr TLangText CriterionBalloonTitle = EnDe("Radiogroup `Sort according to`:", "Auswahlbox `Sortieren nach`:");
inline constexpr TLangText SelectTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText SelectPrompt =
    EnDe("Please select the destination directory:", "Bitte wählen Sie das gewünschte Zielverzeichnis aus:");

} // namespace varnelle::FileSortingTexts
