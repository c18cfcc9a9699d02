#pragma once
// Captions of the information panel's pages and dialogs that only the widgets use (English and
// German; the other languages keep the captions they had).

#include "core/common/LangText.h"

namespace varnelle::InfoPageTexts {

/// Whether a language has texts for the panel; for the others the captions stay as they are.
inline bool HasTexts(TLanguage language)
{
    return language == lgEnglish || language == lgGerman;
}

// JPEG page
inline constexpr TLangText General = EnDe("General", "Allgemein");
inline constexpr TLangText Exif = EnDe("EXIF", "EXIF");
inline constexpr TLangText Iptc = EnDe("IPTC", "IPTC");
inline constexpr TLangText SizePixel = EnDe("Size [Pixel]", "Abmessungen [Pixel]");
/// Followed by the unit and "]".
inline constexpr TLangText ResolutionOpen = EnDe("Resolution [", "Auflösung [");
inline constexpr TLangText ThumbnailSize =
    EnDe("Thumbnail Size [Pixel]", "Thumbnailabmessungen [Pixel]");
inline constexpr TLangText ExifHeader =
    EnDe("EXIF Data Stored In The JPEG-File", "In der JPEG-Datei gespeicherte EXIF Daten");
inline constexpr TLangText IptcHeader =
    EnDe("IPTC Info Stored In The JPEG-File", "In der JPEG-Datei gespeicherte IPTC Info");
inline constexpr TLangText VerboseTrace = EnDe("Verbose Trace", "Erweiterte Darstellung");
inline constexpr TLangText ChooseTags = EnDe("Choose Tags", "Tags auswählen");
inline constexpr TLangText WriteTags = EnDe("Write Tags ...", "Tags speichern ...");

// bitmap page
inline constexpr TLangText Resolution = EnDe("Resolution", "Auflösung");
inline constexpr TLangText ColorPalette = EnDe("Color Palette", "Farbpalette");
inline constexpr TLangText PaletteHintTitle = EnDe("Bitmap Color-Palette", "Bitmap Farb-Palette");
inline constexpr TLangText PaletteHintText = EnDe(
    "Here you can see the color palette of the choosen bitmap file.\rIf the number of colors is "
    "greater than 256 then only the\rfirst 256 colors are displayed.",
    "Hier wird die Farbpalette der ausgewählten Bitmap-Datei angezeigt.\rIst die Anzahl der Farben "
    "größer als 256 werden nur die\rersten 256 Farben dargestellt.");

// tag picker
inline constexpr TLangText TagPickTitle = EnDe("Choices Dialogue", "Tag Auswahl-Dialog");
inline constexpr TLangText TagsAvailable = EnDe("Tags Available", "Vorhandene Tags");
inline constexpr TLangText TagsUsed = EnDe("Used Tags", "Verwendete Tags");
inline constexpr TLangText Ok = EnDe("&OK", "&OK");
inline constexpr TLangText Abort = EnDe("&Abort", "&Abbrechen");

// picture save dialog
inline constexpr TLangText Save = EnDe("&Save", "&Speichern");
/// The name box's label has this one text in every language.
inline constexpr const char *FileNameLabel = "Dateiname:";

} // namespace varnelle::InfoPageTexts
