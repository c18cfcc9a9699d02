// The name computation as a pure function: paths that do not exist, times and libraries from the
// context, checks and notices as values.
#include "RenameTestSupport.h"

#include "core/rename/RenameFunctionSteps.h"
#include "core/rename/RenameItemSource.h"
#include "core/rename/RenameNames.h"
#include "core/rename/RenameStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace varnelle;

namespace {

// Nothing below exists on disk: the computation must not need it.
const QString Folder = QStringLiteral("/nowhere/at/all/");

// Joins each name to the folder by plain concatenation, so the folder must end in a slash. The
// default folder does not exist, which keeps every plan test independent of the disk.
QStringList Paths(const QStringList &names, const QString &folder = Folder)
{
    QStringList out;
    for (const QString &n : names)
        out.append(folder + n);
    return out;
}

// Only the language is set, so that check texts compare in English. Every other setting keeps its
// default, and each case below changes one or two fields on top of it.
TRenameSettings Base()
{
    TRenameSettings s;
    s.Language = lgEnglish;
    return s;
}

// Each case breaks one setting. The plan must then come back as an error carrying that code, never
// as a partial list of names.
TEST(RenamePlan, ChecksEndTheCommandAsCodes)
{
    struct Case
    {
        const char *name;
        std::function<void(TRenameSettings &)> set;
        RenameCheckCode code;
    };
    // The second case sets both a copy with no destination and a bad start value; expecting
    // NoDestination shows that the destination check runs first. In the "from 8" case, three files
    // count 8, 9 and 10, so PositionsTooLow means the default width is below two digits. In the
    // letters case, counting from y passes z.
    const Case cases[] = {
        {"move without destination", [](auto &s) { s.Option = roCase; s.Target = rtMove; }, RenameCheckCode::NoDestination},
        {"destination before counter checks", [](auto &s) { s.Target = rtCopy; s.StartValue = "x"; }, RenameCheckCode::NoDestination},
        {"start value", [](auto &s) { s.StartValue = "1a"; }, RenameCheckCode::InvalidStartValue},
        {"increment", [](auto &s) { s.Increment = "0"; }, RenameCheckCode::InvalidIncrement},
        {"main name", [](auto &s) { s.Option = roCompleteName; }, RenameCheckCode::NoMainName},
        {"three files in one digit from 8", [](auto &s) { s.StartValue = "8"; }, RenameCheckCode::PositionsTooLow},
        {"letters run past z", [](auto &s) { s.Option = roCharacterIndex; s.StartLetters = "y"; }, RenameCheckCode::PositionsTooLow},
        {"cut-off sign", [](auto &s) { s.Option = roOrder; s.OrderMode = omMoveSignSeries; s.CutOffSign = "ab"; }, RenameCheckCode::NoCutOffSign},
        {"old extension", [](auto &s) { s.Option = roExtension; s.NewExtension = "txt"; }, RenameCheckCode::NoOldExtension},
        {"new extension", [](auto &s) { s.Option = roExtension; s.OldExtension = "txt"; }, RenameCheckCode::NoNewExtension},
        {"functions: none", [](auto &s) { s.Layer = rlFunctions; s.FunctionExpression = "<N>"; }, RenameCheckCode::NoFunction},
    };
    // Every case plans the same three files with no scan root and an empty context, so only the
    // settings differ.
    for (const Case &c : cases) {
        TRenameSettings s = Base();
        c.set(s);
        const auto plan = ComputeRenamePlan(s, Paths({"a.txt", "b.txt", "c.txt"}), {}, RenameContext());
        // ASSERT ends the test at the first case that plans successfully, because calling error()
        // on a value would not be valid.
        ASSERT_FALSE(plan) << c.name;
        EXPECT_EQ(plan.error().code, c.code) << c.name;
    }
}

TEST(RenamePlan, NamesDestinationsAndLastNumberWithoutDisk)
{
    TRenameSettings s = Base();
    s.MainName = "n";
    s.Positions = 2;
    s.StartValue = "7";
    s.Increment = "2";
    // Worked example: with two positions, start 7 and increment 2, the two files become n07 and
    // n09. Each file keeps its own extension, case included (.JPG).
    auto plan = ComputeRenamePlan(s, Paths({"x.txt", "y.JPG"}), {}, RenameContext());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->newNames, Paths({"n07.txt", "n09.JPG"}));
    EXPECT_EQ(plan->lastNumberEnding, 8);  // start + count - 1, as the tool always stored it
    EXPECT_TRUE(plan->notices.isEmpty());

    // a move keeps the subfolders below the walk's start folder, except for the counters
    s.Option = roCase;
    s.CaseMode = cmUpperCase;
    s.Target = rtMove;
    s.Destination = "/dest";
    // Folder is passed as the scan root, so sub/ is kept below /dest. The upper-case mode changes
    // only the stem (A.txt), and a plan with no counter reports lastNumberEnding as -1.
    plan = ComputeRenamePlan(s, {Folder + "a.txt", Folder + "sub/b.txt"}, Folder, RenameContext());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->newNames, (QStringList{"/dest/A.txt", "/dest/sub/B.txt"}));
    EXPECT_EQ(plan->lastNumberEnding, -1);
}

