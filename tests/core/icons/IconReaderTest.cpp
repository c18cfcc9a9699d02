// The icon readers on generated programs and icon files (fuzz/make_icon_seeds.py), the seed corpus
// of the fuzz target, and the icon file writer's depth rule and layout.
#include "core/icons/IconExtraction.h"
#include "core/icons/IconReader.h"
#include "core/icons/IconsToFile.h"
#include "core/platform/ScratchMount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <utility>

using namespace varnelle;

namespace {

QString Seed(const char *name)
{
    return QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons/") + QLatin1String(name);
}

IconBitmap Filled(int size, std::initializer_list<quint32> pixels)
{
    IconBitmap icon;
    icon.width = icon.height = size;
    icon.colour.assign(size_t(size * size), 0);
    icon.mask.assign(size_t(size * size), 0);
    size_t i = 0;
    for (quint32 p : pixels)
        icon.colour[i++] = p;
    return icon;
}

quint16 U16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

TEST(IconReader, CountsIconsPerFile)
{
    struct Case { const char *file; int icons; int width; };
    const Case cases[] = {
        {"twelve.exe", 12, 32},   // one icon per group, its 32-pixel image
        {"deep64.dll", 1, 32},    // PE32+, the image nearest to 32 × 32
        {"mono.exe", 1, 32},
        {"three.ico", 3, 16},     // an icon file: every image
        {"depth24.ico", 1, 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const auto icons = IconReader::ReadFile(Seed(c.file));
        ASSERT_TRUE(icons);
        EXPECT_EQ(int(icons->size()), c.icons);
        EXPECT_EQ(icons->front().width, c.width);
        EXPECT_EQ(icons->front().colour.size(), size_t(icons->front().width * icons->front().height));
    }
    const auto deep = IconReader::ReadFile(Seed("deep64.dll"));
    EXPECT_EQ(deep->front().bitCount, 32);
    EXPECT_EQ(deep->front().colour[0], 0xFF00FF00u);
    const auto twelve = IconReader::ReadFile(Seed("twelve.exe"));
    EXPECT_EQ(twelve->front().colour[0], 0x00FF0000u);  // palette index 1 = red, no alpha
}

TEST(IconReader, RefusesDamagedAndForeignFiles)
{
    for (const char *name : {"text.txt", "truncated.exe", "loop.exe"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IconReader::ReadFile(Seed(name)));
    }
    // a damaged entry of an icon file is skipped, the others still show
    const auto outside = IconReader::ReadFile(Seed("outside.ico"));
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->size(), 2u);
    EXPECT_FALSE(IconReader::ReadFile(QStringLiteral("/nonexistent/x.exe")));
}

TEST(IconReader, SeedCorpusReadsWithoutHarm)
{
    // every seed and every truncation of it goes through the reader (what the fuzz target does)
    const QDir dir(QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_GE(names.size(), 8);
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (qsizetype cut = 0; cut <= bytes.size(); cut += 97)
            IconReader::ReadBytes(bytes.left(cut));
        IconReader::ReadBytes(bytes);
    }
}

TEST(IconWriter, ChoosesTheSmallestDepth)
{
    struct Case { const char *what; IconBitmap icon; int depth; int paletteEntries; };
    std::vector<quint32> many;
    const Case cases[] = {
        {"black and white only", Filled(32, {0x000000, 0xFFFFFF}), 1, 2},
        {"standard colours", Filled(32, {0xFF0000, 0x808080, 0x000080, 0xFFFFFF}), 4, 16},
        {"one other colour", Filled(32, {0x123456}), 8, 256},
        {"semi-transparent pixel", Filled(32, {0xFF0000, 0x80123456}), 32, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseIconDepth(c.icon), c.depth);
        EXPECT_EQ(IconPalette(c.icon, c.depth).size(), c.paletteEntries);
    }
    IconBitmap rich = Filled(32, {});
    for (int i = 0; i < 32 * 32; ++i)
        rich.colour[size_t(i)] = 0x100000u + quint32(i) * 7;
    EXPECT_EQ(ChooseIconDepth(rich), 24);  // 238 colours of its own are too many for a palette
    IconBitmap some = Filled(32, {});
    for (int i = 0; i < 237; ++i)
        some.colour[size_t(i)] = 0x100000u + quint32(i) * 7;
    EXPECT_EQ(ChooseIconDepth(some), 8);
    const QVector<quint32> palette = IconPalette(some, 8);
    EXPECT_EQ(palette[10], 0x100000u);   // the icon's colours in order of first appearance
    EXPECT_EQ(palette[245], 0x100000u + 235 * 7);
    EXPECT_EQ(palette[0], 0x000000u);    // the static colours stay at both ends
    EXPECT_EQ(palette[255], 0xFFFFFFu);
}

TEST(IconWriter, WritesTheIconFileLayout)
{
    QTemporaryDir tmp;
    IconBitmap icon = Filled(32, {0xFF0000, 0x00FF00});
    icon.mask[5] = 1;
    const QString file = tmp.filePath(QStringLiteral("0.ico"));
    const qint64 written = SaveIconToFile(file, icon);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(written, b.size());
    EXPECT_EQ(U16(b, 0), 0);
    EXPECT_EQ(U16(b, 2), 1);
    EXPECT_EQ(U16(b, 4), 1);
    EXPECT_EQ(quint8(b[6]), 32);
    EXPECT_EQ(quint8(b[7]), 32);
    EXPECT_EQ(quint8(b[8]), 4);    // the bit count, not a colour count
    EXPECT_EQ(U16(b, 10), 0);
    EXPECT_EQ(U16(b, 12), 0);
    EXPECT_EQ(U32(b, 18), 22u);
    const int header = 40 + 16 * 4;
    const int colours = 32 * 16;   // 4 bits, rows of 16 bytes
    const int mask = 32 * 4;
    EXPECT_EQ(U32(b, 14), quint32(header + colours + mask));
    EXPECT_EQ(b.size(), 22 + header + colours + mask);
    EXPECT_EQ(U32(b, 22 + 8), 64u);  // twice the height
    EXPECT_EQ(U16(b, 22 + 14), 4);
    EXPECT_EQ(U32(b, 22 + 32), 16u);
    // the written file reads back to the same pixels and mask
    const auto back = IconReader::ReadFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->front().colour, icon.colour);
    EXPECT_EQ(back->front().mask, icon.mask);
    // an existing file is never replaced; a short name is refused
    EXPECT_EQ(SaveIconToFile(file, icon), isCannotCreate);
    EXPECT_EQ(SaveIconToFile(QStringLiteral("a.i"), icon), isNameTooShort);
    EXPECT_EQ(SaveIconToFile(tmp.filePath(QStringLiteral("x.ico")), IconBitmap()), isNoColourOrMask);
}

