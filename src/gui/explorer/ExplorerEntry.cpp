/*
 * Joins dir and name into a full path, adding a slash only when needed.
 */
#include "gui/explorer/ExplorerEntry.h"

namespace varnelle {

QString TExplorerEntry::path() const
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

} // namespace varnelle
