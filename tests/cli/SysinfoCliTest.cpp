// varnelle-cli drives, sysinfo and stats end to end.
#include "cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using varnelle::test::RunCliProcess;

namespace {

// section(u'/', 0, -2) drops the last path component, which leaves the folder that mkpath creates.
void writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

} // namespace

TEST(SysinfoCli, DrivesListsTheRootWithItsFigures)
{
    // Every line must hold 12 tab-separated fields, and at least one of the listed drives must be
    // the root.
    const auto r = RunCliProcess({"drives", "--all"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    bool root = false;
    for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 12) << line.toStdString();
        // Field 0 is a path with a trailing slash, so the root "/" passes both tests.
        EXPECT_TRUE(f[0].startsWith(u'/') && f[0].endsWith(u'/'));
        EXPECT_EQ(f[4].size(), 9);  // "1A2B-3C4D"
        // Field 6 may never exceed field 5.
        EXPECT_LE(f[6].toULongLong(), f[5].toULongLong());
        root = root || f[0] == "/";
    }
    EXPECT_TRUE(root);
    // A path that is not a drive is a usage error.
    EXPECT_EQ(RunCliProcess({"drives", "/x"}).code, 64);
}

TEST(SysinfoCli, SysinfoPrintsKeyValueLines)
{
    const auto r = RunCliProcess({"sysinfo"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QStringList keys;
    for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts))
        keys << line.section(u'\t', 0, 0);
    for (const char *key : {"processor", "speed", "product", "cpu-load", "memory-load", "physical-total-kb"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
}

TEST(SysinfoCli, StatsFolderAndTypes)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/data";
    // Byte counts: the folder itself holds 10, a holds 5, and b holds 2048 + 1024 = 3072, spread
    // over itself and its subfolder c.
    writeFile(d + "/top.txt", 10);
    writeFile(d + "/b/x.JPG", 2048);
    writeFile(d + "/b/c/y.jpg", 1024);
    writeFile(d + "/a/z.txt", 5);
    auto r = RunCliProcess({"stats", "folder", d});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The first row is the folder itself with only its own files and empty count columns; each
    // subfolder row sums its whole subtree, then gives its file count and subfolder count. So b
    // shows 3072 bytes as 0.003 MByte, 2 files and 1 subfolder (c).
    EXPECT_EQ(r.out, "data\t0.000 MByte\t\t\na\t0.000 MByte\t1\t0\nb\t0.003 MByte\t2\t1\n");
    r = RunCliProcess({"stats", "folder", "--bytes", d});
    EXPECT_EQ(r.out, "data\t10\t\t\na\t5\t1\t0\nb\t3072\t2\t1\n");
    r = RunCliProcess({"stats", "types", d});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Extensions are lowercased, so x.JPG and y.jpg merge into 2 files of 3072 bytes, while the
    // .txt files total 15 bytes and show as 0.000.
    EXPECT_EQ(r.out, ".jpg\t2\t0.003\n.txt\t2\t0.000\n");
    EXPECT_EQ(RunCliProcess({"stats", "folder", d + "/missing"}).code, 64);
    // A missing folder and an unknown stats kind both end as usage errors.
    EXPECT_EQ(RunCliProcess({"stats", "sizes", d}).code, 64);
}