TEST(IconWriter, RoundTripsEveryDepth)
{
    QTemporaryDir tmp;
    IconBitmap alpha = Filled(16, {0x80FF0000, 0xFF00FF00});
    IconBitmap eight = Filled(32, {0x123456, 0x654321, 0xFFFFFF});
    int n = 0;
    for (const auto &[icon, depth] : {std::pair{alpha, 32}, std::pair{eight, 8}}) {
        const QString file = tmp.filePath(QString::number(n++) + QStringLiteral(".ico"));
        ASSERT_GT(SaveIconToFile(file, icon), 0);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_EQ(quint8(b[8]), depth);               // the directory entry's bit count
        EXPECT_EQ(U16(b, 22 + 14), depth);            // and the embedded header's
        EXPECT_EQ(U32(b, 22 + 8), quint32(2 * icon.width));
        const auto back = IconReader::ReadFile(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->front().colour, icon.colour);
    }
}

TEST(IconSave, TakesTheFirstFreeNumberFromItsIndex)
{
    QTemporaryDir tmp;
    const QString target = IconTargetFolder(QString(), tmp.path());
    EXPECT_EQ(target, tmp.path() + QStringLiteral("/Icons/"));
    QDir().mkpath(target);
    for (const char *taken : {"0.ico", "1.ico"}) {
        QFile f(target + QLatin1String(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::vector<IconBitmap> icons{Filled(16, {0xFF0000}), Filled(16, {0x00FF00}), IconBitmap()};
    JobControl control;
    const IconSaveReport report = SaveIcons(icons, target, IconFormat::Icon, control);
    ASSERT_EQ(report.items.size(), 3u);
    EXPECT_EQ(report.items[0].target, target + QStringLiteral("2.ico"));
    EXPECT_EQ(report.items[1].target, target + QStringLiteral("3.ico"));
    EXPECT_EQ(report.items[2].outcome, ItemOutcome::Failed);  // skipped, the others still saved
    const IconSaveReport bitmaps = SaveIcons(icons, target, IconFormat::Bitmap, control);
    EXPECT_EQ(bitmaps.items[0].target, target + QStringLiteral("0.bmp"));
    QFile bmp(bitmaps.items[1].target);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray b = bmp.readAll();
    EXPECT_TRUE(b.startsWith("BM"));
    EXPECT_EQ(U32(b, 18), 16u);
    EXPECT_EQ(quint8(b[54 + 15 * 48 + 1]), 0xFF);  // top-left pixel (last row stored) is green
}

// A full disk: the first write that fails removes its partial file and ends the run, instead of
// leaving one empty file per remaining icon.
TEST(IconSave, AFullDiskStopsAtTheFirstFailedWrite)
{
    VARNELLE_SCRATCH_MOUNT(small, "tmpfs", "size=64k");
    const std::vector<IconBitmap> icons(200, Filled(64, {0x123456}));  // at least a 4 KiB page each
    JobControl control;
    for (const IconFormat format : {IconFormat::Icon, IconFormat::Bitmap}) {
        const QString target = small.path() + (format == IconFormat::Icon ? "/ico/" : "/bmp/");
        const IconSaveReport report = SaveIcons(icons, target, format, control);
        ASSERT_FALSE(report.items.empty());
        ASSERT_LT(report.items.size(), icons.size());
        EXPECT_EQ(report.items.back().outcome, ItemOutcome::Failed);
        EXPECT_EQ(report.items.back().reason, isWriteFailed);
        EXPECT_FALSE(QFile::exists(report.items.back().target)) << "the partial file is gone";
        const QFileInfoList written = QDir(target).entryInfoList(QDir::Files);
        EXPECT_EQ(written.size(), qsizetype(report.items.size() - 1));
        for (const QFileInfo &f : written)
            EXPECT_GT(f.size(), 0) << f.fileName().toStdString();
        for (const QFileInfo &f : written)
            QFile::remove(f.filePath());  // room for the next format
    }
}

TEST(IconSearch, CollectsAndReadsInOrder)
{
    const QString folder = QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons");
    IconSearchParams none;
    EXPECT_EQ(CollectIconFiles(none, nullptr).error(), IconSearchCheck::NoFileMarked);
    IconSearchParams walk;
    walk.recursive = true;
    walk.folder = folder;
    walk.fileExtFilter = QStringLiteral("*.exe|twelve*");  // twelve.exe matches both: read once
    const auto files = CollectIconFiles(walk, nullptr);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->count(folder + QStringLiteral("/twelve.exe")), 1);
    walk.fileExtFilter = QStringLiteral("*.none");
    EXPECT_EQ(CollectIconFiles(walk, nullptr).error(), IconSearchCheck::NoFileFound);

    JobControl control;
    const IconSearchReport report =
        SearchIcons({folder + QStringLiteral("/twelve.exe"), folder + QStringLiteral("/text.txt"),
                     folder + QStringLiteral("/three.ico")},
                    control);
    EXPECT_EQ(report.icons.size(), 15u);
    EXPECT_EQ(report.filesWithoutIcons, 1);
    EXPECT_EQ(report.icons[12].file, folder + QStringLiteral("/three.ico"));
    EXPECT_EQ(report.icons[12].index, 0);
}
