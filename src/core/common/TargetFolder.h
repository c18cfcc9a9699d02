#pragma once
// One folder a search starts from, with the masks listed in it.

#include <QString>
#include <QStringList>

namespace varnelle {

struct TTargetFolder
{
    QString folderPath;      ///< absolute, with trailing "/"
    QStringList fileMasks;   ///< listed from the last to the first
    bool includeSubfolders = true;
    quint16 minDepth = 0;
    quint16 maxDepth = 0;
};

} // namespace varnelle
