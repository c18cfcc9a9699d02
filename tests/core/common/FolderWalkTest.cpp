// The shared folder walk: masks, hidden and system rules, links and cancel, on a real tree.
#include "core/common/FolderWalk.h"

#include "core/common/Job.h"
#include "core/platform/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

class FolderWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        for (const char *f : {"a.txt", "b.JPG", "sub/c.txt", "sub/deep/d.jpg", ".dot/e.txt", "attr/f.txt",
                              "system.txt", "target/g.txt"})
            Touch(f);
        QDir().mkpath(root + "empty");
        ASSERT_TRUE(QFile::link(root + "target", root + "linked"));
        ASSERT_TRUE(QFile::link(root + "a.txt", root + "a-link.txt"));
        xattrs = platform::SetFileAttributes(root + "system.txt", platform::faSystem) &&
                 platform::SetFileAttributes(root + "attr", platform::faHidden | platform::faDirectory);
    }

    void Touch(const QString &relative)
    {
        const QString p = root + relative;
        QDir().mkpath(p.left(p.lastIndexOf(u'/')));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QStringList Walk(const FolderWalk::Options &options) const
    {
        QStringList got;
        for (const QString &p : FolderWalk(options).collect(root))
            got.append(p.mid(root.size()));
        return got;
    }

    QTemporaryDir tmp;
    QString root;
    bool xattrs = false;
};

FolderWalk::Options With(std::function<void(FolderWalk::Options &)> change)
{
    FolderWalk::Options o;
    change(o);
    return o;
}

TEST_F(FolderWalkTest, CaseTable)
{
    struct Case
    {
        const char *name;
        FolderWalk::Options options;
        QStringList expected;   // sorted
        QStringList withoutXattrs;  // extra entries where the attributes could not be set
    };
    const Case cases[] = {
        {"all files, no dot folders, no links followed, system files skipped", {},
         {"a-link.txt", "a.txt", "attr/f.txt", "b.JPG", "sub/c.txt", "sub/deep/d.jpg", "target/g.txt"},
         {"system.txt"}},
        {"mask is case-insensitive", With([](auto &o) { o.mask = "*.jpg"; }), {"b.JPG", "sub/deep/d.jpg"}, {}},
        {"system files on request", With([](auto &o) { o.mask = "s*"; o.systemFiles = true; }), {"system.txt"}, {}},
        {"dot folders on request", With([](auto &o) { o.mask = "e.*"; o.dotFolders = true; }), {".dot/e.txt"}, {}},
        {"attribute-hidden folders left out", With([](auto &o) { o.mask = "f.txt"; o.attributeHiddenFolders = false; }),
         {}, {"attr/f.txt"}},
        {"linked folders on request", With([](auto &o) { o.mask = "g.txt"; o.linkedFolders = true; }),
         {"linked/g.txt", "target/g.txt"}, {}},
        {"folders only", With([](auto &o) { o.files = false; o.folders = true; }),
         {"attr/", "empty/", "sub/", "sub/deep/", "target/"}, {}},
    };
    for (const Case &c : cases) {
        QStringList expected = c.expected;
        if (!xattrs)
            expected += c.withoutXattrs;
        expected.sort();
        QStringList got = Walk(c.options);
        got.sort();
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST_F(FolderWalkTest, FilesOfAFolderComeBeforeItsSubfoldersAndEachFolderBeforeItsOwn)
{
    FolderWalk::Options o;
    o.folders = true;
    o.mask = "*.txt";
    const QStringList got = Walk(o);
    ASSERT_TRUE(got.contains("sub/") && got.contains("sub/c.txt") && got.contains("sub/deep/"));
    EXPECT_LT(got.indexOf("a.txt"), got.indexOf("sub/"));
    EXPECT_LT(got.indexOf("sub/"), got.indexOf("sub/c.txt"));
    EXPECT_LT(got.indexOf("sub/c.txt"), got.indexOf("sub/deep/"));
}

TEST_F(FolderWalkTest, CancelStopsTheWalkAndAMissingFolderIsEmpty)
{
    JobControl control;
    int visited = 0;
    const bool complete = FolderWalk({}).run(root, &control, [&](const QString &, bool) {
        if (++visited == 1)
            control.cancel();
    });
    EXPECT_FALSE(complete);
    EXPECT_LT(visited, 7);
    EXPECT_TRUE(FolderWalk({}).collect(root + "no-such-folder").isEmpty());
}

} // namespace
