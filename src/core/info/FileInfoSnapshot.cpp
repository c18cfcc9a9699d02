/*
 * Gathers everything the information panel shows for one path in a single call: the general file
 * data, the page its extension selects, and that page's header data.
 */
#include "core/info/FileInfoSnapshot.h"

#include "core/platform/DirectoryListing.h"

#include <QFileInfo>

namespace varnelle {

FileInfoPage PageFor(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"bmp")
        return FileInfoPage::Bitmap;
    if (ext == u"jpg" || ext == u"jpeg")
        return FileInfoPage::Jpeg;
    if (ext == u"ttf")
        return FileInfoPage::Font;
    return FileInfoPage::Other;
}

FileInfoSnapshot ReadFileInfoSnapshot(const QString &path)
{
    FileInfoSnapshot s;
    s.path = path;
    if (path.isEmpty())
        return s;
    s.file = FileInfoEngine::ReadFileInfo(path);
    s.page = PageFor(path);
    platform::DirEntry entry;
    // Folders, missing paths and other non-files keep their page but no page data, so all three
    // optionals stay empty.
    if (!platform::StatEntry(path, &entry) || !entry.isFile())
        return s;
    switch (s.page) {
    case FileInfoPage::Bitmap: s.bitmap = BitmapHeaderReader::ReadFile(path); break;
    case FileInfoPage::Jpeg: s.jpeg = TJPEGHeader::ReadFile(path); break;
    case FileInfoPage::Font: s.font = FontInfoReader::ReadFontInfo(path); break;
    case FileInfoPage::Other: break;
    }
    return s;
}

} // namespace varnelle
