#pragma once
// Reading the icons of programs, libraries (PE resources: RT_GROUP_ICON / RT_ICON) and icon files.
// Pure functions of the bytes they read: hostile input (truncated files, resource directories that
// point outside, absurd sizes) is refused with an error, never followed.

#include "core/common/Expected.h"
#include "core/icons/IconBitmap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace varnelle {

enum class IconReadError : quint8 {
    OpenFailed,     ///< the file cannot be opened or read
    NoIcons,        ///< not a program, library or icon file, or one without icons
    Damaged,        ///< the structure points outside the file or is out of bounds
};

/// Reads `length` bytes at `offset` into `out` (fewer at the end); false on a read error.
using ByteReader = std::function<bool(qint64 offset, qint64 length, QByteArray *out)>;

class IconReader
{
public:
    /// The largest single image taken (a 256 × 256 32-bit image with mask is ~270 KiB).
    static constexpr qint64 MaxImageBytes = 4 * 1024 * 1024;
    /// The largest resource section read at once.
    static constexpr qint64 MaxResourceBytes = 64 * 1024 * 1024;
    /// More icons than the grid can show are not read.
    static constexpr int MaxIcons = 4096;

    /// The icons of a file: one per icon group of a program or library (its image nearest to
    /// 32 × 32), one per image of an icon file. Any thread.
    static Expected<std::vector<IconBitmap>, IconReadError> ReadFile(const QString &path);

    /// The same on bytes reached through `read`; `size` is the file's size.
    static Expected<std::vector<IconBitmap>, IconReadError> Read(const ByteReader &read, qint64 size);
    static Expected<std::vector<IconBitmap>, IconReadError> ReadBytes(const QByteArray &bytes);

    /// One image of an icon resource or file: a DIB (header, colours, AND mask) or a PNG.
    static Expected<IconBitmap, IconReadError> DecodeImage(const QByteArray &data);
};

} // namespace varnelle
