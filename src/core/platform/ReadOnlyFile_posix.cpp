/*
 * Wraps a raw descriptor for positioned reads of regular files. The constructor decides once
 * whether the file is usable, and readAt then reads without moving any shared file position.
 */
#include "core/platform/ReadOnlyFile.h"

#include "core/platform/PathNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle {

namespace {

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const QString &path)
{
    const QByteArray name = platform::EncodePath(path);
    // O_NONBLOCK keeps a FIFO from hanging the open; only a regular file is kept open.
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        m_error = lastError();
        return;
    }
    struct stat st;
    const bool statOk = ::fstat(m_fd, &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        // A directory reports EISDIR and any other non-regular file EINVAL, and m_size stays -1.
        m_error = statOk ? QString::fromLocal8Bit(std::strerror(S_ISDIR(st.st_mode) ? EISDIR : EINVAL)) : lastError();
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = qint64(st.st_size);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 ReadOnlyFile::readAt(qint64 position, char *buffer, qint64 count)
{
    qint64 done = 0;
    // Repeats pread until count bytes arrive or the file ends, so a 10-byte file read at 8 for 4
    // gives 2. m_error is not cleared on success.
    while (done < count) {
        const ssize_t n = ::pread(m_fd, buffer + done, size_t(count - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = lastError();
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

} // namespace varnelle
