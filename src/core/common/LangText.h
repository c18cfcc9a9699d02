#pragma once
// One UI text in the five languages, indexed by TLanguage. An empty entry is shown empty: nothing
// falls back to another language.

#include "core/common/Allgemein.h"

#include <QString>
#include <array>

namespace varnelle {

/// Entries in TLanguage order: Dutch, English, French, German, Spanish (UTF-8 literals).
using TLangText = std::array<const char *, LanguageCount>;

/// The entry for a language; empty for a language outside the five.
inline QString LangStr(const TLangText &text, TLanguage language)
{
    const int i = static_cast<int>(language);
    if (i < 0 || i >= LanguageCount || !text[i])
        return {};
    return QString::fromUtf8(text[i]);
}

/// Builds a table from the English and German texts only (the other three stay empty).
constexpr TLangText EnDe(const char *english, const char *german)
{
    return {"", english, "", german, ""};
}

} // namespace varnelle
