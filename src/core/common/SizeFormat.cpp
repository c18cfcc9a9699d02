/*
 * Turns byte counts into short display text, choosing the largest 1024 step that the count
 * reaches.
 */
#include "core/common/SizeFormat.h"

#include <QLocale>

namespace varnelle {

QString SizeText(qint64 bytes)
{
    if (bytes <= 0)
        return {};
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" Bytes");
    // 1536 bytes give 1536 / 1024 = "1.50 KB"; 1023 bytes stay in whole bytes.
    if (bytes < 1048576)
        return loc.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    if (bytes < 1073741824)
        return loc.toString(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    return loc.toString(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
}

QString FileSizeText(qint64 bytes)
{
    // Zero and negative counts become "0 Bytes" here instead of the empty text SizeText gives.
    return bytes <= 0 ? QStringLiteral("0 Bytes") : SizeText(bytes);
}

} // namespace varnelle
