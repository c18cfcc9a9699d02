// Gathering and name computation of the General and Functions layers against real folders.
#include "RenameTestSupport.h"

#include "core/rename/RenameStrings.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

#include <QDateTime>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// Renders a text in English so it can be compared with what the sink received.
QString En(const TLangText &t) { return LangStr(t, lgEnglish); }

using RenameCompute = RenameFixture;

// Only selected items are gathered, in the explorer's display order rather than sorted: b.txt,
// Arch.ZIP, c.txt. The unselected a.txt is left out, and so is the selected plain folder dir,
// while the selected folder whose name ends in .ZIP is kept.
TEST_F(RenameCompute, GatherTakesSelectedFilesAndZipFoldersInDisplayOrder)
{
    MakeFiles({"b.txt", "a.txt", "c.txt"});
    QDir().mkpath(root + "dir");
    QDir().mkpath(root + "Arch.ZIP");
    explorer.SetItems({
        {root + "b.txt", "b.txt", true, false},
        {root + "dir", "dir", true, true},
        {root + "a.txt", "a.txt", false, false},
        {root + "Arch.ZIP", "Arch.ZIP", true, true},
        {root + "c.txt", "c.txt", true, false},
    });
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(tool.OldNames(), (QStringList{root + "b.txt", root + "Arch.ZIP", root + "c.txt"}));
    EXPECT_EQ(tool.NewNames().size(), 3);
}

// Each way of finding nothing has its own outcome. No selection reports NoFileMarked, and an
// attached file list that returns nothing reports NoFileFound. With no file list attached, preview
// fails without any message, and a recursive walk of an empty folder reports NoFileFound.
TEST_F(RenameCompute, GatherMessages)
{
    // nothing selected
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoFileMarked));
    // file list attached but empty
    tool.Settings().UseFileList = true;
    tool.FileListPaths = [] { return QStringList(); };
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoFileFound));
    // no file list attached: silent
    sink.Clear();
    tool.FileListPaths = nullptr;
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.Count(), 0);
    // recursive walk of an empty folder
    tool.Settings().UseFileList = false;
    tool.Settings().Recursive = true;
    QDir().mkpath(root + "empty");
    explorer.SetCurrentFolder(root + "empty");
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoFileFound));
}

// Recursive gathering from the current folder with the masks *.txt|*.jpg walks the tree once per
// mask, in mask order. y.JPG shows that the masks ignore case. Files inside dot folders, inside a
// folder marked hidden, or marked system are skipped, while a dot file in a plain folder is taken.
TEST_F(RenameCompute, RecursiveWalkFollowsMasksDepthFirstAndSkipsDotFolders)
{
    MakeFiles({"A/x.txt", "A/y.JPG", "A/B/z.txt", "A/B/C/w.jpg", "A/.hidden/h.txt", "A/.dotfile.txt",
               "A/sys.txt", "A/Hid/k.txt"});
    // a file marked as system and a folder marked hidden are not taken
    ASSERT_TRUE(platform::SetFileAttributes(root + "A/sys.txt", platform::faSystem));
    ASSERT_TRUE(platform::SetFileAttributes(root + "A/Hid", platform::faHidden | platform::faDirectory));
    tool.Settings().Recursive = true;
    tool.Settings().FileExtFilter = "*.txt|*.jpg";
    tool.Settings().Option = roCase;
    explorer.SetCurrentFolder(root + "A");
    ASSERT_TRUE(tool.Preview());
    // The scan root is reported with a trailing slash.
    EXPECT_EQ(tool.ScanRoot(), root + "A/");
    QStringList got = tool.OldNames();
    // all .txt files come before all .jpg files; within one mask, a folder's files before its subfolders
    const QStringList expectedTxt = {root + "A/.dotfile.txt", root + "A/x.txt", root + "A/B/z.txt"};
    const QStringList expectedJpg = {root + "A/y.JPG", root + "A/B/C/w.jpg"};
    ASSERT_EQ(got.size(), 5);
    // the two files of A come in listing order, before the file of A/B
    QStringList topTxt = got.mid(0, 2), sortedTxt = expectedTxt.mid(0, 2);
    topTxt.sort();
    sortedTxt.sort();
    EXPECT_EQ(topTxt, sortedTxt);
    EXPECT_EQ(got.at(2), root + "A/B/z.txt");
    EXPECT_EQ(got.mid(3), expectedJpg);
}

