#pragma once
// Walking folder trees as fast as the kernel allows: a folder is opened relative to its parent,
// its entries are read in large batches together with their type, and nothing is statted unless
// the caller asks. Names stay kernel bytes; the caller decodes only what it reports.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

namespace varnelle::platform {

enum class EntryKind : quint8 { Unknown, File, Folder, Link, Other };

/// One entry of a folder read by FastDir::readAll; the name lives in the caller's name pool.
struct RawEntry
{
    quint32 nameOffset = 0;
    quint32 nameLength = 0;
    EntryKind kind = EntryKind::Unknown;
    bool link = false;  ///< a symbolic link (set by FastDir::resolve, which also follows it for kind)
    quint64 inode = 0;  ///< as listed (of the link itself for a link)
};

/// What a stat of one entry gives (links followed; a broken link describes the link itself).
struct EntryStat
{
    qint64 size = 0;
    qint64 modifiedNs = 0;   ///< since 1970-01-01 UTC
    qint64 accessedNs = 0;
    quint32 mode = 0;
    bool isFolder = false;
    bool isFile = false;     ///< a regular file
    bool writable = false;   ///< any write permission bit set
};

/// An open folder. Move-only; closes on destruction.
class FastDir
{
public:
    FastDir() = default;
    ~FastDir();
    FastDir(FastDir &&other) noexcept;
    FastDir &operator=(FastDir &&other) noexcept;
    FastDir(const FastDir &) = delete;
    FastDir &operator=(const FastDir &) = delete;

    /// Opens a folder by path (links followed). False when it cannot be opened.
    bool open(const QByteArray &path);
    /// Opens a subfolder; a symbolic link is not followed, so a walk never leaves its tree or loops,
    /// unless followLinks asks for it.
    bool openChild(const char *name, FastDir *child, bool followLinks = false) const;
    bool isOpen() const { return m_fd >= 0; }
    /// Closes the folder; names given to it afterwards must be full paths. A deep walk detaches
    /// the folders above it so that the open descriptors stay few.
    void detach();

    /// Reads every entry but "." and ".." in the order the file system returns them. Names are
    /// appended NUL-terminated to pool. False when reading failed (what was read is kept).
    bool readAll(std::vector<RawEntry> *entries, std::string *pool) const;

    /// Stat of an entry; false when it vanished.
    bool stat(const char *name, EntryStat *st) const;
    /// For an entry listed as Link or Unknown: sets link and turns kind into what the entry is with
    /// links followed (File, Folder or Other; Other for a broken link or one that vanished).
    void resolve(const char *name, RawEntry *entry) const;
    /// The attribute word stored in user.DOSATTRIB of an entry (links followed), -1 when there is
    /// none. Read relative to the folder where the kernel can, else through folderPath + name
    /// (folderPath ends with "/"). *unsupported tells that the file system has no user attributes.
    qint64 storedDosBits(const char *name, const QByteArray &folderPath, bool *unsupported = nullptr) const;
    /// Opens a regular file for reading (no access-time update where permitted); -1 on failure.
    int openFile(const char *name) const;

private:
    int m_fd = -1;
};

/// Reads up to n bytes; the count, 0 at the end, -1 on an error (interrupted calls are retried).
qint64 ReadFd(int fd, char *buffer, qint64 n);
void CloseFd(int fd);

/// The DOS bits kept in user.DOSATTRIB of a path (0 when there are none).
quint32 StoredDosBits(const QByteArray &path);
/// The creation time of a path in ns since 1970 UTC: the stored user.varnelle.crtime, else the
/// birth time; nullopt when the file system knows neither.
std::optional<qint64> CreationTimeNs(const QByteArray &path);

} // namespace varnelle::platform