TEST(RenamePlan, DateTimeComesThroughTheContext)
{
    TRenameSettings s = Base();
    s.Option = roDateTime;
    s.DateTimeArrangement = daDateTime;
    s.StampFormat = sfYYYYMMDD;
    RenameContext context;
    QStringList asked;
    // The file time reaches the plan only through context.fileTime. The recorded paths show it is
    // asked once per file, in list order.
    context.fileTime = [&asked](const QString &path) {
        asked.append(path);
        // Only a.txt gets a valid time; the other path gets a default QDateTime, which is invalid.
        return path.endsWith(u"a.txt") ? QDateTime(QDate(2024, 3, 5), QTime(9, 7, 1)) : QDateTime();
    };
    const auto plan = ComputeRenamePlan(s, Paths({"a.txt", "unreadable.txt"}), {}, context);
    ASSERT_TRUE(plan);
    EXPECT_EQ(asked, Paths({"a.txt", "unreadable.txt"}));
    // Only the year prefix and the kept " a.txt" tail are checked, so the exact stamp layout
    // between them is left open.
    EXPECT_TRUE(plan->newNames.at(0).startsWith(Folder + "2024")) << plan->newNames.at(0).toStdString();
    EXPECT_TRUE(plan->newNames.at(0).endsWith(u" a.txt"));
    // An invalid time is not an error for the whole plan; only that one file keeps its name.
    EXPECT_EQ(plan->newNames.at(1), Folder + "unreadable.txt");  // keeps its name
}

TEST(RenamePlan, NoticesDoNotEndTheCommand)
{
    TRenameSettings s = Base();
    s.Option = roReplace;
    // A replace with no symbol series gives a notice but still a plan, in which every new name
    // equals its old one.
    auto plan = ComputeRenamePlan(s, Paths({"a.txt"}), {}, RenameContext());
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->notices.size(), 1);
    EXPECT_EQ(plan->notices.first().code, RenameCheckCode::NoSymbolSeries);
    EXPECT_EQ(plan->newNames, plan->oldNames);

    // no library: a warning before the destination check, names unchanged
    s.Option = roExternal;
    s.Target = rtMove;
    // The default context has no library, so the external option cannot run. The plan still
    // succeeds even though the move has no destination.
    plan = ComputeRenamePlan(s, Paths({"a.txt"}), {}, RenameContext());
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->notices.size(), 1);
    EXPECT_EQ(plan->notices.first().code, RenameCheckCode::FunctionOrDllNotFound);
    EXPECT_EQ(plan->notices.first().type(), mtWarning);
}

TEST(RenamePlan, LibraryNamesAreContainedAndRefusalsCounted)
{
    TRenameSettings s = Base();
    s.Option = roExternal;
    RenameContext context;
    // The callback decides each file: an empty LibraryName keeps the name, Refused keeps it but is
    // counted, and Name replaces only the file name inside its folder.
    context.libraryName = [](const QString &name) {
        if (name == u"keep.txt")
            return LibraryName{};
        if (name.startsWith(u"bad"))
            return LibraryName{LibraryName::Refused, "../" + name};
        return LibraryName{LibraryName::Name, "new-" + name};
    };
    const auto plan = ComputeRenamePlan(s, Paths({"keep.txt", "bad1.txt", "ok.txt", "bad2.txt"}), {}, context);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->newNames, Paths({"keep.txt", "bad1.txt", "new-ok.txt", "bad2.txt"}));
    // Both refusals fold into one notice with count 2. Its text names the first refused file as
    // old -> proposed.
    ASSERT_EQ(plan->notices.size(), 1);
    const RenameCheck &refused = plan->notices.first();
    EXPECT_EQ(refused.code, RenameCheckCode::LibraryNameRefused);
    EXPECT_EQ(refused.count, 2);
    const QString text = RenameCheckText(refused, lgEnglish);
    EXPECT_TRUE(text.contains("for 2 file(s)")) << text.toStdString();
    EXPECT_TRUE(text.contains("bad1.txt -> ../bad1.txt")) << text.toStdString();
}

