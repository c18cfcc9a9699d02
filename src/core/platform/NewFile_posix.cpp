/*
 * Creates, saves and removes files by the bytes EncodePath gives for a path. New files here are
 * opened only through openNew, with O_CREAT | O_EXCL, so an existing name, a dangling link
 * included, fails; writeAll pushes the data through short writes. SaveFile writes a temporary file
 * beside the target, copies the old mode, flushes the file and renames it over the target,
 * removing the temporary on any failure.
 */
#include "core/platform/NewFile.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

using namespace posix;

namespace {

bool writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes is reported as ENOSPC so the caller's message has a cause.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

int openNew(const QByteArray &path)
{
    int fd;
    do
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

NewFileStatus CreateNewFile(const QString &path, const QByteArray &data, QString *error)
{
    QByteArray bytes;
    if (!EncodePath(path, &bytes, error))
        return NewFileStatus::CannotCreate;
    Fd fd(openNew(bytes));
    if (!fd.valid()) {
        fail(error, sysError(QStringLiteral("Cannot create"), bytes, errno));
        return NewFileStatus::CannotCreate;
    }
    // close is checked too, since a write error can first show there.
    if (!writeAll(fd.get(), data) || ::close(fd.release()) != 0) {
        fail(error, sysError(QStringLiteral("Cannot write"), bytes, errno));
        ::unlink(bytes.constData());  // ours, made just now
        return NewFileStatus::WriteFailed;
    }
    return NewFileStatus::Done;
}

int OpenNewFile(const QString &path, bool *taken, QString *error)
{
    if (taken)
        *taken = false;
    QByteArray bytes;
    if (!EncodePath(path, &bytes, error))
        return -1;
    const int fd = openNew(bytes);
    if (fd < 0) {
        // errno is read before fail() and sysError run.
        if (taken)
            *taken = errno == EEXIST;
        fail(error, sysError(QStringLiteral("Cannot create"), bytes, errno));
    }
    return fd;
}

bool SaveFile(const QString &path, const QByteArray &data, QString *error)
{
    QByteArray target;
    if (!EncodePath(path, &target, error))
        return false;
    struct stat st;
    bool exists = ::stat(target.constData(), &st) == 0;
    // The link is resolved so the rename replaces its target, not the link itself.
    if (exists && ::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.constData(), resolved))
            return fail(error, sysError(QStringLiteral("Cannot resolve"), target, errno));
        target = resolved;
        exists = ::stat(target.constData(), &st) == 0;
    }
    if (exists && !S_ISREG(st.st_mode))
        return fail(error, sysError(QStringLiteral("Cannot write"), target, EINVAL));
    QByteArray temp;
    Fd fd;
    for (int attempt = 0; attempt < 16 && !fd.valid(); ++attempt) {
        // The temporary lies in the target's folder so the rename stays on one file system; only
        // EEXIST tries a new random name, up to 16 times.
        temp = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd.reset(openNew(temp));
        if (!fd.valid() && errno != EEXIST)
            break;
    }
    if (!fd.valid())
        return fail(error, sysError(QStringLiteral("Cannot create a temporary file for"), target, errno));
    // With no existing file, the temporary keeps 0666 less the umask; fsync comes before rename so
    // the data is flushed before the target name points at it.
    if (!writeAll(fd.get(), data) || (exists && ::fchmod(fd.get(), st.st_mode & 07777) != 0)
        || ::fsync(fd.get()) != 0 || ::close(fd.release()) != 0
        || ::rename(temp.constData(), target.constData()) != 0) {
        // Saved before unlink can change errno.
        const int err = errno;
        ::unlink(temp.constData());
        return fail(error, sysError(QStringLiteral("Cannot write"), target, err));
    }
    return true;
}

bool RemoveFile(const QString &path)
{
    QByteArray bytes;
    if (!EncodePath(path, &bytes))
        return false;
    struct stat st;
    // lstat, so a link is removed itself; nothing there already counts as success.
    if (::lstat(bytes.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(bytes.constData()) == 0 || errno == ENOENT;
}

} // namespace varnelle::platform
