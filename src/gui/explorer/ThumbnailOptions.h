#pragma once
// The thumbnail settings of an explorer list.

#include <QSize>
#include <QString>

namespace varnelle {

/// Thumbnail settings of a list (the options dialog's "Thumbnails" and "Cache" pages).
struct TThumbnailOptions
{
    QSize cellSize{120, 120};       ///< thumbnail cell in pixels
    bool hideCaptions = false;      ///< thumbnail views draw no item names
    bool loadAllAtOnce = true;      ///< make every thumbnail of the folder, not only the visible ones
    bool useCache = false;          ///< read and write the freedesktop.org thumbnail cache
    bool compressed = false;        ///< write cached thumbnails with strong PNG compression
    int storageType = 0;            ///< 0 central, 1 per folder; kept for the settings, the cache is central
    QString repositoryFolder;       ///< kept for the settings; the cache lives in $XDG_CACHE_HOME/thumbnails
    bool useExifThumbnail = true;   ///< use the picture embedded in a JPEG's EXIF data when big enough
};

} // namespace varnelle
