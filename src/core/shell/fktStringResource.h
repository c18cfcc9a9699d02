/*
 * Each constant is a compile-time TLangText table, one per caption, hint, status prefix or
 * question, grouped by the part of the window it labels. Tables written with EnDe give English and
 * German, while the ones spelled out in braces list all five slots. Several texts are fragments
 * that something is added to, so their trailing spaces, colons or open parenthesis belong to the
 * text. An ampersand marks the next letter as the keyboard accelerator of a Qt button or menu
 * caption.
 */
#pragma once
// Texts of the application shell: main window, menus, toolbar hints, options dialog, about window
// and the uninstall question. Slots in TLanguage order (Dutch, English, French, German, Spanish);
// the shell itself offers German and English, so most tables fill only those two.

#include "core/common/LangText.h"

namespace varnelle::ShellStrings {

// --- Texts handed to the explorer panes ---
inline constexpr TLangText NewFolderName = EnDe("New Folder", "Neuer Ordner");
// Paste, PasteShortcut and Properties carry no accelerator ampersand, unlike the dialog buttons
// below.
inline constexpr TLangText Paste = EnDe("Paste", "Einfügen");
inline constexpr TLangText PasteShortcut = EnDe("Paste Shortcut", "Verknüpfung einfügen");
inline constexpr TLangText Properties = EnDe("Properties", "Eigenschaften");
/// Prefix of the New menu's entries; empty in German, whose entries carry the word themselves.
inline constexpr TLangText NewMenuPrefix = EnDe("New ", "");
// Joined after NewMenuPrefix: English gives "New " + "Folder" = "New Folder", and German gives ""
// + "Neuer Ordner", the same words as NewFolderName.
inline constexpr TLangText NewMenuFolder = EnDe("Folder", "Neuer Ordner");
// Follows the same scheme: "New Shortcut" in English, and "Neue Verknüpfung" in German, where the
// word sits inside the entry itself.
inline constexpr TLangText NewMenuShortcut = EnDe("Shortcut", "Neue Verknüpfung");

// --- Dialog buttons ---
inline constexpr TLangText ButtonAbort = {"&Beëindigen", "&Abort", "&Interrompre", "&Abbrechen", "&Cancelar"};
// The text is identical in all five slots, so every language shows OK with O as its accelerator.
inline constexpr TLangText ButtonOK = {"&OK", "&OK", "&OK", "&OK", "&OK"};
// The ampersand puts the accelerator on C in English and on S in German.
inline constexpr TLangText ButtonClose = EnDe("&Close", "&Schliessen");

// --- Main window ---
inline constexpr TLangText HideTabsheets = EnDe("Hide Tabsheets", "Reiter ausblenden");
inline constexpr TLangText AdjustThumbSizeManual =
    EnDe("Adjust Thumbnail Size Manual", "Kleinbild-Grösse manuell einstellen");
inline constexpr TLangText UseManualThumbSizeHint =
    EnDe("Use manual adjusted thumbsize.", "Manuell eingestellte Kleinbild-Grösse verwenden.");
inline constexpr TLangText SearchResults = EnDe("Search Results", "Suchergebnisse");
// Begins with a space and opens a parenthesis it never closes, so whatever is appended after it
// must close the parenthesis.
inline constexpr TLangText ReleasePrefix = EnDe(" (Release: ", " (Stand: ");

// --- Main tabs and sub-tabs ---
inline constexpr TLangText TabComputerInfo = EnDe("Computer Info", "Computer Info");
inline constexpr TLangText TabFileInfo = EnDe("File Info", "Datei Info");
inline constexpr TLangText TabFiles = EnDe("Files", "Dateien");
// In the tabs and menus, German says 'Verzeichnisse' for folders, while NewFolderName and
// OptShowHidden use 'Ordner'.
inline constexpr TLangText TabFolders = EnDe("Folders", "Verzeichnisse");
inline constexpr TLangText TabDataGarbage = EnDe("Data Garbage", "Daten Müll");
inline constexpr TLangText TabMiscellaneous = EnDe("Miscellaneous", "Sonstiges");
inline constexpr TLangText TabSearch = EnDe("Search", "Suchen");
inline constexpr TLangText TabRename = EnDe("Rename", "Umbenennen");
inline constexpr TLangText TabAttributes = EnDe("Attributes", "Attribute");
inline constexpr TLangText TabSort = EnDe("Sort", "Sortieren");
// One of the few tabs with all five languages spelled out, like Duplicates, JPEGs and Icons below.
inline constexpr TLangText TabSeries = {"Reeksen", "Series", "Séries", "Serien", "Series"};
inline constexpr TLangText TabFoldertrees = EnDe("Foldertrees", "Verzeichnisbäume");
inline constexpr TLangText TabDuplicates = {"Duplicaten", "Duplicates", "Doublons", "Duplikate", "Duplicados"};
// The same text stands in every slot, so the tab reads JPEGs whatever the language.
inline constexpr TLangText TabJPEGs = {"JPEGs", "JPEGs", "JPEGs", "JPEGs", "JPEGs"};
inline constexpr TLangText TabIcons = {"Iconen", "Icons", "Icônes", "Icons", "Iconos"};

// --- View buttons of the explorer panes ---
inline constexpr TLangText ViewLargeIcons = EnDe("Large Icon", "Grosse Icons");
inline constexpr TLangText ViewSmallIcons = EnDe("Small Icons", "Kleine Icons");
inline constexpr TLangText ViewList = EnDe("List", "Liste");
// German reuses the English word, so both slots read Report.
inline constexpr TLangText ViewReport = EnDe("Report", "Report");
// Thumbnails are 'Kleinbilder' throughout these tables, in the main window and the options dialog
// alike; a new thumbnail text should keep that word.
inline constexpr TLangText ViewThumbnails = EnDe("Thumbnails", "Kleinbilder");
inline constexpr TLangText ViewTile = EnDe("Tile", "Kacheln");
inline constexpr TLangText ViewFilmstrip = EnDe("Filmstrip", "Filmstreifen");

// --- Menus ---
inline constexpr TLangText MenuFile = EnDe("File", "Datei");
/// The Undo entry before an operation name is added.
inline constexpr TLangText MenuUndo = {"Ongedaan maken: ", "Undo: ", "Annuler: ", "Rückgängig: ", "Deshacer: "};
// From here on, most menu captions carry all five languages. MenuChangeLanguage, MenuUninstall,
// RenameFolders and SortFolder stay English and German only.
inline constexpr TLangText MenuOptions = {"Opties", "Options", "Options", "Optionen", "Opciones"};
inline constexpr TLangText MenuChangeLanguage = EnDe("Change Language", "Sprache auswählen");
// This caption has only English and German, while its question, UninstallQuestion further down,
// fills all five slots.
inline constexpr TLangText MenuUninstall = EnDe("Uninstall Program", "Programm deinstallieren");
// Quit carries all five languages, while its question, QuitQuestion below, has English and German
// only.
inline constexpr TLangText MenuQuit = {"Programma afsluiten", "Quit Program", "Quitter le programme",
                                       "Programm beenden", "Salir del programa"};
// The same text stands in every slot; MenuInfoDots differs from it only by the trailing " ...".
inline constexpr TLangText MenuInfo = {"Info", "Info", "Info", "Info", "Info"};
inline constexpr TLangText MenuHelp = {"Help", "Help", "Aide", "Hilfe", "Ayuda"};
inline constexpr TLangText MenuInfoDots = {"Info ...", "Info ...", "Info ...", "Info ...", "Info ..."};
inline constexpr TLangText MenuActions = {"Acties", "Actions", "Actions", "Aktionen", "Acciones"};
inline constexpr TLangText RenameFiles = {"Bestanden hernoemen", "Rename Files", "Renommer les fichiers",
                                          "Dateien umbenennen", "Renombrar archivos"};
// Only English and German here, while RenameFiles above fills all five slots.
inline constexpr TLangText RenameFolders = EnDe("Rename Folders", "Verzeichnisse umbenennen");
inline constexpr TLangText ChangeAttributes = {"Attributen wijzigen", "Change Attributes",
                                               "Modifier les attributs", "Attribute ändern",
                                               "Cambiar atributos"};
inline constexpr TLangText SortFiles = {"Bestanden sorteren", "Sort Files", "Trier les fichiers",
                                        "Dateien sortieren", "Ordenar archivos"};
inline constexpr TLangText SortFolder = EnDe("Sort Folder", "Verzeichnisse sortieren");
inline constexpr TLangText MarkAllFiles = {"Alle bestanden markeren", "Mark All Files",
                                           "Marquer tous les fichiers", "Alle Dateien markieren",
                                           "Marcar todos los archivos"};
inline constexpr TLangText MarkAllFolders = {"Alle mappen markeren", "Mark All Folders",
                                             "Marquer tous les dossiers", "Alle Verzeichnisse markieren",
                                             "Marcar todas las carpetas"};

// --- Undo entry captions and hints ---
inline constexpr TLangText UndoRename = EnDe("&Undo: Rename", "&Rückgängig: Umbenennen");
// Each Undo caption starts with an accelerator, U in English and R in German, and already names
// its operation, unlike MenuUndo, which expects the name to be added after it.
inline constexpr TLangText UndoSort = EnDe("&Undo: Sort", "&Rückgängig: Sortieren");
inline constexpr TLangText UndoChangeAttributes =
    EnDe("&Undo: Change Attributes", "&Rückgängig: Attribute ändern");
inline constexpr TLangText UndoMove = EnDe("&Undo: Move", "&Rückgängig: Verschieben");
inline constexpr TLangText UndoRenameHint = EnDe("Reestablish old names", "Alte Namen wiederherstellen");
inline constexpr TLangText UndoSortHint = EnDe("Move files back to their starting location",
                                               "Dateien wieder an ihren ursprünglichen Platz verschieben");
inline constexpr TLangText UndoAttributesHint =
    EnDe("Reestablish old attributes", "Alte Attribute wiederherstellen");
inline constexpr TLangText UndoMoveHint =
    EnDe("Undo last moving event.", "Letzten Verschiebungsvorgang wiederrufen.");

// --- Status lines and questions ---
inline constexpr TLangText StatusNumber = {"Aantal: ", "Number: ", "Nombre: ", "Anzahl: ", "Número: "};
// Ends with a colon and a space so a number can follow directly, as with StatusNumber.
inline constexpr TLangText StatusMarked = EnDe("Marked: ", "Markiert: ");
// The space before the question mark is part of the text in both languages.
inline constexpr TLangText QuitQuestion =
    EnDe("Do you really want to quit the program ?", "Möchten Sie das Programm wirklich beenden ?");
// The French keeps its space before the question mark, and the Spanish opens with an inverted one,
// so a shared punctuation change must leave both alone.
inline constexpr TLangText UninstallQuestion = {
    "Wilt u het programma echt verwijderen ?", "Do you really want to uninstall the program ?",
    "Voulez-vous vraiment désinstaller le programme ?",
    "Möchten Sie das Programm wirklich deinstallieren ?", "¿Realmente desea desinstalar el programa ?"};

// --- Options dialog ---
inline constexpr TLangText OptionsTitle = EnDe("Options", "Optionen");
inline constexpr TLangText OptBasicAdjustments = EnDe("Basic Adjustments", "Grundeinstellungen");
// OptThumbnailsTab, OptThumbnailsInnerTab and OptThumbnailsGroup hold the same words but are
// separate tables, so one place can be reworded without touching the others.
inline constexpr TLangText OptThumbnailsTab = EnDe("Thumbnails", "Kleinbilder");
inline constexpr TLangText OptThumbnailsInnerTab = EnDe("Thumbnails", "Kleinbilder");
inline constexpr TLangText OptThumbnailsGroup = EnDe("Thumbnails", "Kleinbilder");
inline constexpr TLangText OptSurface = EnDe("Surface", "Oberfläche");
inline constexpr TLangText OptExternalDLLs = EnDe("External DLLs", "Externe DLLs");
inline constexpr TLangText OptCache = EnDe("Cache", "Zwischenspeicher");
inline constexpr TLangText OptStartFolderLeft = EnDe("Start Folder Left", "Startverzeichnis links");
inline constexpr TLangText OptStartFolderRight = EnDe("Start Folder Right", "Startverzeichnis rechts");
inline constexpr TLangText OptWorkingDirectory = EnDe("Working Directory", "Arbeitsverzeichnis");
inline constexpr TLangText OptLogFileName = EnDe("Name Of The Log File", "Name der Protokolldatei");
inline constexpr TLangText OptStartValueConstant =
    EnDe("Constant Value For Start Value Button", "Wert für Start-Wert Taster");
inline constexpr TLangText OptOwnFileExtensions = EnDe("Your Own File Extensions", "Eigene Dateiendungen");
inline constexpr TLangText OptOwnFilterMasks = EnDe("Your Own Filter Masks", "Eigene Filterdefinitionen");
inline constexpr TLangText OptDateFormat = EnDe("Date Format", "Datumsformat");
// These are the two date orders offered; TDateFormat in the sort parameters has a value for each,
// dfDDMMYYYY and dfMMDDYYYY.
inline constexpr TLangText OptDayMonthYear = EnDe("Day/Month/Year", "Tag/Monat/Jahr");
inline constexpr TLangText OptMonthDayYear = EnDe("Month/Day/Year", "Monat/Tag/Jahr");
inline constexpr TLangText OptTimeFormat = EnDe("Time Format", "Zeitformat");
inline constexpr TLangText Opt24Hours = EnDe("24 Hours", "24 Stunden");
inline constexpr TLangText Opt12Hours = EnDe("12 Hours", "12 Stunden");
inline constexpr TLangText OptShowHidden =
    EnDe("Show Hidden Files And Folders", "Versteckte Dateien / Ordner anzeigen");
// The options' check box and the File menu's toggle of the tools the window hides at start.
inline constexpr TLangText OptShowHiddenTools =
    EnDe("Show search, duplicates and computer information", "Suche, Duplikate und Computer-Info anzeigen");
inline constexpr TLangText OptSaveScreenAdjustments =
    EnDe("Save Screen Adjustments", "Bildschirmeinstellungen speichern");
inline constexpr TLangText OptThumbnailPreview = EnDe("Thumbnail Preview", "Kleinbildvorschau");
inline constexpr TLangText OptPopUpThumbnailPreview = EnDe("PopUp Thumbnail Preview", "PopUp Kleinbildvorschau");
inline constexpr TLangText OptLeft = EnDe("Left", "Links");
inline constexpr TLangText OptRight = EnDe("Right", "Rechts");
// Carries its unit, pixels, in brackets in both languages.
inline constexpr TLangText OptSizePixel = EnDe("Size [Pixel]", "Grösse [Pixel]");
inline constexpr TLangText OptTransparency = EnDe("Transparency", "Transparenz");
// OptTransparent and OptOpaque form an opposite pair under the OptTransparency caption.
inline constexpr TLangText OptTransparent = EnDe("Transparent", "Durchsichtig");
inline constexpr TLangText OptOpaque = EnDe("Opaque", "Undurchsichtig");
inline constexpr TLangText OptUseExifThumbnail = EnDe("Use Exif Thumbnail", "Exif-Kleinbild verwenden");
inline constexpr TLangText OptHideCaption = EnDe("Hide Caption", "Beschriftung verstecken");
inline constexpr TLangText OptShowThumbnailDetails =
    EnDe("Show Thumbnail With Details", "Kleinbild mit Details anzeigen");
inline constexpr TLangText OptLoadAllThumbsAtOnce =
    EnDe("Load All Thumbs At Once", "Alle Kleinbilder auf einmal laden");
// Width and Height fill all five slots, unlike most option texts around them.
inline constexpr TLangText OptWidth = {"Breedte", "Width", "Largeur", "Breite", "Ancho"};
inline constexpr TLangText OptHeight = {"Hoogte", "Height", "Hauteur", "Höhe", "Alto"};
inline constexpr TLangText OptUseCachedThumbs = EnDe("Use Cached Thumbs", "Kleinbilder speichern");
// A five-language heading; of the texts after it, only OptCentral fills all slots too.
inline constexpr TLangText OptStorageLocation = {"Opslaglocatie", "Storage Location", "Emplacement",
                                                 "Speicherort", "Ubicación"};
inline constexpr TLangText OptCentral = {"Centraal", "Central", "Central", "Zentral", "Central"};
inline constexpr TLangText OptPerFolder = EnDe("Per Folder", "Pro Verzeichnis");
inline constexpr TLangText OptCompressed = EnDe("Compressed", "Komprimiert");
inline constexpr TLangText OptLinkedDLLs = EnDe("Linked DLLs", "Eingebundene DLLs");
inline constexpr TLangText OptAvailableDLLs = EnDe("Available DLLs", "Verfügbare DLLs");
inline constexpr TLangText OptAddDLL = EnDe("Add DLL", "DLL hinzufügen");
inline constexpr TLangText OptRemoveDLL = EnDe("Remove DLL", "DLL enfernen");

// Paths given on the command line that are not there; the paths follow, one a line.
inline constexpr TLangText MissingPathsSkipped =
    EnDe("These paths do not exist and were left out:", "Diese Pfade gibt es nicht; sie wurden übergangen:");

} // namespace varnelle::ShellStrings
