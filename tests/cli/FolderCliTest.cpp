// varnelle-cli folder-rename, series, structure and the undo of a folder rename, end to end.
#include "CliRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace varnelle::test;

namespace {

// Every folder below root at any depth, relative to root and sorted. Files are left out, so only
// the folder structure is compared.
QStringList Tree(const QString &root)
{
    QStringList all;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(root).relativeFilePath(it.next());
    all.sort();
    return all;
}

// root ("t") is not created here; each test makes its own tree. work ("w") is created because it
// is the working folder that holds the undo record P.txt.
class FolderCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path() + "/t";
        work = dir.path() + "/w";
        QDir().mkpath(work);
    }
    // Takes args by value so "--language en" can be appended; this makes the expected messages
    // English.
    CliResult Run(QStringList args)
    {
        args << "--language" << "en";
        return RunCliProcess(args);
    }
    // The working folder and record name that a recorded rename and its undo must share.
    QStringList Common() const { return {"--working-dir", work, "--protocol", "P.txt"}; }

    QTemporaryDir dir;
    QString root, work;
};

TEST_F(FolderCli, RecursiveRenameAndUndoRestoreTheTree)
{
    for (const char *f : {"/top/alpha/beta", "/top/gamma"})
        QDir().mkpath(root + f);
    const QStringList before = Tree(root);
    // --dry-run prints the planned renames and changes nothing on disk.
    CliResult dry = Run(QStringList{"folder-rename", "--rule", "case", "--case", "upper", "--recursive",
                                    "--dry-run", root + "/top"});
    ASSERT_EQ(dry.code, 0) << qPrintable(dry.err);
    // The child's new path already contains the renamed parent, so the plan is built on the
    // renamed tree.
    EXPECT_TRUE(dry.out.contains(root + "/top/alpha/beta\t" + root + "/top/ALPHA/BETA\n")) << qPrintable(dry.out);
    EXPECT_EQ(Tree(root), before);

    CliResult run = Run(QStringList{"folder-rename", "--rule", "case", "--case", "upper", "--recursive", "--yes",
                                    root + "/top"} + Common());
    ASSERT_EQ(run.code, 0) << qPrintable(run.err);
    // "top" stays lowercase: with --recursive only the folders below the given one are renamed.
    EXPECT_EQ(Tree(root), (QStringList{"top", "top/ALPHA", "top/ALPHA/BETA", "top/GAMMA"}));

    // Undo reads the record from the same working folder and restores the tree from before the
    // run.
    CliResult undo = Run(QStringList{"undo"} + Common());
    ASSERT_EQ(undo.code, 0) << qPrintable(undo.err);
    EXPECT_EQ(Tree(root), before);
}

// "A" exists next to "a", so upper-casing "a" collides and must fail with exit 1.
TEST_F(FolderCli, RenameMessagesAndUsage)
{
    QDir().mkpath(root + "/a");
    QDir().mkpath(root + "/A");
    struct Case
    {
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {{"folder-rename", "--rule", "replace", "--series", "", root + "/a"}, 2,
         "message: You haven`t yet entered a symbol series to be replaced !"},
        {{"folder-rename", "--rule", "case", "--case", "upper", "--yes", root + "/a"}, 1,
         "Maybe the folder " + root + "/a is write protected or in use."},
        {{"folder-rename", "--rule", "spin", root + "/a"}, 64, "--rule: unknown value"},
        {{"folder-rename", "--rule", "insert", "--position", "300", root + "/a"}, 64, "--position"},
        {{"folder-rename", "--rule", "shorten", "--recursive", root + "/a", root + "/A"}, 64,
         "--recursive needs exactly one folder PATH"},
    };
    for (Case &c : cases) {
        const CliResult r = Run(c.args + Common());
        EXPECT_EQ(r.code, c.code) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.contains(c.err)) << qPrintable(r.err);
    }
    EXPECT_EQ(Tree(root), (QStringList{"A", "a"}));
}

