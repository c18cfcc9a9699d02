#pragma once
// Moves made relative to open folders: a folder is opened once, checked against the identity it
// had when the files were gathered, and every move in it names only the file inside it. A folder
// swapped for a link after gathering is refused instead of followed; a subfolder is opened one
// level at a time without following links.

#include <QByteArray>
#include <QString>

namespace varnelle::platform {

/// Device and inode of a folder; invalid (zero) when unknown.
struct FolderId
{
    quint64 device = 0;
    quint64 inode = 0;
    bool valid() const { return device != 0 || inode != 0; }
    friend bool operator==(const FolderId &, const FolderId &) = default;
};

/// The identity of the folder at path (links on the way are followed); invalid when it is missing.
FolderId FolderIdentity(const QString &folder);

/// An open folder (read-only handle, closed with the object).
class FolderHandle
{
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    /// Opens the folder at path (links on the way followed: a user's own paths may use them). With
    /// a valid `expected`, fails when the folder there is no longer that one.
    bool open(const QString &folder, FolderId expected = {}, QString *error = nullptr);
    /// Opens the subfolder `relative` ("a" or "a/b") of parent, making missing levels when `create`;
    /// fails when any level is a link or not a folder.
    bool openBelow(const FolderHandle &parent, QStringView relative, bool create, QString *error = nullptr);

    bool isOpen() const { return m_fd >= 0; }
    FolderId id() const { return m_id; }
    void close();

    /// Moves the entry `from` of fromFolder to `to` in toFolder, never replacing. Returns 0 or the
    /// system's error number (EEXIST when the target is taken).
    static int moveNoReplace(const FolderHandle &fromFolder, const QByteArray &from, const FolderHandle &toFolder,
                             const QByteArray &to);
    /// True when an entry of that name exists in the folder (a link counts, it is not followed).
    bool hasEntry(const QByteArray &name) const;

private:
    int m_fd = -1;
    FolderId m_id;
};

/// Reads a whole regular file of at most maxBytes: never a link, FIFO or device (those and bigger
/// files fail with a text). Does not block on a FIFO.
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *out, QString *error = nullptr);

} // namespace varnelle::platform
