#pragma once
// Helpers shared by the POSIX implementations of the platform services (not public API).

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileOps.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace varnelle::platform::posix {

/// Closes the descriptor it owns.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

/// The path for messages, from kernel bytes.
QString shown(const QByteArray &path);
/// "<what> "<path>": <system error text>".
QString sysError(const QString &what, const QByteArray &path, int err);
/// Sets *error when given; returns false so callers can `return fail(...)`.
bool fail(QString *error, const QString &text);

/// The one reader of folder entries under every listing: reads all entries of the open folder fd
/// but "." and ".." from its start, in large batches with their types; names are appended
/// NUL-terminated to pool. False with errno when reading failed (what was read is kept).
bool readFolder(int fd, std::vector<RawEntry> *entries, std::string *pool);

/// Calls visit(folderFd, name, kind) for every entry of the open folder dirFd but "." and "..",
/// until visit returns false; kind as listed. dirFd stays open and its own. False, with *error,
/// when the listing fails.
bool forEachEntry(int dirFd, const QByteArray &shownPath, QString *error,
                  const std::function<bool(int folderFd, const char *name, EntryKind kind)> &visit);

/// The attribute word of a path with the given mode, as GetFileAttributes gives it: directory,
/// read-only (no write permission bit), hidden for a dot name, and the stored bits.
quint32 attributeWord(const QByteArray &path, mode_t mode);

/// The folder part of a path ("." for a bare name, "/" for a name in the root).
QByteArray parentOf(const QByteArray &path);

/// The extended attribute holding a creation time set by the program: decimal nanoseconds since
/// 1970-01-01 UTC (may be negative).
inline constexpr char kCrtimeXattr[] = "user.varnelle.crtime";
QByteArray formatCrtime(qint64 nsSinceEpoch);
bool parseCrtime(const QByteArray &text, qint64 *nsSinceEpoch);
/// Birth time in ns since the epoch from statx; false when the file system has none.
bool birthTime(int dirFd, const char *path, int flags, qint64 *nsSinceEpoch);

/// Sets (or with value == nullptr removes) an extended attribute of path, following links. The
/// owner of a file without write permission may still change it, as with the other metadata:
/// write permission is lent for the call. Returns 0 or the errno value.
int changeXattr(const QByteArray &path, const char *name, const QByteArray *value);

/// Copies the file data from in to out (copy_file_range, falling back to read/write).
/// With a monitor, copies in steps and reports to it; *done counts the bytes across calls.
bool copyData(int in, int out, const QByteArray &shownSrc, QString *error,
              const CopyMonitor *monitor = nullptr, quint64 *done = nullptr);
/// Copies the extended attributes; attributes the target cannot take are dropped.
void copyXattrs(int in, int out, bool withCrtime);

struct CopyOptions
{
    bool keepOwner = false;        ///< chown the copy (only effective as root)
    bool keepCreationTime = false; ///< store the source's creation time on the copy
    bool oneFileSystem = true;     ///< refuse to cross mount points inside a folder
    const CopyMonitor *monitor = nullptr;
};

/// What a copy saw of each source entry, so that removing the source afterwards removes only
/// what was copied, unchanged.
struct CopiedEntry
{
    qint64 size;
    qint64 mtimeNs;
};
using CopiedSet = QHash<QPair<quint64, quint64>, CopiedEntry>;  ///< (device, inode) -> state

/// Copies a file, symbolic link or folder tree to dst, which must not exist, with data, mode,
/// times and extended attributes, each file synced. On failure everything created is removed.
/// With copied given, records every source entry copied.
bool copyTree(const QByteArray &src, const QByteArray &dst, const CopyOptions &opt, QString *error,
              CopiedSet *copied = nullptr);

/// Removes a file, link or folder tree without following links. With only given, an entry that
/// is not in it or has changed since is kept (its folders then too) and the call fails.
bool removeTree(const QByteArray &path, QString *error, const CopiedSet *only = nullptr);

/// The attribute word stored in user.DOSATTRIB ("0x" + hex); -1 when there is none. err gets
/// errno of the read (0 when it worked).
qint64 StoredDosAttributes(const QByteArray &path, int *err = nullptr);
/// The attribute word of a user.DOSATTRIB value of n bytes; -1 when it is none.
qint64 ParseDosAttributes(const char *value, qint64 n);

/// getxattr relative to an open folder (getxattrat, Linux 6.13, no C library wrapper yet): the
/// call's result (-1 with errno), or nullopt where the relative call cannot be made (a kernel
/// without it, remembered for the process, or a sandbox's filter answering EPERM), and the caller
/// makes the path call instead.
std::optional<ssize_t> GetXattrAt(int dirFd, const char *name, const char *attr, void *buf, size_t size);
/// setxattr relative to an open folder, likewise: 0 or errno, or nullopt for "make the path call".
std::optional<int> SetXattrAt(int dirFd, const char *name, const char *attr, const void *value, size_t size);

/// Milliseconds of nanoseconds and milliseconds as a timespec, both floored, so that times
/// before 1970 keep their millisecond.
qint64 MsOfNs(qint64 ns);
struct timespec TimespecOfMs(qint64 ms);

} // namespace varnelle::platform::posix
