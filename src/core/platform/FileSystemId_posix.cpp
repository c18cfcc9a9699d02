/*
 * Returns st_dev from lstat, after dropping one trailing slash so that a final link is looked at
 * itself, not followed.
 */
#include "core/platform/FileSystemId.h"

#include "core/platform/PathNames.h"

#include <sys/stat.h>

namespace varnelle::platform {

quint64 FileSystemIdOf(const QString &path)
{
    QByteArray bytes = EncodePath(path);
    if (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    struct stat s;
    if (::lstat(bytes.constData(), &s) != 0)
        return 0;
    return quint64(s.st_dev);
}

} // namespace varnelle::platform
