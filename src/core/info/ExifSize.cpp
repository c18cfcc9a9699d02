/*
 * Writes a picture's width and height into the pixel dimension tags of an EXIF APP1 segment
 * through exiv2 and rebuilds the segment around the new TIFF data. The input comes back unchanged
 * whenever parsing, encoding or the 16-bit segment length fails.
 */
#include "core/info/ExifSize.h"

#include <exiv2/exiv2.hpp>

namespace varnelle {

QByteArray SetExifImageSize(const QByteArray &app1, quint32 width, quint32 height)
{
    const int head = 4 + 6;  // marker, length, "Exif\0\0"
    if (app1.size() <= head)
        return app1;
    // Non-intrusive encoding updates this copy in place.
    QByteArray work = app1.mid(head);
    // exiv2 reads and may patch this buffer directly, so it points into the private copy and not
    // into `app1`.
    auto *tiff = reinterpret_cast<Exiv2::byte *>(work.data());
    const auto size = uint32_t(work.size());
    try {
        Exiv2::ExifData data;
        const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(data, tiff, size);
        if (data.empty())
            return app1;
        data["Exif.Photo.PixelXDimension"] = uint32_t(width);
        data["Exif.Photo.PixelYDimension"] = uint32_t(height);
        Exiv2::Blob blob;
        // A non-intrusive write patched `work` in place and left `blob` empty, so the patched
        // buffer becomes the result.
        if (Exiv2::ExifParser::encode(blob, tiff, size, order, data) == Exiv2::wmNonIntrusive)
            blob.assign(tiff, tiff + size);
        if (blob.empty() || blob.size() + 8 > 0xFFFF)
            return app1;
        QByteArray out("\xFF\xE1", 2);
        // The length counts itself and the six identifier bytes but not the marker: a 1000-byte
        // blob gives 1008, written as 0x03 0xF0.
        const int len = int(blob.size()) + 8;
        out.append(char(len >> 8));
        out.append(char(len & 0xFF));
        out.append("Exif\0\0", 6);
        out.append(reinterpret_cast<const char *>(blob.data()), int(blob.size()));
        return out;
    } catch (const Exiv2::AnyError &) {
        return app1;
    }
}

} // namespace varnelle