// The counter starts at StartValue, steps by Increment, and is zero-padded to Positions digits
// after or before MainName. ExtensionCase changes only extensions, and a file without one gets
// none. In the third row, start 0, step 5, three digits and an empty main name give 000, 005 and
// 010.
TEST_F(RenameCompute, NumberIndexCounterTable)
{
    struct Case {
        const char *main; int positions; const char *start; const char *increment; TInsertIndex at;
        TExtensionCase extCase; QStringList expected;
    };
    const Case cases[] = {
        {"Foto", 2, "9", "1", iiAtTheEnd, ecDoNotChange, {"Foto09.Jpg", "Foto10.txt", "Foto11"}},
        {"Foto", 2, "9", "1", iiAtTheBeginning, ecUpperCase, {"09Foto.JPG", "10Foto.TXT", "11Foto"}},
        {"", 3, "0", "5", iiAtTheEnd, ecLowerCase, {"000.jpg", "005.txt", "010"}},
    };
    Select({"p1.Jpg", "p2.txt", "p3"});
    for (const Case &c : cases) {
        TRenameSettings &s = tool.Settings();
        s.MainName = c.main;
        s.Positions = c.positions;
        s.StartValue = c.start;
        s.Increment = c.increment;
        s.InsertIndex = c.at;
        s.ExtensionCase = c.extCase;
        ASSERT_TRUE(tool.Preview()) << sink.LastText().toStdString();
        EXPECT_EQ(NewRelative(), c.expected);
    }
    // Checked after the last row, where start 0 and three files give 2 although the last number
    // written was 10.
    EXPECT_EQ(tool.LastNumberEnding(), 2);  // start + files - 1, the increment not counted
}

TEST_F(RenameCompute, CounterChecksTable)
{
    struct Case {
        TRenameOption option; int positions; const char *start; const char *increment; const char *letters;
        TExistingNames existing; const char *main; int files; const TLangText *message;
    };
    using namespace RenameStrings;
    // The one-digit number rows leave a single step, so one file passes where two fail. With two
    // letters there are 26 × 26 = 676 names, and "ba" is name 26 counting from "aa" as 0, so 676 -
    // 26 = 650 remain: 650 files pass and 651 fail. Complete name checks the counter only with
    // enNumberIndex, and then an empty main name is refused first.
    const Case cases[] = {
        {roNumberIndex, 1, "5", "3", "a", enMainName, "x", 2, &PositionsTooLow},   // (10-5) div 3 = 1
        {roNumberIndex, 1, "5", "3", "a", enMainName, "x", 1, nullptr},
        {roNumberIndex, 2, "", "1", "a", enMainName, "x", 1, &InvalidStartValue},
        {roNumberIndex, 2, "1x", "1", "a", enMainName, "x", 1, &InvalidStartValue},
        {roNumberIndex, 2, "1", "0", "a", enMainName, "x", 1, &InvalidIncrement},
        {roNumberIndex, 2, "1", "", "a", enMainName, "x", 1, &InvalidIncrement},
        {roCharacterIndex, 1, "0", "1", "x", enMainName, "", 2, nullptr},           // 26 - 24 = 2
        {roCharacterIndex, 1, "0", "1", "y", enMainName, "", 2, &PositionsTooLow},  // 26 - 25 = 1
        {roCharacterIndex, 2, "0", "1", "zz", enMainName, "", 2, &PositionsTooLow},
        // "ba" passes 26^2 - 2 = 674 but would run past "zz" after 650 files
        {roCharacterIndex, 2, "0", "1", "ba", enMainName, "", 650, nullptr},
        {roCharacterIndex, 2, "0", "1", "ba", enMainName, "", 651, &PositionsTooLow},
        {roCompleteName, 3, "1", "5", "a", enNumberIndex, "", 1, &NoMainName},
        {roCompleteName, 1, "8", "5", "a", enNumberIndex, "m", 3, &PositionsTooLow},  // 10 - 8 = 2
        {roCompleteName, 1, "", "5", "a", enMainName, "m", 3, nullptr},  // the start value is not read
    };
    for (const Case &c : cases) {
        // A fresh list per row replaces the fixture's explorer, so gathering sees exactly c.files
        // names.
        FakeExplorerList list;
        QStringList files;
        for (int i = 0; i < c.files; ++i)
            files.append(root + QStringLiteral("f%1.txt").arg(i));
        list.SelectFiles(files);  // computing names needs no files on disk
        tool.SetExplorerList(&list);
        // Cleared so that a passing row expects no message at all, rather than one left by the
        // previous row.
        sink.Clear();
        TRenameSettings &s = tool.Settings();
        s.Option = c.option;
        s.Positions = c.positions;
        s.StartValue = c.start;
        s.Increment = c.increment;
        s.StartLetters = c.letters;
        s.ExistingNames = c.existing;
        s.MainName = c.main;
        const bool ok = tool.Preview();
        EXPECT_EQ(ok, c.message == nullptr) << int(c.option) << " " << c.letters << " " << c.files;
        EXPECT_EQ(sink.LastText(), c.message ? En(*c.message) : QString()) << int(c.option) << " " << c.files;
    }
}

