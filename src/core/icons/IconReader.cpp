/*
 * Reads the icon images out of a .ico file or a Windows program or library through a ByteReader
 * that fetches byte ranges, so a file on disk and bytes in memory take the same path. Read tells
 * the two apart by a leading MZ. An icon file's directory lists its images, while a program's
 * resource directory is walked from icon groups to their images, one image per group. Each image
 * goes to DecodeImage, which keeps PNG data whole and unpacks a DIB into pixels and mask. Offsets
 * from the data are checked with Fits before reading, and counts and sizes are capped.
 */
#include "core/icons/IconReader.h"

#include "core/platform/BlockFile.h"

#include <QtEndian>

#include <algorithm>
#include <map>

namespace varnelle {

namespace {

using Icons = std::vector<IconBitmap>;
using Result = Expected<Icons, IconReadError>;

quint16 U16(const QByteArray &b, qint64 at)
{
    // No bounds check here: callers must make sure that 2 (or 4) bytes at `at` lie inside b,
    // usually with Fits.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 U32(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

bool Fits(const QByteArray &b, qint64 at, qint64 length)
{
    // Compares length with the room left rather than adding, so huge values from the data cannot
    // overflow; example: size 100 and at 90 allow up to 10 bytes.
    return at >= 0 && length >= 0 && at <= b.size() && length <= b.size() - at;
}

// ---- icon files ------------------------------------------------------------------------------

Result ReadIcoFile(const ByteReader &read, qint64 size)
{
    QByteArray head;
    if (!read(0, 6, &head) || head.size() < 6)
        return unexpected(IconReadError::OpenFailed);
    // The 6-byte header holds two 16-bit words that must be 0 and 1, then the image count; each
    // 16-byte directory entry has the data size at +8 and the file offset at +12.
    if (U16(head, 0) != 0 || U16(head, 2) != 1)
        return unexpected(IconReadError::NoIcons);
    const int count = U16(head, 4);
    QByteArray dir;
    if (count == 0 || !read(6, qint64(count) * 16, &dir) || dir.size() < qint64(count) * 16)
        return unexpected(count == 0 ? IconReadError::NoIcons : IconReadError::Damaged);
    Icons icons;
    for (int i = 0; i < count && int(icons.size()) < IconReader::MaxIcons; ++i) {
        const qint64 length = U32(dir, i * 16 + 8);
        const qint64 offset = U32(dir, i * 16 + 12);
        if (length <= 0 || length > IconReader::MaxImageBytes || offset >= size || length > size - offset)
            continue;  // a damaged entry is skipped, the others still show
        QByteArray data;
        if (!read(offset, length, &data) || data.size() != length)
            continue;
        if (Expected<IconBitmap, IconReadError> image = IconReader::DecodeImage(data))
            icons.push_back(std::move(*image));
    }
    if (icons.empty())
        return unexpected(IconReadError::Damaged);
    return icons;
}

// ---- programs and libraries --------------------------------------------------------------------

struct Section
{
    quint32 address = 0;
    quint32 virtualSize = 0;
    quint32 rawSize = 0;
    quint32 rawOffset = 0;
};

/// The resource section's bytes and the RVA they start at.
struct Resources
{
    QByteArray bytes;
    quint32 rootRva = 0;   ///< RVA of the resource directory
    quint32 baseRva = 0;   ///< RVA of bytes[0]
};

constexpr quint32 RtIcon = 3;
constexpr quint32 RtGroupIcon = 14;
// The high bit of a target marks a subdirectory; the remaining bits are its offset from the
// directory root.
constexpr quint32 SubdirectoryBit = 0x80000000u;

struct DirEntry
{
    quint32 name = 0;     ///< id, or the named-entry bit with an offset
    quint32 target = 0;   ///< subdirectory bit + offset, or a data entry's offset
};

/// The entries of the resource directory at `offset` (relative to the directory root).
bool DirectoryAt(const Resources &r, quint32 offset, std::vector<DirEntry> *entries)
{
    // Offsets are relative to the directory root, which lies rootRva - baseRva bytes into bytes.
    // Example: a section at RVA 0x4000 with the root at 0x5000 puts the root at byte 0x1000.
    const qint64 at = qint64(r.rootRva - r.baseRva) + offset;
    if (!Fits(r.bytes, at, 16))
        return false;
    // A directory header is 16 bytes, with the named and the id entry counts at +12 and +14; the
    // 8-byte entries follow it.
    const qint64 count = qint64(U16(r.bytes, at + 12)) + U16(r.bytes, at + 14);
    if (!Fits(r.bytes, at + 16, count * 8))
        return false;
    entries->clear();
    entries->reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i)
        entries->push_back({U32(r.bytes, at + 16 + i * 8), U32(r.bytes, at + 20 + i * 8)});
    return true;
}

/// The data of the first language of a name's subdirectory (type → name → language → data).
bool FirstLanguageData(const Resources &r, quint32 nameTarget, QByteArray *data)
{
    if (!(nameTarget & SubdirectoryBit))
        return false;
    std::vector<DirEntry> languages;
    if (!DirectoryAt(r, nameTarget & ~SubdirectoryBit, &languages) || languages.empty())
        return false;
    const quint32 dataEntry = languages.front().target;
    if (dataEntry & SubdirectoryBit)
        return false;  // a fourth level does not exist: a loop or garbage
    const qint64 at = qint64(r.rootRva - r.baseRva) + dataEntry;
    if (!Fits(r.bytes, at, 16))
        return false;
    const qint64 rva = U32(r.bytes, at);
    const qint64 length = U32(r.bytes, at + 4);
    // A data entry holds an RVA and a size; an RVA below baseRva gives a negative offset, which
    // Fits rejects.
    if (length > IconReader::MaxImageBytes || !Fits(r.bytes, rva - r.baseRva, length))
        return false;
    *data = r.bytes.mid(rva - r.baseRva, length);
    return true;
}

bool ReadResources(const ByteReader &read, qint64 size, Resources *out)
{
    QByteArray dos;
    if (!read(0, 64, &dos) || dos.size() < 64 || dos.at(0) != 'M' || dos.at(1) != 'Z')
        return false;
    // The 32-bit value at 0x3C of the 64-byte DOS header gives the file offset of the PE
    // signature.
    const qint64 pe = U32(dos, 0x3C);
    QByteArray head;
    if (pe <= 0 || pe > size - 24 || !read(pe, 24 + 240, &head) || head.size() < 24)
        return false;
    if (!head.startsWith(QByteArrayLiteral("PE\0\0")))
        return false;
    const int sections = U16(head, 6);
    const int optionalSize = U16(head, 20);
    if (!Fits(head, 24, 2))
        return false;
    const quint16 magic = U16(head, 24);
    // The optional header's magic picks its layout: the 64-bit form has its data directories 112
    // bytes in, the 32-bit form 96; both offsets here add the 24 bytes of signature and file
    // header.
    const qint64 dirs = magic == 0x20b ? 24 + 112 : magic == 0x10b ? 24 + 96 : -1;
    const qint64 countAt = dirs - 4;
    // The resource directory is data-directory entry 2, 8 bytes per entry and so at +16; hence the
    // need for at least three entries and for that entry to end inside the optional header.
    if (dirs < 0 || !Fits(head, countAt, 4) || U32(head, countAt) < 3 || !Fits(head, dirs + 16, 8)
        || dirs + 24 > 24 + optionalSize)
        return false;
    const quint32 resourceRva = U32(head, dirs + 16);
    if (resourceRva == 0)
        return false;
    QByteArray table;
    // The section table follows the optional header, 40 bytes per section, with virtual size at
    // +8, address at +12, raw size at +16 and raw offset at +20.
    const qint64 tableAt = pe + 24 + optionalSize;
    if (!read(tableAt, qint64(sections) * 40, &table) || table.size() < qint64(sections) * 40)
        return false;
    for (int i = 0; i < sections; ++i) {
        Section s{U32(table, i * 40 + 12), U32(table, i * 40 + 8), U32(table, i * 40 + 16),
                  U32(table, i * 40 + 20)};
        // A section spans the larger of its virtual and raw sizes; the first one holding the
        // resource RVA is read, capped by its raw size, the bytes left in the file and
        // MaxResourceBytes.
        const quint64 span = std::max(s.virtualSize, s.rawSize);
        if (resourceRva < s.address || resourceRva >= quint64(s.address) + span)
            continue;
        const qint64 length = std::min<qint64>({qint64(s.rawSize), size - qint64(s.rawOffset),
                                                 IconReader::MaxResourceBytes});
        if (qint64(s.rawOffset) >= size || length <= 0)
            return false;
        if (!read(s.rawOffset, length, &out->bytes))
            return false;
        out->baseRva = s.address;
        out->rootRva = resourceRva;
        return true;
    }
    return false;
}

/// The image of a group nearest to 32 × 32, the deepest colours first among equals.
int PickGroupImage(const QByteArray &group, int count)
{
    int best = -1;
    int bestDistance = 0;
    int bestDepth = 0;
    for (int i = 0; i < count; ++i) {
        // Group entries are 14 bytes each from byte 6: width at +0 (0 means 256), bit count at +6,
        // image id at +12. Example: widths 16, 32 at 8 bits, 32 at 32 bits and 48 pick index 2.
        const int w = quint8(group.at(6 + i * 14)) == 0 ? 256 : quint8(group.at(6 + i * 14));
        const int depth = U16(group, 6 + i * 14 + 6);
        const int distance = std::abs(w - 32);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && depth > bestDepth)) {
            best = i;
            bestDistance = distance;
            bestDepth = depth;
        }
    }
    return best;
}

