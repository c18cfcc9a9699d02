#pragma once
// Which mounted file system a path lies on, so a walk can stay on one drive.

#include <QString>

namespace varnelle::platform {

/// The device id of the file system holding a path (links not followed at the last step); 0 when
/// the path cannot be statted.
quint64 FileSystemIdOf(const QString &path);

} // namespace varnelle::platform
