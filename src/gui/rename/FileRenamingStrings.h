/*
 * Holds the fixed texts of the file rename tool as inline constexpr TLangText values, so every
 * file that includes this header shares one definition per name. Each value carries a text per
 * supported language: some spell out all five, and others are built by EnDe from an English and a
 * German text. The std::array lists give the items of a radio group or catalogue in the order
 * written. A declared size larger than the initializers leaves default-initialized trailing
 * entries, and a smaller one fails to compile, so adding an item means raising the count too.
 */
#pragma once
// Captions, hints and radio items of the file rename tool (TFileRename).

#include "core/common/LangText.h"

#include <array>

namespace varnelle::FileRenamingStrings {

// Layer tabs
inline constexpr TLangText TabGeneral = {"Algemeen", "General", "Général", "Allgemein", "General"};
inline constexpr TLangText TabFunctions = {"Functies", "Functions", "Fonctions", "Funktionen", "Funciones"};
// the layer names files by their music tags: MP3, FLAC, Ogg, Opus, M4A
inline constexpr TLangText TabMP3 = {"Muziek", "Music", "Musique", "Musik", "Música"};
// The same text in all five slots, so this tab reads alike in every language.
inline constexpr TLangText TabTTF = {"TTF", "TTF", "TTF", "TTF", "TTF"};

// "Options" radio group
inline constexpr TLangText OptionsCaption = {"Opties", "Options", "Options", "Optionen", "Opciones"};
inline constexpr TLangText OptionsHint = EnDe("Here you can choose the desired criterion",
                                               "Hier können Sie das gewünschte Kriterium auswählen");
// Twelve criteria, one per item of the Options radio group. Inserting an item in the middle shifts
// the position of every later one.
inline constexpr std::array<TLangText, 12> OptionItems = {{
    EnDe("Number Index", "Zahlenindex"),
    EnDe("Character Index", "Buchstabenindex"),
    EnDe("Complete Existing Filename", "Bestehenden Datei-Namen ergänzen"),
    EnDe("Replace Symbol Series", "Zeichenkette ersetzen"),
    EnDe("Insert Symbol Series", "Zeichenkette einfügen"),
    EnDe("Cut Out Symbol Series", "Zeichenkette ausschneiden"),
    EnDe("Upper/Lower Case", "Groß-/Kleinschreibung"),
    EnDe("Change The Order", "Reihenfolge ändern"),
    EnDe("Shorten Existing Filename", "Bestehenden Dateinamen kürzen"),
    EnDe("Change File Extension", "Dateiendung ändern"),
    EnDe("Date / Time", "Datum / Zeit"),
    EnDe("External Renaming Function", "Externe Umbenennungsfunktion"),
}};

// Page "Stammname 1"
inline constexpr TLangText MainName = EnDe("Main Name", "Stammname");
inline constexpr TLangText NumberOfPositions = EnDe("Number Of Positions", "Stellenanzahl");
inline constexpr TLangText StartValueDecimal = EnDe("Startvalue Decimal", "Startwert Dezimal");
inline constexpr TLangText StartValueCharacters = EnDe("Startvalue Characters", "Startwert Buchstaben");
// States the rule that the character start value is exactly as long as Number Of Positions. For
// example, with 3 positions "aaa" fits and "aa" does not.
inline constexpr TLangText StartValueCharactersHint =
    EnDe("Number of characters must match the number of positions",
         "Die Anzahl der Buchstaben muss der Stellenanzahl entsprechen");
inline constexpr TLangText Increment = EnDe("Increment", "Schrittweite");
// A one-letter button caption that differs by language; the hint below is the only place its
// meaning is spelled out.
inline constexpr TLangText StartConstButton = EnDe("P", "V");
inline constexpr TLangText StartConstHint = EnDe("Set startvalue to preselected value",
                                                  "Startwert auf voreingestellten Wert setzen");
// The same text in both languages, since "+1" needs no translation.
inline constexpr TLangText LastNumberButton = EnDe("+1", "+1");
inline constexpr TLangText LastNumberHint = EnDe("Set startvalue to last number ending +1",
                                                  "Startwert auf letzte Endnummer +1 setzen");

// Page "Stammname 2"
inline constexpr TLangText FileExtensionCaption = EnDe("File Extension:", "Dateiendung:");
// Three ways to treat the extension; the first leaves it as it is.
inline constexpr std::array<TLangText, 3> FileExtensionItems = {{
    EnDe("Do Not Change", "Nicht ändern"),
    EnDe("Upper Case", "Großbuchstaben"),
    EnDe("Lower Case", "Kleinbuchstaben"),
}};
// The German caption is the start of a sentence that each item completes: "Index am" + "Ende
// einfügen" reads "Index am Ende einfügen".
inline constexpr TLangText InsertIndexCaption = EnDe("Insert Index", "Index am");
inline constexpr std::array<TLangText, 2> InsertIndexItems = {{
    EnDe("At The End", "Ende einfügen"),
    EnDe("At The Beginning", "Anfang einfügen"),
}};
inline constexpr TLangText ExistingNamesCaption = EnDe("Existing Filenames", "Bestehende Dateinamen");
inline constexpr std::array<TLangText, 2> ExistingNamesItems = {{
    EnDe("Main Name + Existing Filename", "Stammname + bestehender Dateiname"),
    EnDe("Number Index + Existing Filename", "Zahlenindex + bestehender Dateiname"),
}};

// Narrow layout: reaching the second pages
inline constexpr TLangText AdditionalOptions = EnDe("Additional options", "Weitere Optionen");
// Together with Back and BackHint, these are the texts for stepping between the first and second
// settings pages in the narrow layout.
inline constexpr TLangText AdditionalOptionsHint = EnDe("Show the further settings of this option",
                                                         "Weitere Einstellungen dieser Option anzeigen");
inline constexpr TLangText Back = EnDe("<< Back", "<< Zurück");
inline constexpr TLangText BackHint = EnDe("Back to the first settings of this option",
                                           "Zurück zu den ersten Einstellungen dieser Option");

// Page "Zeichenkette"
inline constexpr TLangText SymbolSeries = EnDe("Symbol Series", "Zeichenkette");
inline constexpr TLangText ReplaceThrough = EnDe("Replace Through", "ersetzen durch");
inline constexpr TLangText RegularExpression = EnDe("Regular expression", "Regulärer Ausdruck");
// "\n" splits the hint into two lines, and the doubled backslash puts a literal \1 into the text,
// so the user reads "\1 to \9".
inline constexpr TLangText RegularExpressionHint =
    EnDe("The symbol series is a Perl-compatible regular expression;\n\\1 to \\9 in the replacement stand for its groups.",
         "Die Zeichenkette ist ein Perl-kompatibler regulärer Ausdruck;\n\\1 bis \\9 im Ersatz stehen für seine Gruppen.");
// The same wording as the hint above, but aimed at the ZED code of the catalogue below, whose
// first ? is the search text.
inline constexpr TLangText FunctionRegexHint =
    EnDe("The search text of ZED is a Perl-compatible regular expression;\n\\1 to \\9 in the replacement stand for its groups.",
         "Der Suchtext von ZED ist ein Perl-kompatibler regulärer Ausdruck;\n\\1 bis \\9 im Ersatz stehen für seine Gruppen.");

// Pages "Zeichenkette einsetzen" and "Zeichenkette ausschneiden"
inline constexpr TLangText SignSeriesToInsert = EnDe("Sign Series To Be Inserted", "Einzufügende Zeichenkette");
inline constexpr TLangText Position = EnDe("Position", "Position");
inline constexpr TLangText PositionFromCaption = EnDe("Position From The", "Position vom");
// Chooses the end the position counts from. For example, position 2 from the end of "report" lands
// two characters before its last character.
inline constexpr std::array<TLangText, 2> PositionFromItems = {{
    EnDe("Beginning Of The Filenames", "Anfang der Dateinamen"),
    EnDe("End Of The Filenames", "Ende der Dateinamen"),
}};
inline constexpr TLangText SignsToRemove = EnDe("Number Of Signs To Be Removed", "Anzahl zu entfernender Zeichen");

// Page "Schreibung"
inline constexpr TLangText CaseCaption = EnDe("Upper/Lower Case", "Groß-/Kleinschreibung");
// Five case modes; Invert Cases swaps each letter, so "AbC" becomes "aBc".
inline constexpr std::array<TLangText, 5> CaseItems = {{
    EnDe("Capitalize", "Anfangsbuchstabe groß"),
    EnDe("Upper Word Beginnings", "Wortanfänge groß"),
    EnDe("Upper Case", "alles groß"),
    EnDe("Lower Case", "alles klein"),
    EnDe("Invert Cases", "vertauschen"),
}};
inline constexpr TLangText EmployToCaption = EnDe("Employ To", "anwenden auf");
// Chooses where the case mode applies: the name, the extension ("File Type"), or both.
inline constexpr std::array<TLangText, 3> CaseEmployItems = {{
    EnDe("Filename", "Dateiname"),
    EnDe("File Type", "Dateityp"),
    EnDe("Both", "beides"),
}};

// Page "Reihenfolge"
inline constexpr TLangText OrderCaption = EnDe("Change Of Order", "Änderung der Reihenfolge");
inline constexpr std::array<TLangText, 2> OrderItems = {{
    EnDe("Backwards", "Rückwärts"),
    EnDe("Move Sign Series", "Zeichenketten verschieben"),
}};
inline constexpr TLangText DirectionCaption = EnDe("Direction", "Richtung");
// The direction in which Move Sign Series moves the parts of the name that the cut-off sign below
// separates.
inline constexpr std::array<TLangText, 2> DirectionItems = {{
    EnDe("To The Left", "nach links"),
    EnDe("To The Right", "nach rechts"),
}};
inline constexpr TLangText Positions = EnDe("Position(s)", "Position(en)");
inline constexpr TLangText CutOffSign = EnDe("Cut Off Sign", "Trennzeichen");
// Asks for a single separator character; for example, with "-" the name "a-b-c" has the parts a, b
// and c.
inline constexpr TLangText CutOffSignHint = EnDe("Type the sign that separates the parts of the name",
                                                 "Geben Sie das Zeichen ein, das die Namensteile trennt");

// Page "Namenkuerzen"
inline constexpr TLangText ShortenCaption = EnDe("Filenames", "Dateinamen");
// 8.3 is the short-name form with at most eight name characters and three extension characters.
inline constexpr std::array<TLangText, 3> ShortenItems = {{
    EnDe("Shorten", "Kürzen"),
    EnDe("Shorten to x signs", "Kürzen auf x Zeichen"),
    EnDe("Convert to 8.3 - Format", "In 8.3 - Format umwandeln"),
}};
inline constexpr TLangText RemoveFromCaption = EnDe("Remove Digits From The", "Zeichen entfernen am");
inline constexpr TLangText ShortenCount = EnDe("Number of digits which shall be removed from the filenames",
                                               "Anzahl der Zeichen, die aus den Dateinamen entfernt werden sollen");
// Chooses whether shortening counts only the name or the name together with its ending.
inline constexpr std::array<TLangText, 2> ShortenEmployItems = {{
    EnDe("Name", "Name"),
    EnDe("Name+Ending", "Name+Endung"),
}};

// Page "Dateiendung"
inline constexpr TLangText OldExtension = EnDe("Old File Extension", "Alte Dateiendung");
inline constexpr TLangText NewExtension = EnDe("New File Extension", "Neue Dateiendung");
inline constexpr TLangText AllMarkedFiles = EnDe("Change file extension of all marked files",
                                                 "Dateiendung aller markierten Dateien ändern");

// Pages "DatumZeit01" and "DatumZeit02"
inline constexpr TLangText ValuesCaption = EnDe("Values To Use", "Zu verwendende Werte");
inline constexpr std::array<TLangText, 2> ValuesItems = {{
    EnDe("Creation Date/Time", "Erstellungsdatum/-zeit"),
    EnDe("Own Values", "Eigene Werte"),
}};
inline constexpr TLangText Date = EnDe("Date", "Datum");
inline constexpr TLangText Time = EnDe("Time", "Zeit");
inline constexpr TLangText DatePlaceCaption = EnDe("Date / Time", "Datum / Zeit");
// Places the date or time before or after the existing name, for example "2020.01.31 photo" versus
// "photo 2020.01.31".
inline constexpr std::array<TLangText, 2> DatePlaceItems = {{
    EnDe("Insert Before Existing File Names", "Vor bestehenden Dateinamen einfügen"),
    EnDe("Insert Behind Existing File Names", "Hinter bestehenden Dateinamen einfügen"),
}};
inline constexpr TLangText ArrangementCaption = EnDe("Arrangement", "Anordnung");
// Four arrangements: a date or a time alone, or both in either order.
inline constexpr std::array<TLangText, 4> ArrangementItems = {{
    EnDe("Date", "Datum"),
    EnDe("Date + Time", "Datum + Zeit"),
    EnDe("Time", "Zeit"),
    EnDe("Time + Date", "Zeit + Datum"),
}};
inline constexpr TLangText DateFormatCaption = EnDe("Date Format", "Datumsformat");
// The German column spells the same patterns, using T for day and J for year; only the letters
// differ, not the order.
inline constexpr std::array<TLangText, 3> DateFormatItems = {{
    EnDe("DD.MM.YYYY", "TT.MM.JJJJ"),
    EnDe("MM.DD.YYYY", "MM.TT.JJJJ"),
    EnDe("YYYY.MM.DD", "JJJJ.MM.TT"),
}};

// Page "ExterneUmbenenung"
inline constexpr TLangText ExternalDll = EnDe("External DLL To Use", "Zu verwendende externe DLL");
inline constexpr TLangText FunctionDescription = EnDe("Description Of Function", "Funktionsbeschreibung");
inline constexpr TLangText ShowDescription = EnDe("Show Description Of Function", "Funktionsbeschreibung anzeigen");

// "Functions" tab
inline constexpr TLangText AvailableFunctions = EnDe("Available functions", "Zur Verfügung stehende Funktionen");
// Explains the placeholders used in the catalogue codes below: x takes a number and ? takes one or
// more signs.
inline constexpr TLangText FunctionsHelp = EnDe(
    "The substitute symbol x must be replaced by a numerical value, ? by one or more signs. "
    "The functions can be selected via doubleclick.",
    "Der Platzhalter x muss durch einen Zahlenwert, ? durch ein oder mehrere Zeichen ersetzt werden. "
    "Die Funktionen können mittels Doppelklick ausgewählt werden.");
inline constexpr TLangText ComputationFunction = EnDe("Computation function for new names",
                                                      "Berechnungsfunktion für neue Namen");

/// One row of the function catalogue: the description (localized) and the code it inserts.
struct FunctionRow
{
    // Shown in the function list in the current language.
    TLangText description;
    // A plain character string, the same in every language, that is inserted into the computation
    // function.
    const char *code;
};
// The code given to heading rows, made only of dashes, so that every catalogue row has a code.
inline constexpr const char *HeadingCode = "-----------------------";
// Eleven rows: four dashed headings, each followed by its functions (one for numbers, one for
// signs, two for special characters, three for spaces). Per FunctionsHelp, ":ZSAx" becomes ":ZSA3"
// to pad all numbers to three places, and ":ZED?;?" takes a search text and a replacement
// separated by ";".
inline constexpr std::array<FunctionRow, 11> FunctionCatalogue = {{
    {EnDe("- Numbers -------------------------------------------------",
          "- Zahlen -------------------------------------------------"), HeadingCode},
    {EnDe("fill up all numbers to x places", "alle Zahlen auf x Stellen auffüllen"), ":ZSAx"},
    {EnDe("- Signs --------------------------------------------------",
          "- Zeichen -----------------------------------------------"), HeadingCode},
    {EnDe("replace [?] through [?]", "[?] durch [?] ersetzen"), ":ZED?;?"},
    {EnDe("- Special character ------------------------------------",
          "- Sonderzeichen ------------------------------------"), HeadingCode},
    {EnDe("remove", "entfernen"), ":SZE"},
    {EnDe("replace umlauts and ß", "Umlaute und ß ersetzen"), ":SZU"},
    {EnDe("- Space -----------------------------------------------",
          "- Leerzeichen ----------------------------------------"), HeadingCode},
    {EnDe("remove leading and attached", "führende und angehängte entfernen"), ":LFA"},
    {EnDe("before every upper case", "vor jedem Großbuchstaben"), ":LVG"},
    {EnDe("before every [?]", "vor jedem [?]"), ":LVZ?"},
}};

// Destination and source controls beside the layer tabs
inline constexpr TLangText RenameModeCaption = EnDe("Rename files", "Dateien umbenennen");
// The first item is blank in all five slots; the other two add a move or a copy to the caption's
// plain rename.
inline constexpr std::array<TLangText, 3> RenameModeItems = {{
    {"", "", "", "", ""},
    EnDe("and move to destination directory", "und in Zielverzeichnis verschieben"),
    EnDe("and copy to destination directory", "und in Zielverzeichnis kopieren"),
}};
inline constexpr TLangText DestinationDirectory = EnDe("Destination Directory", "Zielverzeichnis");
inline constexpr TLangText DestinationHint = EnDe("Set destination directory. Please click !!!",
                                                  "Zielverzeichnis festlegen. Bitte klicken !!!");
inline constexpr TLangText DestinationBalloonTitle = EnDe("Selection of a destination directory",
                                                          "Auswahl eines Zielverzeichnisses");
// "\r" separates the two sentences of the balloon text.
inline constexpr TLangText DestinationBalloonText = EnDe(
    "To call the dialog for the selection of a destination directory\r"
    "please click once with the left mouse button into this field.",
    "Um den Dialog zur Auswahl eines Zielverzeichnisses aufzurufen,\r"
    "klicken Sie bitte einmal mit der linken Maustaste in dieses Feld.");
// In the shown preview code, a checked recursive box keeps the preview running even when nothing
// is selected in the explorer.
inline constexpr TLangText Recursive = EnDe("Search Directories Recursive", "Verzeichnisse rekursiv durchsuchen");
inline constexpr TLangText RecursiveHint = EnDe("Here you can choose whether to search the sub-directories as well",
                                                "Hier können Sie wählen, ob auch die Unterverzeichnisse durchsucht werden");
inline constexpr TLangText UseFileList = EnDe("File List", "Dateiliste");
// In the shown run code, source() replaces the file list only when TRenameSettings::UseFileList is
// set and a file list is attached. A checked box also keeps the preview going when nothing is
// selected.
inline constexpr TLangText UseFileListHint = EnDe("Rename the files of the file list instead of the marked files",
                                                  "Die Dateien der Dateiliste statt der markierten Dateien umbenennen");
inline constexpr TLangText LogicalSorting = EnDe("Logical Sorting", "Logische Sortierung");
// Sorting by the first number in the name; for example, "track2" comes before "track10", while a
// plain text order would put "track10" first.
inline constexpr TLangText LogicalSortingHint = EnDe("Logical sorting after the first number within the file name.",
                                                     "Logische Sortierung nach erster im Dateinamen vorkommender Zahl.");
inline constexpr TLangText Preview = EnDe("Preview", "Vorschau");
// In the shown run code, the preview is computed and shown only while the target panel's preview
// button is checked.
inline constexpr TLangText PreviewHint = EnDe("Show the new filenames beside the old ones",
                                              "Die neuen Dateinamen neben den alten anzeigen");

} // namespace varnelle::FileRenamingStrings
