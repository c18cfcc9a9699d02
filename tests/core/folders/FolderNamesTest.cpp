// The folder rename rules and the plan they make: pure name computation, no disk.
#include "core/folders/FolderNames.h"

#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// One row of the rename table: the label is printed when the row fails, params go to FolderNewName
// together with the input name, and expected is the whole new name.
struct NameCase
{
    const char *label;
    FolderRenameParams params;
    const char *name;
    const char *expected;
};

// Leaves rule at the default of FolderRenameParams; the rows built with it expect every occurrence
// of series to be replaced by replaceBy, so that default is the replace rule.
FolderRenameParams Replace(const char *series, const char *by)
{
    FolderRenameParams p;
    p.series = QString::fromUtf8(series);
    p.replaceBy = QString::fromUtf8(by);
    return p;
}

// position counts characters from the start or from the end of the name, as chosen by from; rows
// further down show what happens when it lies past the name.
FolderRenameParams Insert(const char *text, int position, TPositionFrom from)
{
    FolderRenameParams p;
    p.rule = FolderRule::Insert;
    p.insertText = QString::fromUtf8(text);
    p.insertPosition = position;
    p.insertFrom = from;
    return p;
}

// count characters are removed, counting positions from 1 at the chosen end; a cut that does not
// fit inside the name leaves the name as it is.
FolderRenameParams Cut(int count, int position, TPositionFrom from)
{
    FolderRenameParams p;
    p.rule = FolderRule::CutOut;
    p.cutCount = count;
    p.cutPosition = position;
    p.cutFrom = from;
    return p;
}

FolderRenameParams Case(TCaseMode mode)
{
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = mode;
    return p;
}

// Keeps `to` characters; pfEnd cuts from the end and keeps the first ones, pfBeginning keeps the
// last ones.
FolderRenameParams Shorten(int to, TPositionFrom from)
{
    FolderRenameParams p;
    p.rule = FolderRule::Shorten;
    p.shortenTo = to;
    p.shortenFrom = from;
    return p;
}

