// The per-drive file-type statistic: grouping, order, what the walk enters, and stopping.
#include "core/sysinfo/FileStatistic.h"

#include "../platform/ScratchMount.h"
#include "SysinfoTestTree.h"
#include "core/platform/FileAttributes.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle;
using test::WriteFile;

TEST(FileStatistic, TypeKeys)
{
    // Keys are lower case and keep the dot, take only the last extension (".gz"), and are cut to
    // six characters with the dot (".torre"). A leading dot counts as an extension (".bashr"), and
    // a name with no dot gets "".
    const std::pair<const char *, const char *> cases[] = {
        {"A.JPG", ".jpg"}, {"b.jpg", ".jpg"}, {"x.torrent", ".torre"}, {"README", ""},
        {"archive.tar.GZ", ".gz"}, {".bashrc", ".bashr"}, {"dot.", "."},
    };
    for (const auto &[name, ext] : cases)
        EXPECT_EQ(FileTypeOf(QString::fromUtf8(name)), QString::fromUtf8(ext)) << name;
}

TEST(FileStatistic, GroupsSortLargestFirstKeepingTies)
{
    QList<TFileInfo> groups;
    // Each call adds one to a group's count and its size to the group's bytes, so a second ".a"
    // with size 0 gives count 2 and size 5.
    AddToGroups(groups, ".a", 5);
    AddToGroups(groups, ".b", 10);
    AddToGroups(groups, ".c", 5);
    AddToGroups(groups, ".a", 0);
    // Groups are ordered by size, largest first; the two groups of size 5 keep their insertion
    // order, ".a" before ".c".
    SortGroups(groups);
    const QList<TFileInfo> expected{{".b", 1, 10}, {".a", 2, 5}, {".c", 1, 5}};
    EXPECT_EQ(groups, expected);
}

TEST(FileStatistic, WalkSkipsLinksHiddenFoldersAndSystemFiles)
{
    QTemporaryDir dir;
    const QString r = dir.path() + u'/';
    WriteFile(r + "A.JPG", 100);
    WriteFile(r + "sub/b.jpg", 50);
    WriteFile(r + "sub/x.torrent", 7);
    WriteFile(r + "sub/.hidden.txt", 3);       // hidden files count
    WriteFile(r + ".dot/skip.jpg", 1000);      // dot folders are not entered
    WriteFile(r + "attrhidden/skip.jpg", 1000);
    WriteFile(r + "sys.jpg", 1000);
    ASSERT_TRUE(platform::SetFileAttributes(r + "attrhidden", platform::faHidden | platform::faDirectory));
    ASSERT_TRUE(platform::SetFileAttributes(r + "sys.jpg", platform::faSystem));
    QFile::link(r + "A.JPG", r + "link.jpg");
    QFile::link(r + "sub", r + "linkdir");

    JobControl control;
    // Only A.JPG, sub/b.jpg, sub/x.torrent and sub/.hidden.txt count. Neither link is followed,
    // the system file is skipped, and the dot folder and the hidden folder are not entered, so
    // ".jpg" sums 100 + 50.
    const FileStatisticReport report = ScanFileTypes(r, control);
    EXPECT_FALSE(report.stopped);
    EXPECT_EQ(report.fileCount, 4);
    const QList<TFileInfo> expected{{".jpg", 2, 150}, {".torre", 1, 7}, {".txt", 1, 3}};
    EXPECT_EQ(report.groups, expected);
}

TEST(FileStatistic, WalkStaysOnItsDrive)
{
    // a second drive mounted on a folder inside the tree
    test::ScratchMount mount("tmpfs", "size=1m", QStringLiteral("mnt"));
    if (!mount.ok())
        GTEST_SKIP() << mount.reason();
    // The tree is the parent of the mount point, so the mounted drive sits inside it as "mnt".
    const QString tree = mount.path().section(u'/', 0, -2) + u'/';
    WriteFile(tree + "own.dat", 10);
    WriteFile(mount.path() + "/other.dat", 20);
    JobControl control;
    const FileStatisticReport report = ScanFileTypes(tree, control);
    const QList<TFileInfo> expected{{".dat", 1, 10}};
    EXPECT_EQ(report.groups, expected);
    EXPECT_EQ(ScanFileTypes(mount.path(), control).groups, (QList<TFileInfo>{{".dat", 1, 20}}));
}

TEST(FileStatistic, SlicesFoldTheRestIntoOther)
{
    QList<TFileInfo> groups;
    // Sizes run from 8 MiB down to 1 MiB, so slice values read in MiB.
    for (int i = 0; i < 8; ++i)
        groups.append({QStringLiteral(".t%1").arg(i), 1, qint64(8 - i) << 20});
    const QList<PieSlice> slices = FileTypeSlices(groups, lgEnglish);
    ASSERT_EQ(slices.size(), 7);
    EXPECT_EQ(slices[5].label, ".t5");
    EXPECT_EQ(slices[6].label, "Other");
    EXPECT_DOUBLE_EQ(slices[6].value, 2.0 + 1.0);  // the 7th and 8th type
    EXPECT_EQ(slices[6].rgb, 0xFF00FFu);
    // The first slice is grey and the folded rest is magenta.
    EXPECT_EQ(slices[0].rgb, 0x808080u);
    EXPECT_EQ(FileTypeSlices(groups, lgGerman)[6].label, "Sonstige");
    EXPECT_EQ(FileTypeSlices(groups, lgFrench).size(), 6);  // no "Other" outside English and German
    // Seven groups fit in seven slices with no folding.
    EXPECT_EQ(FileTypeSlices(groups.mid(0, 7), lgEnglish).size(), 7);
    EXPECT_TRUE(FileTypeSlices({}, lgEnglish).isEmpty());
}

TEST(FileStatistic, StopEndsAScanWithin100ms)
{
    QTemporaryDir dir;
    // 200 folders of 100 files each make 20000 files, whose extensions .x0 to .x8 give nine
    // groups.
    for (int f = 0; f < 200; ++f)
        for (int i = 0; i < 100; ++i)
            WriteFile(dir.path() + QStringLiteral("/d%1/f%2.x%3").arg(f).arg(i).arg(i % 9), 1);
    TFileStatistic statistic;
    statistic.setDrive(dir.path() + u'/');
    QEventLoop loop;
    QObject::connect(&statistic, &TFileStatistic::OnStatisticReady, &loop, &QEventLoop::quit);
    statistic.Scan();
    // Scan returns before the statistic is ready, so the stop can reach a walk that is still
    // running.
    EXPECT_FALSE(statistic.ready());
    QElapsedTimer clock;
    QTimer::singleShot(5, &loop, [&] {
        // The clock measures only from the stop request to the ready signal, not the 5 ms of
        // scanning before it.
        clock.start();
        statistic.StopScan();
    });
    // This guard ends the loop after 10 s, so a missing ready signal fails the test instead of
    // hanging it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(statistic.ready());
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_LT(statistic.fileCount(), 20000);  // stopped early, ready with what it had

    // A rescan runs to the end.
    QObject::connect(&statistic, &TFileStatistic::OnStatisticReady, &loop, &QEventLoop::quit);
    statistic.Rescan();
    EXPECT_FALSE(statistic.ready());
    loop.exec();
    EXPECT_EQ(statistic.fileCount(), 20000);
    EXPECT_EQ(statistic.groups().size(), 9);
}
