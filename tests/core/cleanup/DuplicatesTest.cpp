// Duplicate finder: groups, element order, counters, masks, roots, marking and deleting.
#include "CleanupTestFiles.h"
#include "core/cleanup/FileDuplicates.h"
#include "core/platform/PathNames.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// The paths of a group, in element order.
QStringList paths(const DuplicateGroup &g)
{
    QStringList out;
    for (const DuplicateEntry &e : g)
        out << e.path;
    return out;
}

// Each search gets its own JobControl and counters; an empty mask places no limit on names.
DuplicateReport find(const QStringList &roots, const QString &mask = {})
{
    JobControl control;
    return FindDuplicates({roots, mask, std::make_shared<DuplicateCounters>()}, control);
}

} // namespace

TEST(Duplicates, ThreeCopiesAndADecoyOfTheSameSize)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char *n : {"a", "b", "c"})
        writeFile(d + "/" + n, "0123456789");
    // Same size as the copies, differing only in the last byte.
    writeFile(d + "/d", "0123456780");
    writeFile(d + "/e", "other size");   // 10 bytes too, differs in the first byte
    writeFile(d + "/f", "short");
    const DuplicateReport r = find({d});
    ASSERT_EQ(r.groups.size(), 1u);
    // element 0 first by name; the copies as the walk from the end of the run finds them
    EXPECT_EQ(paths(r.groups[0]), (QStringList{d + "/a", d + "/c", d + "/b"}));
    // found counts the copies beyond element 0. possible counts the five files of size 10: a, b,
    // c, d and e. filesToTest counts all six files.
    EXPECT_EQ(r.found, 2);
    EXPECT_EQ(r.possible, 5);
    EXPECT_EQ(r.filesToTest, 6);
}

TEST(Duplicates, GroupsAreOrderedBySizeThenByFirstName)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // two contents of one size, interleaved by name; and a larger pair
    writeFile(d + "/B1", "xxxx");
    writeFile(d + "/a1", "yyyy");
    writeFile(d + "/b2", "yyyy");
    writeFile(d + "/C2", "xxxx");
    writeFile(d + "/big1", "123456");
    writeFile(d + "/big2", "123456");
    writeFile(d + "/lonely", "zz");
    // The 4-byte groups come before the 6-byte group; among them a1 precedes B1, which a
    // case-sensitive byte order would reverse.
    const DuplicateReport r = find({d});
    ASSERT_EQ(r.groups.size(), 3u);
    EXPECT_EQ(paths(r.groups[0]), (QStringList{d + "/a1", d + "/b2"}));
    EXPECT_EQ(paths(r.groups[1]), (QStringList{d + "/B1", d + "/C2"}));
    EXPECT_EQ(paths(r.groups[2]), (QStringList{d + "/big1", d + "/big2"}));
}

TEST(Duplicates, LargeFilesSameHeadDifferentTail)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // Two variants of 300000 bytes differ only at the last byte or at the middle, so the groups
    // must come from comparing whole contents.
    const QByteArray base(300000, 'q');
    QByteArray other = base;
    other[299999] = 'r';
    QByteArray middle = base;
    middle[150000] = 'r';
    writeFile(d + "/1", base);
    writeFile(d + "/2", other);
    writeFile(d + "/3", base);
    writeFile(d + "/4", middle);
    writeFile(d + "/5", other);
    const DuplicateReport r = find({d});
    ASSERT_EQ(r.groups.size(), 2u);
    EXPECT_EQ(paths(r.groups[0]), (QStringList{d + "/1", d + "/3"}));
    EXPECT_EQ(paths(r.groups[1]), (QStringList{d + "/2", d + "/5"}));
    EXPECT_EQ(r.found, 2);
}

TEST(Duplicates, AFileIsNeverItsOwnDuplicate)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/IMG_1.jpg", "picture data");
    writeFile(d + "/sub/IMG_2.png", "picture data!");
    // both masks match IMG_1.jpg; the nested and repeated roots name the same tree
    const DuplicateReport r = find({d + "/sub", d, d + "/"}, "*.jpg|IMG*");
    EXPECT_TRUE(r.groups.empty());
    EXPECT_EQ(r.filesToTest, 2);
}

