// varnelle-cli sort end to end: criteria options, the plan of --dry-run, a move run and its undo
// through "varnelle-cli undo", and the checks with their exit statuses.
#include "cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using varnelle::test::RunCliProcess;

// Creates the parent folders first, because QFile::open does not create them, then fills the file
// with size bytes of 'x'; a failed open ends only this helper, not the calling test.
void Write(const QString &path, qsizetype size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

} // namespace

TEST(SortCli, DryRunPlansPerCriterion)
{
    QTemporaryDir dir;
    // Both folders end in a slash, so file names and criterion folders are appended by plain
    // concatenation.
    const QString s = dir.path() + QStringLiteral("/s/");
    const QString d = dir.path() + QStringLiteral("/d/");
    // The sizes and names are chosen so that each criterion keeps a different subset: 1500 bytes
    // falls inside 1K..2K and 3000 does not, 'a' lies in a..c and 'D' does not, and only "Delta"
    // starts with "Del".
    Write(s + "apple.txt", 1500);
    Write(s + "Delta.JPG", 3000);
    const QStringList files = {s + "apple.txt", s + "Delta.JPG"};
    struct Case { QStringList args; QString out; };
    // Each expected output is one line per planned move, the source path, a tab, then the
    // destination; a file the criterion does not place gets no line. For example, "size" puts
    // apple.txt under a folder named 1024, and "type" lowercases ".JPG" to a "jpg" folder.
    const Case cases[] = {
        {{"--criterion", "initial", "--from", "a", "--to", "c"}, s + "apple.txt\t" + d + "a/apple.txt\n"},
        {{"--criterion", "type"}, s + "apple.txt\t" + d + "txt/apple.txt\n" + s + "Delta.JPG\t" + d + "jpg/Delta.JPG\n"},
        {{"--criterion", "size", "--min-size", "1K", "--max-size", "2K"}, s + "apple.txt\t" + d + "1024/apple.txt\n"},
        {{"--criterion", "series", "--series", "Del"}, s + "Delta.JPG\t" + d + "Del/Delta.JPG\n"},
    };
    for (const Case &c : cases) {
        // The order is fixed options, then the case's criterion options, then the files as
        // trailing arguments.
        const auto r = RunCliProcess(QStringList{"sort", "--dry-run", "--dest", d} + c.args + files);
        EXPECT_EQ(r.code, 0) << qPrintable(c.args.join(u' ')) << qPrintable(r.err);
        EXPECT_EQ(r.out, c.out) << qPrintable(c.args.join(u' '));
    }
    // Checked after all four dry runs, so none of them may have created the destination.
    EXPECT_FALSE(QFileInfo::exists(d));  // a dry run makes no folders
}

TEST(SortCli, MoveAndUndoThroughTheRecord)
{
    QTemporaryDir dir;
    const QString s = dir.path() + QStringLiteral("/s/");
    const QString work = dir.path() + QStringLiteral("/work");
    Write(s + "a/x.txt", 1);
    Write(s + "b/x.txt", 2);
    Write(s + "b/skip.log", 3);
    const QStringList common = {"--working-dir", work, "--language", "en"};
    // Only the two x.txt files pass the filter, and both land in out/txt: the second one is
    // renamed x_1.txt so that it does not overwrite the first.
    const auto run = RunCliProcess(QStringList{"sort", "--yes", "--recursive", "--filter", "*.txt", "--criterion",
                                               "type", "--dest", dir.path() + "/out"} + common + QStringList{s});
    EXPECT_EQ(run.code, 0) << qPrintable(run.err);
    // The confirmation question still goes to stderr under --yes, which answers it.
    EXPECT_TRUE(run.err.contains("Do you really want to sort the files ?"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/out/txt/x.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/out/txt/x_1.txt"));
    // skip.log is excluded by the *.txt filter and so stays in its source folder.
    EXPECT_TRUE(QFileInfo::exists(s + "b/skip.log"));

    // The same working folder is passed so that this undo reads the record the sort run wrote.
    const auto undo = RunCliProcess(QStringList{"undo"} + common);
    EXPECT_EQ(undo.code, 0) << qPrintable(undo.err);
    EXPECT_TRUE(QFileInfo::exists(s + "a/x.txt"));
    EXPECT_TRUE(QFileInfo::exists(s + "b/x.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/out/txt/x.txt"));
}

TEST(SortCli, ChecksAndUsage)
{
    QTemporaryDir dir;
    const QString f = dir.path() + QStringLiteral("/f.txt");
    Write(f, 1);
    struct Case { QStringList args; int code; const char *err; };
    // Failed checks end with status 2 and usage errors with 64: a minimum above the maximum, a
    // folder where files are expected, an unknown criterion, a non-letter range bound, and
    // --recursive with a file instead of one folder.
    const Case cases[] = {
        {{"--criterion", "size", "--min-size", "2K", "--max-size", "1K", f},
         2, "Minimum size is bigger then maximum size !"},
        {{"--criterion", "type", dir.path()}, 2, "No file marked yet !"},
        {{"--criterion", "series", f}, 0, ""},  // an empty series leaves nothing: silent
        {{"--criterion", "colour", f}, 64, "unknown value"},
        {{"--criterion", "initial", "--from", "%", "--to", "Z", f}, 64, "--from and --to"},
        {{"--criterion", "type", "--recursive", f}, 64, "exactly one folder"},
    };
    for (const Case &c : cases) {
        const auto r = RunCliProcess(QStringList{"sort", "--yes", "--language", "en", "--dest", dir.path() + "/o"} + c.args);
        EXPECT_EQ(r.code, c.code) << qPrintable(c.args.join(u' ')) << qPrintable(r.err);
        // The series case expects an empty message, and every string contains the empty string, so
        // only its status is actually tested.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << qPrintable(r.err);
    }
    // None of the cases may have moved or removed the file, even though --yes skips confirmation.
    EXPECT_TRUE(QFileInfo::exists(f));
}
