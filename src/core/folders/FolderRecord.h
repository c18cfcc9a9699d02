#pragma once
// The undo record of a folder rename as it is written: pairs of lines (old path, new path), CR LF,
// UTF-8. A pair goes to disk before its move and is cut off again when the move fails, so the
// record names exactly what was done, also when the process dies midway. The old record is
// replaced atomically at the first pair; finish() leaves an empty record when nothing was moved.

#include <QString>
#include <memory>

class QFile;

namespace varnelle {

class FolderRecord
{
public:
    explicit FolderRecord(const QString &path);
    ~FolderRecord();
    FolderRecord(const FolderRecord &) = delete;
    FolderRecord &operator=(const FolderRecord &) = delete;

    /// Writes one pair with one write call; a short write is cut back to the last whole pair.
    bool append(const QString &oldPath, const QString &newPath);
    /// Removes the pair written last (its move failed).
    bool dropLast();
    /// Closes the record (an empty one when no pair was written); false when it cannot be written.
    bool finish();

    bool started() const { return m_file != nullptr; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    bool start();

    QString m_path;
    QString m_error;
    std::unique_ptr<QFile> m_file;
    qint64 m_committed = 0;  ///< size up to the end of the last whole pair
    qint64 m_previous = 0;   ///< size before the last pair
};

} // namespace varnelle
