// The folder statistic: rows, counts and their exclusions, texts, colours and the pie.
#include "core/sysinfo/FolderStatistic.h"

#include "SysinfoTestTree.h"
#include "core/platform/FileAttributes.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace varnelle;
using test::WriteFile;

namespace {

QString rowText(const FolderStatisticRow &r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.name).arg(r.size).arg(r.files).arg(r.folders);
}

} // namespace

TEST(FolderStatistic, RowsSizesAndCounts)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QStringLiteral("/top/");
    WriteFile(r + "own.txt", 10);
    WriteFile(r + ".ownhidden", 5);           // hidden files count in the folder's own size
    WriteFile(r + "beta/a.dat", 100);
    WriteFile(r + "beta/deep/b.dat", 200);
    WriteFile(r + "beta/deep/deeper/c.dat", 1);
    WriteFile(r + "beta/.cache/d.dat", 1000);  // size counts, files and folders do not
    WriteFile(r + "beta/sys.dat", 7);          // a system file counts like any other
    WriteFile(r + "Alpha/x", 3);
    WriteFile(r + "beta/hid/y", 4);            // a folder with the hidden attribute
    QDir().mkpath(r + "empty");
    WriteFile(r + ".dotted/z", 1);             // not a row
    WriteFile(r + "attrhidden/z", 1);          // not a row either
    ASSERT_TRUE(platform::SetFileAttributes(r + "beta/sys.dat", platform::faSystem));
    ASSERT_TRUE(platform::SetFileAttributes(r + "beta/hid", platform::faHidden | platform::faDirectory));
    ASSERT_TRUE(platform::SetFileAttributes(r + "attrhidden", platform::faHidden | platform::faDirectory));
    QFile::link(r + "beta", r + "zlink");      // links are no rows and count 0
    QFile::link(r + "beta/a.dat", r + "beta/alink.dat");

    JobControl control;
    const FolderStatisticReport report = RunFolderStatistic(r.chopped(1), control);
    EXPECT_FALSE(report.aborted);
    EXPECT_EQ(report.folder, r);
    EXPECT_EQ(report.rowCount, 4);
    QStringList rows;
    for (const FolderStatisticRow &row : report.rows)
        rows << rowText(row);
    EXPECT_EQ(rows, QStringList({"top 15 -1 -1", "Alpha 3 1 0", "beta 1312 4 2", "empty 0 0 0"}));
    EXPECT_EQ(report.rows[2].path, r + "beta/");
    EXPECT_EQ(control.done(), 4);
}

TEST(FolderStatistic, EmptyFolderAndRoot)
{
    QTemporaryDir dir;
    JobControl control;
    const FolderStatisticReport report = RunFolderStatistic(dir.path(), control);
    ASSERT_EQ(report.rows.size(), 1);
    EXPECT_EQ(report.rows[0].size, 0u);
    EXPECT_EQ(report.rows[0].name, dir.path().section(u'/', -1));
    EXPECT_EQ(StatisticFolders(QStringLiteral("/")).first(), "/");
}

TEST(FolderStatistic, UnreadableSubfolderCountsWhatCanBeRead)
{
    QTemporaryDir dir;
    const QString r = dir.path() + u'/';
    WriteFile(r + "open/a", 5);
    WriteFile(r + "open/shut/b", 7);
    WriteFile(r + "shut/c", 9);
    ::chmod(dir.path().toUtf8().constData(), 0755);
    ::chmod((r + "open").toUtf8().constData(), 0755);
    ::chmod((r + "open/shut").toUtf8().constData(), 0);
    ::chmod((r + "shut").toUtf8().constData(), 0);
    // root reads everything: look at it as an ordinary user
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    JobControl control;
    const FolderStatisticReport report = RunFolderStatistic(r, control);
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod((r + "open/shut").toUtf8().constData(), 0755);
    ::chmod((r + "shut").toUtf8().constData(), 0755);
    QStringList rows;
    for (const FolderStatisticRow &row : report.rows)
        rows << rowText(row);
    EXPECT_EQ(rows, QStringList({dir.path().section(u'/', -1) + " 0 -1 -1", "open 5 1 1", "shut 0 0 0"}));
}

