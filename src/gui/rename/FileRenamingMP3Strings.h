/*
 * Holds each caption and hint as a constexpr English/German pair built by EnDe; code picks one
 * side with LangStr for the chosen language. The arrays are read by position: an entry's index is
 * the item, box or version it labels. Their order and their sizes therefore have to match the code
 * that fills the controls. Several constants are shared between the tag editor and the adjustments
 * panel, so changing one text changes both places.
 */
#pragma once
// Captions and hints of the MP3 and TTF tabs, the tag editor and the adjustments panel
// (TMP3TagAdjustments). English and German; the other languages are left empty.

#include "core/common/LangText.h"

#include <array>

namespace varnelle::MP3Strings {

// --- MP3 tab ---
inline constexpr TLangText RenameTo = EnDe(" Rename to: ", " umbenennen nach: ");
inline constexpr TLangText RenameToHint = EnDe("Here you can choose the form of the new filename.",
                                               "Hier können Sie die Form des neuen Dateinamens wählen.");
// Four name forms in a fixed order; reordering them changes which caption stands at each item
// position.
inline constexpr std::array<TLangText, 4> NameForms = {{
    EnDe("Artist + Title", "Interpret + Titel"),
    EnDe("Title + Artist", "Titel + Interpret"),
    EnDe("Track + Artist + Title", "Track + Interpret + Titel"),
    EnDe("Track + Title + Artist", "Track + Titel + Interpret"),
}};
inline constexpr TLangText SetTags = EnDe("Set ID3 Tags", "ID3 Tags schreiben");
inline constexpr TLangText SetTagsHint = EnDe("Write id3 tags to mp3 - files", "ID3 Tags in MP3-Dateien schreiben");
inline constexpr TLangText Sort = EnDe("Sort", "Sortieren");
inline constexpr TLangText SortHint = EnDe("Sort by the artist saved in the tag (MP3, FLAC, Ogg, Opus, M4A)",
                                           "Nach dem im Tag gespeicherten Interpreten sortieren (MP3, FLAC, Ogg, Opus, M4A)");
inline constexpr TLangText ShowAdjustments = EnDe("Show possible adjustments", "Mögliche Einstellungen anzeigen");
inline constexpr TLangText HideAdjustments = EnDe("Hide possible adjustments", "Mögliche Einstellungen verbergen");

// --- tag editor (shows the tags of FLAC, Ogg, Opus and M4A files too; writes MP3 files) ---
inline constexpr TLangText Title = EnDe("Title", "Titel");
inline constexpr TLangText Artist = EnDe("Artist", "Interpret");
inline constexpr TLangText Album = EnDe("Album", "Album");
inline constexpr TLangText Year = EnDe("Year", "Jahr");
inline constexpr TLangText Comment = EnDe("Comment", "Kommentar");
inline constexpr TLangText Genre = EnDe("Genre", "Genre");
inline constexpr TLangText Track = EnDe("Track", "Track");
inline constexpr TLangText TitleHint = EnDe("Title saved in the tag", "Im Tag gespeicherter Titel");
inline constexpr TLangText ArtistHint = EnDe("Artist saved in the tag", "Im Tag gespeicherter Interpret");
inline constexpr TLangText AlbumHint = EnDe("Album saved in the tag", "Im Tag gespeichertes Album");
inline constexpr TLangText YearHint = EnDe("Year of publishing saved in the tag",
                                           "Im Tag gespeichertes Erscheinungsjahr");
inline constexpr TLangText CommentHint = EnDe("Comment saved in the tag", "Im Tag gespeicherter Kommentar");
inline constexpr TLangText GenreHint = EnDe("Genre saved in the tag", "Im Tag gespeichertes Genre");
inline constexpr TLangText TrackHint = EnDe("Track number saved in the tag", "Im Tag gespeicherte Tracknummer");
inline constexpr TLangText TagGroup = EnDe(" ID3 Tag ", " ID3 Tag ");
inline constexpr TLangText TagGroupHint = EnDe("ID3 Tag Version", "ID3 Tag Version");
// Index 0 is V1.0 and index 1 is V1.1. The panel starts on index 1 and reports Version10 only for
// index 0, so the order must stay.
inline constexpr std::array<TLangText, 2> Versions = {{EnDe("V1.0", "V1.0"), EnDe("V1.1", "V1.1")}};
inline constexpr TLangText SaveChanges = EnDe("Save Changes", "Änderungen speichern");
inline constexpr TLangText RemoveTag = EnDe("Remove ID3 Tag", "ID3 Tag entfernen");

// --- TTF tab ---
inline constexpr TLangText TrueTypeFonts = EnDe("TrueTypeFonts", "TrueTypeFonts");
inline constexpr TLangText Copyright = EnDe("Copyright", "Copyright");
inline constexpr TLangText FontName = EnDe("Name", "Name");
inline constexpr TLangText StyleName = EnDe("Name Of Style", "Name des Stils");
inline constexpr TLangText CompleteName = EnDe("Complete Name", "kompletter Name");
inline constexpr TLangText Warning = EnDe("Warning !", "Warnung !");
inline constexpr TLangText WarningText =
    EnDe("Do not rename ttf-files that are already installed. Otherwise it is possible that the system can not "
         "find the installed ttf-files any more.",
         "Lassen Sie nur die Namen von noch nicht installierten TTF-Fonts ändern. Ansonsten kann es dazu führen "
         "das das System die TTF-Dateien nicht mehr findet.");
/// %1 = the font file, %2 = the system's reason.
inline constexpr TLangText FontUnreadable = EnDe("The font file %1\rcould not be read:\r%2",
                                                 "Die Schriftdatei %1\rkonnte nicht gelesen werden:\r%2");

// --- adjustments panel ---
inline constexpr TLangText AlbumTab = EnDe("Set Album Tags", "Album Tags setzen");
// Caption of the panel's second tab; Params reads that tab's index as the file-name mode.
inline constexpr TLangText FilenameTab = EnDe("Filename -> ID3 Tag", "Dateiname -> ID3 Tag");
inline constexpr TLangText AlbumHintPanel = EnDe("Name of the album", "Name des Albums");
inline constexpr TLangText ArtistHintPanel = EnDe("Name of artist/group", "Name des Interpreten/der Gruppe");
inline constexpr TLangText ArtistList = EnDe("List", "Liste");
inline constexpr TLangText ArtistListHint = EnDe("List of artists/groups", "Liste der Interpreten/Gruppen");
inline constexpr TLangText TitleListHint = EnDe("List of titles available", "Liste der vorhandenen Titel");
inline constexpr TLangText YearHintPanel = EnDe("Year of publishing", "Erscheinungsjahr");
// Caption of the panel's version group, passed with Versions to RadioGroup::setTexts. TagGroupHint
// has the same English text but is a separate constant.
inline constexpr TLangText VersionGroup = EnDe("ID3 Tag Version", "ID3 Tag Version");
inline constexpr TLangText VersionGroupHint = EnDe("Here you can choose the id3 tag version",
                                                   "Hier können Sie die ID3 Tag Version wählen");
// Shown under the version group in a word-wrapped label, so its length only changes the label's
// height.
inline constexpr TLangText VersionNote =
    EnDe("At version 1.1 the 1. titel in the list will get the trackno. 1, the 2. trackno 2 aso.",
         "Bei Version 1.1 erhält der 1. Titel in der Liste die Tracknr 1, der 2. die Tracknr 2 usw.");
// Labels the spin box whose range of 1 to 5 matches the five field boxes.
inline constexpr TLangText FieldCount = EnDe("Number of data fields per filename", "Anzahl Datenfelder / Dateiname");
inline constexpr TLangText FieldCountHint =
    EnDe("Here you can choose the number of data fields contained within the filenames.",
         "Hier können Sie die Anzahl der in den Dateinamen enthaltenen Datenfelder wählen.");
// Entry i becomes the tooltip of field box i. Five entries for five boxes; relabel indexes this
// array by box position. The following FieldContents fills items 1 to 5 of every field box after
// the empty item, in the order that ContentOf maps to tags.
inline constexpr std::array<TLangText, 5> FieldHints = {{
    EnDe("Here you can choose the content of the first data field.",
         "Hier können Sie den Inhalt des ersten Datenfeldes wählen."),
    EnDe("Here you can choose the content of the second data field.",
         "Hier können Sie den Inhalt des zweiten Datenfeldes wählen."),
    EnDe("Here you can choose the content of the third data field.",
         "Hier können Sie den Inhalt des dritten Datenfeldes wählen."),
    EnDe("Here you can choose the content of the fourth data field.",
         "Hier können Sie den Inhalt des vierten Datenfeldes wählen."),
    EnDe("Here you can choose the content of the fifth data field.",
         "Hier können Sie den Inhalt des fünften Datenfeldes wählen."),
}};
/// The field contents in the boxes' order; their codes are MP3TagParams' TagField values.
inline constexpr std::array<TLangText, 5> FieldContents = {{
    EnDe("Album", "Album"),
    EnDe("Artist", "Interpret"),
    EnDe("Title", "Titel"),
    EnDe("Track", "Track"),
    EnDe("Year", "Jahr"),
}};
// relabel fills %1 with the box position plus one, so the second box is labelled "Datenfeld 2" in
// German.
inline constexpr TLangText DataField = EnDe("Data field %1", "Datenfeld %1");
// Labels the one-character edit, which is enabled only while two or more fields are chosen.
inline constexpr TLangText CutOffSign = EnDe("Cut-Off Sign", "Trennzeichen");
// One caption serves the delete buttons on both panel tabs; each button clears only its own tab.
inline constexpr TLangText DeleteEntries = EnDe("Delete Entries", "Einträge löschen");

} // namespace varnelle::MP3Strings
