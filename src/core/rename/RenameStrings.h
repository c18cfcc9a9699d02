/*
 * Holds the English and German message texts of the rename engine, one constant per message, each
 * with both languages given side by side. They are grouped by engine stage: gathering and
 * counters, text operations, name functions, the function catalogue and the run. The run and undo
 * texts shared with the sorting tools come from MoveRunStrings under their own names, so callers
 * can reach every rename text through this namespace. Inside a text, "\r" is the line break of the
 * shown message, and %1/%2 (or %s) are filled in where the text is shown.
 */
#pragma once
// Texts of the file rename engine: gathering, counters, text operations, name functions, rename
// libraries, the run and its undo.

#include "core/common/LangText.h"
#include "core/common/MoveRunStrings.h"

namespace varnelle::RenameStrings {

// gathering and counters
inline constexpr TLangText NoFileMarked = EnDe("No file marked yet !", "Es wurde noch keine Datei ausgewählt !");
// Covers a gathering that ran but matched nothing, as opposed to NoFileMarked, where nothing was
// selected to begin with.
inline constexpr TLangText NoFileFound = EnDe("No file found !", "Keine Datei gefunden !");
// Only rtMove and rtCopy use the destination field, so only those targets can lead to this text.
inline constexpr TLangText NoDestination = EnDe("You haven`t entered a destination directory yet !",
                                                "Es wurde noch kein Zielverzeichnis angegeben !");
inline constexpr TLangText NoMainName = EnDe("You haven`t inserted a main name yet !",
                                             "Sie haben noch keinen Stammnamen eingegeben !");
// Positions may be 1..9 by the settings' own range.
inline constexpr TLangText PositionsTooLow = EnDe("Number of positions too low !", "Stellenanzahl zu niedrig !");
// The range in the text is all the user sees of the bound. Keep it equal to the bounds the start
// value is parsed with, or the message and the check disagree.
inline constexpr TLangText InvalidStartValue =
    EnDe("Please enter a start value of digits only (0 to 999999999) !",
         "Bitte geben Sie als Startwert nur Ziffern ein (0 bis 999999999) !");
// An increment of 0 is outside the named range, since a counter that did not move would give every
// file the same number.
inline constexpr TLangText InvalidIncrement =
    EnDe("Please enter an increment of digits only (1 to 1000) !",
         "Bitte geben Sie als Schrittweite nur Ziffern ein (1 bis 1000) !");

// text operations
inline constexpr TLangText NoSymbolSeries = EnDe("You haven`t yet entered a\rsymbol series to be replaced !",
                                                 "Es wurde noch keine Zeichenkette angegeben\rdie ersetzt werden soll !");
// The order operation refuses any sign that is not exactly one character, so a typed "ab" brings
// up this same text.
inline constexpr TLangText NoCutOffSign = EnDe("You haven`t entered a cut off sign, yet.",
                                               "Sie haben noch kein Trennzeichen angegeben.");
// The text is shown only when "Change file extension of all marked files" is off and the old box
// is blank after trimming.
inline constexpr TLangText NoOldExtension = EnDe("You haven`t selected an old file extension yet !",
                                                 "Sie haben noch keine alte Dateiendung ausgewählt !");
// Unlike the old extension, the new box must be filled even when all extensions change.
inline constexpr TLangText NoNewExtension = EnDe("You haven`t selected a new file extension yet !",
                                                 "Sie haben noch keine neue Dateiendung ausgewählt !");
inline constexpr TLangText FunctionOrDllNotFound = EnDe("Function or DLL not found !",
                                                        "Funktion oder DLL nicht gefunden !");
/// %1 = the number of files, %2 = the first of them (old name and refused name).
inline constexpr TLangText LibraryNameRefused =
    EnDe("The rename library returned a name outside the file`s folder for %1 file(s).\r"
         "These files keep their names, for example:\r%2",
         "Die Umbenennungs-DLL hat für %1 Datei(en) einen Namen außerhalb des Dateiverzeichnisses "
         "geliefert.\rDiese Dateien behalten ihren Namen, zum Beispiel:\r%2");

/// %1 the library's (English) description, %2 the position in the pattern, counted from 1.
inline constexpr TLangText InvalidPattern = EnDe("The regular expression is not valid: %1 (at position %2).",
                                                 "Der reguläre Ausdruck ist ungültig: %1 (an Position %2).");

// name functions
inline constexpr TLangText NoFunction = EnDe("You haven`t selected a renaming function yet !",
                                             "Sie haben noch keine Umbenennungsfunktion ausgewählt !");
// Belongs to the fill-up function (ZSA), whose argument gives how many places each number is
// padded to.
inline constexpr TLangText InvalidPositions = EnDe("You haven`t selected a valid number of positions !",
                                                   "Sie haben noch keine gültige Stellenanzahl angegeben !");
// The [?] of "before every [?]" is a single sign, because SpaceBeforeSign takes one QChar.
inline constexpr TLangText InvalidSign = EnDe("You haven`t inserted a valid sign yet !",
                                              "Sie haben noch kein gültiges Zeichen eingegeben !");
// ZED takes one argument carrying both the search text and the replacement, so the ";" is what
// splits the two.
inline constexpr TLangText ReplaceNeedsSemicolon =
    EnDe("The function ZED needs the search text and the replacement\rseparated by \";\" !",
         "Die Funktion ZED benötigt Suchtext und Ersatztext\rgetrennt durch \";\" !");

// the function catalogue
inline constexpr TLangText FnGroupNumbers = EnDe("- Numbers -------------------------------------------------",
                                                 "- Zahlen -------------------------------------------------");
// Each entry of the catalogue follows its group header and reads as a phrase under it, e.g.
// "Space: before every upper case".
inline constexpr TLangText FnFillNumbers = EnDe("fill up all numbers to x places", "alle Zahlen auf x Stellen auffüllen");
// The dashes pad the group headers into separator rows of the list. German lines differ in length
// because the words do.
inline constexpr TLangText FnGroupSigns = EnDe("- Signs --------------------------------------------------",
                                               "- Zeichen -----------------------------------------------");
// The two [?] are where the search text and the replacement go in the ZED argument.
inline constexpr TLangText FnReplace = EnDe("replace [?] through [?]", "[?] durch [?] ersetzen");
inline constexpr TLangText FnGroupSpecial = EnDe("- Special character ------------------------------------",
                                                 "- Sonderzeichen ------------------------------------");
inline constexpr TLangText FnRemove = EnDe("remove", "entfernen");
inline constexpr TLangText FnUmlauts = EnDe("replace umlauts and ß", "Umlaute und ß ersetzen");
inline constexpr TLangText FnGroupSpace = EnDe("- Space -----------------------------------------------",
                                               "- Leerzeichen ----------------------------------------");
// Removes spaces at both ends of the base name only (TrimSpaces works on the base).
inline constexpr TLangText FnTrim = EnDe("remove leading and attached", "führende und angehängte entfernen");
inline constexpr TLangText FnBeforeUpper = EnDe("before every upper case", "vor jedem Großbuchstaben");
inline constexpr TLangText FnBeforeSign = EnDe("before every [?]", "vor jedem [?]");

// the run
inline constexpr TLangText ConfirmRename = EnDe("Do you really want to rename the files ?",
                                                "Möchten Sie die Dateien wirklich umbenennen ?");
// The record is replaced when the next run starts, so only the most recent run can be reverted.
inline constexpr TLangText ConfirmUndoHint = EnDe("Undo is just possible\rright after action.",
                                                  "Vorgang kann nur unmittelbar nach\rAusführung rückgängig gemacht werden.");
// Fits a copy run: copies are never written to the record, and the run reports undo as impossible.
inline constexpr TLangText ConfirmNoUndo = EnDe("This action cannot be canceled !",
                                                "Dieser Vorgang kann nicht rückgängig gemacht werden !");
inline constexpr TLangText RenameFailed = EnDe("File couldn`t be renamed.", "Datei konnte nicht umbenannt werden.");
/// %s = the old full path.
inline constexpr TLangText RenameFailedDetail = EnDe("Maybe the file %s\ris write protected or in use.",
                                                     "Möglicherweise ist die Datei %s\rschreibgeschützt oder in Gebrauch.");
/// %1 = the font file.
inline constexpr TLangText FontUnreadable = EnDe("The font file %1\rcould not be read.",
                                                 "Die Schriftdatei %1\rkonnte nicht gelesen werden.");
// the run and undo of the shared move run
using MoveRunStrings::RecordBusy;
using MoveRunStrings::RecordOfOtherTool;
using MoveRunStrings::RecordNotWritten;
using MoveRunStrings::RecordUnreadable;
using MoveRunStrings::NoOwnRecord;
/// %1 = how many files, %2 = the first of them ("new -> old", one per line).
} // namespace varnelle::RenameStrings