Result ReadPeIcons(const ByteReader &read, qint64 size)
{
    Resources r;
    if (!ReadResources(read, size, &r))
        return unexpected(IconReadError::NoIcons);
    std::vector<DirEntry> types;
    if (!DirectoryAt(r, 0, &types))
        return unexpected(IconReadError::Damaged);
    std::vector<DirEntry> groups;
    std::map<quint32, quint32> iconTargets;  // RT_ICON id → its name entry's target
    for (const DirEntry &t : types) {
        // Only icon and icon-group types that have a subdirectory are used; an unreadable
        // directory of either type fails the whole file.
        if (!(t.target & SubdirectoryBit) || (t.name != RtIcon && t.name != RtGroupIcon))
            continue;
        std::vector<DirEntry> names;
        if (!DirectoryAt(r, t.target & ~SubdirectoryBit, &names))
            return unexpected(IconReadError::Damaged);
        if (t.name == RtGroupIcon) {
            groups = std::move(names);
        } else {
            for (const DirEntry &n : names)
                if (!(n.name & SubdirectoryBit))
                    iconTargets.emplace(n.name, n.target);
        }
    }
    Icons icons;
    for (const DirEntry &g : groups) {
        if (int(icons.size()) >= IconReader::MaxIcons)
            break;
        QByteArray group;
        if (!FirstLanguageData(r, g.target, &group) || group.size() < 6)
            continue;
        // The count is limited to the entries that fit in the group data, so PickGroupImage never
        // reads past it; a count of 0 gives -1, and the group is skipped.
        const int count = std::min<qint64>(U16(group, 4), (group.size() - 6) / 14);
        const int pick = PickGroupImage(group, count);
        if (pick < 0)
            continue;
        const auto icon = iconTargets.find(U16(group, 6 + pick * 14 + 12));
        QByteArray data;
        if (icon == iconTargets.end() || !FirstLanguageData(r, icon->second, &data))
            continue;
        if (Expected<IconBitmap, IconReadError> image = IconReader::DecodeImage(data))
            icons.push_back(std::move(*image));
    }
    if (icons.empty())
        return unexpected(IconReadError::NoIcons);
    return icons;
}

