// The JPEG marker walk and the bitmap header reader on built pictures, hostile streams included.
#include "core/info/FileHeaderGraphic.h"
#include "core/info/FileHeaderJPEG.h"
#include "core/info/PictureTestFiles.h"

#include <gtest/gtest.h>

namespace varnelle {
namespace {

using namespace test;

JPEGHeaderFields Read(const QByteArray &bytes)
{
    return TJPEGHeader::ReadJPEGHeader(ByteSource::fromBytes(bytes));
}

TEST(JpegHeader, JfifFileGivesEveryField)
{
    const QByteArray jpg = Jpeg({Jfif(1, 72, 72, 8, 6), Com(QByteArray("first")),
                                 Segment(0xDB, QByteArray(65, '\x01')), Sof0(640, 480),
                                 Com(QByteArray("Holiday  \t\0rest", 15)), Scan()});
    const JPEGHeaderFields f = Read(jpg);
    EXPECT_EQ(f.FileSize, jpg.size());
    EXPECT_EQ(f.Width, 640);
    EXPECT_EQ(f.Height, 480);
    EXPECT_EQ(f.Components, 3);
    EXPECT_EQ(f.JFIFVersion, u"1.2");
    EXPECT_EQ(f.XResolution, (TJPEGResolution{72, QStringLiteral("dpi")}));
    EXPECT_EQ(f.YResolution, (TJPEGResolution{72, QStringLiteral("dpi")}));
    EXPECT_EQ(f.ThumbnailWidth, 8);
    EXPECT_EQ(f.ThumbnailHeight, 6);
    // The later comment overwrites the earlier one; cut at NUL and trailing blanks/controls.
    EXPECT_EQ(f.Comment.Length, 15);
    EXPECT_EQ(f.Comment.Text, u"Holiday");
    EXPECT_LE(f.reads, 2);
}

TEST(JpegHeader, EveryKindOfFrameGivesTheSize)
{
    // progressive, extended, lossless and arithmetic frames carry the size as the baseline one does;
    // DHT, JPG and DAC share the range but are no frames
    const struct
    {
        quint8 marker;
        int width, height;
    } cases[] = {{0xC0, 640, 480}, {0xC1, 33, 22}, {0xC2, 4000, 3000}, {0xC3, 7, 9}, {0xC9, 12, 34},
                 {0xCA, 56, 78}, {0xCF, 1, 2}, {0xC4, 0, 0}, {0xC8, 0, 0}, {0xCC, 0, 0}};
    for (const auto &c : cases) {
        QByteArray frame = Sof0(c.width == 0 ? 111 : c.width, c.height == 0 ? 222 : c.height);
        frame[1] = char(c.marker);
        const JPEGHeaderFields f = Read(Jpeg({Jfif(1, 72, 72), Segment(0xDB, QByteArray(65, '\x01')), frame, Scan()}));
        EXPECT_EQ(f.Width, c.width) << int(c.marker);
        EXPECT_EQ(f.Height, c.height) << int(c.marker);
    }
}

TEST(JpegHeader, ResolutionUnits)
{
    const struct { quint8 code; const char *unit; } cases[] = {{0, ""}, {1, "dpi"}, {2, "dpcm"},
                                                               {7, ""}};
    for (const auto &c : cases) {
        const JPEGHeaderFields f = Read(Jpeg({Jfif(c.code, 300, 150), Sof0(8, 8), Scan()}));
        EXPECT_EQ(f.XResolution.Unit, QLatin1String(c.unit)) << int(c.code);
        EXPECT_EQ(f.XResolution.Density, 300);
        EXPECT_EQ(f.YResolution.Density, 150);
        EXPECT_EQ(f.ThumbnailWidth, 0);
    }
}

TEST(JpegHeader, WithoutLeadingJfifEverythingStaysCleared)
{
    const QByteArray exifOnly = Jpeg({Segment(0xE1, QByteArray("Exif\0\0MM", 8)), Sof0(64, 48),
                                      Scan()});
    for (const QByteArray &bytes : {exifOnly, QByteArray("\xFF\xD8", 2), QByteArray(),
                                    QByteArray("GIF89a")}) {
        const JPEGHeaderFields f = Read(bytes);
        EXPECT_EQ(f.FileSize, bytes.size());
        EXPECT_EQ(f.Width, 0);
        EXPECT_FALSE(f.sof0.found || f.app0.found || f.com.found);
        EXPECT_TRUE(f.JFIFVersion.isEmpty());
    }
}

TEST(JpegHeader, HostileStreamsEndTheWalk)
{
    const QByteArray head = Jpeg({Jfif(1, 72, 72)});
    const QByteArray cases[] = {
        head + QByteArray("\xFF\xFE\xFF\xF0 short", 10),  // comment length past the end
        head + QByteArray("\xFF\xC0\x00\x00", 4),         // length 0
        head + QByteArray("\xFF\xC0\x00\x01", 4),         // length 1
        head + QByteArray("\xFF", 1),                     // ends inside a marker
        head + QByteArray("\x00\x00\x00\x00", 4),         // no marker
        head + Sof0(10, 10).left(6),                      // frame header cut off
        head + Com(QByteArray()),                         // empty comment
    };
    for (const QByteArray &bytes : cases) {
        const JPEGHeaderFields f = Read(bytes);
        EXPECT_EQ(f.JFIFVersion, u"1.2");
        EXPECT_EQ(f.Width, 0);
    }
    // The comment whose length runs past the end is recorded, and what is there is shown.
    const JPEGHeaderFields f = Read(cases[0]);
    EXPECT_EQ(f.Comment.Length, 0xFFF0 - 2);
    EXPECT_EQ(f.Comment.Text, u" short");
}

// A source of 6 GB made of back-to-back maximal segments, a comment beyond 4 GB: the walk needs
// 64-bit positions and still reads only what it visits.
TEST(JpegHeader, PositionsBeyondFourGigabytes)
{
    const qint64 size = 6'000'000'000;
    const qint64 comAt = 5'000'000'000 + 2;  // aligned below to a segment start
    const qint64 step = 65535 + 2;
    const qint64 com = 20 + ((comAt - 20) / step) * step;
    const QByteArray start = Jpeg({Jfif(1, 72, 72)});
    ByteSource s;
    s.size = size;
    s.read = [&](qint64 offset, qint64 length, QByteArray *out) {
        out->clear();
        for (qint64 p = offset; p < std::min(offset + std::min<qint64>(length, 16), size); ++p) {
            char c = 0;
            if (p < start.size()) {
                c = start[p];
            } else {
                const qint64 k = (p - start.size()) % step;
                const bool isCom = p - k == com;
                const char seg[4] = {'\xFF', char(isCom ? 0xFE : 0xE5), '\xFF', '\xFF'};
                c = k < 4 ? seg[k] : (isCom ? 'x' : 0);
            }
            out->append(c);
        }
        return true;
    };
    const JPEGHeaderFields f = TJPEGHeader::ReadJPEGHeader(s);
    ASSERT_TRUE(f.com.found);
    EXPECT_EQ(f.com.offset, com + 2);
    EXPECT_GT(f.com.offset, qint64(1) << 32);
    EXPECT_EQ(f.Comment.Length, 65533);
}

TEST(JpegHeader, SectionListAndMarkerNames)
{
    const QByteArray jpg = Jpeg({Jfif(0, 1, 1), Segment(0xE1, "Exif"), Sof0(4, 4), Scan()});
    const auto sections = TJPEGHeader::ListSections(ByteSource::fromBytes(jpg));
    QStringList names;
    for (const JPEGSection &s : sections)
        names << TJPEGHeader::MarkerName(s.marker);
    EXPECT_EQ(names, (QStringList{"SOI", "APP0", "APP1", "SOF0", "SOS"}));
    EXPECT_EQ(sections[2].size, 6);
    EXPECT_EQ(sections[2].offset, 20);
    // A length past the end ends the list.
    EXPECT_EQ(TJPEGHeader::ListSections(ByteSource::fromBytes(jpg.left(25))).size(), 2u);
}

TEST(BitmapHeader, BitDepthsAndPalettes)
{
    const struct { int bits; double maxColors; int palette; } cases[] = {
        {1, 2, 2}, {4, 16, 16}, {8, 256, 256}, {24, 16777216, 256}};
    for (const auto &c : cases) {
        const QByteArray bmp = Bitmap(13, 7, c.bits);
        const BitmapInfoData d = BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(bmp));
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(d.header.Type, 0x4D42);
        EXPECT_EQ(d.header.FileSize, quint32(bmp.size()));
        EXPECT_EQ(d.header.Width, 13);
        EXPECT_EQ(d.header.Height, 7);
        EXPECT_EQ(d.header.BitCount, c.bits);
        EXPECT_EQ(d.header.XPelsPerMeter, 2835);
        EXPECT_EQ(d.header.YPelsPerMeter, 3780);
        EXPECT_EQ(d.MaxColors, c.maxColors);
        EXPECT_EQ(d.HeaderVersion, u"3 ");
        EXPECT_EQ(d.paletteSize, c.palette);
        EXPECT_LE(d.reads, 3);
        if (c.bits <= 8) {
            ASSERT_EQ(int(d.FPalette.size()), c.palette);
            const int last = c.palette - 1;
            EXPECT_EQ(d.FPalette[last], quint32((3 * last & 0xFF) << 16 | (2 * last & 0xFF) << 8 | last));
        } else {
            // Above 8 bits the "palette" is whatever follows the header: here the pixel rows.
            const int stride = ((13 * 24 + 31) / 32) * 4;
            EXPECT_EQ(int(d.FPalette.size()), std::min(256, stride * 7 / 4));
            EXPECT_EQ(d.FPalette[0], quint32(0x0E0700));
        }
    }
}

TEST(BitmapHeader, HeaderVersionsAndShortFiles)
{
    EXPECT_EQ(BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(Bitmap(2, 2, 8, 108))).HeaderVersion, u"4 ");
    EXPECT_EQ(BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(Bitmap(2, 2, 8, 124))).HeaderVersion, u"5 ");
    EXPECT_TRUE(BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(Bitmap(2, 2, 8, 12))).HeaderVersion.isEmpty());
    // Cut inside the info header: what was read stays, the rest is zero.
    const BitmapInfoData cut = BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(Bitmap(9, 5, 4).left(22)));
    EXPECT_EQ(cut.header.Width, 9);
    EXPECT_EQ(cut.header.Height, 0);
    EXPECT_EQ(cut.header.BitCount, 0);
    EXPECT_TRUE(cut.FPalette.empty());
    // A header size far beyond the file reads no palette; a huge bit count no huge palette.
    QByteArray odd = Bitmap(2, 2, 8);
    odd.replace(14, 4, Le(0xFFFFFFF0u, 4));
    odd.replace(28, 2, Le(0xFFFF, 2));
    const BitmapInfoData d = BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(odd));
    EXPECT_EQ(d.paletteSize, 256);
    EXPECT_TRUE(d.FPalette.empty());
    EXPECT_EQ(BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes({})).header.Type, 0);
}

TEST(BitmapHeader, PaletteCellUnderThePointer)
{
    const struct { int n, x, y, index; } cases[] = {
        {2, 10, 10, 0}, {2, 100, 140, 1}, {2, 76, 50, -1}, {2, 2, 50, -1},
        {16, 4, 4, 0}, {16, 40, 4, 1}, {16, 146, 146, 15}, {16, 39, 10, -1},
        {256, 4, 4, 0}, {256, 13, 4, 1}, {256, 4, 13, 16}, {256, 146, 146, 255}, {256, 12, 4, -1},
        {4, 50, 50, -1}, {256, 149, 50, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(BitmapHeaderReader::PaletteIndexAt(c.n, c.x, c.y), c.index)
            << c.n << " " << c.x << "," << c.y;
}

} // namespace
} // namespace varnelle
