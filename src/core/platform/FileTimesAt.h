#pragma once
// Reading and setting the three times of many files, as plain numbers and through a descriptor of
// the folder they lie in: a run over a folder's files then looks up only each file's own name, not
// its whole path, and converts no QDateTime. Same values and results as GetFileStamps and
// SetFileTimesKnown (links followed; the creation time set by the program is the xattr's).

#include <QByteArray>
#include <QString>
#include <optional>

namespace varnelle::platform {

/// Times in milliseconds since 1970-01-01 UTC (floored, like the QDateTime forms).
struct RawFileTimes
{
    qint64 creation = 0, lastWrite = 0, lastAccess = 0;
    bool hasCreation = false;  ///< no stored creation time and no birth time
    bool readOnly = false;     ///< no write permission for anyone
};

class FileTimesAt
{
public:
    FileTimesAt() = default;
    ~FileTimesAt();
    FileTimesAt(const FileTimesAt &) = delete;
    FileTimesAt &operator=(const FileTimesAt &) = delete;

    /// The times of a path (bytes as EncodePath gives them). The folder of the last path stays
    /// open until one in another folder comes, or close().
    std::optional<RawFileTimes> read(const QByteArray &path, QString *error = nullptr);
    /// Sets last write and last access, and the creation time when it differs from `current`'s
    /// (what read() gave). A file system that cannot store the creation time changes nothing.
    bool set(const QByteArray &path, const RawFileTimes &times, const RawFileTimes &current,
             QString *error = nullptr);
    /// Lets go of the open folder, so that a later call looks the folder up again.
    void close();

private:
    /// The descriptor to resolve `path` against and the name within it (the full path and
    /// AT_FDCWD where no folder could be opened).
    int folderOf(const QByteArray &path, const char **name);

    QByteArray m_folder;
    int m_fd = -1;
};

} // namespace varnelle::platform