// Character index counts in base 26 from StartLetters and carries like a number, so from "ay" the
// three files get ay, az and ba. Complete name puts the padded counter (enNumberIndex) or MainName
// (enMainName) in front of each old name.
TEST_F(RenameCompute, CharacterIndexAndCompleteName)
{
    Select({"x.txt", "y.txt", "z.txt"});
    TRenameSettings &s = tool.Settings();
    s.Option = roCharacterIndex;
    s.Positions = 2;
    s.StartLetters = "ay";
    s.MainName = "M";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"May.txt", "Maz.txt", "Mba.txt"}));
    s.StartLetters = "abc";  // length differs from the positions: starts at "aa"
    s.InsertIndex = iiAtTheBeginning;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"aaM.txt", "abM.txt", "acM.txt"}));

    s.Option = roCompleteName;
    s.ExistingNames = enNumberIndex;
    s.Positions = 3;
    s.StartValue = "1";
    s.Increment = "5";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"001x.txt", "002y.txt", "003z.txt"}));
    s.ExistingNames = enMainName;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"Mx.txt", "My.txt", "Mz.txt"}));
}

// Logical sorting orders by the first run of digits, compared as a number, so img2 comes before
// img10 and cover, with no digits, comes first. A run of twenty digits, larger than a 64-bit
// integer can hold, still sorts last. Both LogicalSorting and LogicalSortingChecked are set;
// clearing LogicalSorting alone restores the selection order.
TEST_F(RenameCompute, LogicalSortingOrdersByFirstNumber)
{
    Select({"img10.jpg", "img2.jpg", "cover.jpg", "img1.jpg", "x99999999999999999999.jpg"});
    TRenameSettings &s = tool.Settings();
    s.MainName = "n";
    s.StartValue = "1";
    s.LogicalSorting = true;
    s.LogicalSortingChecked = true;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(tool.OldNames(), (QStringList{root + "cover.jpg", root + "img1.jpg", root + "img2.jpg",
                                              root + "img10.jpg", root + "x99999999999999999999.jpg"}));
    EXPECT_EQ(NewRelative(), (QStringList{"n1.jpg", "n2.jpg", "n3.jpg", "n4.jpg", "n5.jpg"}));
    // the box hidden by the property: the selection order stays
    s.LogicalSorting = false;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(tool.OldNames().first(), root + "img10.jpg");
}

