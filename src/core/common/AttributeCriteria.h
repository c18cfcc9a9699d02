#pragma once
// The attribute test: the allowed bits, or with exactMatch the required set.

#include <QtGlobal>

namespace varnelle {

enum : quint32 {
    ffReadonly = 0x01, ffHidden = 0x02, ffSystem = 0x04, ffDirectory = 0x10, ffArchive = 0x20
};
/// The bits the test looks at.
inline constexpr quint32 kSearchAttributeMask = 0x37;

struct TAttributeCriteria
{
    quint32 attributes = ffArchive | ffReadonly | ffHidden | ffSystem;
    bool exactMatch = false;

    bool operator==(const TAttributeCriteria &) const = default;
};

} // namespace varnelle
