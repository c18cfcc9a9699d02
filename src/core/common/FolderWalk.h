#pragma once
// The one recursive folder walk of the engines: depth first, a folder's matching files in listing
// order (in a folder of thousands of files, by inode number, which the file system serves
// faster), then each subfolder (visited just before it is entered). Names are matched with
// MatchesMask; links to folders are not followed unless asked for.

#include <QString>
#include <QStringList>
#include <functional>

namespace varnelle {

class JobControl;

class FolderWalk
{
public:
    struct Options
    {
        QString mask = QStringLiteral("*");   ///< files must match it ("*", "?", case-insensitive)
        bool files = true;                    ///< visit regular files (also links to them)
        bool linkedFiles = true;              ///< visit links to regular files
        bool folders = false;                 ///< visit the subfolders that are entered
        bool systemFiles = false;             ///< visit files with the system attribute
        bool dotFolders = false;              ///< enter folders whose name starts with "."
        bool attributeHiddenFolders = true;   ///< enter folders with the hidden or system attribute
        bool linkedFolders = false;           ///< enter links to folders
        std::function<bool(const QString &folder)> enter;  ///< when set, a subfolder is entered only if true
    };

    /// Called with a full path (folders with a trailing "/").
    using Visit = std::function<void(const QString &path, bool folder)>;

    explicit FolderWalk(Options options) : m_options(std::move(options)) {}

    /// Walks below `folder` (with or without a trailing "/"; the folder itself is not visited). An
    /// unreadable folder ends only its own listing. Returns false when `control` was cancelled;
    /// `control` may be null. Any thread; costs one listing per folder plus one attribute read
    /// per file when system files are skipped (none on a file system without user attributes).
    /// Subfolders are opened relative to their folder, so a folder swapped for a link while the
    /// walk runs is not followed.
    bool run(const QString &folder, JobControl *control, const Visit &visit) const;

    /// The visited paths in walk order (empty when cancelled).
    QStringList collect(const QString &folder, JobControl *control = nullptr) const;

private:
    Options m_options;
};

/// Appends the folder part of path (with "/") and then, depth first, every folder below it (with
/// "/"), skipping names that start with "." and not following linked folders.
void ListSubfolders(const QString &path, QStringList &list);

/// `folderAndMask` is a folder + "/" + a mask such as "*.mp3" (case-insensitive, "*" and "?").
/// Appends every matching file of the folder that is not marked as a system file, then repeats
/// for every subfolder whose name does not start with "." (linked folders are not followed).
void FindFilesRecursive(const QString &folderAndMask, QStringList &list);

} // namespace varnelle
