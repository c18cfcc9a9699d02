/*
 * Holds the English and German captions of the folder series widget and the two message builders
 * that use the report texts: a warning for each folder that could not be made, and the count line
 * after a run.
 */
#pragma once
// Texts of the folder series (the widget's captions and its messages).

#include "core/common/LangText.h"
#include "core/folders/FolderSeriesEngine.h"

namespace varnelle {

namespace FolderSeriesStrings {
inline constexpr TLangText Name = EnDe("Name", "Name");
inline constexpr TLangText NameHint = EnDe("Mainname of the directories.", "Hauptname der Verzeichnisse.");
inline constexpr TLangText DefaultStem = EnDe("Photos", "Fotos");
inline constexpr TLangText Suffix = EnDe("+Number+", "+Nummer+");
inline constexpr TLangText StartValue = EnDe("Startvalue", "Startwert");
inline constexpr TLangText EndValue = EnDe("Endvalue", "Endwert");
inline constexpr TLangText Zeros = EnDe("Fill Up With Zeros", "Mit Nullen auffüllen");
inline constexpr TLangText Create = EnDe("Create Directory Series", "Verzeichnisserie erstellen");
inline constexpr TLangText CreateHint =
    EnDe("Create the directory series in destination directory or in current directory.",
         "Die Verzeichnisserie im Zielverzeichnis oder im aktuellen Verzeichnis erstellen.");
inline constexpr TLangText Preview = EnDe("Preview", "Vorschau");
inline constexpr TLangText Destination = EnDe("Destination Directory", "Zielverzeichnis");
inline constexpr TLangText DestinationHint =
    EnDe("Set destination directory. Please click !!!", "Zielverzeichnis festlegen. Bitte klicken !!!");
// BalloonText1 and BalloonText2 are two halves of one sentence (the German half ends in a comma),
// so they belong together in this order.
inline constexpr TLangText BalloonTitle =
    EnDe("Selection of a destination directory", "Auswahl eines Zielverzeichnisses");
inline constexpr TLangText BalloonText1 = EnDe("To call the dialog for the selection of a destination directory",
                                               "Um den Dialog zur Auswahl eines Zielverzeichnisses aufzurufen,");
inline constexpr TLangText BalloonText2 = EnDe("please click once with the left mouse button into this field.",
                                               "bitte einmal mit der linken Maustaste in dieses Feld klicken.");
inline constexpr TLangText ChooserTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText ChooserPrompt =
    EnDe("Please select the destination directory:", "Bitte wählen Sie das Zielverzeichnis aus:");
// NotCreated1 and NotCreated3 are the first and third lines of SeriesFailureText, and the path is
// the middle line.
inline constexpr TLangText NotCreated1 = EnDe("The directory", "Das Verzeichnis");
inline constexpr TLangText NotCreated3 = EnDe("couldn`t be created !", "konnte nicht erstellt werden.");
// %1 is the created count and %2 the count already there, filled in that order by SeriesCountText.
inline constexpr TLangText Created = EnDe("%1 folders created, %2 already there.",
                                          "%1 Verzeichnisse erstellt, %2 bereits vorhanden.");
inline constexpr TLangText Running = EnDe("Creating folders ...", "Verzeichnisse werden erstellt ...");
} // namespace FolderSeriesStrings

/// The warning of one folder that could not be made: three lines.
inline QString SeriesFailureText(const QString &path, TLanguage language)
{
    // E.g. in English: "The directory", the path, then "couldn`t be created !", split into three
    // lines by CR.
    return LangStr(FolderSeriesStrings::NotCreated1, language) + u'\r' + path + u'\r'
           + LangStr(FolderSeriesStrings::NotCreated3, language);
}

/// The count line after a run.
inline QString SeriesCountText(const FolderSeriesReport &report, TLanguage language)
{
    // Two chained arg() calls: the first fills %1 with created and the second fills %2 with
    // existing.
    return LangStr(FolderSeriesStrings::Created, language).arg(report.created).arg(report.existing);
}

} // namespace varnelle
