#pragma once
// One entry of an explorer list: what the model keeps of a file or folder.

#include <QString>
#include <QtGlobal>

namespace varnelle {

struct TExplorerEntry
{
    QString name;           ///< in-folder name
    QString dir;            ///< containing folder without trailing "/" ("/" for the root)
    qint64 size = 0;
    qint64 mtimeSecs = 0;
    qint32 mtimeNsecs = 0;
    quint16 permissions = 0;  ///< rwx and set-id bits (07777)
    bool isDir = false;     ///< a real folder (or a link to one)
    bool isZip = false;     ///< a "*.zip" file, shown as a folder
    bool isLink = false;
    bool statted = true;    ///< size, times and permissions known (big folders fill them in the background)
    mutable qint16 attributes = -1;  ///< DOS attribute bits, read on first display

    bool folder() const { return isDir || isZip; }
    bool hidden() const { return name.startsWith(QLatin1Char('.')); }
    QString path() const;
};

} // namespace varnelle
