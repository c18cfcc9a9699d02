#pragma once
// A file opened for reading at given positions: one open, one fstat, a pread per read and a
// close, for tests that look at a few bytes of many files.

#include <QString>

namespace varnelle {

class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    /// The size at opening; -1 when not open.
    qint64 size() const { return m_size; }
    /// Reads up to `count` bytes at `position`; the number read, or -1 on error.
    qint64 readAt(qint64 position, char *buffer, qint64 count);
    /// Why opening or the last read failed.
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    qint64 m_size = -1;
    QString m_error;
};

} // namespace varnelle
