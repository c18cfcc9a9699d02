#pragma once
// One run or undo of an undo record at a time, whichever tool: a lock file beside the record. A
// killed holder's lock is taken over; a folder where no lock can be made is left to the record's
// own error handling.

#include <QLockFile>
#include <QString>

namespace varnelle {

class RecordLock
{
public:
    explicit RecordLock(const QString &protocolPath);
    /// False when another run holds the lock.
    bool take();

private:
    QLockFile m_lock;
};

/// Undo touches only absolute paths without ".." components.
bool IsSafeRecordPath(const QString &path);

} // namespace varnelle
