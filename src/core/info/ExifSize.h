#pragma once
// Sets the image size tags of an EXIF APP1 segment to a picture's real size.

#include <QByteArray>

namespace varnelle {

/// The segment (from FF E1 on) with Exif.Photo.PixelXDimension/PixelYDimension set; the segment
/// unchanged when it cannot be parsed or would no longer fit a segment.
QByteArray SetExifImageSize(const QByteArray &app1, quint32 width, quint32 height);

} // namespace varnelle
