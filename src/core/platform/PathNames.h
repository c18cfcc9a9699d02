#pragma once
// File names as the kernel sees them (bytes) and as the program sees them (QString).
//
// Names are UTF-8. A name that is not valid UTF-8 still round-trips: each byte that cannot be
// decoded becomes the lone surrogate U+DC80..U+DCFF and is turned back into that byte on encoding.
// (Qt's own directory listings skip such names; these helpers let the platform layer handle them.)

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace varnelle::platform {

/// The bytes of a path for the kernel. Fails with a text for an empty path or one holding a NUL
/// character (which would silently name a different file).
bool EncodePath(QStringView path, QByteArray *out, QString *error = nullptr);
/// The bytes of a path without checks (empty for an empty path).
QByteArray EncodePath(QStringView path);
/// The program's form of a path read from the kernel; lossless for any bytes except NUL.
QString DecodePath(QByteArrayView bytes);
/// Where the last component of a path starts (0 without a "/").
inline qsizetype LeafStart(QStringView path)
{
    const char16_t *p = path.utf16();
    for (qsizetype i = path.size(); i-- > 0;)
        if (p[i] == u'/')
            return i + 1;
    return 0;
}
/// True when the path holds an undecodable byte (shown to the user as U+FFFD).
bool HasUndecodableBytes(const QString &path);
/// The path for showing: undecodable bytes become U+FFFD, separators native.
QString DisplayPath(const QString &path);
/// The process's current folder in the program's form (QDir::currentPath() would spell a name
/// that is not UTF-8 anew); "/" when it cannot be read.
QString CurrentFolder();
/// The path made absolute against the current folder and cleaned, as text: links are not
/// resolved and nothing is looked up on disk.
QString AbsolutePath(const QString &path);

} // namespace varnelle::platform
