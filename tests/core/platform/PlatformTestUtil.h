#pragma once
// Small file helpers for the platform tests; raw POSIX calls so that the code under test is not
// used to check itself.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace varnelle::test {

inline bool writeBytes(const QByteArray &path, const QByteArray &data, mode_t mode = 0644)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && ok;
}

inline bool writeFile(const QString &path, const QByteArray &data, mode_t mode = 0644)
{
    return writeBytes(path.toUtf8(), data, mode);
}

inline QByteArray readBytes(const QByteArray &path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        out.append(buf, n);
    ::close(fd);
    return out;
}

inline QByteArray readFile(const QString &path) { return readBytes(path.toUtf8()); }

inline bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(path.toUtf8().constData(), &st) == 0;
}

inline QByteArray getXattr(const QString &path, const char *name)
{
    char buf[256];
    const ssize_t n = ::getxattr(path.toUtf8().constData(), name, buf, sizeof buf);
    return n < 0 ? QByteArray("<none>") : QByteArray(buf, n);
}

inline bool setXattr(const QString &path, const char *name, const QByteArray &value)
{
    return ::setxattr(path.toUtf8().constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

/// Runs fn in a child process as user "nobody" (uid/gid 65534), so permission checks apply even
/// when the tests run as root. Returns fn's result, or false when the child could not run (*ran
/// tells which; it does not run when the tests are not root).
inline bool runAsNobody(const std::function<bool()> &fn, bool *ran = nullptr)
{
    if (ran)
        *ran = false;
    if (::geteuid() != 0)
        return false;  // already unprivileged: nothing to switch to
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::_exit(fn() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return false;
    if (ran)
        *ran = true;
    return WEXITSTATUS(status) == 0;
}

} // namespace varnelle::test
