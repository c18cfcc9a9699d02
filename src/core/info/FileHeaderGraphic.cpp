/*
 * Reads a bitmap's 14-byte file header and up to 124 bytes of info header, then the palette behind
 * the header. It decodes everything through a little-endian reader that treats missing bytes as
 * zero. It also maps a point in the drawn palette box back to a palette entry.
 */
#include "core/info/FileHeaderGraphic.h"

#include <QtEndian>
#include <cmath>

namespace varnelle {

namespace {

// Little-endian fields of a block that may be short: missing bytes read as zero.
class LE
{
public:
    explicit LE(const QByteArray &b) : m_b(b) {}
    // Both bytes go through `byte`, so a field cut off by the end of the block reads its missing
    // high byte as zero.
    quint16 u16(int i) const { return quint16(byte(i) | byte(i + 1) << 8); }
    quint32 u32(int i) const { return quint32(u16(i)) | quint32(u16(i + 2)) << 16; }
    qint32 s32(int i) const { return qint32(u32(i)); }

private:
    // `m_b` is a reference, so the block must outlive the reader; both readers below use locals of
    // the same function.
    quint32 byte(int i) const { return i < m_b.size() ? quint8(m_b[i]) : 0; }
    const QByteArray &m_b;
};

} // namespace

BitmapInfoData BitmapHeaderReader::ReadBitmapInfo(const ByteSource &source)
{
    BitmapInfoData d;
    TBitmapHeader &h = d.header;
    QByteArray fh, ih;
    // Without a reader or with an empty source, both blocks stay empty and every field decodes as
    // zero.
    if (source.read && source.size > 0) {
        source.read(0, 14, &fh);
        source.read(14, 124, &ih);
        d.reads = 2;
    }
    const LE f(fh), i(ih);
    h.Type = f.u16(0);
    h.FileSize = f.u32(2);
    h.Reserved1 = f.u16(6);
    h.Reserved2 = f.u16(8);
    h.OffBits = f.u32(10);
    h.Size = i.u32(0);
    h.Width = i.s32(4);
    h.Height = i.s32(8);
    h.Planes = i.u16(12);
    h.BitCount = i.u16(14);
    h.Compression = i.u32(16);
    h.SizeImage = i.u32(20);
    h.XPelsPerMeter = i.s32(24);
    h.YPelsPerMeter = i.s32(28);
    h.ClrUsed = i.u32(32);
    h.ClrImportant = i.u32(36);
    // Fields beyond the 40-byte version 3 header are read only when the header claims them. The
    // gamma fields skip the endpoint data at 60..95.
    if (h.Size > 40) {
        h.RedMask = i.u32(40);
        h.GreenMask = i.u32(44);
        h.BlueMask = i.u32(48);
        h.AlphaMask = i.u32(52);
        h.CSType = i.u32(56);
        h.GammaRed = i.u32(96);
        h.GammaGreen = i.u32(100);
        h.GammaBlue = i.u32(104);
    }
    if (h.Size > 108) {
        h.Intent = i.u32(108);
        h.ProfileData = i.u32(112);
        h.ProfileSize = i.u32(116);
    }
    // 24 bits per pixel gives 16777216; a double keeps 32 bits and above from overflowing.
    d.MaxColors = std::trunc(std::pow(2.0, h.BitCount));
    switch (h.Size) {
    case 40: d.HeaderVersion = QStringLiteral("3 "); break;
    case 108: d.HeaderVersion = QStringLiteral("4 "); break;
    case 124: d.HeaderVersion = QStringLiteral("5 "); break;
    default: break;
    }
    // 4 bits gives 16 entries; 24 bits is capped at 256, so the block below is still read.
    d.paletteSize = h.BitCount >= 8 ? 256 : 1 << h.BitCount;
    // Read from behind the header whatever lies there, also for more than 8 bits per pixel.
    const qint64 at = 14 + qint64(h.Size);
    QByteArray pal;
    // For a 40-byte header the palette starts at 54; 8 bits per pixel asks for 1024 bytes.
    if (source.read && at < source.size && source.read(at, qint64(d.paletteSize) * 4, &pal))
        ++d.reads;
    const LE p(pal);
    // Only whole 4-byte entries are kept; the mask drops the reserved high byte.
    for (int k = 0; k < d.paletteSize && (k + 1) * 4 <= pal.size(); ++k)
        d.FPalette.push_back(p.u32(k * 4) & 0xFFFFFF);
    return d;
}

BitmapInfoData BitmapHeaderReader::ReadFile(const QString &path)
{
    const ByteSource s = ByteSource::fromFile(path);
    return ReadBitmapInfo(s.isValid() ? s : ByteSource::fromBytes({}));
}

// For 16 entries, x = 40 and y = 44 give cx = 37 / 36 = 1 and cy = 41 / 36 = 1, so entry 5. x =
// 148 gives cx = 4 and -1.
int BitmapHeaderReader::PaletteIndexAt(int n, int x, int y)
{
    if (x < 3 || y < 3 || x > 148 || y > 148)
        return -1;
    if (n == 2) {
        if (x == 76)
            return -1;
        // With two entries, column 76 is the dividing line between the two halves.
        return x < 76 ? 0 : 1;
    }
    int cols = 0, cell = 0;
    if (n == 16) { cols = 4; cell = 36; }
    else if (n == 256) { cols = 16; cell = 9; }
    else return -1;
    // Grid lines lie every `cell` pixels from the frame at 3.
    const int cx = (x - 3) / cell, cy = (y - 3) / cell;
    if ((x - 3) % cell == 0 || (y - 3) % cell == 0 || cx >= cols || cy >= cols)
        return -1;
    return cy * cols + cx;
}

} // namespace varnelle
