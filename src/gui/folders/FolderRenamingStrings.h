/*
 * English and German caption pairs for the folder rename widget, each built at compile time with
 * EnDe as a TLangText that callers turn into text for one language. The arrays hold the choices of
 * a selection, in the order they are listed: five operations, two ends to count a position from,
 * and five case modes. Single captions label the fields for the symbol series, its replacement,
 * the regular-expression switch and its hint, position, count of signs, shortening length,
 * recursion and preview.
 */
#pragma once
// Captions of the folder rename widget.

#include "core/common/LangText.h"

#include <array>

namespace varnelle::FolderRenamingStrings {

inline constexpr TLangText Options = EnDe("Options", "Optionen");
// Five entries, one per operation of the widget: replace, insert, cut out, change case, shorten.
inline constexpr std::array<TLangText, 5> OptionItems = {{
    EnDe("Replace Symbol Series", "Zeichenkette ersetzen"),
    EnDe("Insert Symbol Series", "Zeichenkette einfügen"),
    EnDe("Cut Out Symbol Series", "Zeichenkette ausschneiden"),
    EnDe("Upper/Lower Case", "Groß-/Kleinschreibung"),
    EnDe("Shorten Existing Folder Names", "Ordnernamen kürzen"),
}};
inline constexpr TLangText SymbolSeries = EnDe("Symbol Series", "Zeichenkette");
inline constexpr TLangText ReplaceThrough = EnDe("Replace Through", "ersetzen durch");
inline constexpr TLangText RegularExpression = EnDe("Regular expression", "Regulärer Ausdruck");
// The doubled backslashes give a single backslash in the shown text, so the hint reads \1 to \9.
// The \n splits the hint into two lines.
inline constexpr TLangText RegularExpressionHint =
    EnDe("The symbol series is a Perl-compatible regular expression;\n\\1 to \\9 in the replacement stand for its groups.",
         "Die Zeichenkette ist ein Perl-kompatibler regulärer Ausdruck;\n\\1 bis \\9 im Ersatz stehen für seine Gruppen.");
inline constexpr TLangText SignSeriesToInsert = EnDe("Sign Series To Be Inserted", "Einzufügende Zeichenkette");
inline constexpr TLangText Position = EnDe("Position", "Position");
inline constexpr TLangText PositionFrom = EnDe("Position From The", "Position vom");
// Two entries: counting the position from the beginning or from the end of the name.
inline constexpr std::array<TLangText, 2> FromItems = {{
    EnDe("Beginning Of The Folder Names", "Anfang der Verzeichnisnamen"),
    EnDe("End Of The Folder Names", "Ende der Verzeichnisnamen"),
}};
inline constexpr TLangText SignsToRemove = EnDe("Number Of Signs To Be Removed", "Anzahl zu entfernender Zeichen");
inline constexpr TLangText CaseCaption = EnDe("Upper/Lower Case", "Groß-/Kleinschreibung");
// Five entries for the case modes, in the order listed.
inline constexpr std::array<TLangText, 5> CaseItems = {{
    EnDe("Capitalize", "erster Buchstabe groß"),
    EnDe("Upper Word Beginnings", "Wortanfänge groß"),
    EnDe("Upper Case", "alles groß"),
    EnDe("Lower Case", "alles klein"),
    EnDe("Invert Cases", "vertauschen"),
}};
inline constexpr TLangText ShortenTo = EnDe("Number Of Digits To Which The Directory Names Shall Be Shortened",
                                            "Anzahl der Zeichen, auf die die Verzeichnisnamen gekürzt werden sollen");
inline constexpr TLangText RemoveFrom = EnDe("Remove Digits From The", "Zeichen entfernen vom");
inline constexpr TLangText Recursive = EnDe("Search Directories Recursive", "Verzeichnisse rekursiv durchsuchen");
inline constexpr TLangText RecursiveHint = EnDe("Here you can choose whether to search the sub-directories as well",
                                                "Hier können Sie wählen, ob auch die Unterverzeichnisse durchsucht werden sollen");
inline constexpr TLangText Preview = EnDe("Preview", "Vorschau");

} // namespace varnelle::FolderRenamingStrings