TEST(Duplicates, LinksAreLeftOut)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/real", "content");
    // Only the real file must be considered, so it cannot pair with the link that names it.
    ASSERT_TRUE(QFile::link(d + "/real", d + "/link"));
    EXPECT_TRUE(find({d}).groups.empty());
}

TEST(Duplicates, NormalizeRoots)
{
    const struct
    {
        QStringList in, out;
    } cases[] = {
        {{"/data", "/data/photos"}, {"/data/"}},
        {{"/b/", "/a", "/b"}, {"/a/", "/b/"}},
        {{"/data2", "/data"}, {"/data/", "/data2/"}},
        {{"/X", "/x/y"}, {"/X/", "/x/y/"}},   // the prefix test keeps case
    };
    // Roots gain a trailing slash, nested ones fold into their parent, and the rest come out
    // sorted. /data2 does not count as inside /data, because the test compares whole folders.
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeRoots(c.in), c.out) << c.in.join(",").toStdString();
}

TEST(Duplicates, MarkingSparesElementZeroAndDeletingSparesSystemFolders)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char *n : {"a", "b", "c"})
        writeFile(d + "/" + n, "same");
    DuplicateReport r = find({d});
    ASSERT_EQ(r.groups.size(), 1u);
    // Marking sets every element except element 0.
    MarkDuplicates(r.groups);
    EXPECT_FALSE(r.groups[0][0].marked);
    EXPECT_TRUE(r.groups[0][1].marked && r.groups[0][2].marked);
    r.groups.push_back({{"/usr/bin/env", 1, false}, {"/usr/bin/env2", 1, true}});
    // The marked files of the directory group come out in element order, c then b; the marked
    // entry of the appended group is not listed.
    const QStringList marked = MarkedForDeletion(r.groups);
    EXPECT_EQ(marked, (QStringList{d + "/c", d + "/b"}));
    JobControl control;
    // The system path is added by hand; TrashFiles refuses it with the SystemFolder reason, so two
    // deletions are done.
    const DeleteReport del = TrashFiles(marked + QStringList{"/usr/bin/env2"}, control);
    EXPECT_EQ(del.done(), 2);
    EXPECT_EQ(del.items.back().reason, DeleteReason::SystemFolder);
    EXPECT_TRUE(QFile::exists(d + "/a"));
    EXPECT_FALSE(QFile::exists(d + "/b") || QFile::exists(d + "/c"));
}

TEST(Duplicates, CancelKeepsGroupsFoundSoFar)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/a", "x");
    writeFile(d + "/b", "x");
    JobControl control;
    control.cancel();
    // When the job is cancelled before it starts, the result is marked cancelled and holds no
    // groups.
    const DuplicateReport r = GroupDuplicates({d + "/a", d + "/b"}, control);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.groups.empty());
}

TEST(Duplicates, AFileReachedTwiceIsOneFile)
{
    // d/sub/a and d/other/b hold the same bytes; d/other/link leads to d/sub; d/h/two is a second
    // name of d/h/one
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/sub/a", "same bytes");
    writeFile(d + "/sub/c", "other bytes");
    writeFile(d + "/other/b", "same bytes");
    writeFile(d + "/h/one", "hard link bytes");
    // The link target is relative to d/other, so the link leads to d/sub.
    ASSERT_TRUE(QFile::link("../sub", d + "/other/link"));
    ASSERT_EQ(::link(QFile::encodeName(d + "/h/one").constData(), QFile::encodeName(d + "/h/two").constData()), 0);
    const struct
    {
        const char *name;
        QStringList roots;
        std::vector<QStringList> groups;
        qint64 filesToTest;
    } cases[] = {
        {"a folder and a link to it", {"/sub", "/other/link"}, {}, 2},
        {"a link inside a root leads elsewhere", {"/other", "/other/link"}, {{"/other/b", "/other/link/a"}}, 3},
        {"a link whose target lies inside a root", {"/other/link", ""}, {{"/other/b", "/sub/a"}}, 4},
        {"a hard link beside its file", {"/h"}, {}, 1},
    };
    // An empty root entry becomes d itself. A folder reached both directly and through a link
    // counts once, so a and c give 2 files. A hard link and its file count as 1 file.
    for (const auto &c : cases) {
        QStringList roots;
        for (const QString &r : c.roots)
            roots << d + r;
        const DuplicateReport r = find(roots);
        std::vector<QStringList> groups;
        for (const DuplicateGroup &g : r.groups) {
            QStringList names;
            // Paths are cut to the part after d, so the cases can name them relatively.
            for (const QString &p : paths(g))
                names << p.mid(d.size());
            groups.push_back(names);
        }
        EXPECT_EQ(groups, c.groups) << c.name;
        EXPECT_EQ(r.filesToTest, c.filesToTest) << c.name;
    }
}

