// Folder trees: reading one from disk, ".ord" templates, and creating a tree below a folder.
#include "core/common/Job.h"
#include "core/folders/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
#include <sys/stat.h>

using namespace varnelle;

namespace {

/// The tree as "name(children)" text, e.g. "A(B),C".
QString Shape(const FolderNodes &nodes)
{
    QStringList parts;
    for (const FolderNode &n : nodes)
        parts << (n.children.empty() ? n.name : n.name + "(" + Shape(n.children) + ")");
    return parts.join(u',');
}

TEST(FolderTree, ReadFromDiskSortedWithoutDotFoldersAndSavedAsTemplate)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/p/";
    // ".hidden" and "A/.git" are dot folders and must not be read; "A" and "a" are two different
    // folders.
    for (const char *f : {"C", "A/B", "a", ".hidden/x", "A/.git"})
        ASSERT_TRUE(QDir().mkpath(base + f));
    const FolderNodes nodes = ReadFolderTree(base);
    // The expected order A, a, C is not code-unit order, which would put C before a.
    EXPECT_EQ(Shape(nodes), "A(B),a,C");
    // One name per line with CRLF endings, one tab per nesting level.
    EXPECT_EQ(WriteOrd(nodes), QByteArray("A\r\n\tB\r\na\r\nC\r\n"));
}

TEST(FolderTree, TemplateNestingRules)
{
    struct Case
    {
        const char *label;
        QByteArray bytes;
        const char *shape;
        OrdError error;
        int line;
    } cases[] = {
        {"tabs", "A\r\n\tB\r\n\t\tC\r\nD\r\n", "A(B(C)),D", OrdError::None, 0},
        {"blanks count as levels, LF accepted", "A\n B\n  C\n B2\n", "A(B(C),B2)", OrdError::None, 0},
        {"shallower line goes to the ancestor's level", "A\n\tB\n\t\tC\n\tD\nE\n", "A(B(C),D),E", OrdError::None, 0},
        {"empty lines skipped, BOM dropped", "\xEF\xBB\xBF" "A\r\n\r\n\tB\r\n", "A(B)", OrdError::None, 0},
        {"two levels deeper ends the load", "A\r\n\t\tB\r\nC\r\n", "A", OrdError::BadNesting, 2},
        {"parent folder refused", "A\r\n\t..\r\n", "A", OrdError::RefusedName, 2},
        {"absolute path refused", "/etc\r\n", "", OrdError::RefusedName, 1},
        {"several folders in one line refused", "A\r\nB/C\r\n", "A", OrdError::RefusedName, 2},
        {"overlong line refused", "A\r\n" + QByteArray(256, 'x') + "\r\n", "A", OrdError::LineTooLong, 2},
    };
    // Line numbers count from 1 and are 0 without an error; when a line ends the load, the nodes
    // read before it are kept, and a 256-character line is already too long.
    for (const Case &c : cases) {
        const OrdReadResult r = ReadOrd(c.bytes);
        EXPECT_EQ(Shape(r.nodes), c.shape) << c.label;
        EXPECT_EQ(r.error, c.error) << c.label;
        EXPECT_EQ(r.line, c.line) << c.label;
    }
}

