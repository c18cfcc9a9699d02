// The ID3 block reader on any file content: the last 128 bytes are parsed as the tag, and what
// parses must survive a write and a second read unchanged.
#include "core/rename/ID3Tag.h"

#include <cstddef>
#include <cstdint>

using varnelle::ID3Fields;
using varnelle::TID3Tag;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < size_t(TID3Tag::BlockSize))
        return 0;
    const QByteArrayView tail(reinterpret_cast<const char *>(data) + size - TID3Tag::BlockSize, TID3Tag::BlockSize);
    const std::optional<ID3Fields> fields = TID3Tag::ParseBlock(tail);
    if (!fields)
        return 0;
    const auto block = TID3Tag::BuildBlock(*fields);
    if (!block)
        __builtin_trap();  // a parsed track is always a number
    const std::optional<ID3Fields> again = TID3Tag::ParseBlock(*block);
    if (!again || !(*again == *fields))
        __builtin_trap();
    return 0;
}
