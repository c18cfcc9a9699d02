#pragma once
// Everything a search looks for; copied as a whole when a search starts.

#include "core/common/AttributeCriteria.h"
#include "core/common/ContentCriteria.h"
#include "core/common/DateTimeCriteria.h"
#include "core/common/FileCriteria.h"
#include "core/common/SizeCriteria.h"

namespace varnelle {

struct TSearchCriteria
{
    TFileCriteria files;
    TAttributeCriteria attribute;
    TDateTimeCriteria timeStamp;
    TSizeCriteria size;
    TContentCriteria content;

    bool operator==(const TSearchCriteria &) const = default;
};

} // namespace varnelle
