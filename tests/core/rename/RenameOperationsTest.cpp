// The per-name operations, as tables of cases.
#include "core/rename/RenameFunctions.h"
#include "core/rename/RenameOperations.h"

#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::renameops;

namespace {

// Decodes UTF-8 literals, because many cases hold non-ASCII text.
QString U(const char *utf8) { return QString::fromUtf8(utf8); }

TEST(RenameOperations, InsertAndCutOut)
{
    // count is used only by the cut cases; inserts always add "X".
    struct Case { const char *base; int count; int pos; TPositionFrom from; const char *expected; };
    // insert "X"
    const Case inserts[] = {
        {"abc", 0, 10, pfBeginning, "abc"},  // shorter than the position: left alone
        {"abc", 0, 0, pfEnd, "abcX"},
        {"abc", 0, 0, pfBeginning, "Xabc"},
        {"abc", 0, 3, pfBeginning, "abcX"},
        {"abc", 0, 1, pfEnd, "abXc"},
        {"abc", 0, 3, pfEnd, "Xabc"},
    };
    // From the end, position 3 in "abc" lands before "a". A position beyond the name leaves it
    // unchanged.
    for (const Case &c : inserts)
        EXPECT_EQ(InsertText(U(c.base), "X", c.pos, c.from), U(c.expected)) << c.base << " " << c.pos;

    // From the beginning, P is the 0-based index of the first removed character. From the end, the
    // cut starts P characters before the end, so N must not exceed P. Example: "abcdef" with N=1,
    // P=4 from the end starts at 6-4=2 and removes "c".
    const Case cuts[] = {
        {"abcdef", 2, 1, pfBeginning, "adef"},
        {"abcdef", 1, 4, pfEnd, "abdef"},
        {"abcdef", 0, 3, pfBeginning, "abcdef"},
        {"abcdef", 2, 5, pfBeginning, "abcde"},   // P + N = L + 1: allowed, cuts the tail
        {"abcdef", 3, 5, pfBeginning, "abcdef"},  // beyond the name
        {"abcdef", 2, 1, pfEnd, "abcdef"},        // N > P
        {"abcdef", 6, 6, pfEnd, ""},
        {"abcdef", 1, 7, pfEnd, "abcdef"},        // P > L
    };
    for (const Case &c : cuts)
        EXPECT_EQ(CutOut(U(c.base), c.count, c.pos, c.from), U(c.expected)) << c.base << " " << c.count << "@" << c.pos;
}

TEST(RenameOperations, ChangeCase)
{
    struct Case { const char *base; const char *ext; TCaseMode mode; TCaseApply apply; const char *eb; const char *ee; };
    // Word beginnings keep double spaces. Capitalize on the extension raises the letter after the
    // dot (".Mp3") and on the name raises only the first letter. ß, × and ÷ stay unchanged, and so
    // does ÿ.
    const Case cases[] = {
        {"my  old file", ".MP3", cmUpperWordBeginnings, caBoth, "My  Old File", ".MP3"},
        {"a", ".mp3", cmCapitalize, caFileType, "a", ".Mp3"},
        {"ÄbC", ".txt", cmInvertCases, caFilename, "äBc", ".txt"},
        {"hello WORLD", ".Txt", cmUpperCase, caBoth, "HELLO WORLD", ".TXT"},
        {"ÉCOLE ÿ", ".TXT", cmLowerCase, caFilename, "école ÿ", ".TXT"},
        {"ßtraße", "", cmUpperCase, caBoth, "ßTRAßE", ""},  // ß has no upper partner here
        {"ÿ×÷", "", cmInvertCases, caBoth, "ÿ×÷", ""},
        {"αβγ", "", cmUpperCase, caFilename, "ΑΒΓ", ""},  // above U+00FF: Unicode simple mapping
        {"", ".txt", cmCapitalize, caBoth, "", ".Txt"},
        {"abc def", ".txt", cmCapitalize, caFilename, "Abc def", ".txt"},
    };
    for (const Case &c : cases) {
        QString base = U(c.base), ext = U(c.ext);
        ChangeCase(base, ext, c.mode, c.apply);
        EXPECT_EQ(base, U(c.eb)) << c.base;
        EXPECT_EQ(ext, U(c.ee)) << c.base;
    }
}

TEST(RenameOperations, ChangeOrder)
{
    struct Case { const char *base; TOrderMode mode; TOrderDirection dir; int p; const char *sign; const char *expected; };
    // A sign series splits at the sign into k parts and rotates them by p. "Artist - Title" gives
    // "Artist " and " Title", and a left rotation gives " Title-Artist ". Right by 4 with k=3
    // equals right by 1. In "a--b" the empty part takes part in the rotation.
    const Case cases[] = {
        {"abc", omBackwards, odLeft, 1, "", "cba"},
        {"a😀b", omBackwards, odLeft, 1, "", "b😀a"},  // surrogate pairs stay whole
        {"Artist - Title", omMoveSignSeries, odLeft, 1, "-", " Title-Artist "},
        {"Artist - Title", omMoveSignSeries, odLeft, 2, "-", "Artist - Title"},  // p mod k = 0
        {"a-b-c", omMoveSignSeries, odLeft, 1, "-", "b-c-a"},
        {"a-b-c", omMoveSignSeries, odRight, 1, "-", "c-a-b"},
        {"a-b-c", omMoveSignSeries, odRight, 4, "-", "c-a-b"},
        {"a--b", omMoveSignSeries, odLeft, 1, "-", "-b-a"},  // empty parts are kept
        {"nosign", omMoveSignSeries, odLeft, 1, "-", "nosign"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChangeOrder(U(c.base), c.mode, c.dir, c.p, U(c.sign)), U(c.expected)) << c.base;
}

TEST(RenameOperations, Shorten)
{
    struct Case { const char *base; const char *ext; TShortenMode mode; TPositionFrom from; int a; TShortenApply apply; const char *eb; const char *ee; };
    // Shorten removes a characters from the chosen side but never the whole name. ShortenTo keeps
    // a characters; with saNameExt the extension counts, so 6+4-8=2 are removed from the name.
    // Convert83 keeps 8 name characters and the dot plus 3.
    const Case cases[] = {
        {"abcdef", ".txt", smShorten, pfBeginning, 2, saName, "cdef", ".txt"},
        {"abcdef", ".txt", smShorten, pfEnd, 2, saName, "abcd", ".txt"},
        {"abc", ".txt", smShorten, pfEnd, 3, saName, "abc", ".txt"},  // never to nothing
        {"abcdef", ".txt", smShortenTo, pfEnd, 4, saName, "abcd", ".txt"},
        {"abcdef", ".txt", smShortenTo, pfBeginning, 4, saName, "cdef", ".txt"},
        {"abcdef", ".txt", smShortenTo, pfEnd, 8, saNameExt, "abcd", ".txt"},  // 6 + 4 - 8 = 2 removed
        {"abcdef", ".txt", smShortenTo, pfEnd, 4, saNameExt, "abcdef", ".txt"},  // r >= L: nothing
        {"abcdef", ".txt", smShortenTo, pfEnd, 10, saName, "abcdef", ".txt"},
        {"Verylongname", ".jpeg", smConvert83, pfEnd, 0, saName, "Verylong", ".jpe"},
        {"Verylongname", ".jpeg", smConvert83, pfBeginning, 0, saName, "longname", ".jpe"},
        {"short", ".html", smConvert83, pfEnd, 0, saName, "short", ".htm"},
    };
    for (const Case &c : cases) {
        QString base = U(c.base), ext = U(c.ext);
        Shorten(base, ext, c.mode, c.from, c.a, c.apply);
        EXPECT_EQ(base, U(c.eb)) << c.base;
        EXPECT_EQ(ext, U(c.ee)) << c.base;
    }
}

TEST(RenameOperations, NameFunctions)
{
    // Each digit run is padded to at least n digits and never shortened: "1234" stays, "5" becomes
    // "05".
    EXPECT_EQ(FillNumbers(u"Track 7 of 12", 3), "Track 007 of 012");
    EXPECT_EQ(FillNumbers(u"a1234b5", 2), "a1234b05");
    EXPECT_EQ(FillNumbers(u"9", 0), "9");
    EXPECT_EQ(RemoveSpecialCharacters(U("a!b\"c$d%e&f(g)h*i+j,k/l:m;n<o=p>q?r[s\\t]u^v`w|x§y°z´ÄÖÜßäöü-")), "abcdefghijklmnopqrstuvwxyz-");
    EXPECT_EQ(ReplaceUmlauts(U("ÄÖÜäöüß Müller")), "AeOeUeaeoeuess Mueller");
    EXPECT_EQ(TrimSpaces(u"  a b  "), "a b");
    EXPECT_EQ(TrimSpaces(u"\ta "), "\ta");  // only character 32
    // A space goes before every upper-case letter except the first, even after an existing space;
    // digits are untouched. SpaceBeforeSign does the same for the given character.
    EXPECT_EQ(SpaceBeforeUpperCase(u"MyFile005"), "My File005");
    EXPECT_EQ(SpaceBeforeUpperCase(u"My File"), "My  File");
    EXPECT_EQ(SpaceBeforeSign(u"AbAcA", u'A'), "Ab Ac A");
}

TEST(RenameOperations, Counters)
{
    // Letters count like an odometer over a–z: "az" carries into "ba", and "zz" wraps to "aa" and
    // returns false.
    QString letters = "ay";
    EXPECT_TRUE(AdvanceLetters(letters));
    EXPECT_EQ(letters, "az");
    EXPECT_TRUE(AdvanceLetters(letters));
    EXPECT_EQ(letters, "ba");
    letters = "zz";
    EXPECT_FALSE(AdvanceLetters(letters));
    EXPECT_EQ(letters, "aa");
    EXPECT_EQ(PaddedNumber(9, 2), "09");
    EXPECT_EQ(PaddedNumber(123, 2), "123");  // never cut

    qint64 v = -1;
    // Only plain digits within the bounds pass; leading zeros are fine. Empty text, letters, a
    // sign, a value over the maximum and a value too big for qint64 are all rejected.
    EXPECT_TRUE(ParseBoundedNumber("007", 0, 999999999, &v));
    EXPECT_EQ(v, 7);
    for (const char *bad : {"", "abc", "1a", "-1", "1000000000", "99999999999999999999"})
        EXPECT_FALSE(ParseBoundedNumber(bad, 0, 999999999, &v)) << bad;
}

TEST(RenameOperations, SplitAndContainment)
{
    // The extension starts at the last dot of the last path part, so the dot in the folder "b.c"
    // is ignored. The folder keeps its trailing slash.
    const SplitName s = Split(u"/a/b.c/name.tar.gz");
    EXPECT_EQ(s.folder, u"/a/b.c/");
    EXPECT_EQ(s.base, u"name.tar");
    EXPECT_EQ(s.ext, u".gz");
    const SplitName n = Split(u"/a/README");
    EXPECT_EQ(n.base, u"README");
    EXPECT_TRUE(n.ext.isEmpty());

    // A name is rejected when it is absolute or has a ".." part; dots inside a part are allowed.
    for (const char *ok : {"x.txt", "sub/x.txt", "..x", "a..b"})
        EXPECT_TRUE(IsContainedName(U(ok))) << ok;
    for (const char *bad : {"/etc/passwd", "../x", "a/../../x", ".."})
        EXPECT_FALSE(IsContainedName(U(bad))) << bad;

    // A leading "*" is dropped and a dot added where missing; "*" alone gives no extension.
    EXPECT_EQ(ExtensionOfBoxEntry("*.txt"), ".txt");
    EXPECT_EQ(ExtensionOfBoxEntry(".txt"), ".txt");
    EXPECT_EQ(ExtensionOfBoxEntry("txt"), ".txt");
    EXPECT_EQ(ExtensionOfBoxEntry("*"), "");
}

TEST(RenameFunctions, SplitAndAppend)
{
    // Returns the colon-separated functions after "<N". The closing ">" is the last one, and a
    // missing ">" still yields the functions.
    EXPECT_TRUE(SplitRenameExpression("<N>").isEmpty());
    EXPECT_EQ(SplitRenameExpression("<N:ZSA3:LVG>"), (QStringList{"ZSA3", "LVG"}));
    EXPECT_EQ(SplitRenameExpression("<N:ZED>;x>"), (QStringList{"ZED>;x"}));  // up to the last ">"
    EXPECT_EQ(SplitRenameExpression("<N:SZU"), (QStringList{"SZU"}));
    // The function goes before the closing ">". A string of dashes leaves the expression
    // unchanged.
    EXPECT_EQ(AppendRenameFunction("<N>", ":ZSAx"), "<N:ZSAx>");
    EXPECT_EQ(AppendRenameFunction("<N:ZSAx>", ":LVG"), "<N:ZSAx:LVG>");
    EXPECT_EQ(AppendRenameFunction("<N>", "-----"), "<N>");
    EXPECT_EQ(RenameFunctionCatalogue().size(), 11u);
}

} // namespace
