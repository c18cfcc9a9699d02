/*
 * Looks up the desktop's icon for a path and caches one icon per lower-cased suffix plus one
 * shared folder entry; Reload empties that cache and then emits reloaded().
 */
#include "gui/common/ShellImages.h"

#include <QFileInfo>

namespace varnelle {

TShellImages::TShellImages(QObject *parent) : QObject(parent) {}

QIcon TShellImages::Icon(const QString &path) const
{
    const QFileInfo info(path);
    // Programs and files without a suffix may carry their own icons; only cache by suffix.
    const QString suffix = info.suffix().toLower();
    const bool cacheable = !suffix.isEmpty() && !info.isDir();
    const QString key = info.isDir() ? QStringLiteral("/dir") : suffix;
    // A file without a suffix, such as "Makefile", gets an empty key and is neither looked up nor
    // stored, so it is always asked of the provider.
    if (cacheable || info.isDir()) {
        auto it = FCache.constFind(key);
        if (it != FCache.constEnd())
            return *it;
    }
    QIcon icon = FProvider.icon(info);
    if (icon.isNull())
        icon = FProvider.icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    if (cacheable || info.isDir())
        FCache.insert(key, icon);
    return icon;
}

void TShellImages::Reload()
{
    FCache.clear();
    Q_EMIT reloaded();
}

} // namespace varnelle
