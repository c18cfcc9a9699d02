#pragma once
// Which pictures the metadata reader opens, shared by the EXIF listing and the IPTC reader.

#include <QString>

namespace varnelle::ExifListing {

enum class Kind { None, Jpeg, Tiff };

/// ".jpg", ".jpeg", ".jpe" are JPEG; ".tif", ".tiff", ".nef" TIFF; anything else is not read.
Kind KindOf(const QString &path);
/// Keeps exiv2's warnings about odd files off standard error.
void MuteReaderLog();

} // namespace varnelle::ExifListing