TEST_F(FolderCli, SeriesCreatesCountsAndSkipsExisting)
{
    QDir().mkpath(root + "/Photos02");
    // With --zeros, numbers are padded to the width of --end, so 1..12 gives Photos01 to Photos12.
    // The existing Photos02 is counted and left alone: 11 + 1 = 12.
    CliResult r = Run({"series", "--name", "Photos", "--start", "1", "--end", "12", "--zeros", root});
    ASSERT_EQ(r.code, 0) << qPrintable(r.err);
    EXPECT_EQ(r.out, "11 folders created, 1 already there.\n");
    const QStringList made = Tree(root);
    ASSERT_EQ(made.size(), 12);
    EXPECT_EQ(made.first(), "Photos01");
    EXPECT_EQ(made.last(), "Photos12");

    // A "/" in the name points into a missing folder. The test checks that the message for a/b1
    // appears exactly once, and the exit code is 1.
    CliResult bad = Run({"series", "--name", "a/b", "--start", "1", "--end", "2", root});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.err.count("message: The directory " + root + "/a/b1 couldn`t be created !"), 1) << qPrintable(bad.err);
}

TEST_F(FolderCli, StructureReadsATreeAndCreatesItElsewhere)
{
    for (const char *f : {"/src/A/B", "/src/C"})
        QDir().mkpath(root + f);
    CliResult read = Run({"structure", "read", root + "/src"});
    ASSERT_EQ(read.code, 0) << qPrintable(read.err);
    // CRLF line ends and one tab per level below the read folder: B is inside A.
    EXPECT_EQ(read.rawOut, QByteArray("A\r\n\tB\r\nC\r\n"));
    QFile t(work + "/demo.ord");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(read.rawOut);
    t.close();
    CliResult create = Run({"structure", "create", work + "/demo.ord", root + "/dst"});
    ASSERT_EQ(create.code, 0) << qPrintable(create.err);
    EXPECT_EQ(Tree(root + "/dst"), (QStringList{"A", "A/B", "C"}));

    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("A\r\n\t..\r\n");
    t.close();
    CliResult refused = Run({"structure", "create", work + "/demo.ord", root + "/other"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains("line 2")) << qPrintable(refused.err);
    EXPECT_FALSE(QFileInfo::exists(root + "/other"));
}

// A name with a line break cannot go into the record: that folder alone is left with a message.
TEST_F(FolderCli, ANameWithALineBreakSkipsOnlyThatFolder)
{
    // The folder names are given in order, so the middle one lies between two that can be renamed.
    for (const char *f : {"/a", "/b\nc", "/d"})
        QDir().mkpath(root + f);
    CliResult run = Run(QStringList{"folder-rename", "--rule", "case", "--case", "upper", "--yes", root + "/a",
                                    root + "/b\nc", root + "/d"} + Common());
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("the undo record cannot hold a name with a line break")) << qPrintable(run.err);
    // The bad name is skipped on its own; the record for the others is still written, and undo
    // restores "a" and "d".
    EXPECT_FALSE(run.err.contains("could not be written")) << qPrintable(run.err);
    EXPECT_EQ(Tree(root), (QStringList{"A", "D", "b\nc"}));
    CliResult undo = Run(QStringList{"undo"} + Common());
    ASSERT_EQ(undo.code, 0) << qPrintable(undo.err);
    EXPECT_EQ(Tree(root), (QStringList{"a", "b\nc", "d"}));
}

// Leading blanks and tabs, line breaks and bytes that are not UTF-8 survive read and create.
TEST_F(FolderCli, StructureRoundTripsAnyFolderName)
{
    // Byte paths and ::mkdir are used because some names are not valid UTF-8 and would not survive
    // a QString.
    const QByteArray src = QFile::encodeName(root) + "/src/";
    QDir().mkpath(root + "/src");
    for (const QByteArray &name : {QByteArray(" lead"), QByteArray("\ttab"), QByteArray("two\nlines"),
                                   QByteArray("raw\xFF"), QByteArray("plain")}) {
        // Each name also gets a child of the same name, so a second level is read back too.
        ASSERT_EQ(::mkdir(QByteArray(src + name).constData(), 0755), 0);
        ASSERT_EQ(::mkdir(QByteArray(src + name + "/" + name).constData(), 0755), 0);
    }
    CliResult read = Run({"structure", "read", root + "/src"});
    ASSERT_EQ(read.code, 0) << qPrintable(read.err);
    // "plain" appears with the plain child indented by one tab.
    EXPECT_TRUE(read.rawOut.contains("\r\nplain\r\n\tplain\r\n")) << read.rawOut.constData();
    QFile t(work + "/all.ord");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(read.rawOut);
    t.close();
    CliResult create = Run({"structure", "create", work + "/all.ord", root + "/dst"});
    ASSERT_EQ(create.code, 0) << qPrintable(create.err);
    // Reading the created copy must give the same bytes as reading the source.
    EXPECT_EQ(Run({"structure", "read", root + "/dst"}).rawOut, read.rawOut);
}

} // namespace
