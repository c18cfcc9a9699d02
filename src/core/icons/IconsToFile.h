#pragma once
// Writing one icon as an icon file (the smallest colour depth that holds its colours) or as a
// bitmap file, and the first free numbered name in a folder.

#include "core/icons/IconBitmap.h"

#include <QString>
#include <QVector>

namespace varnelle {

/// SaveIconToFile's results below zero.
enum IconSaveResult : int {
    isNameTooShort = -1,     ///< file name shorter than 4 characters
    isNoBitmaps = -2,        ///< no pixels to save (an image that could not be decoded)
    isNoColourOrMask = -3,   ///< neither colour pixels nor a usable mask
    isNoImageData = -4,      ///< the image data could not be built
    isPartMissing = -5,      ///< header, colour or mask data missing
    isCannotCreate = -6,     ///< the file cannot be created (an existing file is never replaced)
    isWriteFailed = -7,      ///< a write failed; the partial file was deleted
};

/// The colour depth the icon is written with: 1, 4, 8, 24 or 32.
int ChooseIconDepth(const IconBitmap &icon);

/// The palette written for a depth up to 8 (0x00RRGGBB entries); empty for 24 and 32.
QVector<quint32> IconPalette(const IconBitmap &icon, int depth);

/// The icon file's bytes (directory entry, image header with palette, colours, mask); empty when
/// the icon has no pixels.
QByteArray IconFileBytes(const IconBitmap &icon);

/// The icon drawn at (0, 0) on a white bitmap of its size, as a 24-bit bitmap file.
QByteArray BitmapFileBytes(const IconBitmap &icon);

/// Writes the icon file; the number of bytes written or an IconSaveResult. Never replaces a file.
qint64 SaveIconToFile(const QString &fileName, const IconBitmap &icon);
/// Writes the bitmap file; the number of bytes written or an IconSaveResult.
qint64 SaveIconAsBitmap(const QString &fileName, const IconBitmap &icon);

/// folder + n + extension for the first n from `start` upward whose file does not exist.
QString FirstFreeNumberedName(const QString &folder, int start, const QString &extension);

} // namespace varnelle
