// Drive figures: fill level, threshold colours, size texts, serial texts, and a real mount.
#include "core/sysinfo/DriveInfos.h"

#include "../platform/ScratchMount.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Sets the default locale for one scope, and on leaving it resets the default to the C locale
// rather than to whatever was set before.
struct LocaleScope
{
    explicit LocaleScope(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(DriveInfos, ThresholdColoursAtTheEdges)
{
    // The cases show that a fill is taken to four decimals: 75.00004 counts as 75 and stays lime,
    // 94.99996 counts as 95 and is red, while 75.0001 is already yellow.
    struct Case
    {
        double fill;
        LevelColour colour;
    } cases[] = {
        {0.0, LevelColour::Lime},      {75.0, LevelColour::Lime},    {75.00004, LevelColour::Lime},
        {75.0001, LevelColour::Yellow}, {94.9999, LevelColour::Yellow}, {94.99996, LevelColour::Red},
        {95.0, LevelColour::Red},       {100.0, LevelColour::Red},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ThresholdColour(c.fill, ToCurrency(75), ToCurrency(95)), c.colour) << c.fill;
    // A drive without capacity reads 0.0 % and is lime.
    EXPECT_EQ(FillLevel(0, 0), 0.0);
    EXPECT_EQ(ThresholdColour(FillLevel(0, 0), ToCurrency(75), ToCurrency(95)), LevelColour::Lime);
    // The first argument is the total and the second the free bytes: (1000 − 250) / 1000 gives 75
    // %.
    EXPECT_DOUBLE_EQ(FillLevel(1000, 250), 75.0);
    // Equal thresholds: at the value both lime and red match, and the last rule wins.
    EXPECT_EQ(ThresholdColour(80.0, ToCurrency(80), ToCurrency(80)), LevelColour::Red);
    EXPECT_EQ(ThresholdColour(79.9, ToCurrency(80), ToCurrency(80)), LevelColour::Lime);
    // Colours come back as 0xRRGGBB.
    EXPECT_EQ(LevelRgb(LevelColour::Yellow), 0xFFFF00u);
}

TEST(DriveInfos, SizeAndSerialTexts)
{
    // The C locale makes the decimal separator a point.
    const LocaleScope c(QLocale::c());
    struct Case
    {
        qint64 bytes;
        const char *text;
    } sizes[] = {
        {0, "0.0 kByte"},
        {512, "0.5 kByte"},
        {1048575, "1024.0 kByte"},
        {1048576, "1.0 MByte"},
        {qint64(1) << 30, "1.0 GByte"},
        {(qint64(1) << 40) - 1, "1024.0 GByte"},
        {qint64(3) << 40, "3.0 TByte"},
    };
    // The unit follows the byte count, not the rounded figure: 1048575 / 1024 = 1023.999 rounds to
    // 1024.0 but stays in kByte.
    for (const Case &s : sizes)
        EXPECT_EQ(FormatDiskSize(s.bytes), QString::fromLatin1(s.text)) << s.bytes;
    // The serial is written as eight upper-case hex digits, zero-padded and split four and four;
    // 2571 is 0x0A0B.
    EXPECT_EQ(SerialText(0x1A2B3C4D), "1A2B-3C4D");
    EXPECT_EQ(SerialText(2571), "0000-0A0B");
    EXPECT_EQ(FillLevelText(37.5), "37.5 %");

    const LocaleScope de(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDiskSize(1048575), "1024,0 kByte");  // locale separator, never grouped
    EXPECT_EQ(FillLevelText(37.5), "37,5 %");
}

TEST(DriveInfos, CapacitySumsCountFixedDrivesOnly)
{
    TDiskInfo a, b, c;
    a.DriveType = platform::dtFixed;
    a.TotalBytes = 100;
    a.FreeBytes = 40;
    b.DriveType = platform::dtRAMDisk;
    b.TotalBytes = 1000;
    b.FreeBytes = 1000;
    c.DriveType = platform::dtFixed;
    c.TotalBytes = 50;
    c.FreeBytes = 10;
    // The RAM disk is left out: 100 + 50 gives the total and 40 + 10 the free bytes.
    const CapacityFigures f = SumFixedDrives({a, b, c});
    EXPECT_EQ(f.totalBytes, 150);
    EXPECT_EQ(f.freeBytes, 50);
    EXPECT_EQ(f.fixed.size(), 2);
}

TEST(DriveInfos, ReadsAMountedRamDisk)
{
    test::ScratchMount mount("tmpfs", "size=8m");
    // Mounting can fail, for example without the needed rights, and the test is then skipped with
    // the given reason.
    if (!mount.ok())
        GTEST_SKIP() << mount.reason();
    const TDiskInfo d = ReadDiskInfo(mount.path());
    EXPECT_TRUE(d.Ready);
    EXPECT_EQ(d.Drive, mount.path() + u'/');
    EXPECT_EQ(d.DriveType, platform::dtRAMDisk);
    EXPECT_EQ(d.FileSystem, "tmpfs");
    EXPECT_EQ(d.TotalBytes, 8 * 1024 * 1024);
    // Clusters times sectors per cluster times bytes per sector must give back the whole 8 MiB.
    EXPECT_EQ(qint64(d.TotalClusters * d.SectorsPerCluster * d.BytesPerSector), d.TotalBytes);
    EXPECT_EQ(d.SerialText, SerialText(d.SerialNumber));
    bool listed = false;
    for (const TDiskInfo &i : ReadAllDiskInfos())
        listed = listed || i.Drive == d.Drive;
    EXPECT_TRUE(listed);
    ASSERT_TRUE(mount.unmount());
    // Once unmounted, the drive must vanish from the full list.
    for (const TDiskInfo &i : ReadAllDiskInfos())
        EXPECT_NE(i.Drive, d.Drive);
}
