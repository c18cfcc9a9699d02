#pragma once
// Texts of the search: the status line the search panel shows while and after a search.

#include "core/common/LangText.h"

namespace varnelle::FileSearchStrings {

/// %1 folders searched, %2 files found, %3 seconds with three decimals.
inline constexpr TLangText SearchSummary =
    EnDe("%1 folder(s) searched and %2 file(s) found - %3 second(s)",
         "%1 Ordner durchsucht und %2 Datei(en) gefunden - %3 Sekunde(n)");
inline constexpr TLangText SearchAborted = EnDe("Search aborted - ", "Suche abgebrochen - ");

} // namespace varnelle::FileSearchStrings

namespace varnelle {

/// The status text after a search; a stopped search is marked in front.
QString SearchStatusText(TLanguage language, quint32 folders, quint32 files, qint64 elapsedMs, bool stopped);

} // namespace varnelle
