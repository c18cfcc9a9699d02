#pragma once
// What the name computation works on and with: the plan it fills, where the new names go, and the
// hooks through which it reaches the disk or a rename library.

#include "core/common/Expected.h"
#include "core/common/MoveRunTypes.h"
#include "core/common/RenameCheck.h"
#include "core/rename/RenameLibrary.h"
#include "core/rename/RenameSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace varnelle {

struct RenamePlan
{
    QStringList oldNames;    ///< full paths, in run order
    QStringList newNames;    ///< full paths, same length
    QString scanRoot;        ///< the folder a recursive walk started in (trailing "/"), else empty
    int lastNumberEnding = -1;   ///< the number of the last file of a number-index plan, else -1
    /// Messages met on the way that did not end the command, in the order they are shown.
    QList<RenameCheck> notices;
    /// The folders of oldNames as they were gathered.
    std::shared_ptr<const FolderPins> folders;
};

/// Where the new names go: each file's own folder, or the destination (keeping the subfolders
/// below the walk's start folder, except for the counter options).
class RenameDestination
{
public:
    RenameDestination() = default;
    RenameDestination(const TRenameSettings &settings, const QString &scanRoot);

    /// The destination check: Ok for a rename in place, else the folder must be given.
    static Expected<RenameDestination, RenameCheck> Check(const TRenameSettings &settings, const QString &scanRoot);

    bool ownFolder() const { return m_ownFolder; }
    /// The destination folder with "/" (empty for a rename in place).
    const QString &folder() const { return m_folder; }
    /// The folder part (with "/") of the new name of `oldPath`.
    QString prefix(const QString &oldPath, bool counterOption = false) const;

private:
    bool m_ownFolder = true;
    QString m_folder;
    QString m_scanRoot;
};

struct RenameContext
{
    /// The creation time of a file (else its last write time) in local time; invalid when it
    /// cannot be read. Used by the date/time option with "creation" values.
    std::function<QDateTime(const QString &path)> fileTime;
    /// The loaded rename library's answer for an in-folder name; unset when the library or its
    /// export was not found.
    std::function<LibraryName(const QString &fileName)> libraryName;
    /// New names of the MP3 and TTF layers for a plan whose names are the old ones; unset leaves
    /// the names as they are.
    std::function<Expected<QStringList, RenameCheck>(const RenamePlan &, const RenameDestination &)> layerNames;
};

/// The context that reads file times from the disk (no library).
RenameContext DiskRenameContext();

} // namespace varnelle
