/*
 * Holds the folder structure tool's texts, each an English and a German version built with EnDe
 * and picked by LangStr for a TLanguage. Captions and hints are plain text. Messages carry
 * placeholders: the %s ones take a directory name, and the numbered %1 and %2 ones are filled by
 * QString::arg. OrdErrorText turns an OrdReadResult from the template reader into one of four of
 * these messages, putting the file name in %1 and the bad line's number in %2.
 */
#pragma once
// Texts of the folder structure tool (the widget's captions and its messages).

#include "core/common/LangText.h"
#include "core/folders/FolderTree.h"

namespace varnelle {

namespace FolderStructureStrings {
// Most captions have a text of the same name plus "Hint" that explains the action: Insert, Delete,
// Rename, Unselect, Clear All, Save, Load and Create have one, while Load Tree and Filename do
// not.
inline constexpr TLangText LoadTree = EnDe("Load Tree", "Baum einlesen");
inline constexpr TLangText Insert = EnDe("Insert", "Hinzufügen");
inline constexpr TLangText InsertHint = EnDe("Insert a directory", "Ein Verzeichnis hinzufügen");
inline constexpr TLangText Delete = EnDe("Delete", "Entfernen");
inline constexpr TLangText DeleteHint = EnDe("Delete the marked directory and its subdirectories.",
                                             "Das markierte Verzeichnis mit seinen Unterverzeichnissen entfernen.");
inline constexpr TLangText Rename = EnDe("Rename", "Umbenennen");
inline constexpr TLangText RenameHint = EnDe("Rename the marked directory", "Das markierte Verzeichnis umbenennen");
inline constexpr TLangText Unselect = EnDe("Unselect", "Deselektieren");
inline constexpr TLangText UnselectHint =
    EnDe("Unselect marked directory so that it is possible to place a new directory into root.",
         "Markierung aufheben, damit ein neues Verzeichnis in die oberste Ebene gesetzt werden kann.");
inline constexpr TLangText ClearAll = EnDe("Clear All", "Alles löschen");
inline constexpr TLangText ClearAllHint = EnDe("Clear the directory structure.", "Die Verzeichnisstruktur löschen.");
inline constexpr TLangText FileName = EnDe("Filename", "Dateiname");
inline constexpr TLangText Save = EnDe("Save", "Speichern");
inline constexpr TLangText SaveHint = EnDe("Save directory structure", "Verzeichnisstruktur speichern");
inline constexpr TLangText Load = EnDe("Load", "Laden");
inline constexpr TLangText LoadHint = EnDe("Load directory structure.", "Verzeichnisstruktur laden.");
inline constexpr TLangText Create = EnDe("Create Directory Structure", "Verzeichnisstruktur erstellen");
inline constexpr TLangText CreateHint =
    EnDe("Create the directory structure in destination directory or in current directory.",
         "Die Verzeichnisstruktur im Zielverzeichnis oder im aktuellen Verzeichnis erstellen.");
inline constexpr TLangText ReadPrompt =
    EnDe("Please select the directory to be read in:", "Bitte wählen Sie das einzulesende Verzeichnis aus:");
inline constexpr TLangText NewTitle = EnDe("New Directory", "Neues Verzeichnis");
inline constexpr TLangText NewPrompt = EnDe("Name of the new directory:", "Name des neuen Verzeichnisses:");
inline constexpr TLangText RenameTitle = EnDe("Rename Directory", "Verzeichnis umbenennen");
inline constexpr TLangText RenamePrompt = EnDe("New name of the directory:", "Neuer Name des Verzeichnisses:");
// These two use %s rather than a numbered marker, so QString::arg, which fills only %1 to %99,
// would leave them untouched.
inline constexpr TLangText AlreadyPresent = EnDe("A directory with the name %s is already present!",
                                                 "Ein Verzeichnis mit dem Namen %s ist bereits vorhanden!");
inline constexpr TLangText NotAName = EnDe("%s cannot be the name of a single directory.",
                                           "%s kann nicht der Name eines einzelnen Verzeichnisses sein.");
inline constexpr TLangText NoneMarked = EnDe("There is no directory marked yet !", "Es wurde noch kein Verzeichnis markiert !");
inline constexpr TLangText NoFileName =
    EnDe("You haven`t inserted a filename yet !", "Sie haben noch keinen Dateinamen eingegeben !");
inline constexpr TLangText NotSaved = EnDe("The directory structure couldn`t be saved as\r%1.",
                                           "Die Verzeichnisstruktur konnte nicht gespeichert werden als\r%1.");
// From here to LineTooLong, %1 is the template's file name and %2 the 1-based line number, as
// OrdErrorText fills them; the \r breaks the text at the file name.
inline constexpr TLangText Unreadable = EnDe("The directory structure %1\rcouldn`t be read.",
                                             "Die Verzeichnisstruktur %1\rkonnte nicht gelesen werden.");
inline constexpr TLangText BadNesting =
    EnDe("The directory structure %1\ris nested wrongly in line %2: a line is more than one level deeper than the line before.",
         "Die Verzeichnisstruktur %1\rist in Zeile %2 falsch verschachtelt: eine Zeile liegt mehr als eine Ebene tiefer als die vorige.");
inline constexpr TLangText RefusedName =
    EnDe("The directory structure %1\rnames in line %2 something that is not a single folder name (\"..\", \"/\" or a path). It was not loaded further.",
         "Die Verzeichnisstruktur %1\rnennt in Zeile %2 keinen einzelnen Verzeichnisnamen (\"..\", \"/\" oder einen Pfad). Sie wurde nicht weiter geladen.");
// The limit of 255 is written into both texts rather than taken from MaxFolderNameLength, so a
// change of that constant needs these texts changed too.
inline constexpr TLangText LineTooLong =
    EnDe("The directory structure %1\rhas a name of more than 255 characters in line %2. It was not loaded further.",
         "Die Verzeichnisstruktur %1\rhat in Zeile %2 einen Namen mit mehr als 255 Zeichen. Sie wurde nicht weiter geladen.");
inline constexpr TLangText NotCreated = EnDe("These directories couldn`t be created:", "Diese Verzeichnisse konnten nicht erstellt werden:");
// The two counts are numbered markers, so a translation may put them in another order and each
// count still lands at its own number.
inline constexpr TLangText Created = EnDe("%1 folders created, %2 already there.",
                                          "%1 Verzeichnisse erstellt, %2 bereits vorhanden.");
} // namespace FolderStructureStrings

/// The message of a template that could not be read completely; empty when it was.
inline QString OrdErrorText(const OrdReadResult &result, const QString &file, TLanguage language)
{
    namespace FS = FolderStructureStrings;
    // Every OrdError value has a case; None, meaning the whole template was read, gives an empty
    // string.
    switch (result.error) {
    case OrdError::None:
        return {};
    case OrdError::Unreadable:
        return LangStr(FS::Unreadable, language).arg(file);
    case OrdError::BadNesting:
        return LangStr(FS::BadNesting, language).arg(file).arg(result.line);
    case OrdError::RefusedName:
        return LangStr(FS::RefusedName, language).arg(file).arg(result.line);
    case OrdError::LineTooLong:
        return LangStr(FS::LineTooLong, language).arg(file).arg(result.line);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a stray
    // number, and then yields no message.
    return {};
}

} // namespace varnelle
