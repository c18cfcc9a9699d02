/*
 * Reads the structure of a JPEG from its bytes without decoding it. WalkJpegSegments follows the
 * stated segment lengths from SOI to SOS. The end-of-image helpers search backwards for an FF D9
 * pair in the file's last quarter, and ThreeQuarters gives the lower bound of that search.
 */
#include "core/cleanup/JpegSegments.h"

namespace varnelle {

namespace {

quint8 at(QByteArrayView d, qint64 i)
{
    return quint8(d[i]);
}

} // namespace

// Fill bytes of FF before a marker are skipped, and the markers 01 and D0 to D7 carry no length.
// The walk stops without reachedScan at EOI, at marker 00, at a length under 2, or at a segment
// that runs past the data. The length counts its own two bytes: FF E1 00 10 at pos 2 gives end 2 +
// 2 + 16 = 20.
JpegWalk WalkJpegSegments(QByteArrayView data)
{
    JpegWalk walk;
    const qint64 size = data.size();
    if (size < 2 || at(data, 0) != 0xFF || at(data, 1) != 0xD8)
        return walk;
    qint64 pos = 2;
    while (pos + 1 < size) {
        if (at(data, pos) != 0xFF)
            return walk;
        while (pos + 1 < size && at(data, pos + 1) == 0xFF)   // fill bytes
            ++pos;
        if (pos + 1 >= size)
            return walk;
        const quint8 marker = at(data, pos + 1);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {   // no length
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0x00 || pos + 4 > size)
            return walk;
        const qint64 length = (qint64(at(data, pos + 2)) << 8) | at(data, pos + 3);
        const qint64 end = pos + 2 + length;
        if (length < 2 || end > size)
            return walk;
        walk.segments.push_back({marker, pos, end});
        if (marker == 0xDA) {
            walk.reachedScan = true;
            return walk;
        }
        pos = end;
    }
    return walk;
}

// Computed without floating point. For size 10: q 6, rem 6, whole 7, frac 2 (7.5); 7 is odd, so
// the result is 8. For size 6: 4.5 gives the even 4.
qint64 ThreeQuarters(qint64 size)
{
    const qint64 q = size / 4 * 3;
    const qint64 rem = size % 4 * 3;   // the fraction in quarters: 0, 3, 6 or 9
    const qint64 whole = q + rem / 4;
    const qint64 frac = rem % 4;       // 0, 1 (.25), 2 (.5) or 3 (.75)
    if (frac < 2)
        return whole;
    if (frac > 2)
        return whole + 1;
    return whole % 2 == 0 ? whole : whole + 1;
}

// The bounds are clamped so that both bytes of a pair lie inside the buffer. The result is a
// position in the file, not in the buffer.
qint64 FindEndOfImage(QByteArrayView buffer, qint64 bufferStart, qint64 first, qint64 last)
{
    first = qMax(first, bufferStart);
    last = qMin(last, bufferStart + buffer.size() - 2);
    for (qint64 p = last; p >= first; --p)
        if (at(buffer, p - bufferStart) == 0xFF && at(buffer, p - bufferStart + 1) == 0xD9)
            return p;
    return -1;
}

// Searches from ThreeQuarters + 1, a pair starting strictly after three quarters. LastEndOfImage
// starts its search at ThreeQuarters itself.
bool IsJpegCompleteData(QByteArrayView data)
{
    const qint64 size = data.size();
    if (size <= JpegMinSize)
        return false;
    return FindEndOfImage(data, 0, ThreeQuarters(size) + 1, size - 2) >= 0;
}

qint64 LastEndOfImage(QByteArrayView data)
{
    const qint64 size = data.size();
    if (size <= JpegMinSize)
        return -1;
    return FindEndOfImage(data, 0, ThreeQuarters(size), size - 2);
}

} // namespace varnelle
