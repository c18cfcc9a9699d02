/*
 * Checks that an EnDe text gives its entry per language, and an empty string for any other or
 * out-of-range language.
 */
#include "core/common/LangText.h"

#include <gtest/gtest.h>

using namespace varnelle;

TEST(LangText, EntryPerLanguageEmptyStaysEmpty)
{
    constexpr TLangText text = EnDe("Yes", "Ja");
    EXPECT_EQ(LangStr(text, lgEnglish), "Yes");
    EXPECT_EQ(LangStr(text, lgGerman), "Ja");
    EXPECT_EQ(LangStr(text, lgDutch), "");  // no fallback to another language
    EXPECT_EQ(LangStr(text, static_cast<TLanguage>(7)), "");
}
