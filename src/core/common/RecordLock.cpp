#include "core/common/RecordLock.h"

#include <QList>

namespace varnelle {

RecordLock::RecordLock(const QString &protocolPath) : m_lock(protocolPath + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(0);  // only a dead holder's lock is stale, however long a run takes
}

bool RecordLock::take()
{
    return m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

bool IsSafeRecordPath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return false;
    for (QStringView part : QStringView(path).split(u'/'))
        if (part == u"..")
            return false;
    return true;
}

} // namespace varnelle
