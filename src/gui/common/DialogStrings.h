#pragma once
// Default texts of the shared folder chooser.

#include "core/common/LangText.h"

namespace varnelle::DialogStrings {

inline constexpr TLangText SelectDirectoryTitle = EnDe("Select Directory", "Verzeichnis auswählen");
inline constexpr TLangText SelectDirectoryPrompt =
    EnDe("Please select the destination directory:",
         "Bitte wählen Sie das gewünschte Zielverzeichnis aus:");

} // namespace varnelle::DialogStrings
