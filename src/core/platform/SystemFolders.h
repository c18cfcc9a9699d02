#pragma once

#include <QString>
#include <QStringList>

namespace varnelle::platform {

/// The folders of the operating system that the program never deletes inside.
QStringList SystemFolders();
/// True when path is one of SystemFolders() or lies inside one.
bool IsInSystemFolder(const QString &path);

} // namespace varnelle::platform