TEST(RenamePlan, FunctionExpressionIsParsedOnceWithTheFirstFaultWinning)
{
    struct Case
    {
        const char *expression;
        std::optional<RenameCheckCode> error;
        size_t steps;
    };
    // Parsing stops at the first faulty step in expression order. ZSA followed by ZEDx reports
    // InvalidPositions, while the same two steps reversed report ReplaceNeedsSemicolon. An unknown
    // step gives Silent, and text without a colon gives NoFunction.
    const Case cases[] = {
        {"<N:ZSA3:LVG>", std::nullopt, 2},
        {"<N:zed a;b:sze:szu:lfa:lvzX>", std::nullopt, 5},
        {"<N:ZSA:ZEDx>", RenameCheckCode::InvalidPositions, 0},
        {"<N:ZEDx:ZSA>", RenameCheckCode::ReplaceNeedsSemicolon, 0},
        {"<N:LVZa>", RenameCheckCode::InvalidSign, 0},
        {"<N:XYZ:ZSA>", RenameCheckCode::Silent, 0},
        {"no colon", RenameCheckCode::NoFunction, 0},
    };
    for (const Case &c : cases) {
        const auto steps = ParseRenameFunctions(c.expression);
        if (c.error) {
            ASSERT_FALSE(steps) << c.expression;
            EXPECT_EQ(steps.error().code, *c.error) << c.expression;
            // shown() must be false for Silent and true for every other code.
            EXPECT_EQ(steps.error().shown(), *c.error != RenameCheckCode::Silent);
        } else {
            ASSERT_TRUE(steps) << c.expression;
            EXPECT_EQ(steps->size(), c.steps) << c.expression;
        }
    }
    const auto steps = ParseRenameFunctions("<N:ZSA3:ZED_; :LVG>");
    ASSERT_TRUE(steps);
    QString result, scratch;
    // Worked run: track_7MyTitle becomes "track 007 My Title". The underscore turns into a blank,
    // 7 is padded to three digits and blanks come before the capitals, while .mp3 stays untouched.
    // scratch is a working buffer passed along with the result.
    ApplyRenameFunctions(*steps, u"track_7MyTitle.mp3", result, scratch);
    EXPECT_EQ(result, "track 007 My Title.mp3");
}

TEST(RenamePlan, SourcesFromTheSnapshot)
{
    TRenameSettings s = Base();
    JobControl control;
    RenameSource source;
    source.selection = {{Folder + "a.txt", "a.txt", true, false},
                        {Folder + "dir", "dir", true, true},
                        {Folder + "x.Zip", "x.Zip", true, true}};
    // The selection holds a file, a folder entry and x.Zip flagged like the folder. Only the
    // folder entry named dir is dropped.
    auto items = GatherRenameItems(s, source, control);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->paths, Paths({"a.txt", "x.Zip"}));

    source.selection.removeFirst();
    source.selection.removeLast();
    // After the first and last entries are removed, only the folder entry is left, so nothing
    // usable is marked.
    items = GatherRenameItems(s, source, control);
    ASSERT_FALSE(items);
    EXPECT_EQ(items.error().code, RenameCheckCode::NoFileMarked);

    s.UseFileList = true;
    // With UseFileList set, a source whose fileList was never set ends silently. An empty list
    // that was set gives NoFileFound, and a given list is used in its own order (z before y).
    EXPECT_EQ(GatherRenameItems(s, source, control).error().code, RenameCheckCode::Silent);
    source.fileList = QStringList();
    EXPECT_EQ(GatherRenameItems(s, source, control).error().code, RenameCheckCode::NoFileFound);
    source.fileList = Paths({"z.txt", "y.txt"});
    EXPECT_EQ(GatherRenameItems(s, source, control)->paths, Paths({"z.txt", "y.txt"}));
}

// A recursive walk lists each mask's files in turn, each in name order: a folder's files, then its
// subfolders, depth first, whatever order the disk keeps them in.
TEST(RenamePlan, RecursiveSourcesAreSortedPerMask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + "/";
    const QStringList files{"b.txt", "D.txt", "sub/a.txt", "sub/in/c.txt", "Zed/a.txt", "a.jpg", "sub/B.jpg"};
    // Files are created in reverse so that the disk's own order cannot match the expected order by
    // chance.
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        QDir().mkpath(QFileInfo(root + *it).path());
        ASSERT_TRUE(QFile(root + *it).open(QIODevice::WriteOnly));
    }
    TRenameSettings s = Base();
    s.Recursive = true;
    s.FileExtFilter = "*.txt|*.jpg";
    RenameSource source;
    source.currentFolder = dir.path();
    JobControl control;
    const auto items = GatherRenameItems(s, source, control);
    ASSERT_TRUE(items);
    // The expected order is the txt mask first, then the jpg mask. Within a folder, names sort
    // without regard to case (b before D), and the sub tree comes before Zed.
    EXPECT_EQ(items->paths, Paths(files, root));
}

TEST(RenamePlan, CheckTextsKeepTheToolsWording)
{
    EXPECT_EQ(RenameCheckText(MakeRenameCheck(RenameCheckCode::NoFileMarked), lgGerman),
              LangStr(RenameStrings::NoFileMarked, lgGerman));
    EXPECT_TRUE(RenameCheckText(MakeRenameCheck(RenameCheckCode::Silent), lgEnglish).isEmpty());
    RenameItemResult failed;
    failed.path = "/x/a.txt";
    // The message is built from the path alone, with \r as the line break.
    EXPECT_EQ(RenameFailureText(failed, lgEnglish),
              "File couldn`t be renamed.\rMaybe the file /x/a.txt\ris write protected or in use.");
}

} // namespace
