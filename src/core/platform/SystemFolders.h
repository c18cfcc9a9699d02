#pragma once

#include <QString>
#include <QStringList>

namespace varnelle::platform {

/// The folders of the operating system that the program never deletes inside.
QStringList SystemFolders();
/// True when path is one of SystemFolders(), lies inside one or is the root "/"; links are resolved
/// as far as the path exists. The home folder and the temporary folders are never system folders.
bool IsInSystemFolder(const QString &path);

} // namespace varnelle::platform
