/*
 * Decides from the file suffix alone, ignoring case, which files the metadata reader opens, and
 * silences exiv2's logging.
 */
#include "core/info/ExifFileKind.h"

#include <QFileInfo>
#include <exiv2/exiv2.hpp>

namespace varnelle::ExifListing {

Kind KindOf(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe")
        return Kind::Jpeg;
    if (ext == u"tif" || ext == u"tiff" || ext == u"nef")
        return Kind::Tiff;
    return Kind::None;
}

void MuteReaderLog()
{
    // This is exiv2's global level, so it holds for every later exiv2 call in the process.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
}

} // namespace varnelle::ExifListing
