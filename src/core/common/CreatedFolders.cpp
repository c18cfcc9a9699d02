/*
 * Finds the folders a run must create and later removes those left empty. MissingFolders returns
 * parents before children. Walking that list backwards lets RemoveEmptyCreatedFolders remove each
 * child before its parent.
 */
#include "core/common/CreatedFolders.h"

#include "core/platform/FileOps.h"

#include <QSet>

namespace varnelle {

QStringList MissingFolders(const QStringList &folders)
{
    QStringList missing;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        QString path = folder;
        while (path.size() > 1 && path.endsWith(u'/'))
            path.chop(1);
        // the missing levels from the deepest up, then in parents-first order
        QStringList levels;
        // Climbs until a level is already seen or exists, so shared parents are looked at once.
        // With only "/a" present, "/a/b/c" gives "/a/b" and then "/a/b/c".
        while (path.size() > 1 && !seen.contains(path) && !platform::DirectoryExists(path)) {
            levels.prepend(path);
            const qsizetype slash = path.lastIndexOf(u'/');
            if (slash <= 0)
                break;
            path.truncate(slash);
        }
        for (const QString &level : std::as_const(levels))
            if (!seen.contains(level)) {
                seen.insert(level);
                missing.append(level);
            }
    }
    return missing;
}

void RemoveEmptyCreatedFolders(const QStringList &created)
{
    for (qsizetype i = created.size(); i-- > 0;)
        platform::RemoveEmptyFolder(created.at(i));
}

} // namespace varnelle
