/*
 * Declares every caption of the search form and its result page as a constexpr TLangText, one per
 * control, with std::array groups where several controls share a kind. The form and the tool pick
 * the text for the current language from these constants when they relabel. Array sizes and entry
 * order are part of the contract with the code that pairs them with controls or columns.
 */
#pragma once
// Captions of the search panel and its result page (English and German; the other languages
// have no texts of their own and stay empty).

#include "core/common/LangText.h"

#include <array>

namespace varnelle::FileSearchTexts {

inline constexpr TLangText NameAndLocation = EnDe("Name And Location", "Name und Ort");
inline constexpr TLangText Filename = EnDe("Filename", "Dateiname");
inline constexpr TLangText ContainingText = EnDe("Containing Text", "Enthaltener Text");
inline constexpr TLangText CaseSensitive = EnDe("Case Sensitive", "Groß-/Kleinschreibung");
inline constexpr TLangText LocationToSearch = EnDe("Location To Search", "Suchen in");
inline constexpr TLangText SearchRecursive = EnDe("Search Directories Recursive", "Unterverzeichnisse durchsuchen");
inline constexpr TLangText Date = EnDe("Date", "Datum");
inline constexpr TLangText FindFiles = EnDe("Find Files", "Dateien finden");
// Three captions, one per date kind, in the order Created, Modified, Accessed; the array size
// fixes how many kinds can be labelled.
inline constexpr std::array<TLangText, 3> DateKinds = {EnDe("Created", "Erstellt"), EnDe("Modified", "Geändert"),
                                                       EnDe("Accessed", "Zugriff")};
inline constexpr TLangText AfterDate = EnDe("After Date", "Nach Datum");
inline constexpr TLangText AfterTime = EnDe("After Time", "Nach Uhrzeit");
inline constexpr TLangText BeforeDate = EnDe("Before Date", "Vor Datum");
inline constexpr TLangText BeforeTime = EnDe("Before Time", "Vor Uhrzeit");
inline constexpr TLangText Miscellaneous = EnDe("Miscellaneous", "Verschiedenes");
inline constexpr TLangText Attributes = EnDe("Attributes", "Attribute");
// Five captions, as many as the form's m_attributes check boxes; if captions are paired with boxes
// by index, reordering here moves the labels.
inline constexpr std::array<TLangText, 5> AttributeNames = {
    EnDe("Readonly", "Schreibgeschützt"), EnDe("Archive", "Archiv"), EnDe("Hidden", "Versteckt"),
    EnDe("System", "System"), EnDe("Directory", "Verzeichnis")};
inline constexpr TLangText ExactMatch = EnDe("Attributes Must Exactly Match", "Attribute müssen genau passen");
inline constexpr TLangText Size = EnDe("Size", "Größe");
inline constexpr TLangText AtLeast = EnDe("At Least", "Mindestens");
inline constexpr TLangText AtMost = EnDe("At Most", "Höchstens");
// Identical in both languages, but kept as a TLangText so the size group relabels like every other
// caption.
inline constexpr TLangText KB = EnDe("KB", "KB");
inline constexpr TLangText Find = EnDe("Find", "Suchen");
inline constexpr TLangText Stop = EnDe("Stop", "Stopp");
inline constexpr TLangText SelectTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText SelectPrompt =
    EnDe("Please select the directory to be scanned:", "Bitte wählen Sie das zu durchsuchende Verzeichnis aus:");
/// While a search runs: %1 folders, %2 files, %3 the folder being searched.
inline constexpr TLangText Searching = EnDe("%1 folder(s) searched and %2 file(s) found - %3",
                                            "%1 Ordner durchsucht und %2 Datei(en) gefunden - %3");
// Order matches SearchResultModel's Column enum (name, folder, size, modified), which is the order
// setHeaders expects; four entries cover every column before ColumnCount.
inline constexpr std::array<TLangText, 4> Columns = {EnDe("Name", "Name"), EnDe("In Folder", "Im Ordner"),
                                                     EnDe("Size", "Größe"), EnDe("Modified", "Geändert")};

} // namespace varnelle::FileSearchTexts
