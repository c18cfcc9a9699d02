#pragma once
// Fast listing of one folder: readdir plus one fstatat per entry, no QFileInfo overhead.

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

namespace varnelle::platform {

/// What an entry is, links followed: a link to a folder is a Folder; Link is a link whose target
/// is missing.
enum class EntryType : quint8 { File, Folder, Link, Other };

struct DirEntry
{
    QString name;          ///< in-folder name
    qint64 size = 0;       ///< bytes (0 for folders)
    qint64 mtimeSecs = 0;  ///< last write time, seconds since the epoch
    qint32 mtimeNsecs = 0;
    EntryType type = EntryType::File;
    quint16 permissions = 0;  ///< rwx bits of owner, group, others plus set-id and sticky (07777)
    quint32 nlink = 0;     ///< link count; 2 for a folder without subfolders where the file system counts them
    bool isDir = false;    ///< a folder, or a link to one
    bool isLink = false;   ///< a symbolic link (also a broken one)
    bool statted = true;   ///< false: only name and folder flag are known yet (see ListDirectoryTypes)

    bool isFile() const { return type == EntryType::File; }  ///< a regular file (or a link to one)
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
