#pragma once
// IPTC data of a picture through exiv2, mapped onto our field table, and the two header texts of
// the IPTC page.

#include "core/common/Expected.h"
#include "core/info/IptcFieldTable.h"

#include <QDateTime>

namespace varnelle {

enum class MetaReadStatus : quint8 {
    Ok,
    NotExif,     ///< the reader does not take the file ("Not an EXIF file")
    BadFile,     ///< the reader failed on the file ("Illegal Exif construction")
};

struct IptcHeader
{
    QString left;   ///< " " + ImageHeadline, or empty
    QString right;  ///< "mmm-dd-yyyy hh:nn:ss " (time part left out at midnight), or empty
};

namespace IptcReader {

/// The known fields in file order; an empty list when the picture has none.
Expected<std::vector<IptcEntry>, MetaReadStatus> ReadFile(const QString &path);
/// The same for a picture's bytes (a file the caller read).
Expected<std::vector<IptcEntry>, MetaReadStatus> ReadBytes(const QByteArray &bytes);
/// DateCreated (YYYYMMDD) with TimeCreated (HHMMSS, missing parts zero) as a moment; invalid when
/// they do not make one.
QDateTime CreatedAt(const std::vector<IptcEntry> &entries);
IptcHeader Header(const std::vector<IptcEntry> &entries);

} // namespace IptcReader
} // namespace varnelle
