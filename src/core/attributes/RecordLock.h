#pragma once
// One run or undo of the record at a time: a lock file beside it (a killed holder's lock is
// taken over).

#include "core/attributes/AttributeTask.h"

#include <QLockFile>
#include <optional>

namespace varnelle {

/// Takes the lock; the check to show when another run holds it.
std::optional<AttributeCheck> LockRecord(QLockFile &lock, const QString &protocolPath);

} // namespace varnelle
