/*
 * Holds the fixed English and German strings of the file information panel, the JPEG and bitmap
 * picture pages and the TrueType font page, each an EnDe pair that LangStr turns into a QString
 * for one language. Two helpers turn the failure values of the time stamp save and the picture
 * save into a message: each picks a text, fills its %1 with QString::arg and returns it, and an
 * empty result means no message. The \r in a text separates its lines.
 */
#pragma once
// Texts of the file information panel and the picture pages (English and German only), and the
// messages made from the engines' outcomes at the boundary.

#include "core/common/LangText.h"
#include "core/info/FileInfos.h"
#include "core/info/PictureSave.h"

namespace varnelle::InfoTexts {

// file information panel
inline constexpr TLangText FileName = EnDe(" File Name: ", " Dateiname: ");
inline constexpr TLangText FolderName = EnDe(" Folder Name: ", " Ordnername: ");
inline constexpr TLangText FileSize = EnDe(" File Size [Byte]: ", " Dateigrösse [Byte]: ");
inline constexpr TLangText Attributes = EnDe("Attributes", "Attribute");
inline constexpr TLangText ReadOnly = EnDe("Read Only", "Schreibgeschützt");
inline constexpr TLangText Archive = EnDe("Archive", "Archiv");
inline constexpr TLangText Hidden = EnDe("Hidden", "Versteckt");
inline constexpr TLangText System = EnDe("System", "System");
inline constexpr TLangText Day = EnDe("Day", "Tag");
inline constexpr TLangText Month = EnDe("Month", "Monat");
inline constexpr TLangText Year = EnDe("Year", "Jahr");
inline constexpr TLangText Hour = EnDe("Hour", "Stunde");
inline constexpr TLangText Minute = EnDe("Minute", "Minute");
inline constexpr TLangText Sec = EnDe("Sec.", "Sek.");
// The three lines name the three time stamp rows in the same order as the creation, last write and
// last access rows that TimesFailureText chooses from.
inline constexpr TLangText DatesHint =
    EnDe("1.Line: Creation\r2.Line: Last Write\r3.Line: Last Access",
         "1.Zeile: Erstellt\r2.Zeile: Geändert am\r3.Zeile: Letzter Zugriff");
inline constexpr TLangText SaveHint =
    EnDe("Save Adjustments", "Vorgenommene Änderungen speichern");
inline constexpr TLangText SaveQuestion =
    EnDe("Do you want to save the adjustments?",
         "Sollen die vorgenommenen Änderungen gespeichert werden?");
/// %1: the date as entered (day.month.year).
inline constexpr TLangText ImpossibleDate =
    EnDe("'%1' is not a valid date.", "'%1' ist kein gültiges Datum.");
// %1 is the system's text from the failed write (FileTimesFailure::detail), placed on its own line
// after the \r.
inline constexpr TLangText TimesNotWritten =
    EnDe("The time stamps could not be written:\r%1",
         "Die Zeitstempel konnten nicht geschrieben werden:\r%1");

// picture pages
inline constexpr TLangText JpegTitle =
    EnDe("JPEG File Information", "Informationen über die JPEG-Datei");
inline constexpr TLangText BitmapTitle =
    EnDe("Bitmap File Information", "Informationen über die Bitmap-Datei");
inline constexpr TLangText Width = EnDe(" Width: ", " Breite: ");
inline constexpr TLangText Height = EnDe(" Height: ", " Höhe: ");
inline constexpr TLangText Horizontal = EnDe(" Horizontal: ", " Horizontal: ");
inline constexpr TLangText Vertical = EnDe(" Vertical: ", " Vertikal: ");
inline constexpr TLangText Components = EnDe(" Number Of Components: ", " Komponentenanzahl: ");
inline constexpr TLangText JfifVersion = EnDe(" JFIF Version: ", " JFIF Version: ");
inline constexpr TLangText Comment = EnDe(" Comment: ", " Kommentar: ");
inline constexpr TLangText BitsPerPixel = EnDe(" Bits Per Pixel: ", " Bits pro Pixel: ");
inline constexpr TLangText MaxColors = EnDe(" Max. Number Of Colors: ", " Max. Farbanzahl: ");
inline constexpr TLangText BitmapSize = EnDe(" Bitmap Size [Byte]: ", " Bitmap Größe [Byte]: ");
inline constexpr TLangText HeaderVersion =
    EnDe(" Bitmap Header Version: ", " Bitmap Header Version: ");
inline constexpr TLangText NoIptc =
    EnDe(" No IPTC info detected.", " Es wurde keine IPTC Information gefunden.");
inline constexpr TLangText SaveTitle = EnDe("Save picture as:", "Bild speichern unter:");
// Asked when the entered picture name is empty or only blanks, the case CheckTarget reports as
// NameEmpty.
inline constexpr TLangText NameEmptyQuestion = EnDe(
    "You haven`t entered a name for the picture file yet.\rDo you want to enter a name now?",
    "Sie haben noch keinen Namen für die Bilddatei eingegeben.\rMöchten Sie jetzt einen Namen "
    "eingeben?");
// Shown as the question before a save and, through SaveFailureText, also as the answer to a
// TargetExists failure.
inline constexpr TLangText OverwriteQuestion = EnDe(
    "A file with the name selected by you already exists.\rDo you want to overwrite the file?",
    "Es existiert bereits eine Datei mit dem von Ihnen gewählten Namen.\rMöchten Sie die Datei "
    "überschreiben?");
// %1 is the reason SaveFailureText picks: the system's text, or a fixed English phrase for a
// non-JPEG source or oversized IPTC data.
inline constexpr TLangText PictureNotWritten =
    EnDe("The picture could not be written:\r%1", "Das Bild konnte nicht geschrieben werden:\r%1");

// font page
inline constexpr TLangText FontTitle =
    EnDe("TrueType Font Information", "TrueType Font Informationen");
inline constexpr TLangText FontCopyright = EnDe(" Copyright: ", " Copyright: ");
inline constexpr TLangText FontName = EnDe(" Name: ", " Name: ");
inline constexpr TLangText FontStyle = EnDe(" Name Of Style: ", " Name des Stils: ");
inline constexpr TLangText FontFullName = EnDe(" Complete Name: ", " Kompletter Name: ");

/// The message for a failed time stamp save (empty for an empty name, which is silent).
inline QString TimesFailureText(const FileTimesFailure &f, const TimeStampRows &rows,
                                TLanguage language)
{
    // Each reason yields at most one message; only ImpossibleDate and WriteFailed produce text.
    switch (f.reason) {
    case FileTimesFailure::EmptyName: return {};
    case FileTimesFailure::ImpossibleDate: {
        // The failing row is found by its id; any id other than Creation and LastWrite falls to
        // the last access row.
        const TimeStampRow &r = f.row == TimeStampRowId::Creation    ? rows.creation
                                : f.row == TimeStampRowId::LastWrite ? rows.lastWrite
                                                                     : rows.lastAccess;
        // The entered numbers are joined without padding, so day 5 and month 13 appear as '5.13.'
        // followed by the year.
        return LangStr(ImpossibleDate, language)
            .arg(QStringLiteral("%1.%2.%3").arg(r.day).arg(r.month).arg(r.year));
    }
    case FileTimesFailure::WriteFailed: return LangStr(TimesNotWritten, language).arg(f.detail);
    }
    // Reached only for a reason value outside the enumerators, which gets no message.
    return {};
}

/// The message for a failed picture save.
inline QString SaveFailureText(const PictureSaveFailure &f, TLanguage language)
{
    // The system's text is the default reason, kept for ReadFailed and WriteFailed; the two format
    // failures below replace it with a fixed English phrase in both languages.
    QString why = f.detail;
    switch (f.reason) {
    case PictureSaveFailure::NotJPEG: why = QStringLiteral("not a JPEG file"); break;
    case PictureSaveFailure::SegmentTooLarge:
        why = QStringLiteral("the IPTC data exceed one segment (64 KB)");
        break;
    // An existing target is not shown as a failure: the overwrite question is returned instead,
    // with no %1 to fill.
    case PictureSaveFailure::TargetExists: return LangStr(OverwriteQuestion, language);
    default: break;
    }
    return LangStr(PictureNotWritten, language).arg(why);
}

} // namespace varnelle::InfoTexts
