// A picture written with new IPTC data decodes to exactly the pixels of its source.
#include "core/info/IptcReader.h"
#include "core/info/PictureSave.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

namespace varnelle {
namespace {

// Each pixel's colour depends on its position: red rises with x, green with y, and blue is the low
// byte of x XOR y, so any moved or changed pixel shows; at (48, 0) in 97 × 61, red is 48 × 255 /
// 97 = 126.
QImage Pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF));
    return img;
}

TEST(IptcPixels, WrittenFileDecodesToTheSamePixels)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src.jpg"));
    ASSERT_TRUE(Pattern(97, 61).save(src, "JPEG", 80));
    const QString exifSrc = dir.filePath(QStringLiteral("exif.jpg"));
    // A second source with EXIF data and a JPEG comment written by exiv2, so the IPTC write is
    // also tried on a file with existing metadata.
    ASSERT_TRUE(QFile::copy(src, exifSrc));
    {
        auto image = Exiv2::ImageFactory::open(exifSrc.toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Make"] = "Acme";
        image->comment();
        image->setComment("with a note");
        image->writeMetadata();
    }
    const std::vector<IptcEntry> entries = {
        {IptcFieldIndex(QStringLiteral("ObjectName")), QStringLiteral("Test")},
        {IptcFieldIndex(QStringLiteral("Keywords")), QStringLiteral("a,b")}};
    for (const QString &in : {src, exifSrc}) {
        const QString out = in + QStringLiteral(".out.jpg");
        ASSERT_TRUE(PictureSave::Write(in, out, entries, false));
        // Equal decoded pixels, compared in one format, show that the write did not alter the
        // image data.
        const QImage before(in), after(out);
        ASSERT_FALSE(before.isNull());
        ASSERT_EQ(before.size(), after.size());
        EXPECT_EQ(before.convertToFormat(QImage::Format_RGB32),
                  after.convertToFormat(QImage::Format_RGB32)) << in.toStdString();
        EXPECT_EQ(IptcReader::ReadFile(out)->size(), 4u);
    }
}

} // namespace
} // namespace varnelle