TEST(FolderStatistic, AbortKeepsTheRowsSoFar)
{
    QTemporaryDir dir;
    WriteFile(dir.path() + "/a/x", 1);
    JobControl control;
    control.cancel();
    const FolderStatisticReport report = RunFolderStatistic(dir.path(), control);
    EXPECT_TRUE(report.aborted);
    EXPECT_TRUE(report.rows.isEmpty());
    EXPECT_EQ(report.rowCount, 2);
}

TEST(FolderStatistic, ContentTexts)
{
    QLocale::setDefault(QLocale::c());
    const quint64 MiB = 1 << 20, GiB = quint64(1) << 30;
    struct Case
    {
        quint64 size;
        const char *text;
        double megabytes;
    } cases[] = {
        {0, "0.000 MByte", 0},
        {MiB + MiB / 2, "1.500 MByte", 1.5},
        {GiB - 1, "1024.000 MByte", 1024.0},
        {GiB, "1.000 GByte", 1024.0},
        {3 * GiB + GiB / 2, "3.500 GByte", 3584.0},
        {53, "0.000 MByte", 0},        // 0.0000505 MB rounds to 0.0001, shown as 0.000
        {MiB * 1234 / 1000, "1.234 MByte", 1.234},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ContentText(c.size), QString::fromLatin1(c.text)) << c.size;
        EXPECT_DOUBLE_EQ(ContentMegabytes(c.size), c.megabytes) << c.size;
    }
}

TEST(FolderStatistic, SliceColoursByRowCount)
{
    // main = 255 - step (i - 1), other = 230 - 2 step (i - 1); step 24, 12, 8 by row count
    EXPECT_EQ(SliceColours(3, 0)[1], 0xFFE6E6u);
    EXPECT_EQ(SliceColours(3, 0)[2], 0xE7B6B6u);
    EXPECT_EQ(SliceColours(5, 1)[5], 0x269F26u);
    EXPECT_EQ(SliceColours(5, 2)[5], 0x26269Fu);
    EXPECT_EQ(SliceColours(10, 0)[10], 0x930E0Eu);
    EXPECT_EQ(SliceColours(15, 2)[15], 0x06068Fu);
    // from 16 rows on: twenty colours, the first one wrapped dark
    EXPECT_EQ(SliceColours(16, 0)[1], 0x030507u);
    EXPECT_EQ(SliceColours(16, 2)[2], 0xF3F3F9u);
    EXPECT_EQ(SliceColours(16, 1)[2], 0xF3F9F3u);
    EXPECT_EQ(SliceColours(25, 0)[20], SliceColours(16, 0)[20]);
    EXPECT_EQ(SliceColours(7, 9), SliceColours(7, 2));  // families above 2 are 2
}

TEST(FolderStatistic, PieFoldsSmallRowsIntoOthers)
{
    const quint64 MiB = 1 << 20;
    QList<FolderStatisticRow> rows;
    rows.append({QStringLiteral("own"), {}, 0});
    for (int i = 1; i < 25; ++i)
        rows.append({QStringLiteral("f%1").arg(i), {}, quint64(i) * MiB});
    rows[3].size = quint64(3) << 30;  // 3 GiB: compared as a 64-bit size, the largest
    const QList<PieSlice> slices = FolderSlices(rows, 0, lgEnglish);
    ASSERT_EQ(slices.size(), 20);
    // the six smallest rows (own, f1, f2, f4, f5, f6) folded into the first slice
    EXPECT_EQ(slices[0].label, "Others");
    EXPECT_DOUBLE_EQ(slices[0].value, 18.0);
    EXPECT_EQ(slices[1].label, "f7");
    EXPECT_EQ(slices[19].label, "f3");
    EXPECT_DOUBLE_EQ(slices[19].value, 3072.0);
    const QList<quint32> colours = SliceColours(25, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(slices[i].rgb, colours[i + 1]);
    EXPECT_EQ(FolderSlices(rows, 0, lgFrench)[0].label, "");

    // up to 20 rows: one slice per row in row order
    const QList<PieSlice> small = FolderSlices(rows.mid(0, 16), 1, lgGerman);
    ASSERT_EQ(small.size(), 16);
    EXPECT_EQ(small[0].label, "own");
    EXPECT_EQ(small[3].value, 3072.0);
    EXPECT_EQ(small[15].rgb, SliceColours(16, 1)[16]);
}
