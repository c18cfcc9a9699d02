/*
 * Turns a file name or a link into a URL and hands it to the desktop's default handler, answering
 * with the shell-style result codes declared alongside.
 */
#include "gui/common/ShellOpen.h"

#include "core/common/Allgemein.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace varnelle {

int ShellOpen(QWidget *parent, const QString &file, const QString &parameters, const QString &workingFolder,
              int showMode)
{
    Q_UNUSED(parent);
    Q_UNUSED(parameters);
    Q_UNUSED(showMode);
    if (file.isEmpty())
        return ShellOpenFileNotFound;

    // A scheme of two or more letters marks a link; a path never has one here.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl url;
    // The leading-slash test keeps an absolute path with a colon in it from being taken as a link,
    // and "C:" does not match because the scheme needs at least two characters.
    if (!file.startsWith(u'/') && scheme.match(file).hasMatch()) {
        url = QUrl(file);
        if (!url.isValid())
            return ShellOpenNoApplication;
        // A file: link to a missing file fails the same way a missing path does.
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return ShellOpenFileNotFound;
    } else {
        QString path = file;
        if (QDir::isRelativePath(path) && !workingFolder.isEmpty())
            path = PathJoin(workingFolder, path);
        if (!QFileInfo::exists(path))
            return ShellOpenFileNotFound;
        url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? ShellOpenSucceeded : ShellOpenNoApplication;
}

} // namespace varnelle
