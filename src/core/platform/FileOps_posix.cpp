/*
 * Implements moves, copies and folder creation that never overwrite anything. Each call encodes
 * its paths and then relies on calls that fail rather than replace: renameat2 with
 * RENAME_NOREPLACE, open with O_EXCL, or link. Explicit lstat checks are used only where the
 * kernel or the file system cannot give that guarantee. A copied tree is built under a random
 * hidden name in the target folder and renamed into place last, so the target name only ever
 * appears complete. Folders are fsynced after renames into them.
 */
#include "core/platform/FileOps.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace varnelle::platform {

using namespace posix;

namespace {

QString moveError(const QByteArray &from, const QByteArray &to, int err)
{
    return QStringLiteral("Cannot move \"%1\" to \"%2\": %3").arg(shown(from), shown(to), qt_error_string(err));
}

QString existsError(const QByteArray &to)
{
    return QStringLiteral("\"%1\" already exists").arg(shown(to));
}

void syncFolder(const QByteArray &folder)
{
    // Fsyncing the folder makes a rename within it durable; a failure here is ignored, since the
    // rename itself has already succeeded.
    Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

// True when lstat says nothing is at path; false with an error text when something is there or
// the check itself fails.
bool nothingAt(const QByteArray &path, QString *error)
{
    struct stat st;
    // lstat is used so that a dangling link still counts as occupying the name.
    if (::lstat(path.constData(), &st) == 0)
        return fail(error, existsError(path));
    if (errno != ENOENT)
        return fail(error, sysError(QStringLiteral("Cannot check"), path, errno));
    return true;
}

QByteArray temporaryNameIn(const QByteArray &folder)
{
    // A random 64-bit hex suffix keeps concurrent calls apart. The name starts with "." and sits
    // in the target folder, so the final rename stays on one file system.
    return folder + "/.varnelle-move-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

bool moveAcrossFileSystems(const QByteArray &from, const QByteArray &to, QString *error,
                           const CopyMonitor *monitor)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return fail(error, moveError(from, to, errno));
    if (!nothingAt(to, error))
        return false;
    // The source must be removable afterwards, or the move would leave two copies.
    const QByteArray fromParent = parentOf(from);
    // The source is checked for removability before copying, since a removal that failed after the
    // copy would leave the data in both places.
    if (::access(fromParent.constData(), W_OK | X_OK) != 0)
        return fail(error, moveError(from, to, errno));
    struct stat parentSt;
    const uid_t me = ::geteuid();
    // In a sticky folder, only root, the entry's owner or the folder's owner may remove an entry.
    if (::stat(fromParent.constData(), &parentSt) == 0 && (parentSt.st_mode & S_ISVTX) && me != 0
        && st.st_uid != me && parentSt.st_uid != me)
        return fail(error, moveError(from, to, EPERM));  // a sticky folder such as /tmp

    const QByteArray toParent = parentOf(to);
    QByteArray tmp = temporaryNameIn(toParent);
    CopyOptions opt;
    // Owners are kept only when running as root, since giving a file to another user needs
    // privilege.
    opt.keepOwner = ::geteuid() == 0;
    opt.keepCreationTime = true;
    opt.monitor = monitor;
    QString copyError;
    CopiedSet copied;
    // copied records what copyTree made, and it is passed on to removeTree when the source is
    // removed below.
    if (!copyTree(from, tmp, opt, &copyError, &copied)) {
        // A set abort flag turns any copy failure into "Cancelled".
        if (monitor && monitor->abort && monitor->abort->load())
            return fail(error, QStringLiteral("Cancelled"));
        return fail(error, QStringLiteral("Cannot move \"%1\" to \"%2\": %3").arg(shown(from), shown(to), copyError));
    }
    // RENAME_NOREPLACE also refuses a target that appeared after the earlier nothingAt check.
    if (::renameat2(AT_FDCWD, tmp.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        const int e = errno;
        removeTree(tmp, nullptr);
        return fail(error, e == EEXIST ? existsError(to) : moveError(from, to, e));
    }
    syncFolder(toParent);

    QString removeError;
    // The source is removed only once the copy is in place under its final name.
    if (!removeTree(from, &removeError, &copied))
        return fail(error, QStringLiteral("Copied \"%1\" to \"%2\", but the original could not be removed: %3")
                               .arg(shown(from), shown(to), removeError));
    syncFolder(fromParent);
    return true;
}

} // namespace

bool MoveNoReplace(const QString &from, const QString &to, QString *error, const CopyMonitor *monitor)
{
    QByteArray f, t;
    if (!EncodePath(from, &f, error) || !EncodePath(to, &t, error))
        return false;
    // Within one file system this is the whole move, and it fails with EEXIST rather than
    // replacing a target.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    const int e = errno;
    if (e == EEXIST) {
        // A case-insensitive file system (FAT, exFAT, SMB, casefolded ext4) sees "a.txt" in
        // "A.txt": the same file, so the plain rename only changes the spelling.
        struct stat fs, ts;
        // Both names must lead to one inode and differ only in letter case; any other existing
        // target is refused.
        if (::lstat(f.constData(), &fs) == 0 && ::lstat(t.constData(), &ts) == 0 && fs.st_dev == ts.st_dev
            && fs.st_ino == ts.st_ino && from.compare(to, Qt::CaseInsensitive) == 0) {
            // A plain rename is acceptable here because it only renames the file onto itself.
            if (::rename(f.constData(), t.constData()) == 0)
                return true;
            return fail(error, moveError(f, t, errno));
        }
        return fail(error, existsError(t));
    }
    // EXDEV means the paths are on different file systems, so the data has to be copied.
    if (e == EXDEV)
        return moveAcrossFileSystems(f, t, error, monitor);
    if (e == EINVAL) {
        // Either a folder into itself, or a file system without RENAME_NOREPLACE: check the target
        // ourselves, then a hard link (files) or a plain rename (folders) cannot replace anything.
        struct stat st;
        if (::lstat(f.constData(), &st) != 0)
            return fail(error, moveError(f, t, errno));
        if (!nothingAt(t, error))
            return false;
        if (!S_ISDIR(st.st_mode)) {
            // link fails with EEXIST on an existing target, so linking and then unlinking the
            // source moves a file without replacing anything.
            if (::link(f.constData(), t.constData()) == 0) {
                ::unlink(f.constData());
                return true;
            }
            if (errno == EEXIST)
                return fail(error, existsError(t));
            // no hard links there (FAT, some network file systems): checked above, rename
        }
        // Folders, and files where hard links fail, fall back to rename after the nothingAt check
        // above.
        if (::rename(f.constData(), t.constData()) == 0)
            return true;
        return fail(error, moveError(f, t, errno));
    }
    return fail(error, moveError(f, t, e));
}

bool CopyNoReplace(const QString &from, const QString &to, QString *error, const CopyMonitor *monitor)
{
    QByteArray f, t;
    if (!EncodePath(from, &f, error) || !EncodePath(to, &t, error))
        return false;
    // O_NONBLOCK: a FIFO must not hang the open; it is refused right after
    Fd in(::open(f.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!in.valid())
        return fail(error, sysError(QStringLiteral("Cannot open"), f, errno));
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot read"), f, errno));
    if (S_ISDIR(st.st_mode))
        return fail(error, QStringLiteral("\"%1\" is a folder, not a file").arg(shown(f)));
    if (!S_ISREG(st.st_mode))
        return fail(error, QStringLiteral("\"%1\" is not a regular file").arg(shown(f)));
    // O_EXCL makes creation fail when anything is at the target, and 0600 keeps the partial copy
    // private until fchmod gives it the source's mode.
    Fd out(::open(t.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.valid())
        return fail(error, errno == EEXIST ? existsError(t) : sysError(QStringLiteral("Cannot create"), t, errno));

    bool ok = copyData(in.get(), out.get(), f, error, monitor);
    if (ok) {
        copyXattrs(in.get(), out.get(), false);
        // the copy is a new file: its access time is now, the write time is the original's
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        // The UTIME_OMIT entry leaves the access time that the new file was given; the second
        // entry copies the source's write time.
        if (::fchmod(out.get(), st.st_mode & 07777) != 0 || ::futimens(out.get(), times) != 0)
            ok = fail(error, sysError(QStringLiteral("Cannot set the mode and time of"), t, errno));
    }
    // close can report a write error that the file system deferred, so its result counts toward
    // success.
    if (ok && ::close(out.release()) != 0)
        ok = fail(error, sysError(QStringLiteral("Cannot write"), t, errno));
    // On any failure the partial target is closed and unlinked; O_EXCL ensures that this call
    // created it.
    if (!ok) {
        out.reset();
        ::unlink(t.constData());  // only ever the file this call created
        return false;
    }
    return true;
}

bool CopyTreeNoReplace(const QString &from, const QString &to, QString *error, const CopyMonitor *monitor)
{
    QByteArray f, t;
    if (!EncodePath(from, &f, error) || !EncodePath(to, &t, error))
        return false;
    // This check gives a clear message before any copying starts; the rename below is what refuses
    // a target that appears in the meantime.
    if (!nothingAt(t, error))
        return false;
    const QByteArray toParent = parentOf(t);
    const QByteArray tmp = temporaryNameIn(toParent);
    CopyOptions opt;
    opt.oneFileSystem = false;  // the user asked for the folder as it looks, mounts inside included
    opt.monitor = monitor;
    QString copyError;
    if (!copyTree(f, tmp, opt, &copyError)) {
        if (monitor && monitor->abort && monitor->abort->load())
            return fail(error, QStringLiteral("Cancelled"));
        return fail(error, QStringLiteral("Cannot copy \"%1\" to \"%2\": %3").arg(shown(f), shown(t), copyError));
    }
    if (::renameat2(AT_FDCWD, tmp.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) != 0) {
        const int e = errno;
        removeTree(tmp, nullptr);
        return fail(error, e == EEXIST ? existsError(t) : sysError(QStringLiteral("Cannot create"), t, e));
    }
    syncFolder(toParent);
    return true;
}

bool ForceDirectories(const QString &folder, QString *error)
{
    QByteArray path;
    if (!EncodePath(folder, &path, error))
        return false;
    // Trailing slashes are dropped, but "/" itself is kept.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        return fail(error, QStringLiteral("\"%1\" exists and is not a folder").arg(shown(path)));
    }
    // Each slash after the first character marks a level, so "/a/b/c" tries "/a", "/a/b" and then
    // the whole path. A doubled slash gives a level ending in "/", which is skipped.
    for (qsizetype pos = path.indexOf('/', 1); ; pos = path.indexOf('/', pos + 1)) {
        const QByteArray level = pos < 0 ? path : path.left(pos);
        // Mode 0777 leaves the final permissions to the umask.
        if (!level.isEmpty() && !level.endsWith('/') && ::mkdir(level.constData(), 0777) != 0) {
            const int e = errno;
            // EEXIST is accepted only when the stat below shows a folder, for example one another
            // process has just created.
            if (e != EEXIST)
                return fail(error, sysError(QStringLiteral("Cannot create the folder"), level, e));
            if (::stat(level.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return fail(error, QStringLiteral("\"%1\" exists and is not a folder").arg(shown(level)));
        }
        if (pos < 0)
            break;
    }
    return true;
}

bool FileExists(const QString &path)
{
    QByteArray p;
    if (!EncodePath(path, &p))
        return false;
    struct stat st;
    // A link to a file counts, while a folder or a link to a folder does not.
    if (::stat(p.constData(), &st) == 0)
        return !S_ISDIR(st.st_mode);
    // a dangling symbolic link still occupies the name
    return ::lstat(p.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool DirectoryExists(const QString &path)
{
    QByteArray p;
    if (!EncodePath(path, &p))
        return false;
    struct stat st;
    return ::stat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveEmptyFolder(const QString &folder)
{
    QByteArray p;
    // rmdir itself refuses a folder that is not empty, so no listing is needed.
    return EncodePath(folder, &p) && ::rmdir(p.constData()) == 0;
}

} // namespace varnelle::platform
