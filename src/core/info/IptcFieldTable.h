#pragma once
// The IPTC-IIM fields this program knows, in the order the IPTC page and the tag picker use, with
// their maximum lengths and the English and German labels.

#include "core/common/Allgemein.h"

#include <QString>
#include <vector>

namespace varnelle {

struct TIPTCField
{
    const char *tag;  ///< the key shown in the tag picker
    quint8 record;
    quint8 dataset;
    int maxLength;
    const char *english;
    const char *german;
};

/// One field of a picture's IPTC data as read or to be written.
struct IptcEntry
{
    int field = -1;  ///< index into IptcFields()
    QString value;

    bool operator==(const IptcEntry &) const = default;
};

const std::vector<TIPTCField> &IptcFields();
/// The index of a tag name (case-insensitive) or of a record:dataset pair; -1 when unknown.
int IptcFieldIndex(const QString &tag);
int IptcFieldIndex(int record, int dataset);
/// English and German labels from the table; other languages get the English description.
QString IptcLabel(int field, TLanguage language);

} // namespace varnelle
