// The JPEG marker walk, the section list and the EXIF listing on any file content: no crash, no
// exception out of the listing, no read outside the file, every recorded offset inside it.
#include "core/info/ExifListing.h"
#include "core/info/FileHeaderJPEG.h"

#include <cstddef>
#include <cstdint>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ByteSource src;
    src.size = bytes.size();
    src.read = [&](qint64 offset, qint64 length, QByteArray *out) {
        if (offset < 0 || length < 0 || offset >= bytes.size())
            __builtin_trap();  // the cursor never asks outside the file
        *out = bytes.mid(offset, length);
        return true;
    };
    const JPEGHeaderFields f = TJPEGHeader::ReadJPEGHeader(src);
    for (const JPEGMarkerEntry *e : {&f.sof0, &f.app0, &f.com})
        if (e->found && (e->offset < 2 || e->offset >= bytes.size()))
            __builtin_trap();
    if (f.Comment.Text.size() > 256)
        __builtin_trap();
    qint64 last = -1;
    for (const JPEGSection &s : TJPEGHeader::ListSections(src)) {
        if (s.offset <= last || s.offset + 2 + s.size > bytes.size())
            __builtin_trap();
        last = s.offset;
    }
    for (const bool verbose : {false, true})
        if (ExifListing::BuildFromBytes(bytes, ExifListing::Kind::Jpeg, QStringLiteral("f.jpg"), verbose, lgEnglish)
                .isEmpty())
            __builtin_trap();
    return 0;
}