TEST(FolderNames, RulesOnOneName)
{
    // Traced rows: Insert("_", 2, pfEnd) on "Fotos" steps two characters back from the end, giving
    // "Fot_os". Cut(2, 1) on "abcdef" removes characters 1-2 ("ab"), giving "cdef". Cut(2, 5)
    // removes "ef", but Cut(3, 5) would need characters 5-7 of six, so nothing changes. Cut(1, 4,
    // pfEnd) counts f, e, d, c from the end and removes c, giving "abdef". Case rows show that
    // only ASCII letters change case.
    const NameCase cases[] = {
        {"replace all, left to right", Replace("a", "xa"), "banana", "bxanxanxa"},
        {"replace, no match", Replace("z", "y"), "Fotos", "Fotos"},
        {"insert inside from the beginning", Insert("_", 2, pfBeginning), "Fotos", "Fo_tos"},
        {"insert inside from the end", Insert("_", 2, pfEnd), "Fotos", "Fot_os"},
        {"insert past a short name from the beginning appends", Insert("_old", 10, pfBeginning), "Fotos",
         "Fotos_old"},
        {"insert past a short name from the end prepends", Insert("old_", 10, pfEnd), "Fotos", "old_Fotos"},
        {"cut out at the first removed character", Cut(2, 1, pfBeginning), "abcdef", "cdef"},
        {"cut out in the middle", Cut(2, 3, pfBeginning), "abcdef", "abef"},
        {"cut out up to the end", Cut(2, 5, pfBeginning), "abcdef", "abcd"},
        {"cut out past the end: unchanged", Cut(3, 5, pfBeginning), "abcdef", "abcdef"},
        {"cut out from the end", Cut(1, 4, pfEnd), "abcdef", "abdef"},
        {"cut out from the end, count above position", Cut(3, 2, pfEnd), "abcdef", "abcdef"},
        {"cut out from the end, position past the name", Cut(1, 7, pfEnd), "abcdef", "abcdef"},
        {"capitalize touches only the first", Case(cmCapitalize), "my old fotos", "My old fotos"},
        {"word beginnings keep runs of spaces", Case(cmUpperWordBeginnings), "my  old fotos", "My  Old Fotos"},
        {"upper case is ASCII only", Case(cmUpperCase), "straße", "STRAßE"},
        {"lower case leaves accented capitals", Case(cmLowerCase), "ÄPFEL", "Äpfel"},
        {"invert is ASCII only", Case(cmInvertCases), "ÄbC", "ÄBc"},
        {"shorten from the end keeps the first", Shorten(3, pfEnd), "Documents", "Doc"},
        {"shorten from the beginning keeps the last", Shorten(3, pfBeginning), "Documents", "nts"},
        {"shorten a name already short: unchanged", Shorten(3, pfEnd), "Doc", "Doc"},
        {"shorten to 0 empties the name", Shorten(0, pfEnd), "Doc", ""},
    };
    // Every row is checked even after a failure, and the label names the failing row.
    for (const NameCase &c : cases)
        EXPECT_EQ(FolderNewName(c.params, QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.label;
}

// An empty series gives an error instead of a plan, before any folder is looked at.
TEST(FolderNames, EmptyReplaceSeriesEndsTheCommand)
{
    // Scan root with its trailing slash, the listed folder paths, and the recursive flag.
    FolderList folders{"/r/", {"/r/a"}, false};
    const auto plan = ComputeFolderNames(Replace("", "x"), folders);
    ASSERT_FALSE(plan);
    EXPECT_EQ(plan.error().code, FolderCheckCode::NoSymbolSeries);
}

TEST(FolderNames, ReplaceByRegularExpression)
{
    // Only the last component is renamed: in "2020-01 Ski/1999-12 Old" the parent also matches the
    // anchored pattern, yet only "1999-12 Old" becomes "12.1999 Old"; "Misc" does not match and
    // keeps its name.
    FolderList folders{"/r/", {"/r/2019-05 Trip", "/r/Misc", "/r/2020-01 Ski/1999-12 Old"}, false};
    // \2.\1 swaps the two captured groups, so "2019-05" (year, month) becomes "05.2019".
    FolderRenameParams p = Replace("^(\\d{4})-(\\d{2})", "\\2.\\1");
    p.regex = true;
    const auto plan = ComputeFolderNames(p, folders);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->newNames, (QStringList{"/r/05.2019 Trip", "/r/Misc", "/r/2020-01 Ski/12.1999 Old"}));
    EXPECT_EQ(FolderNewName(p, "2001-02"), "02.2001");

    // The group is never closed, so the pattern fails to compile; the error carries position 3,
    // the end of the three-character pattern, and a non-empty text from the regex engine.
    p.series = "(\\d";
    const auto bad = ComputeFolderNames(p, folders);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().code, FolderCheckCode::InvalidPattern);
    EXPECT_EQ(bad.error().position, 3);
    EXPECT_FALSE(bad.error().detail.isEmpty());
}

TEST(FolderNames, PlanChangesTheLastComponentAndCaseTurnsTheWholeRelativePath)
{
    // Recursive list: both a folder and its subfolder are planned, parents first.
    FolderList folders{"/r/Base/", {"/r/Base/ab", "/r/Base/ab/cd"}, true};
    // Insert touches only the last component, so the subfolder's new path keeps its parent "ab"
    // unchanged, while the old names are the gathered paths as they are.
    const auto insert = ComputeFolderNames(Insert("X", 0, pfBeginning), folders);
    ASSERT_TRUE(insert);
    EXPECT_EQ(insert->oldNames, folders.paths);
    EXPECT_EQ(insert->newNames, (QStringList{"/r/Base/Xab", "/r/Base/ab/Xcd"}));
    EXPECT_TRUE(insert->recursive);

    // The root itself never changes; the parents inside it show their new case.
    const auto upper = ComputeFolderNames(Case(cmUpperCase), folders);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->newNames, (QStringList{"/r/Base/AB", "/r/Base/AB/CD"}));
}

} // namespace
