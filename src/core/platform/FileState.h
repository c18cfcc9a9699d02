#pragma once
// A file's metadata as exactly as an undo needs it: the permission bits, whether the stored
// attribute word (user.DOSATTRIB) exists, and the three times to the nanosecond. The attribute
// word and QDateTime times hold less (read-only as one bit, milliseconds).

#include <QString>
#include <optional>

namespace varnelle::platform {

struct ExactFileState
{
    quint32 mode = 0;                   ///< permission bits (07777)
    bool hasDosAttrib = false;          ///< user.DOSATTRIB exists
    std::optional<qint64> creationNs;   ///< the stored creation time, else the birth time
    bool storedCreation = false;        ///< creationNs is the stored one (user.varnelle.crtime)
    qint64 lastWriteNs = 0;
    qint64 lastAccessNs = 0;
};

/// The state of a path (links followed); nullopt when it cannot be read.
std::optional<ExactFileState> ReadExactFileState(const QString &path, QString *error = nullptr);

/// Puts the permission bits back, and removes user.DOSATTRIB when the file had none.
bool RestoreExactMode(const QString &path, const ExactFileState &state, QString *error = nullptr);

/// Puts the three times back to the nanosecond. A creation time that was only the birth time
/// loses the stored copy a run gave it; a file system without user attributes keeps what it has.
bool RestoreExactTimes(const QString &path, const ExactFileState &state, QString *error = nullptr);

} // namespace varnelle::platform