// Folders are compared after links and .. are resolved, but each root keeps the spelling it was
// given.
TEST(Duplicates, NormalizeRootsComparesFoldersNotText)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir().mkpath(d + "/sub/deeper");
    QDir().mkpath(d + "/other");
    ASSERT_TRUE(QFile::link("../sub", d + "/other/link"));
    const struct
    {
        QStringList in, out;
    } cases[] = {
        {{"/other", "/other/link"}, {"/other/", "/other/link/"}},
        {{"/sub", "/other/link"}, {"/other/link/"}},   // one folder, the first by name stays
        {{"/other/link/deeper", "/sub"}, {"/sub/"}},
        {{"/other/link", "/other/../sub/deeper"}, {"/other/link/"}},
    };
    for (const auto &c : cases) {
        QStringList in, out;
        for (const QString &r : c.in)
            in << d + r;
        for (const QString &r : c.out)
            out << d + r;
        EXPECT_EQ(NormalizeRoots(in), out) << c.in.join(",").toStdString();
    }
}

TEST(Duplicates, AbortEndsTheByteCompareWithinASecond)
{
    // sparse files: gigabytes to read, nothing stored
    for (const int copies : {2, 3}) {
        QTemporaryDir dir;
        const QString d = dir.path();
        QStringList files;
        for (int i = 0; i < copies; ++i) {
            QFile f(d + QStringLiteral("/big%1").arg(i));
            // 8 << 30 is 8589934592 bytes of zeros per copy, which takes no space on disk.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(8) << 30));
            files << f.fileName();
        }
        JobControl control;
        auto run = std::async(std::launch::async, [&] { return GroupDuplicates(files, control); });
        // The job still running after 300 ms shows that the byte compare is under way.
        ASSERT_EQ(run.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << copies;
        control.cancel();
        const auto cancelledAt = std::chrono::steady_clock::now();
        const DuplicateReport r = run.get();
        // The job must return within a second of the cancel, with no groups and no unreadable
        // files.
        EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, std::chrono::seconds(1)) << copies;
        EXPECT_TRUE(r.cancelled && r.groups.empty() && r.unreadable.isEmpty()) << copies;
    }
}

TEST(Duplicates, NamesThatAreNotUtf8AreComparedByTheirOwnBytes)
{
    QTemporaryDir dir;
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    // Raw path bytes let the test create a name that is not valid UTF-8.
    const QByteArray d = QFile::encodeName(dir.path());
    auto put = [](const QByteArray &path, const char *data) {
        std::FILE *f = std::fopen(path.constData(), "wb");
        ASSERT_TRUE(f);
        std::fputs(data, f);
        std::fclose(f);
    };
    put(d + "/x\xff", "same bytes");
    put(d + "/x\xef\xbf\xbd", "other data");   // its U+FFFD spelling, same size
    put(d + "/y", "same bytes");
    const DuplicateReport r = find({dir.path()});
    // The non-UTF-8 name must still be opened and read.
    EXPECT_TRUE(r.unreadable.isEmpty());
    ASSERT_EQ(r.groups.size(), 1u);
    QStringList group = paths(r.groups[0]);
    // Sorting removes element order from the check, which compares only membership.
    group.sort();
    // The group holds the file whose name is the raw byte, decoded by DecodePath, not the
    // same-size file whose name is that byte's U+FFFD spelling.
    EXPECT_EQ(group, (QStringList{platform::DecodePath(QByteArray(d + "/x\xff")), dir.path() + "/y"}));
}
