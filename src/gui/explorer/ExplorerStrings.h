/*
 * Holds the explorer pane's fixed UI texts as TLangText constants built by EnDe, with the English
 * text first and the German one second. They are looked up with LangStr and a TLanguage.
 * Placeholders %1 and %2 are filled with QString::arg by the callers, and "\r" splits a message
 * into lines.
 */
#pragma once
// Texts of the explorer pane's own menus, bars and messages (English and German).

#include "core/common/LangText.h"

namespace varnelle::ExplorerStrings {

// status bar prefixes
inline constexpr TLangText Number = EnDe("Number: ", "Anzahl: ");
// These two are prefixes, and the status fields append their counts after them.
inline constexpr TLangText Marked = EnDe("Marked: ", "Markiert: ");

// report view columns
inline constexpr TLangText ColName = EnDe("Name", "Name");
// Header texts of the report view's columns, one per column.
inline constexpr TLangText ColSize = EnDe("Size", "Größe");
inline constexpr TLangText ColType = EnDe("Type", "Typ");
inline constexpr TLangText ColModified = EnDe("Modified", "Geändert");
inline constexpr TLangText ColAttributes = EnDe("Attributes", "Attribute");
inline constexpr TLangText ColFolder = EnDe("In Folder", "Im Verzeichnis");

// view buttons
inline constexpr TLangText ViewLarge = EnDe("Large Icon", "Grosse Icons");
// Captions for the view mode choices.
inline constexpr TLangText ViewSmall = EnDe("Small Icons", "Kleine Icons");
inline constexpr TLangText ViewList = EnDe("List", "Liste");
inline constexpr TLangText ViewReport = EnDe("Report", "Report");
inline constexpr TLangText ViewThumbnails = EnDe("Thumbnails", "Kleinbilder");
inline constexpr TLangText ViewTile = EnDe("Tile", "Kacheln");
inline constexpr TLangText ViewFilmstrip = EnDe("Filmstrip", "Filmstreifen");

// places and tree roots
inline constexpr TLangText PlaceHome = EnDe("Home", "Persönlicher Ordner");
// Names of the places and the tree roots.
inline constexpr TLangText PlaceDesktop = EnDe("Desktop", "Schreibtisch");
inline constexpr TLangText PlaceDocuments = EnDe("Documents", "Dokumente");
inline constexpr TLangText PlacePictures = EnDe("Pictures", "Bilder");
inline constexpr TLangText PlaceMusic = EnDe("Music", "Musik");
inline constexpr TLangText PlaceDownloads = EnDe("Downloads", "Downloads");
inline constexpr TLangText PlaceTrash = EnDe("Trash", "Papierkorb");
inline constexpr TLangText PlaceRoot = EnDe("File System", "Dateisystem");
inline constexpr TLangText ParentFolder = EnDe("Up One Level", "Eine Ebene höher");

// context menus
inline constexpr TLangText MenuOpen = EnDe("&Open", "Ö&ffnen");
// Menu captions, where "&" marks the accelerator letter of each language separately.
inline constexpr TLangText MenuOpenDefault = EnDe("Open With &Default Application", "Mit &Standardanwendung öffnen");
inline constexpr TLangText MenuCut = EnDe("Cu&t", "&Ausschneiden");
inline constexpr TLangText MenuCopy = EnDe("&Copy", "&Kopieren");
inline constexpr TLangText MenuRename = EnDe("Rena&me", "&Umbenennen");
inline constexpr TLangText MenuTrash = EnDe("Move To T&rash", "In den &Papierkorb verschieben");
inline constexpr TLangText MenuRefresh = EnDe("R&efresh", "A&ktualisieren");

// messages and the properties window
inline constexpr TLangText ErrBrowse = EnDe("The folder \"%1\" cannot be opened:\r%2",
                                            "Das Verzeichnis \"%1\" kann nicht geöffnet werden:\r%2");
// %1 is the item and %2 the error text.
inline constexpr TLangText ErrRename = EnDe("\"%1\" cannot be renamed:\r%2",
                                            "\"%1\" kann nicht umbenannt werden:\r%2");
// The items themselves are appended after this heading.
inline constexpr TLangText ErrTrash = EnDe("These items could not be moved to the trash:",
                                           "Diese Objekte konnten nicht in den Papierkorb verschoben werden:");
// ExplorerTransfer::ended appends a blank line and then one failure per line.
inline constexpr TLangText ErrPaste = EnDe("These items could not be pasted:",
                                           "Diese Objekte konnten nicht eingefügt werden:");
inline constexpr TLangText ErrCreate = EnDe("\"%1\" cannot be created:\r%2",
                                            "\"%1\" kann nicht erstellt werden:\r%2");
// Used as the progress strip label, with the current step appended after a space while a transfer
// runs.
inline constexpr TLangText Pasting = EnDe("Pasting files ...", "Dateien werden eingefügt ...");
inline constexpr TLangText Cancel = EnDe("Cancel", "Abbrechen");
// The German text is the same as for Cancel, while the English texts differ.
inline constexpr TLangText Abort = EnDe("Abort", "Abbrechen");
// Shown as both the tooltip and the status tip of the strip's Abort button.
inline constexpr TLangText AbortHint = EnDe("Stops pasting after the current file",
                                            "Beendet das Einfügen nach der aktuellen Datei");
// Warned when a transfer is started while another one is still running in the same pane.
inline constexpr TLangText PasteRefused = EnDe("Wait until the running paste has ended.",
                                               "Bitte warten, bis das laufende Einfügen beendet ist.");
// why an item was not pasted
inline constexpr TLangText WhyMissing = EnDe("does not exist", "existiert nicht");
// reasonText maps IntoItself to this text, SourceMissing to WhyMissing and any other reason to
// WhyFailed. The chosen text follows "path: " in the failure list.
inline constexpr TLangText WhyIntoItself = EnDe("a folder cannot go into itself",
                                                "ein Verzeichnis kann nicht in sich selbst");
inline constexpr TLangText WhyFailed = EnDe("cannot be copied or moved", "kann nicht kopiert oder verschoben werden");
inline constexpr TLangText LinkTarget = EnDe("Link Target", "Ziel der Verknüpfung");
inline constexpr TLangText PropName = EnDe("Name:", "Name:");
inline constexpr TLangText PropType = EnDe("Type:", "Typ:");
inline constexpr TLangText PropLocation = EnDe("Location:", "Ort:");
// Row labels of the properties dialog. Size and Contains first show PropCounting until the
// background count ends.
inline constexpr TLangText PropSize = EnDe("Size:", "Größe:");
inline constexpr TLangText PropContains = EnDe("Contains:", "Enthält:");
inline constexpr TLangText PropModified = EnDe("Modified:", "Geändert:");
inline constexpr TLangText PropAccessed = EnDe("Accessed:", "Letzter Zugriff:");
inline constexpr TLangText PropPermissions = EnDe("Permissions:", "Berechtigungen:");
inline constexpr TLangText PropOwner = EnDe("Owner:", "Besitzer:");
// This row is added only when the single shown entry is a link.
inline constexpr TLangText PropLinkTo = EnDe("Link to:", "Verweist auf:");
inline constexpr TLangText PropItems = EnDe("%1 items", "%1 Objekte");
// %1 is the number of files and %2 the number of folders from Count.
inline constexpr TLangText PropFilesFolders = EnDe("%1 files, %2 folders", "%1 Dateien, %2 Verzeichnisse");
inline constexpr TLangText PropCounting = EnDe("counting ...", "wird gezählt ...");
// %1 is the SizeText form and %2 the exact byte count.
inline constexpr TLangText PropBytes = EnDe("%1 (%2 bytes)", "%1 (%2 Bytes)");
// %1 is the number of selected paths.
inline constexpr TLangText PropMultiple = EnDe("%1 items selected", "%1 Objekte ausgewählt");

} // namespace varnelle::ExplorerStrings
