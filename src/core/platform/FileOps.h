#pragma once
// Moving, copying and creating without ever replacing an existing file. Every call does its
// I/O synchronously (a move across file systems copies the data) and may run on any thread;
// on failure *error gets a text for the user.

#include <QString>

#include <atomic>
#include <functional>

namespace varnelle::platform {

/// Watches a copy of file data (a copy, or a move across file systems): progress gets the bytes
/// copied so far, every few MB, on the calling thread; a set abort flag stops the copy, removes
/// what was copied, keeps the source and fails with the text "Cancelled".
struct CopyMonitor
{
    std::function<void(quint64 bytesDone)> progress;
    const std::atomic<bool> *abort = nullptr;
};

/// Moves a file or folder; fails when the target exists (never replaces). Across file systems the
/// data goes to a temporary name in the target folder (data, times, mode, xattrs), is synced,
/// renamed into place without replacing, and only then is the source removed.
bool MoveNoReplace(const QString &from, const QString &to, QString *error = nullptr,
                   const CopyMonitor *monitor = nullptr);

/// Copies a regular file; fails when the target exists, and for a FIFO, socket or device (never
/// blocking on it). Keeps the last write time and the mode.
bool CopyNoReplace(const QString &from, const QString &to, QString *error = nullptr,
                   const CopyMonitor *monitor = nullptr);

/// Copies a file, symbolic link (as a link) or folder with everything in it; fails when the target
/// exists. The copy is made under a temporary name beside the target and renamed into place
/// without replacing, so a failed or cancelled copy leaves nothing behind.
bool CopyTreeNoReplace(const QString &from, const QString &to, QString *error = nullptr,
                       const CopyMonitor *monitor = nullptr);

/// Creates a folder with all missing levels; true when it exists afterwards.
bool ForceDirectories(const QString &folder, QString *error = nullptr);

bool FileExists(const QString &path);       ///< a file (not a folder) exists at path
bool DirectoryExists(const QString &path);  ///< a folder exists at path
/// Removes a folder only when it is empty; false when it holds anything or cannot be removed.
bool RemoveEmptyFolder(const QString &folder);

/// Moves a file or folder (a link itself, not its target) to the freedesktop.org trash: the home
/// trash, or for another file system the trash at its top folder; where that cannot be made, the
/// home trash takes a copy and the original is removed afterwards. Creates the trash folders.
bool MoveToTrash(const QString &path, QString *error = nullptr);

} // namespace varnelle::platform
