#pragma once
// Everything a search looks for; copied as a whole when a search starts.

#include "core/search/AttributeCriteria.h"
#include "core/search/ContentCriteria.h"
#include "core/search/DateTimeCriteria.h"
#include "core/search/FileCriteria.h"
#include "core/search/SizeCriteria.h"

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
