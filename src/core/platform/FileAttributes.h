#pragma once
// DOS-style attributes on POSIX: read-only is the absence of write permission, hidden a leading
// "." or the stored bit; system, archive and a stored hidden bit live in user.DOSATTRIB ("0x" + hex).

#include <QByteArray>
#include <QString>
#include <optional>

namespace varnelle::platform {

enum : quint32 {
    faReadOnly = 0x01, faHidden = 0x02, faSystem = 0x04, faDirectory = 0x10, faArchive = 0x20,
    faNormal = 0x80
};

/// The attributes of a file or folder (faNormal when no other bit is set); nullopt and an error
/// text when it cannot be read.
std::optional<quint32> GetFileAttributes(const QString &path, QString *error = nullptr);

/// Sets read-only, hidden, system and archive as given (faDirectory and faNormal are ignored).
/// Read-only removes every write permission; clearing it gives write permission to the owner.
/// The stored word also carries read-only (as Samba expects) and keeps bits this program does not
/// manage; without any bit the xattr is removed. A name starting with "." stays hidden.
/// Fails with a text when the path is missing, not permitted, or the file system has no user
/// extended attributes and a bit that needs one is to be stored.
bool SetFileAttributes(const QString &path, quint32 attributes, QString *error = nullptr);

/// The DOS bits kept in user.DOSATTRIB of a path (0 when there are none); one attribute read.
quint32 StoredDosBits(const QByteArray &path);

} // namespace varnelle::platform
