// The byte-level part of the reducer, kept apart so the fuzz target needs nothing else.
#include "core/cleanup/JpegReducer.h"

#include "core/cleanup/JpegSegments.h"

namespace varnelle {

namespace {

bool isProgramEntry(quint8 marker)
{
    return marker == 0xE1 || marker == 0xE2 || marker == 0xEC || marker == 0xED || marker == 0xEE;
}

// Removes the first segment the filter takes that starts in the first tenth; 0 when none.
template <class Filter>
qint64 removeOne(QByteArray &data, Filter take)
{
    const qint64 size = data.size();
    if (size < 10)
        return 0;
    const qint64 limit = size / 10;   // pair positions 0 .. limit - 1
    for (const JpegSegment &s : WalkJpegSegments(data).segments) {
        if (s.offset >= limit)
            return 0;
        if (take(s.marker)) {
            data.remove(s.offset, s.end - s.offset);
            return s.end - s.offset;
        }
    }
    return 0;
}

} // namespace

qint64 ReduceJpegData(QByteArray &data, const JpegReduceOptions &options)
{
    qint64 saved = 0;
    if (options.programEntries)
        while (const qint64 n = removeOne(data, isProgramEntry))
            saved += n;
    if (options.comments)
        saved += removeOne(data, [](quint8 m) { return m == 0xFE; });
    if (options.linkedEntries) {
        const qint64 eoi = LastEndOfImage(data);
        if (eoi >= 0 && eoi + 2 < data.size()) {
            saved += data.size() - eoi - 2;
            data.truncate(eoi + 2);
        }
    }
    return saved;
}

} // namespace varnelle
