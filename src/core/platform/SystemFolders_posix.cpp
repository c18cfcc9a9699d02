#include "core/platform/SystemFolders.h"

#include <QDir>
#include <QFileInfo>

namespace varnelle::platform {

namespace {

bool insideOrEqual(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder == u"/" ? folder : folder + u'/');
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

// The path with links resolved as far as it exists, so that a link into /etc counts as /etc.
QString resolved(const QString &path)
{
    QString existing = path;
    QString rest;
    while (!existing.isEmpty() && existing != u"/" && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        rest = existing.mid(slash) + rest;
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical.isEmpty() ? path : QDir::cleanPath(canonical + rest);
}

// The user's own places are never system folders, even where they lie below one (/var/tmp,
// a home folder under /var).
bool userPlace(const QString &path)
{
    for (const QString &place : {QDir::homePath(), QDir::tempPath(), QStringLiteral("/var/tmp")}) {
        const QString clean = QDir::cleanPath(place);
        if (clean != u"/" && insideOrEqual(path, clean))
            return true;
        const QString canonical = QFileInfo(place).canonicalFilePath();
        if (!canonical.isEmpty() && canonical != u"/" && insideOrEqual(path, canonical))
            return true;
    }
    return false;
}

} // namespace

QStringList SystemFolders()
{
    // the lib* folders of the root do not change while the program runs
    static const QStringList folders = [] {
        QStringList list = {QStringLiteral("/usr"), QStringLiteral("/etc"), QStringLiteral("/bin"),
                            QStringLiteral("/sbin")};
        QStringList libs = QDir(QStringLiteral("/")).entryList({QStringLiteral("lib*")},
                                                               QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
        if (libs.isEmpty())
            libs << QStringLiteral("lib");
        for (const QString &lib : libs)
            list << u'/' + lib;
        list << QStringLiteral("/boot") << QStringLiteral("/opt") << QStringLiteral("/var")
             << QStringLiteral("/srv") << QStringLiteral("/proc") << QStringLiteral("/sys")
             << QStringLiteral("/dev");
        return list;
    }();
    return folders;
}

bool IsInSystemFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList folders = SystemFolders();
    auto inside = [&](const QString &p) {
        if (p == u"/")
            return true;  // the root holds them all
        if (userPlace(p))
            return false;
        for (const QString &folder : folders)
            if (insideOrEqual(p, folder))
                return true;
        return false;
    };
    const QString clean = absoluteClean(path);
    return inside(clean) || inside(resolved(clean));
}

} // namespace varnelle::platform
