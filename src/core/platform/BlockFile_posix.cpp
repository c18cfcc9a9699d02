/*
 * Implements BlockFile over POSIX descriptors. open() refuses anything but a regular file and
 * records its size. readAt and writeAt then use pread and pwrite at explicit offsets, so calls
 * share no file position. Each call retries interrupted system calls and keeps errno in m_error on
 * failure. m_size follows writes that move the end and truncate().
 */
#include "core/platform/BlockFile.h"

#include "core/platform/PathNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

BlockFile::~BlockFile()
{
    close();
}

bool BlockFile::open(const QString &path, Mode mode)
{
    // Closing first means a failed open leaves the object closed instead of still holding the
    // previous file.
    close();
    QByteArray bytes;
    if (!EncodePath(path, &bytes)) {
        m_error = EINVAL;
        return false;
    }
    // O_NONBLOCK keeps a FIFO from hanging the open; it is refused right after.
    const int flags = (mode == ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(bytes.constData(), flags);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = st.st_size;
    m_error = 0;
    return true;
}

bool BlockFile::readAt(qint64 offset, qint64 length, QByteArray *out)
{
    out->clear();
    if (m_fd < 0 || offset < 0 || length < 0) {
        m_error = EINVAL;
        return false;
    }
    // The buffer is sized to the whole request and cut back to what arrived: asking for 50 bytes
    // at offset 90 of a 100-byte file returns 10 bytes.
    out->resize(length);
    const qint64 got = readAt(offset, out->data(), length);
    if (got < 0) {
        out->clear();
        return false;
    }
    out->truncate(got);
    return true;
}

qint64 BlockFile::readAt(qint64 offset, char *buffer, qint64 length)
{
    if (m_fd < 0 || offset < 0 || length < 0) {
        m_error = EINVAL;
        return -1;
    }
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(m_fd, buffer + got, size_t(length - got), offset + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = errno;
            return -1;
        }
        // pread returning 0 is end of file, so the loop ends with a short count instead of
        // spinning.
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool BlockFile::writeAt(qint64 offset, const QByteArray &data)
{
    if (m_fd < 0 || offset < 0) {
        m_error = EINVAL;
        return false;
    }
    qint64 put = 0;
    while (put < data.size()) {
        const ssize_t n = ::pwrite(m_fd, data.constData() + put, size_t(data.size() - put), offset + put);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte pwrite becomes EIO so the loop cannot repeat without progress.
        if (n <= 0) {
            m_error = n < 0 ? errno : EIO;
            return false;
        }
        put += n;
    }
    // m_size only grows here; a write inside the file leaves it unchanged.
    if (offset + put > m_size)
        m_size = offset + put;
    return true;
}

bool BlockFile::truncate(qint64 length)
{
    if (m_fd < 0 || ::ftruncate(m_fd, length) != 0) {
        m_error = m_fd < 0 ? EINVAL : errno;
        return false;
    }
    m_size = length;
    return true;
}

void BlockFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // m_error is not reset, so osError() still reports the last failure after close.
    m_size = 0;
}

} // namespace varnelle::platform
