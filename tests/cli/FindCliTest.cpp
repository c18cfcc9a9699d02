// varnelle-cli find end to end: options to criteria, one full path per match, -0, exit statuses.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include "cli/CliRunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Result of one run: the exit code (-1 until set), standard output kept as raw bytes so that NUL
// separators from -0 and non-UTF-8 bytes survive, and standard error as text for failure messages.
struct FindResult
{
    int code = -1;
    QByteArray out;
    QString err;
};

// Puts the "find" subcommand in front, so each case lists only its options.
FindResult RunFind(const QStringList &args)
{
    const varnelle::test::CliResult r = varnelle::test::RunCliProcess(QStringList{"find"} + args);
    return {r.code, r.rawOut, r.err};
}

// Splits on the given separator and drops empty pieces, such as the one after the final separator.
// It then sorts, so the search order does not matter. Example: "x\ny\n" splits into "x", "y", ""
// and returns ["x", "y"].
QStringList Lines(const QByteArray &out, char end = '\n')
{
    QStringList l;
    for (const QByteArray &line : out.split(end))
        if (!line.isEmpty())
            l << QString::fromUtf8(line);
    l.sort();
    return l;
}

TEST(FindCli, OptionsAndOutput)
{
    QTemporaryDir dir;
    // The trailing slash lets root + relative name match the full paths that find prints.
    const QString root = dir.path() + u'/';
    QDir(root).mkpath(QStringLiteral("sub"));
    // A failed ASSERT_TRUE inside the lambda only leaves the lambda; the test then goes on without
    // that file.
    auto write = [&](const QString &rel, const QByteArray &data) {
        QFile f(root + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write("a.txt", "the Report is here");
    // At 5000 bytes, b.log is the only file that passes --min-size 1K; the other files hold at
    // most 18 bytes.
    write("b.log", QByteArray(5000, 'b'));
    write("sub/c.txt", "report");
    // An empty file whose name contains a space. It must still print as one full path per line,
    // and as one item with -0.
    write("sub/new line.txt", "");

    struct Case { QStringList args; QStringList expected; };
    // Expected names are relative to root. Among the cases: --min-level 2 keeps only entries
    // inside "sub"; --attributes RAHSD lets the folder "sub" itself match; content search ignores
    // case unless --case-sensitive is given; "/sub/" excludes by path. The files were written just
    // now, so a time-only --modified-before "23:59:59" keeps all three .txt files, and nothing is
    // older than 2000.
    const Case cases[] = {
        {{"--name", "*.txt"}, {"a.txt", "sub/c.txt", "sub/new line.txt"}},
        {{"--name", "*.txt", "--no-subfolders"}, {"a.txt"}},
        {{"--name", "*", "--min-level", "2"}, {"sub/c.txt", "sub/new line.txt"}},
        {{"--name", "*", "--attributes", "RAHSD", "--max-level", "1"}, {"a.txt", "b.log", "sub"}},
        {{"--name", "*", "--min-size", "1K"}, {"b.log"}},
        {{"--name", "*", "--content", "report"}, {"a.txt", "sub/c.txt"}},
        {{"--name", "*", "--content", "report", "--case-sensitive"}, {"sub/c.txt"}},
        {{"--name", "*", "--content", "report", "--whole-word", "--exclude", "/sub/"}, {"a.txt"}},
        {{"--name", "*.txt", "--modified-after", "2000-01-01", "--modified-before", "23:59:59"},
         {"a.txt", "sub/c.txt", "sub/new line.txt"}},
        {{"--name", "*.txt", "--modified-before", "2000-01-01T12:00"}, {}},
    };
    for (const Case &c : cases) {
        // --location goes after the case's options, so option order must not matter.
        const FindResult r = RunFind(c.args + QStringList{"--location", root});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QStringList expected;
        for (const QString &e : c.expected)
            expected << root + e;
        // The joined arguments in the failure message name the case that failed.
        EXPECT_EQ(Lines(r.out), expected) << c.args.join(u' ').toStdString();
    }

    // Searching from "sub" returns only the two files below it.
    const FindResult nul = RunFind({"--name", "*.txt", "--location", root + "sub", "-0"});
    EXPECT_EQ(Lines(nul.out, '\0'), (QStringList{root + "sub/c.txt", root + "sub/new line.txt"}));
    // With -0, no newline may appear anywhere, not even after the last name.
    EXPECT_FALSE(nul.out.contains('\n'));
}

// A bound with a date and a time compares the whole value, whichever way it is written.
TEST(FindCli, BoundsWithTimeOfDayCompareTheWholeValue)
{
    // The files are named in the folder's root, so --name "*.txt" with no level limits finds
    // exactly the four dated files.
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const QDate day(2024, 3, 5);
    // Four files on one day: at midnight, before noon, at noon and one minute before the day ends.
    const struct { const char *name; QTime time; } files[] = {
        {"midnight.txt", QTime(0, 0)}, {"morning.txt", QTime(9, 0)}, {"noon.txt", QTime(12, 0)},
        {"late.txt", QTime(23, 59)}};
    for (const auto &f : files) {
        QFile file(root + f.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // setFileTime needs the file open; each modification time is set to the exact day and
        // time.
        ASSERT_TRUE(file.setFileTime(QDateTime(day, f.time), QFileDevice::FileModificationTime));
    }
    struct Case { QStringList args; QStringList expected; };
    // Both bounds include the instant they name: before 12:00:00 keeps noon, before 11:59 drops
    // it; after 12:00:00 keeps noon, after 12:00:01 drops it. A date with no time covers the whole
    // day, so naming the same day for both bounds keeps all four files.
    const Case cases[] = {
        {{"--modified-before", "2024-03-05T12:00:00"}, {"midnight.txt", "morning.txt", "noon.txt"}},
        {{"--modified-before", "2024-03-05 12:00:00"}, {"midnight.txt", "morning.txt", "noon.txt"}},
        {{"--modified-before", "2024-03-05T11:59"}, {"midnight.txt", "morning.txt"}},
        {{"--modified-after", "2024-03-05T12:00:00"}, {"late.txt", "noon.txt"}},
        {{"--modified-after", "2024-03-05 12:00:01"}, {"late.txt"}},
        {{"--modified-before", "2024-03-05T00:00:00"}, {"midnight.txt"}},
        {{"--modified-after", "2024-03-05", "--modified-before", "2024-03-05"},
         {"late.txt", "midnight.txt", "morning.txt", "noon.txt"}},
    };
    for (const Case &c : cases) {
        const FindResult r = RunFind(QStringList{"--name", "*.txt", "--location", root} + c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QStringList expected;
        for (const QString &e : c.expected)
            expected << root + e;
        // Lines() returns a sorted list, so the expected list is sorted the same way before
        // comparing.
        expected.sort();
        EXPECT_EQ(Lines(r.out), expected) << c.args.join(u' ').toStdString();
    }
}

// Letters beyond ASCII in any case, in UTF-8 and in Windows-1252 text; one folder named twice
// lists its files once.
TEST(FindCli, ContentCaseAndRepeatedLocations)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // The expected results show the same word matching in UTF-8 text and in Windows-1252 text.
    // none.txt holds the word with no letter beyond ASCII, so it never matches.
    const struct { const char *name; QByteArray data; } files[] = {
        {"utf8.txt", "Ein \xC3\x84PFEL f\xC3\xA4llt"}, {"ansi.txt", "Ein \xC4pfel"}, {"none.txt", "Apfel"}};
    for (const auto &f : files) {
        QFile file(root + f.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.data);
    }
    struct Case { QStringList args; QStringList expected; };
    // "äpfel" without --case-sensitive matches both encodings and letter cases. With
    // --case-sensitive, only utf8.txt matches. In the last two cases, ";" joins two spellings of
    // the same folder: once with a trailing slash and once without, once as "root/.". Each file
    // must still appear only once.
    const Case cases[] = {
        {{"--location", root, "--content", "äpfel"}, {"ansi.txt", "utf8.txt"}},
        {{"--location", root, "--content", "ÄPFEL", "--case-sensitive"}, {"utf8.txt"}},
        {{"--location", root + ";" + root.chopped(1), "--content", "FÄLLT"}, {"utf8.txt"}},
        {{"--location", root + ";" + root + "."}, {"ansi.txt", "none.txt", "utf8.txt"}},
    };
    for (const Case &c : cases) {
        const FindResult r = RunFind(QStringList{"--name", "*.txt"} + c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QStringList expected;
        for (const QString &e : c.expected)
            expected << root + e;
        EXPECT_EQ(Lines(r.out), expected) << c.args.join(u' ').toStdString();
    }
}

TEST(FindCli, ExitStatuses)
{
    QTemporaryDir dir;
    struct Case { QStringList args; int code; const char *err; };
    // 64 marks a usage error, 1 an unreadable folder and 0 success. An empty expected message is
    // contained in any standard error, so the last case checks only the exit code.
    const Case cases[] = {
        {{"--location", dir.path()}, 64, "needs --name and --location"},
        {{"--name", "*", "--location", dir.path(), "--attributes", "X"}, 64, "RAHSD"},
        {{"--name", "*", "--location", dir.path(), "--modified-before", "yesterday"}, 64, "YYYY-MM-DD"},
        {{"--name", "*", "--location", dir.path(), "--bogus", "1"}, 64, "unknown option"},
        {{"--name", "*", "--location", dir.path() + "/missing"}, 1, "cannot read the folder"},
        {{"--name", "*", "--location", dir.path()}, 0, ""},
    };
    for (const Case &c : cases) {
        const FindResult r = RunFind(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
}

} // namespace
