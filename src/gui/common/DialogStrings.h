#pragma once
// Default texts of the shared folder chooser.

#include "core/common/LangText.h"

namespace varnelle::DialogStrings {

inline constexpr TLangText SelectDirectoryTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText SelectDirectoryPrompt =
    EnDe("Please select the destination directory:",
         "Bitte wählen Sie das gewünschte Zielverzeichnis aus:");

/// The folder chooser's root above the file system and the drives.
inline constexpr TLangText ComputerNode = EnDe("Computer", "Arbeitsplatz");
inline constexpr TLangText NoFolderHint = EnDe("No folder", "Kein Verzeichnis");

} // namespace varnelle::DialogStrings
