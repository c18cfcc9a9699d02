#pragma once
// The bitmap file and info headers and the palette, read in three block reads. A file shorter
// than its headers leaves the unread fields zero.

#include "core/info/ByteSource.h"

#include <QString>
#include <vector>

namespace varnelle {

struct TBitmapHeader
{
    // file header (14 bytes)
    quint16 Type = 0;
    quint32 FileSize = 0;
    quint16 Reserved1 = 0, Reserved2 = 0;
    quint32 OffBits = 0;
    // info header (up to 124 bytes; the version 4/5 fields only when the header is that long)
    quint32 Size = 0;
    qint32 Width = 0, Height = 0;
    quint16 Planes = 0, BitCount = 0;
    quint32 Compression = 0, SizeImage = 0;
    qint32 XPelsPerMeter = 0, YPelsPerMeter = 0;
    quint32 ClrUsed = 0, ClrImportant = 0;
    quint32 RedMask = 0, GreenMask = 0, BlueMask = 0, AlphaMask = 0, CSType = 0;
    quint32 GammaRed = 0, GammaGreen = 0, GammaBlue = 0;
    quint32 Intent = 0, ProfileData = 0, ProfileSize = 0;
};

struct BitmapInfoData
{
    TBitmapHeader header;
    /// trunc(2^bits per pixel); 2^bits for large bit counts is kept as a double.
    double MaxColors = 1;
    /// "3 ", "4 ", "5 " by header size 40, 108, 124; empty for other sizes (the shown text stays).
    QString HeaderVersion;
    /// Entries as read: blue, green, red, reserved in the low-to-high bytes of 0xRRGGBB-like words
    /// (the value is 0x00RRGGBB); fewer than the palette size when the file ends early.
    std::vector<quint32> FPalette;
    int paletteSize = 0;  ///< trunc(2^bits), at most 256
    int reads = 0;
};

class BitmapHeaderReader
{
public:
    static BitmapInfoData ReadBitmapInfo(const ByteSource &source);
    static BitmapInfoData ReadFile(const QString &path);

    /// The palette entry under (x, y) in the 150 x 150 palette box, -1 between or outside cells or
    /// when the palette size draws no grid (2, 16 and 256 entries do).
    static int PaletteIndexAt(int paletteSize, int x, int y);
};

} // namespace varnelle
