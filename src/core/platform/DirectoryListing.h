#pragma once
// Listing folders, the one way the program reads what a folder holds. Two levels over one reader
// of the kernel's entries (read in large batches together with their type):
// - FastDir, for walks over whole trees: a folder is opened relative to its parent, nothing is
//   statted unless the caller asks, names stay kernel bytes and are decoded only when reported;
// - ListDirectory and its kin, for one folder listed by name into DirEntry records.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

namespace varnelle::platform {

/// What an entry or a path is. Unknown only comes from a listing whose file system reports no
/// types (look closer with FastDir::resolve or stat). Link is a symbolic link that was not
/// followed: as listed, asked for without following, or one whose target is missing. Other is a
/// FIFO, socket or device.
enum class EntryKind : quint8 { None, Unknown, File, Folder, Link, Other };

/// What is at path: one system call (two for a link when followLinks). With followLinks a link
/// gives its target's kind; without, Link. None when nothing is there.
EntryKind EntryKindOf(const QString &path, bool followLinks);

// ---- walks ----

/// One entry of a folder read by FastDir::readAll; the name lives in the caller's name pool.
struct RawEntry
{
    quint32 nameOffset = 0;
    quint32 nameLength = 0;
    EntryKind kind = EntryKind::Unknown;  ///< as the file system lists it (File, Folder, Link, Other or Unknown)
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

// ---- one folder by name ----

struct DirEntry
{
    QString name;          ///< in-folder name
    qint64 size = 0;       ///< bytes (0 for folders)
    qint64 mtimeSecs = 0;  ///< last write time, seconds since the epoch
    qint32 mtimeNsecs = 0;
    /// Links followed: a link to a folder is a Folder; Link is a link whose target is missing.
    EntryKind type = EntryKind::File;
    quint16 permissions = 0;  ///< rwx bits of owner, group, others plus set-id and sticky (07777)
    quint32 nlink = 0;     ///< link count; 2 for a folder without subfolders where the file system counts them
    bool isDir = false;    ///< a folder, or a link to one
    bool isLink = false;   ///< a symbolic link (also a broken one)
    bool statted = true;   ///< false: only name and folder flag are known yet (see ListDirectoryTypes)

    bool isFile() const { return type == EntryKind::File; }  ///< a regular file (or a link to one)
    bool executable() const { return (permissions & 0111) != 0; }
};

/// Lists a folder without "." and "..". With onlyFolders, entries that are not folders are
/// skipped without a stat where the file system reports the type. False with an error text when
/// the folder cannot be opened.
bool ListDirectory(const QString &folder, std::vector<DirEntry> *entries, bool onlyFolders = false,
                   QString *error = nullptr);

/// Lists a folder reading only names and types: a plain file or folder the file system reports
/// by type is not statted (statted = false, no size or time), links and unknown types are. About
/// ten times faster than ListDirectory on large folders; fill in the rest with StatNames.
bool ListDirectoryTypes(const QString &folder, std::vector<DirEntry> *entries, QString *error = nullptr);

/// Calls visit(name, isDir) for every entry of a folder with its name as the kernel's bytes, so
/// that a caller matching many names decodes none it does not need. isDir as in
/// ListDirectoryTypes (a link to a folder counts as one); an entry that vanished is left out.
bool ForEachEntryType(const QString &folder, const std::function<void(QByteArrayView, bool)> &visit);

/// Stats entries of a folder by their names (links followed), filling size, times and mode. An
/// entry that is gone keeps statted = false. Returns false when the folder cannot be opened.
bool StatNames(const QString &folder, DirEntry *entries, size_t count);

/// Stat of one path into an entry (name = last path component); false when it does not exist.
bool StatEntry(const QString &path, DirEntry *entry);

/// Creates a symbolic link at linkPath pointing to target; fails when linkPath exists.
bool CreateSymlink(const QString &target, const QString &linkPath, QString *error = nullptr);
/// The target a symbolic link names, empty when path is no link.
QString SymlinkTarget(const QString &path);

} // namespace varnelle::platform
