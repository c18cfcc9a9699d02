#pragma once
// Which folders to walk and which names to report.

#include <QString>
#include <QStringList>

namespace varnelle {

struct TFileCriteria
{
    QString fileName;       ///< masks separated by ";"
    QString location;       ///< folders separated by ";", each optionally prefixed "<" or ">"
    QStringList included;   ///< "[<|>]folder/mask": one mask for one folder each
    QStringList excluded;   ///< exclusion masks: optional folder part, optional name mask
    bool subfolders = true;
    quint16 minLevel = 0;   ///< report only from this depth on (the start folder is depth 1)
    quint16 maxLevel = 0;   ///< 0: no limit; else descend only from folders above this depth

    bool operator==(const TFileCriteria &) const = default;
};

} // namespace varnelle
