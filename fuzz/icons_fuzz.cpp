// The icon reader on arbitrary bytes: programs, libraries and icon files.
#include "core/icons/IconReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)varnelle::IconReader::ReadBytes(bytes);
    return 0;
}
