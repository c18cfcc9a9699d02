#pragma once
// varnelle-cli: file information, picture headers, IPTC writing and font names.

#include <QStringList>

namespace varnelle::cli {

int RunInfo(const QStringList &args);        ///< info FILE...
int RunJpegHeader(const QStringList &args);  ///< jpeg-header [--exif] [--iptc] [--verbose] FILE
int RunBmpHeader(const QStringList &args);   ///< bmp-header FILE
int RunIptc(const QStringList &args);        ///< iptc set --field NAME=VALUE... --out FILE SRC
int RunFontInfo(const QStringList &args);    ///< font-info FILE...

} // namespace varnelle::cli
