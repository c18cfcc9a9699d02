/*
 * Resolves an entry's icon and type text through one cache keyed by lower-case extension, with
 * separate keys for folders, zip files and extensionless files split by their execute bits. On a
 * miss it asks the MIME database for a type by name only, then the icon theme, then the style's
 * standard icons, and stores the pair for the rest of the process. Themed tries a theme icon and
 * an optional second name.
 */
#include "gui/explorer/ExplorerIcons.h"

#include "gui/explorer/ExplorerEntry.h"

#include <QApplication>
#include <QHash>
#include <QMimeDatabase>
#include <QStyle>

namespace varnelle {

namespace {

struct TypeInfo
{
    QIcon icon;
    QString comment;
};

// dot > 0 keeps a leading dot from counting as an extension: ".bashrc" and "a." give an empty key,
// "Photo.JPG" gives "jpg".
QString suffixKey(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}

const TypeInfo &infoFor(const TExplorerEntry &e)
{
    // A plain static hash with no locking.
    static QHash<QString, TypeInfo> cache;
    // folders, executables and plain files without extension get their own keys
    QString key;
    // The special keys start with "/", which no file name contains, so they never collide with an
    // extension.
    if (e.isDir)
        key = QStringLiteral("/dir");
    else if (e.isZip)
        key = QStringLiteral("/zip");
    else {
        key = suffixKey(e.name);
        if (key.isEmpty())
            key = (e.permissions & 0111) ? QStringLiteral("/exec") : QStringLiteral("/none");
    }
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;

    static QMimeDatabase db;
    QMimeType mt;
    if (e.isDir)
        mt = db.mimeTypeForName(QStringLiteral("inode/directory"));
    else if (e.isZip)
        mt = db.mimeTypeForName(QStringLiteral("application/zip"));
    else if (key == QLatin1String("/exec"))
        mt = db.mimeTypeForName(QStringLiteral("application/x-executable"));
    else if (key == QLatin1String("/none"))
        mt = db.mimeTypeForName(QStringLiteral("application/octet-stream"));
    else
        mt = db.mimeTypeForFile(QStringLiteral("x.") + key, QMimeDatabase::MatchExtension);

    TypeInfo info;
    if (e.isDir) {
        info.icon = TExplorerIcons::Themed("folder");
    } else {
        info.icon = QIcon::fromTheme(mt.iconName());
        if (info.icon.isNull())
            info.icon = QIcon::fromTheme(mt.genericIconName());
        if (info.icon.isNull())
            info.icon = TExplorerIcons::Themed("text-x-generic");
    }
    // Last resort when the theme has neither icon.
    if (info.icon.isNull())
        info.icon = QApplication::style()->standardIcon(e.isDir ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    info.comment = mt.isValid() && !mt.isDefault() ? mt.comment() : QString();
    // Falls back to an upper-cased extension, so an unknown "xyz" reads "XYZ file"; special keys
    // keep the MIME comment.
    if (info.comment.isEmpty())
        info.comment = key.startsWith(QLatin1Char('/')) ? mt.comment() : key.toUpper() + QStringLiteral(" file");
    // Icon and TypeName copy out of this reference at once.
    return *cache.insert(key, info);
}

} // namespace

QIcon TExplorerIcons::Icon(const TExplorerEntry &entry)
{
    return infoFor(entry).icon;
}

QString TExplorerIcons::TypeName(const TExplorerEntry &entry)
{
    return infoFor(entry).comment;
}

QIcon TExplorerIcons::Themed(const char *name, const char *fallback)
{
    QIcon icon = QIcon::fromTheme(QLatin1String(name));
    if (icon.isNull() && fallback)
        icon = QIcon::fromTheme(QLatin1String(fallback));
    return icon;
}

} // namespace varnelle