TEST_F(RenameCompute, DestinationPrefixes)
{
    MakeFiles({"A/x.txt", "A/B/y.txt"});
    TRenameSettings &s = tool.Settings();
    s.Recursive = true;
    s.Option = roCase;
    s.CaseMode = cmUpperCase;
    s.Target = rtMove;
    explorer.SetCurrentFolder(root + "A");
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoDestination));

    s.Destination = root + "T";
    ASSERT_TRUE(tool.Preview());
    QStringList got = NewRelative();
    got.sort();
    EXPECT_EQ(got, (QStringList{"T/B/Y.txt", "T/X.txt"}));

    // the Functions layer keeps the subfolders too, however many functions run
    s.Layer = rlFunctions;
    // Under rlFunctions the General layer's upper-case setting no longer applies, so these names
    // keep their case. The check is that the T/ and T/B/ prefixes survive.
    s.FunctionExpression = "<N:ZED.;_:SZU>";
    ASSERT_TRUE(tool.Preview());
    got = NewRelative();
    got.sort();
    EXPECT_EQ(got, (QStringList{"T/B/y.txt", "T/x.txt"}));

    // counter options put every file straight into the destination
    s.Layer = rlGeneral;
    s.Recursive = false;
    s.Option = roNumberIndex;
    s.MainName = "n";
    explorer.SelectFiles({root + "A/B/y.txt"});
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), QStringList{"T/n0.txt"});
}

TEST_F(RenameCompute, TextOperationsThroughTheEngine)
{
    Select({"banana.txt", "my file.doc", "README", "short.DOC"});
    TRenameSettings &s = tool.Settings();

    // Replace works on the whole name, extension included: a → aa doubles every a, and . → _ turns
    // banana.txt into banana_txt.
    s.Option = roReplace;
    s.SymbolSeries = "a";
    s.ReplaceThrough = "aa";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"baanaanaa.txt", "my file.doc", "README", "short.DOC"}));
    s.SymbolSeries = ".";
    s.ReplaceThrough = "_";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative().first(), "banana_txt");
    s.SymbolSeries.clear();  // message, but the command goes on with unchanged names
    sink.Clear();
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoSymbolSeries));
    EXPECT_EQ(tool.NewNames(), tool.OldNames());

    s.Option = roOrder;
    // Moving a sign series needs a non-empty cut-off sign, and "--" is refused as well.
    s.OrderMode = omMoveSignSeries;
    s.CutOffSign = "";
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoCutOffSign));
    s.CutOffSign = "--";
    EXPECT_FALSE(tool.Preview());

    // extension: only files with the old extension change, unless all are asked for
    s.Option = roExtension;
    // The old extension matches regardless of case, since short.DOC changes too, and README, which
    // has no extension, stays as it is.
    s.OldExtension = "*.doc";
    s.NewExtension = "*.txt";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"banana.txt", "my file.txt", "README", "short.txt"}));
    // With ChangeAllExtensions the old-extension box may be empty, and even README gains .txt.
    s.ChangeAllExtensions = true;
    s.OldExtension.clear();
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"banana.txt", "my file.txt", "README.txt", "short.txt"}));
    s.ChangeAllExtensions = false;
    // Clearing it again with the box still empty is refused with NoOldExtension; an empty new
    // extension is refused with NoNewExtension.
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoOldExtension));
    s.OldExtension = "*.doc";
    s.NewExtension = "";
    EXPECT_FALSE(tool.Preview());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::NoNewExtension));
}

TEST_F(RenameCompute, DateTimeStamps)
{
    const QStringList files = Select({"name.ext"});
    // creation time from the stored value
    platform::FileTimes t;
    // The stored creation time is local 09:05:03 on 5 March 2008. The default formats put
    // "05-03-2008 9.5.3 " before the name, with hour, minute and second unpadded.
    t.creation = QDateTime(QDate(2008, 3, 5), QTime(9, 5, 3), Qt::LocalTime).toUTC();
    ASSERT_TRUE(platform::SetFileTimes(files.first(), t));
    TRenameSettings &s = tool.Settings();
    s.Option = roDateTime;
    s.DateTimeArrangement = daDateTime;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), QStringList{"05-03-2008 9.5.3 name.ext"});

    struct Case { TDateFormat df; const char *date; const char *time; TStampFormat sf; TDateTimeArrangement arr; TDateTimePlace place; const char *expected; };
    // With dsOwnValues the date is read through DateFormat, so 03/05/2008 read as MM/DD and
    // 05/03/2008 read as DD/MM are the same day. StampFormat only shapes the output, and dpBehind
    // puts the stamp after the name but before the extension.
    const Case cases[] = {
        {dfDDMMYYYY, "05/03/2008", "09.05.03", sfYYYYMMDD, daDate, dpBefore, "2008-03-05 name.ext"},
        {dfMMDDYYYY, "03/05/2008", "09.05.03", sfDDMMYYYY, daTimeDate, dpBehind, "name 09.05.03 05-03-2008.ext"},
        {dfDDMMYYYY, "05/03/2008", "09.05.03", sfMMDDYYYY, daTime, dpBefore, "09.05.03 name.ext"},
    };
    s.DateTimeSource = dsOwnValues;
    for (const Case &c : cases) {
        s.DateFormat = c.df;
        s.OwnDate = c.date;
        s.OwnTime = c.time;
        s.StampFormat = c.sf;
        s.DateTimeArrangement = c.arr;
        s.DateTimePlace = c.place;
        ASSERT_TRUE(tool.Preview());
        EXPECT_EQ(NewRelative(), QStringList{QString::fromUtf8(c.expected)});
    }
}

