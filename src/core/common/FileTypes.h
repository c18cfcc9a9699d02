#pragma once
// What kind of file a name or a list item is, decided by its name the same way everywhere.

#include "core/common/ItemSelection.h"

#include <QString>

namespace varnelle {

/// A "*.zip" name (any case). Lists show zip archives as folders; tools treat them as files.
inline bool IsZipName(const QString &name)
{
    return name.size() > 4 && name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

/// A list item the tools treat as a file: no folder, or a zip archive shown as one.
inline bool IsFileItem(const ExplorerItem &item)
{
    return !item.folder || IsZipName(item.name);
}

/// "*.mp3" and "*.mp+" names (any case): the files the tag tools read.
inline bool IsMP3Name(const QString &name)
{
    return name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".mp+"), Qt::CaseInsensitive);
}

/// The music files whose tags the tag tools read: MP3 names and "*.flac", "*.ogg", "*.opus",
/// "*.m4a" (any case).
inline bool IsMusicName(const QString &name)
{
    if (IsMP3Name(name))
        return true;
    for (const char *ext : {".flac", ".ogg", ".opus", ".m4a"})
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

/// "*.ttf" names (any case): the files the font tools read.
inline bool IsTTFName(const QString &name)
{
    return name.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive);
}

/// "*.jpg", "*.jpeg", "*.jpe" names (any case).
inline bool IsJpegName(const QString &name)
{
    for (const char *ext : {".jpg", ".jpeg", ".jpe"})
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace varnelle
