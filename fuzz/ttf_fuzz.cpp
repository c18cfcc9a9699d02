// The TrueType/OpenType name reader (and collections) on any file content, in a few block reads.
#include "core/common/TTFInfo.h"

#include <cstddef>
#include <cstdint>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    int reads = 0;
    TTFSource src;
    src.size = bytes.size();
    src.read = [&](qint64 offset, qint64 length, QByteArray *out) {
        ++reads;
        if (offset < 0 || length < 0 || offset > bytes.size() || length > (qint64(1) << 20))
            __builtin_trap();  // the reader never asks for more than a name table's strings
        *out = bytes.mid(offset, length);
        return true;
    };
    const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadNames(src);
    if (reads > 4)
        __builtin_trap();
    if (names && names->FullName.size() > 80)
        __builtin_trap();
    return 0;
}