TEST_F(RenameCompute, FunctionsLayer)
{
    struct Case { const char *expression; const char *file; const char *expected; const TLangText *message; };
    using namespace RenameStrings;
    // Each expression is <N:...> with colon-separated codes applied in turn, and codes in lower
    // case work as well (zsa2). A bad argument stops preview with its own message and leaves the
    // name unchanged, while the unknown code ABC stops it with no message.
    const Case cases[] = {
        {"<N:SZU:LFA>", " Müller .txt", "Mueller.txt", nullptr},
        {"<N:zsa2>", "a1.txt", "a01.txt", nullptr},
        {"<N:ZSA3:LVG>", "MyFile5.txt", "My File005.txt", nullptr},
        {"<N:ZED.;_>", "a.b.c.txt", "a_b_c.txt", nullptr},
        {"<N:ZED;x>", "a.b.txt", "a.b.txt", nullptr},  // empty search text: unchanged
        {"<N:ZSA259>", "a1.txt", "a001.txt", nullptr},  // 259 mod 256 = 3
        {"<N:SZE>", "a!b$c.txt", "abc.txt", nullptr},
        {"<N:LVZA>", "BAnAnA.txt", "B An An A.txt", nullptr},
        {"<N>", "a.txt", "a.txt", &NoFunction},
        {"<N:LVZ->", "a.txt", "a.txt", &InvalidSign},
        {"<N:LVZa>", "a.txt", "a.txt", &InvalidSign},
        {"<N:ZSA>", "a.txt", "a.txt", &InvalidPositions},
        {"<N:ZSA3x>", "a.txt", "a.txt", &InvalidPositions},
        {"<N:ZEDab>", "a.txt", "a.txt", &ReplaceNeedsSemicolon},
        {"<N:LFA:ABC>", "a.txt", "a.txt", nullptr},  // unknown code: ends silently
    };
    tool.Settings().Layer = rlFunctions;
    for (const Case &c : cases) {
        FakeExplorerList list;
        list.SelectFiles(MakeFiles({QString::fromUtf8(c.file)}));
        tool.SetExplorerList(&list);
        tool.Settings().FunctionExpression = c.expression;
        sink.Clear();
        // The ABC row is the only one that fails without a message, so it is recognised by its
        // text.
        const bool silentAbort = QByteArray(c.expression).contains("ABC");
        EXPECT_EQ(tool.Preview(), c.message == nullptr && !silentAbort) << c.expression;
        EXPECT_EQ(sink.LastText(), c.message ? En(*c.message) : QString()) << c.expression;
        if (!c.message && !silentAbort) {
            EXPECT_EQ(NewRelative(), QStringList{QString::fromUtf8(c.expected)}) << c.expression;
        }
    }
}

