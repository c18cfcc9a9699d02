// varnelle-cli icons as a script uses it.
#include "CliRunner.h"
#include "core/platform/ScratchMount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using varnelle::test::RunCliProcess;

// list exits 1 because text.txt has no icons, yet three.ico is still listed: three lines, each
// tab-separated and starting with the path and the icon index. save keeps the existing 0.ico: the
// three icons fill the next free names, 1.ico to 3.ico, and 0.ico still reads "keep". An unknown
// --format exits 64; --help exits 0.
TEST(IconCli, ListsAndSavesWithoutReplacing)
{
    const QString fixtures = QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons/");
    const auto list = RunCliProcess({"icons", "list", fixtures + "three.ico", fixtures + "text.txt"});
    EXPECT_EQ(list.code, 1);  // the text file has no icons
    EXPECT_EQ(list.out.count(u'\n'), 3);
    EXPECT_TRUE(list.out.contains(fixtures + "three.ico\t0\t16x16\t4\t4\n")) << list.out.toStdString();
    EXPECT_TRUE(list.err.contains("text.txt: no icons"));

    QTemporaryDir tmp;
    const QString dest = tmp.filePath("out");
    QDir().mkpath(dest);
    QFile taken(dest + "/0.ico");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("keep");
    taken.close();
    const auto save = RunCliProcess({"icons", "save", "--dest", dest, fixtures + "three.ico"});
    EXPECT_EQ(save.code, 0) << save.err.toStdString();
    EXPECT_EQ(QDir(dest).entryList(QDir::Files).join(u' '), QStringLiteral("0.ico 1.ico 2.ico 3.ico"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("keep"));

    EXPECT_EQ(RunCliProcess({"icons", "save", "--format", "png", fixtures + "three.ico"}).code, 64);
    EXPECT_EQ(RunCliProcess({"icons", "--help"}).code, 0);
}

// A full disk: the run stops at the first failed write and leaves no empty files behind.
TEST(IconCli, SaveStopsAtAFullDisk)
{
    // A 16 KB tmpfs fills up before four copies of three icons (12 files) are written.
    VARNELLE_SCRATCH_MOUNT(small, "tmpfs", "size=16k");
    const QString three = QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons/three.ico");
    const auto save = RunCliProcess({"icons", "save", "--dest", small.path() + "/out", three, three, three, three});
    EXPECT_EQ(save.code, 1);
    EXPECT_TRUE(save.err.contains("write failed")) << save.err.toStdString();
    EXPECT_TRUE(save.err.contains("stopped after a failed write")) << save.err.toStdString();
    const QFileInfoList files = QDir(small.path() + "/out").entryInfoList(QDir::Files);
    // Fewer than 12 files and none of size zero: the failed file is removed and the run stops
    // there.
    EXPECT_LT(files.size(), 12);
    for (const QFileInfo &f : files)
        EXPECT_GT(f.size(), 0) << f.fileName().toStdString();
}