// ---- images -------------------------------------------------------------------------------------

constexpr int MaxSide = 1024;

quint32 Bgrx(const QByteArray &b, qint64 at, bool alpha)
{
    const quint32 v = U32(b, at);
    // Bytes B, G, R, A read little-endian give 0xAARRGGBB; without alpha, the top byte is cleared.
    return alpha ? v : (v & 0x00FFFFFFu);
}

Expected<IconBitmap, IconReadError> DecodeDib(const QByteArray &data)
{
    const auto damaged = unexpected(IconReadError::Damaged);
    if (!Fits(data, 0, 40))
        return damaged;
    const qint64 headerSize = U32(data, 0);
    const qint32 width = qint32(U32(data, 4));
    const qint32 doubleHeight = qint32(U32(data, 8));
    const int bits = U16(data, 14);
    const quint32 compression = U32(data, 16);
    const quint32 coloursUsed = U32(data, 32);
    // The height is stored doubled because the colour rows and the mask rows are counted together;
    // sides above 1024 are refused, which also keeps width × height small.
    if (headerSize < 40 || headerSize > data.size() || width <= 0 || width > MaxSide
        || doubleHeight <= 0 || doubleHeight > 2 * MaxSide || (compression != 0 && compression != 3))
        return damaged;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return damaged;
    IconBitmap image;
    image.width = width;
    image.height = doubleHeight / 2;
    if (image.height == 0)
        return damaged;
    image.bitCount = bits;
    image.monochrome = bits == 1;
    // With bit fields (compression 3) and a 40-byte header, three 4-byte colour masks follow the
    // header and are skipped.
    qint64 at = headerSize + (compression == 3 && headerSize == 40 ? 12 : 0);
    std::vector<quint32> palette;
    if (bits <= 8) {
        const qint64 entries = coloursUsed == 0 || coloursUsed > (1u << bits) ? (1 << bits) : coloursUsed;
        if (!Fits(data, at, entries * 4))
            return damaged;
        for (qint64 i = 0; i < entries; ++i)
            palette.push_back(Bgrx(data, at + i * 4, false));
        at += entries * 4;
    }
    const qint64 w = width;
    const qint64 h = image.height;
    // Rows are padded to 4 bytes: width 20 at 4 bits is 80 bits, rounded up to 96, so 12 bytes;
    // its mask row of 20 bits takes 4 bytes.
    const qint64 stride = ((w * bits + 31) / 32) * 4;
    const qint64 maskStride = ((w + 31) / 32) * 4;
    if (!Fits(data, at, stride * h))
        return damaged;
    image.colour.resize(size_t(w * h));
    image.mask.assign(size_t(w * h), 0);
    for (qint64 y = 0; y < h; ++y) {
        const qint64 row = at + (h - 1 - y) * stride;  // rows are stored bottom first
        for (qint64 x = 0; x < w; ++x) {
            quint32 pixel = 0;
            if (bits == 32) {
                pixel = Bgrx(data, row + x * 4, true);
            } else if (bits == 24) {
                const auto *p = reinterpret_cast<const uchar *>(data.constData() + row + x * 3);
                pixel = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
            } else {
                const uchar byte = uchar(data.at(row + x * bits / 8));
                // Pixels fill each byte from the high bits down: at 4 bits, x = 3 lies in byte 1
                // with shift 8 - 4 - 4 = 0, the low nibble; an index past the palette gives 0.
                const int shift = 8 - bits - int((x * bits) % 8);
                const size_t index = (byte >> shift) & ((1 << bits) - 1);
                pixel = index < palette.size() ? palette[index] : 0;
            }
            image.colour[size_t(y * w + x)] = pixel;
        }
    }
    const qint64 maskAt = at + stride * h;
    if (Fits(data, maskAt, maskStride * h)) {  // an image without its mask is taken as opaque
        for (qint64 y = 0; y < h; ++y) {
            // The mask has 1 bit per pixel, most significant bit first, stored bottom row first
            // like the colour rows; a 1 marks transparent.
            const qint64 row = maskAt + (h - 1 - y) * maskStride;
            for (qint64 x = 0; x < w; ++x)
                image.mask[size_t(y * w + x)] = (uchar(data.at(row + x / 8)) >> (7 - x % 8)) & 1;
        }
    }
    return image;
}

} // namespace

