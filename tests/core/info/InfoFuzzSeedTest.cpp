// Every seed of the picture header fuzz targets (and any crash input they found) through the
// readers with the targets' own checks, the EXIF listing included.
#include "core/info/ExifListing.h"
#include "core/info/FileHeaderGraphic.h"
#include "core/info/FileHeaderJPEG.h"
#include "core/info/IptcWriter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

// Reads every file of one seed folder under the fixtures' fuzz directory into memory, in the order
// QDir lists them. A folder that is missing or empty gives an empty list, and the last check then
// fails the test, so it cannot pass with nothing to run.
QList<QByteArray> Seeds(const char *folder)
{
    QList<QByteArray> out;
    const QDir dir(QStringLiteral(VARNELLE_FIXTURES "/fuzz/") + QLatin1String(folder));
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        out << f.readAll();
    }
    EXPECT_FALSE(out.isEmpty()) << folder;
    return out;
}

TEST(InfoFuzzSeeds, JpegWalk)
{
    for (const QByteArray &bytes : Seeds("jpeg")) {
        const ByteSource src = ByteSource::fromBytes(bytes);
        const JPEGHeaderFields f = TJPEGHeader::ReadJPEGHeader(src);
        // Each marker the header reader reports as found must lie past the two SOI bytes and
        // inside the data. An offset of 0, 1 or bytes.size() fails.
        for (const JPEGMarkerEntry *e : {&f.sof0, &f.app0, &f.com})
            EXPECT_TRUE(!e->found || (e->offset >= 2 && e->offset < bytes.size()));
        // However malformed the seed, the reader's read count stays at most 2.
        EXPECT_LE(f.reads, 2);
        // Each listed section must end inside the data: its offset, plus the two marker bytes,
        // plus its size. A section at offset 2 with size 16 needs at least 20 bytes. In both
        // listing modes at least one "ErrStr = " line must then come out.
        for (const JPEGSection &s : TJPEGHeader::ListSections(src))
            EXPECT_LE(s.offset + 2 + s.size, bytes.size());
        // the listing's reader throws on some entries; nothing may escape it
        for (const bool verbose : {false, true})
            EXPECT_FALSE(ExifListing::BuildFromBytes(bytes, ExifListing::Kind::Jpeg, QStringLiteral("seed.jpg"),
                                                     verbose, lgEnglish)
                             .filter(QStringLiteral("ErrStr = "))
                             .isEmpty());
    }
}

TEST(InfoFuzzSeeds, BitmapReader)
{
    for (const QByteArray &bytes : Seeds("bmp")) {
        const BitmapInfoData d = BitmapHeaderReader::ReadBitmapInfo(ByteSource::fromBytes(bytes));
        // The palette can never exceed 256 entries, the count for 8 bits per pixel (1 << 8).
        EXPECT_LE(d.reads, 3);
        EXPECT_LE(d.FPalette.size(), 256u);
    }
}

TEST(InfoFuzzSeeds, App13Writer)
{
    // Each app13 seed holds a field list, a newline, then the picture bytes. Fields are separated
    // by 0x01 bytes and written as number=value.
    for (const QByteArray &bytes : Seeds("app13")) {
        const qsizetype nl = bytes.indexOf('\n');
        std::vector<IptcEntry> entries;
        for (const QByteArray &f : bytes.left(nl).split('\x01')) {
            const qsizetype eq = f.indexOf('=');
            // eq > 0 skips fields with no '=' and fields with an empty number part. The number is
            // taken modulo 60, so "125=a" becomes field 5.
            if (eq > 0)
                entries.push_back({f.left(eq).toInt() % 60, QString::fromUtf8(f.mid(eq + 1))});
        }
        const auto segment = IptcWriter::App13Segment(entries);
        // App13Segment must accept the entries of every seed.
        ASSERT_TRUE(segment);
        // Round trip: the bytes after the marker and the two length bytes are parsed back. They
        // must encode to the same IIM datasets as the original entries, so entries that encode
        // alike count as equal.
        EXPECT_EQ(IptcWriter::IimDatasets(IptcWriter::ParseApp13Payload(segment->mid(4))),
                  IptcWriter::IimDatasets(entries));
        const QByteArray source = bytes.mid(nl + 1);
        const auto out = IptcWriter::ComposePicture(source, entries, false);
        // Composing succeeds exactly when the source starts with the SOI bytes FF D8. Any other
        // source must fail instead of producing output.
        EXPECT_EQ(bool(out), source.startsWith("\xFF\xD8"));
    }
}

} // namespace
} // namespace varnelle
