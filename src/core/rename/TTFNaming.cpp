#include "core/rename/TTFNaming.h"

#include "core/common/Allgemein.h"
#include "core/rename/MP3Naming.h"

namespace varnelle {

QStringList TTFNewNames(const QStringList &oldPaths, const QStringList &prefixes, const QStringList &fullNames)
{
    QStringList result = oldPaths;
    for (qsizetype i = 0; i < oldPaths.size() && i < prefixes.size() && i < fullNames.size(); ++i) {
        if (fullNames.at(i).isEmpty() || !TTTFInfo::IsFontName(oldPaths.at(i)))
            continue;
        const QString ext = ExtractFileExt(oldPaths.at(i)).toLower();
        result[i] = prefixes.at(i) + CleanNameComponent(fullNames.at(i) + ext);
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
