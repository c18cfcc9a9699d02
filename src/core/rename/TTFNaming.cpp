#include "core/rename/TTFNaming.h"

#include "core/common/Allgemein.h"

namespace varnelle {

QStringList TTFNewNames(const QStringList &oldPaths, const QStringList &prefixes, const QStringList &fullNames)
{
    QStringList result = oldPaths;
    for (qsizetype i = 0; i < oldPaths.size() && i < prefixes.size() && i < fullNames.size(); ++i) {
        if (fullNames.at(i).isEmpty() || !TTTFInfo::IsFontName(oldPaths.at(i)))
            continue;
        // The reader's byte filter already dropped what a name cannot hold; the slash goes again
        // only so that no name can leave its folder.
        QString name = fullNames.at(i);
        name.remove(u'/');
        if (name.isEmpty())
            continue;
        result[i] = prefixes.at(i) + name + ExtractFileExt(oldPaths.at(i)).toLower();
    }
    return result;
}

Expected<QStringList, TTFReadFailure> ReadFullNames(const QStringList &paths)
{
    QStringList names;
    names.reserve(paths.size());
    for (const QString &path : paths) {
        const Expected<TTFNames, TTFOutcome> read = TTTFInfo::ReadFile(path);
        if (!read && (read.error().status == TTFStatus::OpenFailed || read.error().status == TTFStatus::ReadFailed))
            return unexpected(TTFReadFailure{path, read.error()});
        names.append(read ? read->FullName : QString());
    }
    return names;
}

} // namespace varnelle
