#pragma once
// Everything the information panel shows for one path, read in one call so the panel can do it
// on a worker thread: the file's data, the page its extension selects and that page's data.

#include "core/info/FileHeaderFonts.h"
#include "core/info/FileHeaderGraphic.h"
#include "core/info/FileHeaderJPEG.h"
#include "core/info/FileInfos.h"

#include <optional>

namespace varnelle {

/// The notebook pages in their order.
enum class FileInfoPage : quint8 { Other = 0, Bitmap = 1, Jpeg = 2, Font = 3 };

struct FileInfoSnapshot
{
    QString path;
    FileInfoData file;
    FileInfoPage page = FileInfoPage::Other;
    std::optional<BitmapInfoData> bitmap;
    std::optional<JPEGHeaderFields> jpeg;
    std::optional<FontInfoData> font;
};

/// ".bmp", ".jpg"/".jpeg", ".ttf" by lower-case extension; anything else is page 0.
FileInfoPage PageFor(const QString &path);
/// Reads the path and, for an existing file, its page's data. An empty path gives the empty panel.
FileInfoSnapshot ReadFileInfoSnapshot(const QString &path);

} // namespace varnelle
