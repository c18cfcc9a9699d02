#pragma once
// Giving an existing file new content without losing it and without splitting its names: the one
// rule every writer that changes a file in place follows (JPEG reducer, IPTC writer, tag writers).
//
// - A symbolic link is followed and its target written; the link stays a link.
// - A file with several hard links is written in place once the new bytes are complete and their
//   space is reserved, so all of its names keep one content.
// - A single-link file is replaced atomically: a temporary file in its folder takes the bytes, the
//   mode, owner, extended attributes (and times when asked), is flushed and renamed over it.
// - A write-protected file (no write permission bit) is refused, as the in-place tag writers do.
// - A file that changed since it was read (size, times, identity) is left alone.
// Every call does its I/O synchronously and may run on any thread.

#include <QByteArray>
#include <QString>

namespace varnelle::platform {

/// A file as it was when read: identity, size and change times.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileStamp &) const = default;
};

/// Reads a whole regular file (links followed; a FIFO, device or folder is refused). *stamp gets
/// the file's state at the read. False with *error on failure.
bool ReadWholeFile(const QString &path, QByteArray *data, FileStamp *stamp = nullptr,
                   QString *error = nullptr);

struct RewriteOptions
{
    bool keepTimes = false;               ///< the new content keeps the last write and access times
    bool refuseWriteProtected = true;     ///< a file without write permission bits is not written
    const FileStamp *expected = nullptr;  ///< the state the caller read; a changed file is left alone
};

enum class RewriteStatus : quint8 {
    Done,
    Failed,          ///< could not be opened or written; the file is unchanged
    WriteProtected,  ///< refused: the file has no write permission
    Changed,         ///< refused: another program changed the file since it was read
};

/// Gives the file at path the content data by the rule above. On anything but Done the file
/// keeps its old content and *error says why.
RewriteStatus RewriteFile(const QString &path, const QByteArray &data, const RewriteOptions &options = {},
                          QString *error = nullptr);

/// Writes a file that does not exist yet: a temporary file in its folder (mode 0644) takes the
/// bytes, is flushed and renamed into place without replacing. False when the name is taken
/// meanwhile or anything fails; nothing is left behind then.
bool WriteNewFile(const QString &path, const QByteArray &data, QString *error = nullptr);

/// Removes the temporary files that a killed rewrite left in folder. A temporary file that a
/// running rewrite (of any process) still holds is locked by it and stays.
void RemoveRewriteLeftovers(const QString &folder);

} // namespace varnelle::platform
