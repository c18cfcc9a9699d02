// Reducing a JPEG never changes the decoded picture.
#include "core/cleanup/JpegReducer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

QByteArray segment(quint8 marker, const QByteArray &payload)
{
    const int len = int(payload.size()) + 2;
    return QByteArray("\xFF", 1) + char(marker) + char(len >> 8) + char(len & 0xFF) + payload;
}

QByteArray encoded()
{
    QImage img(160, 120, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), Qt::darkCyan);
    p.setBrush(Qt::yellow);
    p.drawEllipse(20, 10, 100, 90);
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 90);
    return out;
}

} // namespace

TEST(JpegReducePixels, ReducedFileDecodesToTheSamePixels)
{
    const QByteArray plain = encoded();
    ASSERT_GT(plain.size(), 100);
    // EXIF with a decoy FF FE pair in its data, an Adobe segment and a comment after SOI,
    // and data appended after the end of the image
    QByteArray exif = "Exif\0\0" + QByteArray(300, 'e');
    exif[40] = char(0xFF);
    exif[41] = char(0xFE);
    const QByteArray extra = segment(0xE1, exif) + segment(0xEE, "Adobe\0\0\0") + segment(0xFE, "note");
    const QByteArray file = plain.left(2) + extra + plain.mid(2) + QByteArray(500, 'z');
    const QImage before = QImage::fromData(file, "JPEG");
    ASSERT_FALSE(before.isNull());
    QByteArray reduced = file;
    const qint64 saved = ReduceJpegData(reduced, {true, true, true});
    EXPECT_EQ(saved, extra.size() + 500);
    const QImage after = QImage::fromData(reduced, "JPEG");
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(after.convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(after, QImage::fromData(plain, "JPEG"));
}