TEST_F(RenameCompute, RegularExpressionsInReplaceAndZED)
{
    Select({"IMG_0042.jpg", "IMG_7.JPG", "notes.txt"});
    TRenameSettings &s = tool.Settings();
    s.Option = roReplace;
    s.ReplaceRegex = true;
    // With ReplaceRegex the series is a regular expression over the whole name, and \1 inserts
    // group 1. IMG_7.JPG matches through the inline (?i:...) group and ends in .jpg.
    s.SymbolSeries = "^IMG_(\\d+)\\.(?i:jpg)$";
    s.ReplaceThrough = "Photo \\1.jpg";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"Photo 0042.jpg", "Photo 7.jpg", "notes.txt"}));
    s.ReplaceRegex = false;  // the same text as plain series matches nothing
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(tool.NewNames(), tool.OldNames());

    s.ReplaceRegex = true;
    // An unclosed group is reported with the engine's message, which ends with the position where
    // parsing failed.
    s.SymbolSeries = "IMG_(";
    sink.Clear();
    EXPECT_FALSE(tool.Preview());
    EXPECT_TRUE(sink.LastText().startsWith("The regular expression is not valid: ")) << sink.LastText().toStdString();
    EXPECT_TRUE(sink.LastText().endsWith("(at position 6).")) << sink.LastText().toStdString();

    s.Layer = rlFunctions;
    // In ZED the text before ; is the pattern and the text after it is the replacement. The
    // pattern is not anchored here, so only the digits are bracketed, and extensions keep their
    // case.
    s.FunctionExpression = "<N:ZED(\\d+);[\\1]:SZU>";
    s.FunctionRegex = true;
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"IMG_[0042].jpg", "IMG_[7].JPG", "notes.txt"}));
    s.FunctionExpression = "<N:ZED[;x>";
    sink.Clear();
    EXPECT_FALSE(tool.Preview());
    EXPECT_TRUE(sink.LastText().startsWith("The regular expression is not valid: "));
    s.FunctionRegex = false;  // the plain ZED takes "[" as it is
    ASSERT_TRUE(tool.Preview());
}

TEST_F(RenameCompute, ExternalLibraries)
{
    // The renaming libraries are loaded from the build tree.
    const QString libs = QStringLiteral(VARNELLE_BINARY_DIR "/src/");
    Select({"my holiday.jpg", "plain.txt"});
    TRenameSettings &s = tool.Settings();
    s.Option = roExternal;

    // empty box and missing library: warning, names unchanged, no abort
    for (const QString &name : {QString(), QStringLiteral("/nonexistent/libnothing.so")}) {
        s.DllName = name;
        sink.Clear();
        ASSERT_TRUE(tool.Preview());
        EXPECT_EQ(sink.LastText(), En(RenameStrings::FunctionOrDllNotFound));
        EXPECT_EQ(sink.Messages().last().type, mtWarning);
        EXPECT_EQ(tool.NewNames(), tool.OldNames());
    }

    s.DllName = libs + "libvarnelle_underscores.so";
    sink.Clear();
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(sink.Count(), 0);
    EXPECT_EQ(NewRelative(), (QStringList{"my_holiday.jpg", "plain.txt"}));
    EXPECT_TRUE(tool.FunctionDescription().contains("underscore"));

    // without the description export: renames, but the description is a warning
    s.DllName = libs + "libvarnelle_uppercase.so";
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"MY HOLIDAY.JPG", "PLAIN.TXT"}));
    // Cleared after Preview, so the warning checked comes from FunctionDescription and not from
    // renaming.
    sink.Clear();
    EXPECT_TRUE(tool.FunctionDescription().isEmpty());
    EXPECT_EQ(sink.LastText(), En(RenameStrings::FunctionOrDllNotFound));
}

TEST_F(RenameCompute, ExternalLibraryAnswersOutsideTheFolderAreRefused)
{
    // Every file except sub.txt keeps its name, and sub.txt moves into a subfolder. Exactly one
    // message is reported, counting 2 files.
    Select({"up.txt", "abs.txt", "sub.txt", "empty.txt", "null.txt", "ok.txt"});
    TRenameSettings &s = tool.Settings();
    s.Option = roExternal;
    s.DllName = QStringLiteral(VARNELLE_BINARY_DIR "/tests/renamelibs/libvarnelle_test_hostile.so");
    ASSERT_TRUE(tool.Preview());
    EXPECT_EQ(NewRelative(), (QStringList{"up.txt", "abs.txt", "sub/sub.txt", "empty.txt", "null.txt", "ok.txt"}));
    ASSERT_EQ(sink.Count(), 1);
    EXPECT_TRUE(sink.LastText().contains("2 file(s)")) << sink.LastText().toStdString();
}

} // namespace
