// Folder trees: reading one from disk, ".ord" templates, and creating a tree below a folder.
#include "core/common/Job.h"
#include "core/folders/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    for (const char *f : {"C", "A/B", "a", ".hidden/x", "A/.git"})
        ASSERT_TRUE(QDir().mkpath(base + f));
    const FolderNodes nodes = ReadFolderTree(base);
    EXPECT_EQ(Shape(nodes), "A(B),a,C");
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
    FolderNodes nodes = {{"Zeta", {}}, {"Alpha", {{"Grün", {}}, {"b", {}}}}};
    SortFolderNodes(nodes, true);
    EXPECT_EQ(Shape(nodes), "Alpha(b,Grün),Zeta");
    ASSERT_TRUE(WriteOrdFile(work + "demo.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + "sub/more.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + ".skip/no.ord", nodes));
    ASSERT_TRUE(WriteOrdFile(work + "other.txt", nodes));
    EXPECT_EQ(ListTemplates(work), (QStringList{"demo.ord", "sub/more.ord"}));
    const OrdReadResult back = ReadOrdFile(work + "demo.ord");
    EXPECT_EQ(back.error, OrdError::None);
    EXPECT_EQ(Shape(back.nodes), Shape(nodes));
    EXPECT_EQ(ReadOrdFile(work + "none.ord").error, OrdError::Unreadable);
    EXPECT_TRUE(ListTemplates(QString()).isEmpty());
}

TEST(FolderTree, CreateMakesTheTreeKeepsWhatExistsAndReportsWhatItCannot)
{
    QTemporaryDir dir;
    const QString project = dir.path() + "/Project";
    const FolderNodes demo = ReadOrd("A\r\n\tB\r\nC\r\nF\r\n\tG\r\n").nodes;
    ASSERT_TRUE(QDir().mkpath(project));
    QFile file(project + "/F");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    JobControl control;
    const StructureReport first = CreateFolderStructure(demo, project, control);
    EXPECT_EQ(first.created, 3);
    ASSERT_EQ(first.items.failed(), 1);  // G is not tried below a file
    EXPECT_EQ(first.items.items[0].path, project + "/F");
    for (const char *f : {"/A", "/A/B", "/C"})
        EXPECT_TRUE(QFileInfo(project + f).isDir()) << f;
    EXPECT_TRUE(QFileInfo(project + "/F").isFile());

    const StructureReport again = CreateFolderStructure(demo, project, control);
    EXPECT_EQ(again.created, 0);
    EXPECT_EQ(again.existing, 3);
}

} // namespace
