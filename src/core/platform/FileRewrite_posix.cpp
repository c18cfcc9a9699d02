/*
 * Carries out the rewrite rule on POSIX. RewriteFile resolves the path with realpath, opens the
 * target as a regular file and checks the permission bits and the caller's stamp. It then hands a
 * file with more than one link to rewriteInPlace and any other file to replaceAtomically. Both
 * keep the read descriptor open and compare a fresh stat with the first one just before changing
 * anything, returning Changed when they differ. Temporary files come from makeTemp, have the one
 * name shape isTempName accepts, and are flock-locked while open, which lets
 * RemoveRewriteLeftovers tell a running rewrite's file from a leftover.
 */
#include "core/platform/FileRewrite.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"
#include "core/platform/WriteSink.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::platform {

using namespace posix;

namespace {

// mkstemp's six letters after this prefix; RemoveRewriteLeftovers takes exactly this shape
constexpr char TempPrefix[] = ".varnelle-";
// With the prefix this makes names of exactly 16 characters; isTempName checks that length and
// that the last six are letters or digits.
constexpr int TempLetters = 6;

qint64 nsOf(const struct timespec &t)
{
    // Seconds scaled to nanoseconds plus the fraction: 2 s and 500 ns give 2000000500.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QString changedText(const QByteArray &path)
{
    return QStringLiteral("\"%1\" was changed by another program meanwhile; not written").arg(shown(path));
}

FileStamp stampOf(const struct stat &st)
{
    // Device and inode are part of the stamp, so a file swapped in under the same name compares
    // unequal even when its size and times match.
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), nsOf(st.st_mtim), nsOf(st.st_ctim)};
}

// Through the write sink, so that a test can make any of these writes fail; errno tells why.
bool writeAllAt(int fd, const QByteArray &data, qint64 offset)
{
    // WriteAll returns an error number, 0 on success; it is copied into errno so callers read
    // errno as after a system call.
    const int err = WriteAll(fd, data.constData(), data.size(), offset);
    if (err != 0)
        errno = err;
    return err == 0;
}

bool readAll(int fd, qint64 size, QByteArray *out)
{
    // Sized to the stat size: a file that shrank since the stat stops at n == 0 and the truncate
    // drops the unread tail, and bytes beyond the stat size are never read.
    out->resize(size);
    qint64 done = 0;
    while (done < size) {
        // pread at an explicit offset leaves the descriptor's position untouched.
        const ssize_t n = ::pread(fd, out->data() + done, size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    out->truncate(done);
    return true;
}

// The file itself: every link on the way resolved.
bool resolve(const QString &path, QByteArray *target, QString *error)
{
    QByteArray given;
    if (!EncodePath(path, &given, error))
        return false;
    // A null buffer makes realpath allocate the result, hence the free below; a missing target or
    // dangling link fails here.
    char *real = ::realpath(given.constData(), nullptr);
    if (!real)
        return fail(error, sysError(QStringLiteral("Cannot open"), given, errno));
    *target = QByteArray(real);
    std::free(real);
    return true;
}

// Opens a regular file for reading; a FIFO must not block the open.
int openRegular(const QByteArray &path, struct stat *st, QString *error)
{
    // O_NONBLOCK keeps a FIFO with no writer from blocking the open; the fstat check below then
    // refuses it as not regular.
    Fd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        fail(error, sysError(QStringLiteral("Cannot open"), path, errno));
        return -1;
    }
    if (::fstat(fd.get(), st) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read"), path, errno));
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        // A folder is reported as EISDIR, any other non-regular kind as EINVAL.
        fail(error, sysError(QStringLiteral("Cannot open"), path, S_ISDIR(st->st_mode) ? EISDIR : EINVAL));
        return -1;
    }
    return fd.release();
}

// Makes the new directory entry left by a rename durable; a folder that cannot be opened or synced
// is not reported.
void syncFolder(const QByteArray &folder)
{
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

// Several names share the inode: the new bytes go into it, never beside it. Space is reserved
// first, so a full disk refuses before a byte changes; a failing write puts the old bytes back.
RewriteStatus rewriteInPlace(const QByteArray &target, const struct stat &st, int in, const QByteArray &data,
                             const RewriteOptions &options, QString *error)
{
    // The old content is kept in memory so that a failed write can put it back.
    QByteArray old;
    if (!readAll(in, qint64(st.st_size), &old)) {
        fail(error, sysError(QStringLiteral("Cannot read"), target, errno));
        return RewriteStatus::Failed;
    }
    Fd out(::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat now;
    if (!out.valid() || ::fstat(out.get(), &now) != 0) {
        fail(error, sysError(QStringLiteral("Cannot write"), target, errno));
        return RewriteStatus::Failed;
    }
    // The write descriptor is checked against the first stat, so a file changed or replaced
    // between the two opens gets Changed before any byte is written.
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino || stampOf(now) != stampOf(st)) {
        fail(error, changedText(target));
        return RewriteStatus::Changed;
    }
    if (data.size() > st.st_size) {
        // FALLOC_FL_KEEP_SIZE reserves blocks up to the new length without changing the file's
        // size, so a full disk fails here while the content is intact; a file system without
        // fallocate (EOPNOTSUPP) goes on unreserved.
        const int err = ::fallocate(out.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(data.size()));
        if (err != 0 && errno != EOPNOTSUPP) {
            fail(error, sysError(QStringLiteral("Cannot write"), target, errno));
            return RewriteStatus::Failed;
        }
    }
    // Writing from offset 0 and then truncating cuts what is left of a longer old content: old 10
    // bytes, new 6, so bytes 6 to 9 go.
    if (!writeAllAt(out.get(), data, 0) || ::ftruncate(out.get(), off_t(data.size())) != 0) {
        // errno is saved before the restoring calls overwrite it.
        const int err = errno;
        // the old bytes fit where they were
        writeAllAt(out.get(), old, 0);
        ::ftruncate(out.get(), off_t(old.size()));
        // The failed write moved the times, so they go back whether or not keepTimes was asked.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.get(), times);
        ::fsync(out.get());
        fail(error, sysError(QStringLiteral("Cannot write"), target, err));
        return RewriteStatus::Failed;
    }
    if (options.keepTimes) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.get(), times);
    }
    // A failed flush is reported as Failed, but the new bytes already stand in the file.
    if (::fsync(out.get()) != 0) {
        fail(error, sysError(QStringLiteral("Cannot write"), target, errno));
        return RewriteStatus::Failed;
    }
    return RewriteStatus::Done;
}

