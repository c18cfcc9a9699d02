/*
 * Replaces a file's bytes on POSIX by writing a temporary file beside it and renaming it over the
 * original. The original is opened only for its stat data and extended attributes, which are
 * copied to the temporary file before it is flushed; any failure removes the temporary file and
 * reports the system error.
 */
#include "core/platform/AtomicReplace.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle {

using namespace platform::posix;

namespace {

bool writeAll(int fd, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // A write interrupted by a signal is retried and a short write continues where it stopped;
        // a write of zero bytes counts as failure so the loop cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

bool ReplaceFileContent(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray target = platform::EncodePath(path);
    const int in = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(error, sysError(QStringLiteral("Cannot open"), target, errno));
    struct stat st;
    if (::fstat(in, &st) != 0) {
        const int err = errno;
        ::close(in);
        return fail(error, sysError(QStringLiteral("Cannot read"), target, err));
    }
    const QByteArray folder = parentOf(target);
    // The temporary file lives in the target's own folder so that rename stays on one file system
    // and swaps the name in one step.
    QByteArray temp = (folder.isEmpty() ? QByteArray(".") : folder) + "/.varnelle-XXXXXX";
    const int out = ::mkstemp(temp.data());
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return fail(error, sysError(QStringLiteral("Cannot create a temporary file in"), folder, err));
    }
    bool ok = writeAll(out, data);
    int err = ok ? 0 : errno;
    if (ok) {
        ::fchmod(out, st.st_mode & 07777);
        if (::fchown(out, st.st_uid, st.st_gid) != 0) {
            // another owner cannot be kept by a plain user; the mode still is
        }
        copyXattrs(in, out, true);
        // The original's access and modification times go onto the new file, which is then flushed
        // before the rename.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
        ok = ::fsync(out) == 0;
        err = ok ? 0 : errno;
    }
    ::close(in);
    // A failing close after successful writes also fails the replace, since close can report a
    // write error.
    if (::close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(error, sysError(QStringLiteral("Cannot replace"), target, err));
    }
    return true;
}

} // namespace varnelle
