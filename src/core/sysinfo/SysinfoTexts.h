/*
 * Holds the captions, hints and messages of the drive, system and file-type statistic panels as
 * TLangText constants, grouped by the panel that shows them. Each entry is a compile-time constant
 * built with EnDe from an English and a German text, apart from Abort, which lists five texts. An
 * ampersand marks the mnemonic letter of a tab or button, and \r breaks a line inside a hint or
 * notice.
 */
#pragma once
// Texts of the computer information, the system information and the two statistics. These panels
// carry English and German only; the other languages leave captions as they are.

#include "core/common/LangText.h"

namespace varnelle::SysinfoTexts {

// outer tabs and the drive bars
inline constexpr TLangText TabDrives = EnDe("&Drives", "&Laufwerke");
inline constexpr TLangText TabHarddrives = EnDe("&Harddrives", "&Festplatten");
inline constexpr TLangText TabSystem = EnDe("&System", "&System");
inline constexpr TLangText TabFiles = EnDe("&Files", "&Dateien");
inline constexpr TLangText Level = EnDe("Level", "Füllstand");
// MinAboveMax and MaxBelowMin are the two sides of one rule, minimum not above maximum, and each
// text opens with the threshold it refers to.
inline constexpr TLangText MinAboveMax = EnDe("Minimum threshold value may not be larger than the maximum threshold value!",
                                              "Minimaler Schwellenwert darf nicht größer sein als der maximale Schwellenwert!");
inline constexpr TLangText MaxBelowMin = EnDe("Maximum threshold value may not be smaller than the minimum threshold value!",
                                              "Maximaler Schwellenwert darf nicht kleiner sein als der minimale Schwellenwert!");

// detail panel rows
inline constexpr TLangText DetailName = EnDe("Name: ", "Name: ");
// Most detail captions end in a colon and a blank so a value can follow on the same row;
// DetailTotal and DetailFree have no colon.
inline constexpr TLangText DetailSerial = EnDe("Serialnumber: ", "Seriennummer: ");
inline constexpr TLangText DetailTotal = EnDe("Total Volume", "Gesamtgröße");
inline constexpr TLangText DetailFree = EnDe("Free Memory", "Freier Speicher");
inline constexpr TLangText DetailFileSystem = EnDe("Filesystem: ", "Dateisystem: ");
inline constexpr TLangText DetailClusters = EnDe("Number Of Clusters: ", "Clusteranzahl: ");
inline constexpr TLangText DetailFreeClusters = EnDe("Free Clusters: ", "Freie Cluster: ");
inline constexpr TLangText DetailSectorsPerCluster = EnDe("Sectors Per Cluster: ", "Sektoren pro Cluster: ");
inline constexpr TLangText DetailBytesPerSector = EnDe("Bytes Per Sector:", "Bytes pro Sektor:");

// popup menu of the drive types, in TDiskDriveType order
inline constexpr TLangText DriveTypeItems[] = {
    EnDe("Unknown Drives", "Unbekannte Laufwerke"), EnDe("Not Exists", "Nicht Existente Laufwerke"),
    EnDe("Removables", "Wechselmedien"),            EnDe("Local Drives", "Lokale Datenträger"),
    EnDe("Remote Drives", "Netzlaufwerke"),         EnDe("CD-ROM Drives", "CD-ROM Laufwerke"),
    EnDe("RAM Drives", "RAM Laufwerke"),
};

// capacity chart
inline constexpr TLangText FreeCapacityTitle = EnDe("Free Harddisk Capacity: ", "Freie Festplattenkapazität: ");
inline constexpr TLangText UsedCapacityTitle = EnDe("Used Harddisk Capacity: ", "Belegte Festplattenkapazität: ");
inline constexpr TLangText SystemCapacityTitle = EnDe("System Capacity", "Gesamtkapazität");
inline constexpr TLangText Used = EnDe("Used", "Belegt");
inline constexpr TLangText Free = EnDe("Free", "Frei");
inline constexpr TLangText ButtonSystem = EnDe("System", "System");
inline constexpr TLangText ButtonFreeCapacity = EnDe("Free Capacity", "Freie Kapazität");
inline constexpr TLangText ButtonUsedCapacity = EnDe("Used Capacity", "Belegte Kapazität");

// balloon hints
inline constexpr TLangText FilesHintTitle = EnDe("First Call Of Files Tab", "Erster Aufruf des Reiters Dateien");
// Within the hint texts \r starts a new line, and each language places its own breaks, the German
// text having more of them.
inline constexpr TLangText FilesHintText =
    EnDe("After the first call of the tab ´Files´ after the program start\rit could take some time until the "
         "necessary information is arranged.",
         "Beim ersten Aufruf des Reiters Dateien nach dem Programmstart\rkann es eine Weile Dauern bis die "
         "benötigten Informationen\rzusammengestellt sind.");
inline constexpr TLangText CoverHintTitle = EnDe("Covering Of The Fixed Disks", "Belegung des Festplattenspeichers");
inline constexpr TLangText CoverHintText =
    EnDe("Here you receive an overview of the\rfile types which occupy your fixed disks.",
         "Hier erhalten Sie einen Überblick darüber\rwelche Dateitypen Ihren Festplattenspeicher\rbelegen.");

// file-type statistic ("&Files" tab)
inline constexpr TLangText TabTable = EnDe("&Table", "&Tabelle");
inline constexpr TLangText TabGraphic = EnDe("&Grafic", "&Grafik");
inline constexpr TLangText Update = EnDe("Update", "Aktualisieren");
// HeaderFileType, HeaderNumber and HeaderMByte head the columns of the file-type table; MByte is
// also the unit of PieSlice::value.
inline constexpr TLangText HeaderFileType = EnDe("Filetype", "Dateityp");
inline constexpr TLangText HeaderNumber = EnDe("Number", "Anzahl");
inline constexpr TLangText HeaderMByte = EnDe("MByte", "MByte");
inline constexpr TLangText FixedDiskOccupation = EnDe("Fixed Disk Occupation", "Festplattenbelegung");
// Other labels the remainder of the file-type statistic, while Others below does the same for the
// folder statistic; both read Sonstige in German.
inline constexpr TLangText Other = EnDe("Other", "Sonstige");
// The \r puts the request for patience on its own line.
inline constexpr TLangText NoInformationYet = EnDe("No information available yet!\rPlease be patient.",
                                                   "Es sind noch keine Informationen verfügbar.\rBitte haben Sie noch etwas Geduld.");

// folder statistic
inline constexpr TLangText DirectoryFillLevel = EnDe("Directory Fill Level", "Ordner Füllstand");
inline constexpr TLangText HeaderFolderName = EnDe("Folder Name", "Ordnername");
inline constexpr TLangText HeaderContent = EnDe("Content", "Inhalt");
inline constexpr TLangText HeaderFiles = EnDe("Files", "Dateien");
inline constexpr TLangText HeaderFolders = EnDe("Folders", "Ordner");
inline constexpr TLangText Others = EnDe("Others", "Sonstige");
// ReadDirectoryNames and ReadDirectoryData are progress texts; filled with %1 = 3 and %2 = 12, the
// second reads "Read in directory data [3 of 12] ...".
inline constexpr TLangText ReadDirectoryNames = EnDe("Read in directory names", "Ordnernamen einlesen");
/// %1 = the row, %2 = the number of rows.
inline constexpr TLangText ReadDirectoryData = EnDe("Read in directory data [%1 of %2] ...",
                                                    "Ordnerdaten einlesen [%1 von %2] ...");
// Abort lists five texts instead of going through EnDe, so unlike its neighbours it has a text of
// its own in each of five slots, not only the English and German ones.
inline constexpr TLangText Abort = {"Beëindigen", "Abort", "Interrompre", "Abbrechen", "Cancelar"};

// system information
inline constexpr TLangText TabUsage = EnDe("S&ystem", "S&ystem");
// TabUsage puts its mnemonic on the y, so it answers to Alt+Y, while TabSystem keeps the S for the
// outer tab of the same name.
inline constexpr TLangText TabOperatingSystem = EnDe("&Operating System", "&Betriebssystem");
inline constexpr TLangText TabCpu = EnDe("C&PU", "C&PU");
inline constexpr TLangText GroupUsage = EnDe(" Usage ", " Auslastung ");
// Row and group captions are padded with a blank on each side, the same padding LoadText gives its
// " 37.5 % ".
inline constexpr TLangText RowCpu = EnDe(" CPU: ", " CPU: ");
inline constexpr TLangText RowMemory = EnDe(" Memory: ", " Speicher: ");
// GroupPhysical and GroupVirtual name KB as the unit of their Total and Available rows.
inline constexpr TLangText GroupPhysical = EnDe(" Physical Memory (KB) ", " Physikalischer Speicher (KB) ");
inline constexpr TLangText GroupVirtual = EnDe(" Virtual Memory (KB) ", " Virtueller Speicher (KB) ");
inline constexpr TLangText RowTotal = EnDe(" Total ", " Insgesamt ");
inline constexpr TLangText RowAvailable = EnDe(" Available ", " Verfügbar ");
inline constexpr TLangText GroupInformation = EnDe(" Information ", " Informationen ");
inline constexpr TLangText RowName = EnDe(" Name: ", " Name: ");
inline constexpr TLangText RowRegisteredFor = EnDe(" Registered for: ", " Registriert für: ");
inline constexpr TLangText RowId = EnDe(" ID: ", " ID: ");
inline constexpr TLangText RowVersion = EnDe(" Version: ", " Version: ");
// The matching ProductData fields, servicePack and build, are filled with the kernel release and
// kernel build by ReadProductData.
inline constexpr TLangText RowServicePack = EnDe(" Service Pack Nr.: ", " Service Pack Nr.: ");
inline constexpr TLangText RowBuild = EnDe(" Build Nr.: ", " Build Nr.: ");
inline constexpr TLangText GroupCpuData = EnDe(" CPU Data ", " CPU Daten ");
inline constexpr TLangText RowSpeed = EnDe(" Speed:", " Geschwindigkeit:");
inline constexpr TLangText RowMmx = EnDe(" Supports MMX:", " Unterstützt MMX:");
// Yes and No end in a blank, like the " GHz " suffix from SpeedText.
inline constexpr TLangText Yes = EnDe("Yes ", "Ja ");
inline constexpr TLangText No = EnDe("No ", "Nein ");

} // namespace varnelle::SysinfoTexts
