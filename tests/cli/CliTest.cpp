// varnelle-cli end to end: dry run output, messages and exit statuses, a run and its undo.
#include "core/rename/RenameTestSupport.h"

#include "core/common/ProtocolOwner.h"

#include "cli/CliRunner.h"

using namespace varnelle;
using namespace varnelle::test;

namespace {

using Cli = RenameFixture;
using Result = CliResult;

// A short name for the shared runner; the CliResult used here is the one from CliRunner.h.
Result RunCli(const QStringList &args)
{
    return RunCliProcess(args);
}

TEST_F(Cli, DryRunRunAndUndo)
{
    const QStringList files = MakeFiles({"b.txt", "a.txt"});
    const QStringList common = {"--working-dir", root + "work", "--language", "en"};
    // Dry run: numbering from 9 with two positions gives n09 for b.txt (first in the list) and n10
    // for a.txt, printed as old path and new path separated by a tab; no file is renamed.
    Result r = RunCli(QStringList{"rename", "--dry-run", "--rule", "number-index", "--main-name", "n",
                                  "--positions", "2", "--start", "9"} + common + files);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, files[0] + "\t" + root + "n09.txt\n" + files[1] + "\t" + root + "n10.txt\n");
    EXPECT_TRUE(Exists("b.txt"));

    // without --yes and without a terminal the question is answered No
    r = RunCli(QStringList{"rename", "--rule", "case", "--case", "upper"} + common + files);
    // The run ends with status 1, the question appears on standard error, and b.txt is still
    // there.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("message: Do you really want to rename the files ? Undo is just possible right after action."));
    EXPECT_TRUE(Exists("b.txt"));

    r = RunCli(QStringList{"rename", "--yes", "--rule", "case", "--case", "upper"} + common + files);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Only the name part is upper-cased; the .txt extension stays as it was.
    EXPECT_TRUE(Exists("B.txt") && Exists("A.txt"));

    // Undo reads the record in the working folder and puts both names back.
    r = RunCli(QStringList{"undo"} + common);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Exists("b.txt") && Exists("a.txt"));
}

TEST_F(Cli, UndoRefusesARecordOfAnotherTool)
{
    const QStringList files = MakeFiles({"a.txt"});
    const QStringList common = {"--working-dir", root + "work", "--language", "en"};
    Result r = RunCli(QStringList{"rename", "--yes", "--rule", "case", "--case", "upper"} + common + files);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_TRUE(Exists("A.txt"));
    const QString record = root + "work/Protokoll.txt";
    // The rename tool stamps its record with FileRename.
    EXPECT_EQ(ReadProtocolOwner(record), "FileRename");

    // Once the owner is changed to FolderSeries, undo refuses the record with status 2 and A.txt
    // keeps its name.
    ASSERT_TRUE(WriteProtocolOwner(record, "FolderSeries"));
    r = RunCli(QStringList{"undo"} + common);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("message: The undo record was written by another tool (FolderSeries).")) << r.err.toStdString();
    EXPECT_TRUE(Exists("A.txt"));

    // a record without owner is no record of this tool: nothing is moved
    ASSERT_TRUE(ClearProtocolOwner(record));
    r = RunCli(QStringList{"undo"} + common);
    EXPECT_EQ(r.code, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("message: There is no undo record of this tool.")) << r.err.toStdString();
    EXPECT_TRUE(Exists("A.txt"));
}

TEST_F(Cli, FailedFilesComeFromTheReport)
{
    // a.txt -> b.txt fails (taken); c.txt -> d.txt works: exit status 1 and one failure line
    const QStringList files = MakeFiles({"a.txt", "c.txt"});
    // b.txt already exists, so renaming a.txt to it fails.
    MakeFiles({"b.txt"}, "keep");
    const QStringList common = {"--working-dir", root + "work", "--language", "de"};
    const Result r = RunCli(QStringList{"rename", "--yes", "--rule", "functions", "--expression", "<N:ZEDa;b:ZEDc;d>"} +
                            common + files);
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    // Messages are German here; the failure appears once, for a.txt only, and d.txt shows the
    // other rename went through.
    EXPECT_EQ(r.err.count("message: Datei konnte nicht umbenannt werden."), 1) << r.err.toStdString();
    EXPECT_TRUE(Exists("d.txt") && Exists("a.txt"));
}

TEST_F(Cli, ChecksAndUsageErrors)
{
    const QStringList files = MakeFiles({"a.txt", "b.txt"});
    const QStringList common = {"--working-dir", root + "work", "--language", "en"};
    struct Case { QStringList args; int code; const char *err; };
    // Two files numbered from 9 reach 10, which needs two positions, so one position is too low;
    // failed checks give status 2, while options that are unknown or do not fit the rule give
    // usage status 64.
    const Case cases[] = {
        {{"rename", "--rule", "number-index", "--positions", "1", "--start", "9"}, 2, "message: Number of positions too low !"},
        {{"rename", "--rule", "replace", "--series", "a", "--by", "b", "--target", "move"}, 2,
         "message: You haven`t entered a destination directory yet !"},
        {{"rename", "--rule", "functions", "--expression", "<N>"}, 2, "message: You haven`t selected a renaming function yet !"},
        {{"rename", "--rule", "replace", "--main-name", "x"}, 64, "does not belong here"},
        {{"rename", "--rule", "case", "--case", "shout"}, 64, "unknown value"},
        {{"rename", "--rule", "nonsense"}, 64, "unknown rule"},
    };
    for (const Case &c : cases) {
        // --dry-run is appended, so no case changes a file even if its checks pass.
        const Result r = RunCli(c.args + common + QStringList{"--dry-run"} + files);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
    // a folder with --recursive is the scanned folder
    MakeFiles({"sub/deep/c.txt"});
    // With --recursive the folder sub is scanned down into sub/deep, and only the file there gets
    // the prefix; no folder is listed.
    const Result r = RunCli(QStringList{"rename", "--dry-run", "--recursive", "--rule", "insert", "--text", "x_"} + common +
                            QStringList{root + "sub"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, root + "sub/deep/c.txt\t" + root + "sub/deep/x_c.txt\n");
}

} // namespace

// The manual pages and the completion script are made from "--commands" and each command's
// "--help": every command listed must answer it on standard output with its usage and status 0.
TEST(CliHelp, EveryListedCommandPrintsItsUsage)
{
    // --commands prints one command per line, and empty lines are dropped.
    const CliResult list = RunCliProcess({"--commands"});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    const QStringList commands = list.out.split('\n', Qt::SkipEmptyParts);
    // These commands must be in the list, whatever else it holds.
    for (const char *expected : {"rename", "undo", "find", "id3", "drives", "sysinfo", "stats"})
        EXPECT_TRUE(commands.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(RunCliProcess({"--help"}).out.contains("--commands"));
    for (const QString &command : commands) {
        const CliResult r = RunCliProcess({command, "--help"});
        EXPECT_EQ(r.code, 0) << command.toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("usage:")) << command.toStdString();
        // Each usage text names the program and the command.
        EXPECT_TRUE(r.out.contains("varnelle-cli " + command)) << command.toStdString();
    }
    const CliResult unknown = RunCliProcess({"nonsense"});
    // An unknown command is a usage error with status 64, and the message names it.
    EXPECT_EQ(unknown.code, 64);
    EXPECT_TRUE(unknown.err.contains("unknown command \"nonsense\""));
}
