#pragma once
// Size bounds in bytes; 0 means no bound. 64-bit: files of 4 GiB and more compare by their size.

#include <QtGlobal>

namespace varnelle {

struct TSizeCriteria
{
    quint64 min = 0;
    quint64 max = 0;

    bool operator==(const TSizeCriteria &) const = default;
    bool any() const { return min != 0 || max != 0; }
};

} // namespace varnelle
