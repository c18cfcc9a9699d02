/*
 * Normalizes folder paths for the pane's parts, so that they can be compared as strings.
 */
#include "gui/explorer/ExplorerPaneState.h"

#include <QDir>

namespace varnelle {

QString TExplorerPaneState::NormalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // For example, "docs/./a/" with current folder "/home/u" becomes "/home/u/docs/a", and "/"
    // stays "/" because the loop below needs more than one character.
    QString f = QDir::cleanPath(QDir::isAbsolutePath(folder) ? folder : QDir::current().absoluteFilePath(folder));
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

} // namespace varnelle
