#pragma once
// One icon image as the readers hand it over: colour pixels as 0xAARRGGBB (alpha as stored, zero
// for images without an alpha channel) and the transparency mask, both top row first.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace varnelle {

struct IconBitmap
{
    int width = 0;
    int height = 0;
    int bitCount = 0;              ///< the stored image's colour depth (informational)
    bool monochrome = false;       ///< a 1-bit image: black and white only
    std::vector<quint32> colour;   ///< width × height pixels, 0xAARRGGBB
    std::vector<quint8> mask;      ///< width × height, 1 = transparent
    QByteArray png;                ///< a PNG-compressed image (colour and mask then empty)

    bool hasPixels() const { return !colour.empty(); }
};

} // namespace varnelle
