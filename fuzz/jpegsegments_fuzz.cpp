// The JPEG segment walker, the tail test and the reducer on arbitrary bytes.
#include "core/cleanup/JpegReducer.h"
#include "core/cleanup/JpegSegments.h"

#include <cstdint>
#include <cstdlib>

using namespace varnelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JpegWalk walk = WalkJpegSegments(bytes);
    qint64 last = 2;
    for (const JpegSegment &s : walk.segments) {
        // segments lie inside the data, in order, without overlap
        if (s.offset < last || s.end <= s.offset || s.end > bytes.size())
            std::abort();
        last = s.end;
    }
    const bool complete = IsJpegCompleteData(bytes);
    const qint64 eoi = LastEndOfImage(bytes);
    if (eoi >= 0 && (eoi + 2 > bytes.size() || quint8(bytes[eoi]) != 0xFF))
        std::abort();
    if (complete && eoi < 0)
        std::abort();
    QByteArray reduced = bytes;
    const qint64 saved = ReduceJpegData(reduced, {true, true, true});
    if (saved < 0 || reduced.size() + saved != bytes.size())
        std::abort();
    return 0;
}
