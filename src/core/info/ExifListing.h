#pragma once
// The text listing of a picture's EXIF, maker, thumbnail, comment and IPTC data, read through
// exiv2. Line texts of the listing's frame are fixed; tag names and values are the reader's.

#include "core/common/Allgemein.h"
#include "core/info/ExifFileKind.h"

#include <QStringList>

namespace varnelle::ExifListing {

/// The listing, one entry per line. `verbose` adds the section list and prints the reader's
/// structure trace instead of the tag lines.
/// Whatever the reader throws on a broken entry ends the listing with the error line; nothing
/// escapes.
QStringList Build(const QString &path, bool verbose, TLanguage language);
/// The listing of a picture's bytes; `path` is only shown.
QStringList BuildFromBytes(const QByteArray &bytes, Kind kind, const QString &path, bool verbose,
                           TLanguage language);

} // namespace varnelle::ExifListing