TEST(FolderTree, TemplateRoundTripAndListing)
{
    QTemporaryDir dir;
    const QString work = dir.path() + "/work/";
    ASSERT_TRUE(QDir().mkpath(work + "sub"));
    ASSERT_TRUE(QDir().mkpath(work + ".skip"));
    // Unsorted on purpose: Zeta before Alpha, and "Grün" before "b".
    FolderNodes nodes = {{"Zeta", {}}, {"Alpha", {{"Grün", {}}, {"b", {}}}}};
    // Sorts every level; "b" before "Grün" is again not code-unit order, which would put the
    // capital G first.
    SortFolderNodes(nodes, true);
    EXPECT_EQ(Shape(nodes), "Alpha(b,Grün),Zeta");
    ASSERT_TRUE(WriteOrdFile(work + "demo.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + "sub/more.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + ".skip/no.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + "other.txt", nodes));
    // Only .ord files are listed, subfolders included but dot folders skipped, as paths relative
    // to the searched folder; other.txt is not listed even though its content is a template.
    EXPECT_EQ(ListTemplates(work), (QStringList{"demo.ord", "sub/more.ord"}));
    const OrdReadResult back = ReadOrdFile(work + "demo.ord");
    EXPECT_EQ(back.error, OrdError::None);
    EXPECT_EQ(Shape(back.nodes), Shape(nodes));
    // A file that cannot be opened gives Unreadable rather than an empty tree.
    EXPECT_EQ(ReadOrdFile(work + "none.ord").error, OrdError::Unreadable);
    // An empty folder path gives an empty list.
    EXPECT_TRUE(ListTemplates(QString()).isEmpty());
}

// Names the plain line form cannot carry (blanks or tabs in front, line breaks, bytes that are not
// UTF-8, a quote in front) survive read -> template -> create; plain names stay plain lines.
TEST(FolderTree, EveryFolderNameSurvivesTheTemplate)
{
    QTemporaryDir dir;
    // The tree is built from raw bytes with mkdir, so it can hold names that are not UTF-8 and
    // could not come from a QString path.
    const QByteArray from = QFile::encodeName(dir.path()) + "/from/";
    const QByteArray names[] = {" lead",    "\ttab",       "two\nlines", "cr\r",     "bad\xFF\xFE" "bytes",
                                "\"quoted\"", "back\\slash", "Grün",       "trail  ", "plain"};
    ASSERT_EQ(::mkdir(from.constData(), 0755), 0);
    for (const QByteArray &name : names) {
        ASSERT_EQ(::mkdir(QByteArray(from + name).constData(), 0755), 0) << name.constData();
        // Each name also gets a subfolder of the same name, checking nesting as well: 20 folders
        // in all.
        ASSERT_EQ(::mkdir(QByteArray(from + name + "/" + name).constData(), 0755), 0) << name.constData();
    }
    const FolderNodes nodes = ReadFolderTree(dir.path() + "/from");
    ASSERT_EQ(nodes.size(), std::size(names));
    const QByteArray ord = WriteOrd(nodes);
    // Plain names, trailing blanks and backslashes included, stay plain lines, the nested one with
    // a tab; the test does not pin down how the other names are written.
    for (const char *plain : {"\r\nplain\r\n\tplain\r\n", "\r\nGrün\r\n", "\r\nback\\slash\r\n", "\r\ntrail  \r\n"})
        EXPECT_TRUE(ord.contains(plain)) << plain;
    const OrdReadResult back = ReadOrd(ord);
    ASSERT_EQ(back.error, OrdError::None) << back.line;
    JobControl control;
    const StructureReport made = CreateFolderStructure(back.nodes, dir.path() + "/to", control);
    EXPECT_EQ(made.items.failed(), 0);
    EXPECT_EQ(made.created, int(2 * std::size(names)));
    for (const QByteArray &name : names) {
        const QByteArray made2 = QFile::encodeName(dir.path()) + "/to/" + name + "/" + name;
        struct stat st;
        EXPECT_EQ(::stat(made2.constData(), &st), 0) << name.constData();
    }
    // Reading the created tree and writing it again gives the same bytes, so nothing was lost on
    // the way.
    EXPECT_EQ(WriteOrd(ReadFolderTree(dir.path() + "/to")), ord);
}

TEST(FolderTree, CreateMakesTheTreeKeepsWhatExistsAndReportsWhatItCannot)
{
    QTemporaryDir dir;
    const QString project = dir.path() + "/Project";
    // Template A(B), C, F(G), where F already exists below the project as a file.
    const FolderNodes demo = ReadOrd("A\r\n\tB\r\nC\r\nF\r\n\tG\r\n").nodes;
    ASSERT_TRUE(QDir().mkpath(project));
    QFile file(project + "/F");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    JobControl control;
    const StructureReport first = CreateFolderStructure(demo, project, control);
    // A, A/B and C are created; F fails because a file has that name.
    EXPECT_EQ(first.created, 3);
    ASSERT_EQ(first.items.failed(), 1);  // G is not tried below a file
    EXPECT_EQ(first.items.items[0].path, project + "/F");
    for (const char *f : {"/A", "/A/B", "/C"})
        EXPECT_TRUE(QFileInfo(project + f).isDir()) << f;
    EXPECT_TRUE(QFileInfo(project + "/F").isFile());

    // A second run on the same project creates nothing and counts A, A/B and C as existing.
    const StructureReport again = CreateFolderStructure(demo, project, control);
    EXPECT_EQ(again.created, 0);
    EXPECT_EQ(again.existing, 3);
}

} // namespace
