#include "core/attributes/RecordLock.h"

namespace varnelle {

std::optional<AttributeCheck> LockRecord(QLockFile &lock, const QString &protocolPath)
{
    lock.setStaleLockTime(0);  // only a dead holder's lock is stale, however long a run takes
    // a folder where no lock can be made is left to the record's own error handling
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return std::nullopt;
    return AttributeCheck{AttributeCheckCode::RecordBusy, protocolPath};
}

} // namespace varnelle
