// Replace by regular expression: captures, empty matches, escapes and the error of a bad pattern.
#include "core/common/PatternReplace.h"

#include <gtest/gtest.h>

namespace varnelle {
namespace {

TEST(PatternReplace, ReplacesEveryMatchWithItsCaptures)
{
    const struct
    {
        const char *pattern, *replacement, *text, *expected;
    } cases[] = {
        {"(\\d+)-(\\d+)", "\\2-\\1", "a 12-34 b 5-6", "a 34-12 b 6-5"},
        {"^IMG_(\\d{4})", "Photo \\1", "IMG_0042.jpg", "Photo 0042.jpg"},
        {"a", "aa", "banana", "baanaanaa"},                  // never searches its own replacement
        {"x*", "-", "ab", "-a-b-"},                          // empty matches move on by one
        {"(a)|(b)", "[\\1\\2]", "ab", "[a][b]"},             // a group that did not take part is empty
        {"o", "\\\\", "foo", "f\\\\"},                       // "\\" is one backslash
        {"o", "\\x\\", "fo", "f\\x\\"},                       // other escapes stay as they are
        {"(o)", "\\10", "fo", "fo0"},                        // one digit only: \1 then "0"
        {"É", "E", "Éclair", "Eclair"},                      // case-sensitive, Unicode
        {"é", "e", "Éclair", "Éclair"},
        {"(?i)é", "e", "Éclair", "eclair"},
        {"\\p{Cyrillic}+", "X", "Дельфин - Zima", "X - Zima"},
        {"q", "z", "no match", "no match"},
    };
    for (const auto &c : cases) {
        const PatternReplace p(QString::fromUtf8(c.pattern));
        ASSERT_TRUE(p.isValid()) << c.pattern;
        EXPECT_EQ(p.replaced(QString::fromUtf8(c.text), QString::fromUtf8(c.replacement)), QString::fromUtf8(c.expected))
            << c.pattern << " / " << c.replacement;
    }
    EXPECT_TRUE(PatternReplace("a.c").matches("xabcx"));
    EXPECT_FALSE(PatternReplace("^a.c$").matches("xabcx"));
}

TEST(PatternReplace, AnInvalidPatternSaysWhatAndWhereAndReplacesNothing)
{
    const PatternReplace p("ab(c");
    EXPECT_FALSE(p.isValid());
    EXPECT_FALSE(p.errorString().isEmpty());
    EXPECT_EQ(p.errorOffset(), 4);
    EXPECT_FALSE(p.matches("abc"));
    EXPECT_EQ(p.replaced("abc", u"x"), "abc");
    const PatternReplace good("a");
    EXPECT_TRUE(good.errorString().isEmpty());
    EXPECT_EQ(good.errorOffset(), 0);
}

} // namespace
} // namespace varnelle
