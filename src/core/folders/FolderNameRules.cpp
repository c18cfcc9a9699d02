/*
 * Checks that user text makes exactly one path component of limited length; size() counts UTF-16
 * units.
 */
#include "core/folders/FolderNameRules.h"

namespace varnelle {

bool IsPlainFolderName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0))
           && name.size() <= MaxFolderNameLength;
}

} // namespace varnelle