Expected<IconBitmap, IconReadError> IconReader::DecodeImage(const QByteArray &data)
{
    if (data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"))) {
        // the size from the IHDR chunk; the pixels are decoded where images can be
        if (data.size() < 24)
            return unexpected(IconReadError::Damaged);
        IconBitmap image;
        // Width and height are big-endian at bytes 16 and 20, after the 8-byte signature and the
        // chunk's length and type; colour stays empty, so hasPixels() is false.
        image.width = qint32(qFromBigEndian<quint32>(data.constData() + 16));
        image.height = qint32(qFromBigEndian<quint32>(data.constData() + 20));
        if (image.width <= 0 || image.width > MaxSide || image.height <= 0 || image.height > MaxSide)
            return unexpected(IconReadError::Damaged);
        image.bitCount = 32;
        image.png = data;
        return image;
    }
    return DecodeDib(data);
}

Expected<std::vector<IconBitmap>, IconReadError> IconReader::Read(const ByteReader &read, qint64 size)
{
    QByteArray magic;
    if (size < 6 || !read(0, 2, &magic) || magic.size() < 2)
        return unexpected(size < 6 ? IconReadError::NoIcons : IconReadError::OpenFailed);
    if (magic.startsWith("MZ"))
        return ReadPeIcons(read, size);
    return ReadIcoFile(read, size);
}

Expected<std::vector<IconBitmap>, IconReadError> IconReader::ReadBytes(const QByteArray &bytes)
{
    return Read(
        [&bytes](qint64 offset, qint64 length, QByteArray *out) {
            *out = offset < bytes.size() ? bytes.mid(offset, length) : QByteArray();
            return true;
        },
        bytes.size());
}

Expected<std::vector<IconBitmap>, IconReadError> IconReader::ReadFile(const QString &path)
{
    platform::BlockFile file;
    if (!file.open(path, platform::BlockFile::ReadOnly))
        return unexpected(IconReadError::OpenFailed);
    return Read([&file](qint64 offset, qint64 length, QByteArray *out) { return file.readAt(offset, length, out); },
                file.size());
}

} // namespace varnelle
