#pragma once
// A search prepared from the criteria when it starts, so later changes to the criteria do not
// touch a running search.

#include "core/common/SearchCriteria.h"
#include "core/common/TargetFolder.h"

#include <vector>

namespace varnelle {

struct TTargetSearch
{
    TAttributeCriteria attribute;
    TDateTimeCriteria timeStamp;
    TSizeCriteria size;
    TContentCriteria content;
    std::vector<TTargetFolder> folders;   ///< scanned in this order
    QStringList excludeMasks;

    /// Prepares the target folders: Included entries first, then every location with all masks
    /// of FileName. Masks and locations are split at ";", trimmed, and repeats dropped (masks
    /// without regard to case); a folder named twice (also through a link) is one target whose
    /// masks accumulate without repeats and whose settings the later entry overwrites. Folders are made absolute against the current
    /// folder. With a phrase, folders are never reported.
    static TTargetSearch prepare(const TSearchCriteria &criteria);
};

/// The ";"-separated parts, trimmed, without empty entries and repeats.
QStringList SplitSearchList(const QString &text, Qt::CaseSensitivity repeats);

} // namespace varnelle
