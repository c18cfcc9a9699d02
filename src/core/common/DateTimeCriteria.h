#pragma once
// Time stamp bounds as TDateTime values (days since 1899-12-30, fraction = time of day, local
// time). 0 means no bound; a bound without a fraction compares days, one without a day part
// compares times of day.

namespace varnelle {

struct TDateTimeCriteria
{
    double createdBefore = 0;
    double createdAfter = 0;
    double modifiedBefore = 0;
    double modifiedAfter = 0;
    double accessedBefore = 0;
    double accessedAfter = 0;

    bool operator==(const TDateTimeCriteria &) const = default;
    bool any() const { return created() || modified() || accessed(); }
    bool created() const { return createdBefore != 0 || createdAfter != 0; }
    bool modified() const { return modifiedBefore != 0 || modifiedAfter != 0; }
    bool accessed() const { return accessedBefore != 0 || accessedAfter != 0; }
};

} // namespace varnelle