// A temporary file in folder, locked for as long as it is open, so a cleaner leaves it alone.
int makeTemp(const QByteArray &folder, QByteArray *temp, QString *error)
{
    *temp = folder + '/' + TempPrefix + QByteArray(TempLetters, 'X');
    // mkostemp replaces the six X in place and creates the file exclusively, so two rewrites never
    // share a temporary name.
    const int fd = ::mkostemp(temp->data(), O_CLOEXEC);
    if (fd < 0) {
        fail(error, sysError(QStringLiteral("Cannot create a temporary file in"), folder, errno));
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

RewriteStatus replaceAtomically(const QByteArray &target, const struct stat &st, int in, const QByteArray &data,
                                const RewriteOptions &options, QString *error)
{
    // The temporary file lies in the target's own folder so that the rename stays on one file
    // system.
    const QByteArray folder = parentOf(target);
    QByteArray temp;
    Fd out(makeTemp(folder, &temp, error));
    if (!out.valid())
        return RewriteStatus::Failed;
    bool ok = writeAllAt(out.get(), data, 0);
    int err = ok ? 0 : errno;
    if (ok) {
        ::fchmod(out.get(), st.st_mode & 07777);
        if (::fchown(out.get(), st.st_uid, st.st_gid) != 0) {
            // another owner cannot be kept by a plain user; the mode still is
        }
        copyXattrs(in, out.get(), true);
        if (options.keepTimes) {
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            ::futimens(out.get(), times);
        }
        // Flushed before the rename, so the name never points to content that is not yet on disk.
        ok = ::fsync(out.get()) == 0;
        err = ok ? 0 : errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        fail(error, sysError(QStringLiteral("Cannot write"), target, err));
        return RewriteStatus::Failed;
    }
    // the last look before the replace: still the file that was read, unchanged
    struct stat now, named;
    // Three checks: the open file still has its stamp, the name still leads to that inode, and it
    // still has one link, because a link added meanwhile would be split off by the rename.
    if (::fstat(in, &now) != 0 || stampOf(now) != stampOf(st) || ::stat(target.constData(), &named) != 0
        || named.st_dev != st.st_dev || named.st_ino != st.st_ino || named.st_nlink != 1) {
        ::unlink(temp.constData());
        fail(error, changedText(target));
        return RewriteStatus::Changed;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        fail(error, sysError(QStringLiteral("Cannot replace"), target, err));
        return RewriteStatus::Failed;
    }
    // On success the read descriptor still refers to the old inode, which now has no name.
    syncFolder(folder);
    return RewriteStatus::Done;
}

bool isTempName(const char *name)
{
    // sizeof counts the terminating zero, hence the minus one.
    const size_t prefix = sizeof(TempPrefix) - 1;
    if (std::strlen(name) != prefix + TempLetters || std::strncmp(name, TempPrefix, prefix) != 0)
        return false;
    for (const char *p = name + prefix; *p; ++p)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')))
            return false;
    return true;
}

} // namespace

bool ReadWholeFile(const QString &path, QByteArray *data, FileStamp *stamp, QString *error)
{
    QByteArray bytes;
    if (!EncodePath(path, &bytes, error))
        return false;
    struct stat st;
    Fd fd(openRegular(bytes, &st, error));
    if (!fd.valid())
        return false;
    // The stamp is taken from the stat made before the read, so it describes the file as opened.
    if (!readAll(fd.get(), qint64(st.st_size), data))
        return fail(error, sysError(QStringLiteral("Cannot read"), bytes, errno));
    if (stamp)
        *stamp = stampOf(st);
    return true;
}

RewriteStatus RewriteFile(const QString &path, const QByteArray &data, const RewriteOptions &options,
                          QString *error)
{
    QByteArray target;
    if (!resolve(path, &target, error))
        return RewriteStatus::Failed;
    struct stat st;
    Fd in(openRegular(target, &st, error));
    if (!in.valid())
        return RewriteStatus::Failed;
    // root may write anything; the permission bits still say whether the owner wants it changed
    if (options.refuseWriteProtected && ((st.st_mode & 0222) == 0 || ::access(target.constData(), W_OK) != 0)) {
        fail(error, sysError(QStringLiteral("Cannot write"), target, EACCES));
        return RewriteStatus::WriteProtected;
    }
    // A file touched after the caller's read is refused here, before it is opened for writing.
    if (options.expected && *options.expected != stampOf(st)) {
        fail(error, changedText(target));
        return RewriteStatus::Changed;
    }
    // A rename would give one name a new inode and leave the other names with the old content, so
    // shared files are written in place.
    if (st.st_nlink > 1)
        return rewriteInPlace(target, st, in.get(), data, options, error);
    return replaceAtomically(target, st, in.get(), data, options, error);
}

bool WriteNewFile(const QString &path, const QByteArray &data, QString *error)
{
    QByteArray target;
    if (!EncodePath(path, &target, error))
        return false;
    QByteArray temp;
    Fd out(makeTemp(parentOf(target), &temp, error));
    if (!out.valid())
        return false;
    // Mode 0644 replaces the owner-only mode mkostemp gives the file.
    if (!writeAllAt(out.get(), data, 0) || ::fchmod(out.get(), 0644) != 0 || ::fsync(out.get()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(error, sysError(QStringLiteral("Cannot write"), target, err));
    }
    // RENAME_NOREPLACE makes the rename fail with EEXIST if the name appeared meanwhile, instead
    // of replacing it.
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        // a file system without RENAME_NOREPLACE: a hard link never replaces either
        int err = errno;
        // EINVAL means the flag is not supported; link then adds the target name, failing with
        // EEXIST if it is taken, and the temporary name is removed either way.
        const bool linked = err == EINVAL && ::link(temp.constData(), target.constData()) == 0;
        if (!linked)
            err = err == EINVAL ? errno : err;
        ::unlink(temp.constData());
        if (!linked)
            return fail(error, sysError(QStringLiteral("Cannot create"), target, err));
    }
    syncFolder(parentOf(target));
    return true;
}

void RemoveRewriteLeftovers(const QString &folder)
{
    QByteArray bytes;
    if (!EncodePath(folder, &bytes))
        return;
    Fd dir(::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        return;
    forEachEntry(dir.get(), bytes, nullptr, [&](int folderFd, const char *name, EntryKind) {
        if (!isTempName(name))
            return true;
        // O_NOFOLLOW keeps a symbolic link named like a temporary file from being followed.
        Fd fd(::openat(folderFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat st;
        // Only regular, single-link files owned by the effective user are considered; anything
        // else is skipped.
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1
            || st.st_uid != ::geteuid())
            return true;
        // a lock we get is one no running rewrite holds
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, name, 0);
        return true;
    });
}

} // namespace varnelle::platform
