/*
 * Turns one decoded icon into the bytes of a single-image icon file or a 24-bit bitmap file, and
 * writes them to a file that must not exist yet. For an icon file, ChooseIconDepth picks the
 * smallest depth that keeps the colours, IconPalette builds the matching palette, ColourRows and
 * MaskRows pack the pixels bottom row first, and IconFileBytes puts the headers in front. Pixels
 * are read as 0xAARRGGBB, top row first, with one mask flag per pixel.
 */
#include "core/icons/IconsToFile.h"

#include "core/platform/FileIdentity.h"
#include "core/platform/NewFile.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace varnelle {

namespace {

// ChooseIconDepth compares whole pixels against these, so a pixel with any alpha never matches
// them.
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;

/// The 16-colour standard palette in its stored order.
constexpr std::array<quint32, 16> Standard16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

/// The 20 static system colours: entries 0–9 and 246–255 of the 256-colour palette.
constexpr std::array<quint32, 20> Static20 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

bool InList(quint32 rgb, const auto &list)
{
    return std::find(list.begin(), list.end(), rgb) != list.end();
}

bool Known(quint32 rgb)
{
    return InList(rgb, Standard16) || InList(rgb, Static20);
}

/// The icon's colours that are neither standard nor static, in order of first appearance.
QVector<quint32> OwnColours(const IconBitmap &icon, int limit)
{
    QVector<quint32> colours;
    QSet<quint32> seen;
    for (quint32 p : icon.colour) {
        // Alpha is dropped, so pixels that differ only in alpha count as one colour.
        const quint32 rgb = p & 0xFFFFFF;
        if (Known(rgb) || seen.contains(rgb))
            continue;
        seen.insert(rgb);
        colours.append(rgb);
        // The limit keeps the walk short: ChooseIconDepth only asks whether 238 are reached, and
        // IconPalette takes at most the 236 slots between the static ends.
        if (colours.size() >= limit)
            break;
    }
    return colours;
}

/// The 256-colour palette before the icon's colours go in: the static colours at both ends, a
/// colour cube and a grey ramp between them.
QVector<quint32> BasePalette256()
{
    QVector<quint32> p(256, 0);
    for (int i = 0; i < 10; ++i) {
        p[i] = Static20[size_t(i)];
        p[246 + i] = Static20[size_t(10 + i)];
    }
    // Indices 10 to 225 hold the 6 × 6 × 6 cube, with steps of 51 (0, 51, … 255) per channel.
    int at = 10;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[at++] = quint32(r * 51) << 16 | quint32(g * 51) << 8 | quint32(b * 51);
    // The remaining 20 slots, 226 to 245, get greys from 8 to 236 in steps of 12.
    for (int i = 0; at < 246; ++i)
        p[at++] = quint32(8 + i * 12) * 0x010101u;
    return p;
}

// Uses squared RGB distance, so no square root is needed. On a tie the lower index wins, an exact
// match ends the search, and an empty palette gives 0.
int Nearest(quint32 rgb, const QVector<quint32> &palette)
{
    int best = 0;
    qint64 bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = int(rgb >> 16 & 0xFF) - int(palette[i] >> 16 & 0xFF);
        const int dg = int(rgb >> 8 & 0xFF) - int(palette[i] >> 8 & 0xFF);
        const int db = int(rgb & 0xFF) - int(palette[i] & 0xFF);
        const qint64 d = qint64(dr) * dr + qint64(dg) * dg + qint64(db) * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

// Little-endian, the byte order of icon and bitmap headers.
void Put16(QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void Put32(QByteArray &b, quint32 v) { Put16(b, quint16(v & 0xFFFF)); Put16(b, quint16(v >> 16)); }

// Rows are padded to whole 32-bit words: 5 pixels at 24 bits need 15 bytes and take 16, while 32
// pixels at 4 bits need exactly 16.
qint64 Stride(qint64 width, int bits) { return ((width * bits + 31) / 32) * 4; }

QByteArray ColourRows(const IconBitmap &icon, int depth, const QVector<quint32> &palette)
{
    const qint64 w = icon.width;
    const qint64 h = icon.height;
    const qint64 stride = Stride(w, depth);
    QByteArray rows(stride * h, '\0');
    // Caches each colour's index so Nearest runs once per distinct colour, not once per pixel.
    QHash<quint32, int> indexOf;
    for (qint64 y = 0; y < h; ++y) {
        char *row = rows.data() + (h - 1 - y) * stride;  // bottom row first
        for (qint64 x = 0; x < w; ++x) {
            const quint32 p = icon.colour[size_t(y * w + x)];
            if (depth == 32) {
                // 0xAARRGGBB written little-endian gives the blue, green, red, alpha order of a
                // 32-bit DIB.
                qToLittleEndian<quint32>(p, row + x * 4);
            } else if (depth == 24) {
                row[x * 3] = char(p & 0xFF);
                row[x * 3 + 1] = char(p >> 8 & 0xFF);
                row[x * 3 + 2] = char(p >> 16 & 0xFF);
            } else {
                const quint32 rgb = p & 0xFFFFFF;
                auto found = indexOf.find(rgb);
                if (found == indexOf.end())
                    found = indexOf.insert(rgb, Nearest(rgb, palette));
                // Indices are packed from the high bits down: at depth 4, x = 0 shifts by 4 and x
                // = 1 by 0; at depth 1, x = 3 shifts by 4. This needs a depth that divides 8, and
                // below 24 ChooseIconDepth only yields 1, 4 and 8.
                const int shift = 8 - depth - int((x * depth) % 8);
                row[x * depth / 8] = char(uchar(row[x * depth / 8]) | uchar(found.value() << shift));
            }
        }
    }
    return rows;
}

// A set bit marks a pixel where the background shows through. Pixels beyond the end of a short
// mask stay clear.
QByteArray MaskRows(const IconBitmap &icon)
{
    const qint64 w = icon.width;
    const qint64 h = icon.height;
    const qint64 stride = Stride(w, 1);
    QByteArray rows(stride * h, '\0');
    for (qint64 y = 0; y < h; ++y) {
        char *row = rows.data() + (h - 1 - y) * stride;
        for (qint64 x = 0; x < w; ++x)
            if (size_t(y * w + x) < icon.mask.size() && icon.mask[size_t(y * w + x)])
                row[x / 8] = char(uchar(row[x / 8]) | uchar(0x80 >> (x % 8)));
    }
    return rows;
}

qint64 WriteNew(const QString &fileName, const QByteArray &bytes)
{
    switch (platform::CreateNewFile(fileName, bytes)) {
    case platform::NewFileStatus::Done: return bytes.size();
    case platform::NewFileStatus::CannotCreate: return isCannotCreate;
    case platform::NewFileStatus::WriteFailed: break;
    }
    return isWriteFailed;
}

} // namespace

// The first pixel with any alpha decides 32 bits. Otherwise only black and white gives 1, and
// colours all from the standard 16 give 4. 238 or more colours outside the standard and static
// sets give 24, and anything else gives 8.
int ChooseIconDepth(const IconBitmap &icon)
{
    if (!icon.hasPixels())
        return 4;  // pixels that cannot be read
    bool others = false;
    bool only16 = true;
    for (quint32 p : icon.colour) {
        if (p & 0xFF000000u)
            return 32;
        const quint32 rgb = p & 0xFFFFFF;
        // Comparing whole pixels is enough here, because any pixel with alpha has already returned
        // 32.
        if (p == Black || p == White)
            continue;
        others = true;
        if (!InList(rgb, Standard16))
            only16 = false;
    }
    if (!others)
        return 1;
    if (only16)
        return 4;
    return OwnColours(icon, 238).size() >= 238 ? 24 : 8;
}

QVector<quint32> IconPalette(const IconBitmap &icon, int depth)
{
    switch (depth) {
    case 1: return {Black, White};
    case 4: return QVector<quint32>(Standard16.begin(), Standard16.end());
    case 8: {
        QVector<quint32> palette = BasePalette256();
        // The icon's own colours overwrite entries from index 10 on, first the cube and then the
        // grey ramp. Even 236 of them only fill 10 to 245, so the static colours at both ends stay
        // in place.
        const QVector<quint32> own = OwnColours(icon, 236);
        for (int i = 0; i < own.size(); ++i)
            palette[10 + i] = own[i];
        return palette;
    }
    default: return {};
    }
}

QByteArray IconFileBytes(const IconBitmap &icon)
{
    // Only a colour array of exactly width × height pixels is written. Anything else gives empty
    // bytes, which SaveIconToFile reports as isNoImageData.
    if (!icon.hasPixels() || icon.width <= 0 || icon.height <= 0
        || icon.colour.size() != size_t(icon.width) * size_t(icon.height))
        return {};
    const int depth = ChooseIconDepth(icon);
    const QVector<quint32> palette = IconPalette(icon, depth);
    const QByteArray colours = ColourRows(icon, depth, palette);
    const QByteArray mask = MaskRows(icon);
    // The image header plus 4 bytes per palette entry, each going out little-endian as blue,
    // green, red, 0.
    const quint32 headerSize = 40 + quint32(palette.size()) * 4;
    QByteArray out;
    // A 6-byte file header (reserved, type 1, one image) and a 16-byte directory entry come first,
    // which is why the image offset below is 22.
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, 1);
    // Only the low byte is kept, so 256 is written as 0.
    out.append(char(icon.width & 0xFF)).append(char(icon.height & 0xFF));
    out.append(char(depth)).append('\0');  // the bit count, where a colour count would be
    Put16(out, 0);
    Put16(out, 0);
    // The image's size in bytes. For 32 × 32 at depth 4 this is 104 header bytes, 512 colour bytes
    // and 128 mask bytes, 744 in all.
    Put32(out, headerSize + quint32(colours.size() + mask.size()));
    Put32(out, 22);
    Put32(out, 40);
    Put32(out, quint32(icon.width));
    Put32(out, quint32(icon.height) * 2);  // colour rows and mask rows
    Put16(out, 1);
    Put16(out, quint16(depth));
    Put32(out, 0);
    // The image size field counts the colour rows only, not the mask.
    Put32(out, quint32(colours.size()));
    Put32(out, 0);
    Put32(out, 0);
    // The used and important colour counts are the full palette (2, 16 or 256), and 0 for 24 and
    // 32 bits, which have no palette.
    Put32(out, depth <= 8 ? quint32(1) << depth : 0);
    Put32(out, depth <= 8 ? quint32(1) << depth : 0);
    for (quint32 c : palette)
        Put32(out, c);
    return out + colours + mask;
}

QByteArray BitmapFileBytes(const IconBitmap &icon)
{
    if (!icon.hasPixels() || icon.colour.size() != size_t(icon.width) * size_t(icon.height))
        return {};
    IconBitmap drawn = icon;
    // Any alpha in the icon switches every pixel to blending, and the mask is then ignored.
    const bool alpha = std::any_of(icon.colour.begin(), icon.colour.end(),
                                   [](quint32 p) { return p & 0xFF000000u; });
    for (size_t i = 0; i < drawn.colour.size(); ++i) {
        const quint32 p = icon.colour[i];
        quint32 out = p & 0xFFFFFF;
        if (alpha) {  // blended onto white
            const quint32 a = p >> 24;
            // Blends onto white with rounding. Alpha 128 over a 0 channel gives (0 + 255 × 127 +
            // 127) / 255 = 127, alpha 0 gives 255, and alpha 255 keeps the channel.
            auto blend = [a](quint32 c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out = blend(p >> 16 & 0xFF) << 16 | blend(p >> 8 & 0xFF) << 8 | blend(p & 0xFF);
        } else if (i < icon.mask.size() && icon.mask[i]) {
            out = White ^ (p & 0xFFFFFF);  // (white AND mask) XOR colour, as an icon is drawn
        }
        drawn.colour[i] = out;
    }
    // Depth 24 never consults the palette, so an empty one is passed.
    const QByteArray rows = ColourRows(drawn, 24, {});
    QByteArray out;
    out.append("BM");
    // The 14-byte file header and the 40-byte info header come before the pixels. The positive
    // height marks rows stored bottom-up, as ColourRows writes them.
    Put32(out, quint32(14 + 40 + rows.size()));
    Put32(out, 0);
    Put32(out, 14 + 40);
    Put32(out, 40);
    Put32(out, quint32(icon.width));
    Put32(out, quint32(icon.height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, quint32(rows.size()));
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    return out + rows;
}

qint64 SaveIconToFile(const QString &fileName, const IconBitmap &icon)
{
    // This is checked first, so a short name wins over every other failure.
    if (fileName.size() < 4)
        return isNameTooShort;
    if (!icon.hasPixels())
        return icon.png.isEmpty() && icon.mask.empty() ? isNoColourOrMask : isNoBitmaps;
    const QByteArray bytes = IconFileBytes(icon);
    if (bytes.isEmpty())
        return isNoImageData;
    return WriteNew(fileName, bytes);
}

qint64 SaveIconAsBitmap(const QString &fileName, const IconBitmap &icon)
{
    if (fileName.size() < 4)
        return isNameTooShort;
    const QByteArray bytes = BitmapFileBytes(icon);
    if (bytes.isEmpty())
        return icon.png.isEmpty() ? isNoColourOrMask : isNoBitmaps;
    return WriteNew(fileName, bytes);
}

QString FirstFreeNumberedName(const QString &folder, int start, const QString &extension)
{
    QString base = folder;
    if (!base.endsWith(u'/'))
        base += u'/';
    // Counts up without bound until a free name turns up: folder "/tmp", start 3 and ".ico" try
    // "/tmp/3.ico", then "/tmp/4.ico". A file created after this check is not replaced, and the
    // save then ends with isCannotCreate.
    for (int n = start;; ++n) {
        const QString name = base + QString::number(n) + extension;
        if (platform::StatPath(name, false).kind == platform::EntryKind::None)
            return name;
    }
}

} // namespace varnelle
