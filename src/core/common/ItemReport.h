#pragma once
// What an apply step did, item by item: the report a job hands back. The reason codes are the
// tool's own enum; text is made from them where the report is shown.

#include <QString>
#include <vector>

namespace varnelle {

enum class ItemOutcome : quint8 { Done, Skipped, Failed };

template <class Reason>
struct ItemResult
{
    QString path;    ///< the item as it was
    QString target;  ///< where it went, where that applies
    ItemOutcome outcome = ItemOutcome::Done;
    Reason reason{};
    int osError = 0;  ///< errno of a failed call, 0 when none
};

template <class Reason>
struct ItemReport
{
    std::vector<ItemResult<Reason>> items;
    bool cancelled = false;  ///< the user stopped the job; items not reached are not listed

    int count(ItemOutcome outcome) const
    {
        int n = 0;
        for (const ItemResult<Reason> &r : items)
            n += r.outcome == outcome;
        return n;
    }
    int failed() const { return count(ItemOutcome::Failed); }
    int done() const { return count(ItemOutcome::Done); }
};

} // namespace varnelle
