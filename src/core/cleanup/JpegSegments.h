#pragma once
// Reading a JPEG's structure from its bytes: the marker segments from the start of the image up
// to the start of the scan, and the end-of-image test on the file's tail. No decoding.

#include <QByteArrayView>
#include <vector>

namespace varnelle {

struct JpegSegment
{
    quint8 marker = 0;   ///< the byte after FF
    qint64 offset = 0;   ///< of the FF
    qint64 end = 0;      ///< one past the segment's last byte
};

struct JpegWalk
{
    std::vector<JpegSegment> segments;   ///< in file order; the start-of-scan segment last
    bool reachedScan = false;            ///< false: no SOI, a bad length, or the data ended early
};

/// Walks the segments by their stated lengths from SOI (which is not listed) up to and including
/// SOS, so bytes inside a segment's data are never taken for a marker. Stops at the first
/// segment whose length runs past the end of the data.
JpegWalk WalkJpegSegments(QByteArrayView data);

/// size × 0.75 rounded to the nearest integer, halves to even.
qint64 ThreeQuarters(qint64 size);

/// Files of this size or less are never complete.
constexpr qint64 JpegMinSize = 25;

/// The tail test on a whole file's bytes: an FF D9 pair starting after the first three quarters.
bool IsJpegCompleteData(QByteArrayView data);

/// Where the last end-of-image pair starts, searching down from size - 2 to ThreeQuarters(size);
/// -1 when there is none or the data is JpegMinSize bytes or less.
qint64 LastEndOfImage(QByteArrayView data);

/// Finds an FF D9 pair starting at a position in [first, last] of a buffer that holds the file
/// bytes from bufferStart on; searches from last down. -1 when none.
qint64 FindEndOfImage(QByteArrayView buffer, qint64 bufferStart, qint64 first, qint64 last);

} // namespace varnelle
