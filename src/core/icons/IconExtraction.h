#pragma once
// The icon tool's work: which files to read, reading their icons as a job, and saving the shown
// icons into a folder under the first free numbers.

#include "core/common/Expected.h"
#include "core/common/ItemReport.h"
#include "core/common/ItemSelection.h"
#include "core/common/Job.h"
#include "core/icons/IconBitmap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace varnelle {

struct IconSearchParams
{
    QList<ExplorerItem> selection;   ///< the list's selected items (used when not recursive)
    QString folder;                  ///< the folder the list shows (the recursive walk's start)
    QString fileExtFilter;           ///< masks separated by "|"
    bool recursive = false;
};

enum class IconSearchCheck : quint8 {
    NoFileMarked,   ///< nothing selected that could hold icons
    NoFileFound,    ///< the recursive walk found no file
};

/// The masks of a filter text: split at "|", blanks trimmed, empty pieces dropped ("*" when none).
QStringList IconMasks(const QString &fileExtFilter);

/// The files to read: the selected files and ".zip" items, or the walk of the folder for each mask
/// (system files left out; dot, hidden and system folders not entered); each path once.
Expected<QStringList, IconSearchCheck> CollectIconFiles(const IconSearchParams &params, JobControl *control);

struct FoundIcon
{
    QString file;      ///< the file it was read from
    int index = 0;     ///< its index in that file
    IconBitmap image;
};

struct IconSearchReport
{
    std::vector<FoundIcon> icons;   ///< in file order, then index order; at most MaxIcons
    int filesRead = 0;
    int filesWithoutIcons = 0;      ///< also files that could not be read: skipped silently
    bool limitReached = false;      ///< more icons than the grid shows
    bool cancelled = false;
};

/// Reads the icons of the files in order; a cancel stops after the current file. Progress: the
/// file index. Any thread.
IconSearchReport SearchIcons(const QStringList &files, JobControl &control);

enum class IconFormat : quint8 { Icon, Bitmap };

/// The folder both save commands write into: the chosen destination, or the working folder's
/// "Icons" subfolder; with a trailing "/".
QString IconTargetFolder(const QString &destination, const QString &workingDirectory);

/// Why one icon was not saved: the IconSaveResult code.
using IconSaveReport = ItemReport<int>;

/// Saves icon i as <target><n>.ico (or .bmp), n the first free number from i upward; the target
/// folder is created with its missing levels. A cancel stops after the current icon; a failed write
/// (its partial file removed) stops the run, so the report then lists fewer items than icons.
IconSaveReport SaveIcons(const std::vector<IconBitmap> &icons, const QString &targetFolder, IconFormat format,
                         JobControl &control);

} // namespace varnelle
