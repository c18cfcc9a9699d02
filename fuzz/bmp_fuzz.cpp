// The bitmap header and palette reader on any file content: three reads at most, a palette of at
// most 256 entries, no read outside the file.
#include "core/info/FileHeaderGraphic.h"

#include <cstddef>
#include <cstdint>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    int reads = 0;
    ByteSource src;
    src.size = bytes.size();
    src.read = [&](qint64 offset, qint64 length, QByteArray *out) {
        ++reads;
        if (offset < 0 || length < 0 || length > 1024)
            __builtin_trap();
        *out = bytes.mid(offset, length);
        return true;
    };
    const BitmapInfoData d = BitmapHeaderReader::ReadBitmapInfo(src);
    if (reads > 3 || d.FPalette.size() > 256 || d.paletteSize > 256)
        __builtin_trap();
    for (int y = 0; y < 152; y += 7)
        for (int x = 0; x < 152; x += 5)
            if (BitmapHeaderReader::PaletteIndexAt(d.paletteSize, x, y) >= d.paletteSize)
                __builtin_trap();
    return 0;
}
