/*
 * Builds the destination that each new name's folder comes from, and the disk hook that reads file
 * times. Check refuses a move or copy that has no destination folder before the constructor runs.
 * prefix then picks a folder for each old path: the file's own folder, the destination alone, or
 * the destination plus the subfolders below the scan root.
 */
#include "core/rename/RenameContext.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileTimes.h"
#include "core/rename/RenameOperations.h"

namespace varnelle {

using namespace renameops;

RenameDestination::RenameDestination(const TRenameSettings &settings, const QString &scanRoot)
    : m_ownFolder(settings.Target == rtRename), m_scanRoot(scanRoot)
{
    if (!m_ownFolder)
        m_folder = IncludeTrailingPathDelimiter(settings.Destination.trimmed());
}

Expected<RenameDestination, RenameCheck> RenameDestination::Check(const TRenameSettings &settings,
                                                                  const QString &scanRoot)
{
    if (settings.Target != rtRename && settings.Destination.trimmed().isEmpty())
        return unexpected(MakeRenameCheck(RenameCheckCode::NoDestination));
    return RenameDestination(settings, scanRoot);
}

QString RenameDestination::prefix(const QString &oldPath, bool counterOption) const
{
    const QStringView folder = Split(oldPath).folder;
    if (m_ownFolder)
        return folder.toString();
    // Example: scan root "C:/a/", destination "D:/t/" and old folder "C:/a/b/" give "D:/t/b/". A
    // counter option, an empty root, or a folder outside the root (compared case-sensitively) puts
    // the file straight into "D:/t/".
    if (counterOption || m_scanRoot.isEmpty() || !folder.startsWith(m_scanRoot))
        return m_folder;
    return m_folder + folder.mid(m_scanRoot.size());
}

RenameContext DiskRenameContext()
{
    RenameContext context;
    context.fileTime = [](const QString &path) {
        const auto times = platform::GetFileTimes(path);
        if (!times)
            return QDateTime();
        // A file system without birth times still has the last write time.
        const QDateTime stamp = times->creation.isValid() ? times->creation : times->lastWrite;
        return stamp.isValid() ? platform::UtcToLocal(stamp) : QDateTime();
    };
    return context;
}

} // namespace varnelle
