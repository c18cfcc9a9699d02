#pragma once
// Whole-block access to one file: a few large reads and writes at offsets instead of a stream.
// The tag and font readers use it so a file costs one open and one or two system calls.

#include <QByteArray>
#include <QString>

namespace varnelle::platform {

/// One open file. Every call is synchronous and may run on any thread; a failed call leaves its
/// errno in osError(). The descriptor is closed by the destructor.
class BlockFile
{
public:
    enum Mode { ReadOnly, ReadWrite };

    BlockFile() = default;
    ~BlockFile();
    BlockFile(const BlockFile &) = delete;
    BlockFile &operator=(const BlockFile &) = delete;

    /// Opens a regular file (a folder, FIFO or device is refused with EINVAL); false on failure.
    bool open(const QString &path, Mode mode);
    bool isOpen() const { return m_fd >= 0; }
    /// The size taken when the file was opened, updated by write() and truncate().
    qint64 size() const { return m_size; }
    /// Up to `length` bytes from `offset` (fewer at the end of the file); false on a read error.
    bool readAt(qint64 offset, qint64 length, QByteArray *out);
    /// Up to `length` bytes from `offset` into buffer: the count (fewer at the end), -1 on an error.
    qint64 readAt(qint64 offset, char *buffer, qint64 length);
    /// Writes all of `data` at `offset`; false on failure (a short write counts as one).
    bool writeAt(qint64 offset, const QByteArray &data);
    /// Cuts or extends the file to `length` bytes.
    bool truncate(qint64 length);
    int osError() const { return m_error; }
    void close();

private:
    int m_fd = -1;
    qint64 m_size = 0;
    int m_error = 0;
};

} // namespace varnelle::platform
