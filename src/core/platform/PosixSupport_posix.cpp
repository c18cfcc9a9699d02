/*
 * Implements the POSIX helpers behind folder listing, copying, removal and extended attributes.
 * readFolder fills entries and a name pool straight from getdents64, and forEachEntry uses it to
 * drive both the recursive TreeCopier::copyAt and removeAt. A copy can record each source entry's
 * identity, size and modification time in a CopiedSet, and a later removeTree checks the source
 * against that set. Extended-attribute helpers cover the program's creation-time attribute, the
 * DOS attribute word and the relative xattr calls, which fall back to path calls when the kernel
 * lacks them. Time helpers floor toward minus infinity.
 */
#include "core/platform/PosixSupport.h"

#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"
#include "core/platform/WriteSink.h"

#include <QList>

#include <atomic>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <vector>

namespace varnelle::platform::posix {

// Used for every message, so names that are not UTF-8 show U+FFFD instead of being lost.
QString shown(const QByteArray &path)
{
    return DisplayPath(DecodePath(path));
}

QString sysError(const QString &what, const QByteArray &path, int err)
{
    return QStringLiteral("%1 \"%2\": %3").arg(what, shown(path), qt_error_string(err));
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

namespace {

// The kernel's record of getdents64; glibc 2.36 has no wrapper for it.
struct LinuxDirent64
{
    // The layout must match the kernel's record exactly, since records are read by casting into
    // the buffer.
    quint64 d_ino;
    qint64 d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    // The name runs past this declared size, up to d_reclen, and ends with NUL.
    char d_name[1];
};

// DT_UNKNOWN comes from file systems that do not store the type; callers then have to stat the
// entry.
EntryKind kindOf(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::Other;
    }
}

} // namespace

bool readFolder(int fd, std::vector<RawEntry> *entries, std::string *pool)
{
    // Large reads keep the number of system calls low. The buffer lives on the stack, not per
    // thread: a module that is loaded and unloaded again must not leave thread storage behind.
    constexpr size_t kBufSize = 64 * 1024;
    alignas(LinuxDirent64) char buf[kBufSize];
    // Rewinding to the start lets the same descriptor be listed again and makes each call return
    // the whole folder.
    if (::lseek(fd, 0, SEEK_SET) < 0)
        return false;
    for (;;) {
        // Each call fills the buffer with whole records; 0 means the end of the folder.
        const long n = ::syscall(SYS_getdents64, fd, buf, kBufSize);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (long pos = 0; pos < n;) {
            const auto *d = reinterpret_cast<const LinuxDirent64 *>(buf + pos);
            // The position moves on before the dot check so that skipped records are still passed
            // over.
            pos += d->d_reclen;
            const char *name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t len = std::strlen(name);
            // The offset is taken before the append, so it points at this name's first byte in
            // pool.
            entries->push_back({quint32(pool->size()), quint32(len), kindOf(d->d_type), false, d->d_ino});
            // The length plus one copies the NUL, so pool.data() + offset can be used as a C
            // string.
            pool->append(name, len + 1);
        }
    }
}

bool forEachEntry(int dirFd, const QByteArray &shownPath, QString *error,
                  const std::function<bool(int, const char *, EntryKind)> &visit)
{
    // All entries are read before any visit, so a visit that creates or removes entries in this
    // folder does not disturb the listing.
    std::vector<RawEntry> entries;
    std::string pool;
    if (!readFolder(dirFd, &entries, &pool))
        return fail(error, sysError(QStringLiteral("Cannot list the folder"), shownPath, errno));
    for (const RawEntry &e : entries) {
        if (!visit(dirFd, pool.data() + e.nameOffset, e.kind))
            break;
    }
    // True even when visit stopped early; callers learn about that failure through their own flag.
    return true;
}

// Example: "/home/u/.cfg/" loses its trailing slash and yields the name ".cfg", so it is hidden. A
// mode with no write bit at all is read-only.
quint32 attributeWord(const QByteArray &path, mode_t mode)
{
    quint32 attrs = 0;
    if (S_ISDIR(mode))
        attrs |= faDirectory;
    if ((mode & 0222) == 0)
        attrs |= faReadOnly;
    QByteArray p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    const QByteArray name = p.mid(p.lastIndexOf('/') + 1);
    if (name.startsWith('.') && name != "." && name != "..")
        attrs |= faHidden;
    const qint64 stored = StoredDosAttributes(path);
    // Only hidden, system and archive are taken from the stored word; directory and read-only
    // always follow the mode. A stored value of -1 or 0 adds nothing.
    if (stored > 0)
        attrs |= quint32(stored) & (faHidden | faSystem | faArchive);
    // With no bit set the word is faNormal, never 0.
    return attrs == 0 ? quint32(faNormal) : attrs;
}

// Examples: "a" gives ".", "/a" gives "/", "/a/b/" gives "/a", and "/" gives "/".
QByteArray parentOf(const QByteArray &path)
{
    QByteArray p = path;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return p.left(slash);
}

QByteArray formatCrtime(qint64 nsSinceEpoch)
{
    return QByteArray::number(nsSinceEpoch);
}

bool parseCrtime(const QByteArray &text, qint64 *nsSinceEpoch)
{
    bool ok = false;
    // Surrounding whitespace is tolerated and a leading minus is accepted, for times before 1970.
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (ok)
        *nsSinceEpoch = v;
    return ok;
}

bool birthTime(int dirFd, const char *path, int flags, qint64 *nsSinceEpoch)
{
    struct statx stx = {};
    // statx can succeed without filling the birth time; the mask tells whether the file system
    // supplied one.
    if (::statx(dirFd, path, flags, STATX_BTIME, &stx) != 0 || !(stx.stx_mask & STATX_BTIME))
        return false;
    *nsSinceEpoch = qint64(stx.stx_btime.tv_sec) * 1000000000 + stx.stx_btime.tv_nsec;
    return true;
}

namespace {

int applyXattr(const QByteArray &path, const char *name, const QByteArray *value)
{
    const int rc = value ? ::setxattr(path.constData(), name, value->constData(), size_t(value->size()), 0)
                         : ::removexattr(path.constData(), name);
    // Removing an attribute that is absent counts as done.
    if (rc != 0 && !value && errno == ENODATA)
        return 0;  // nothing to remove
    return rc == 0 ? 0 : errno;
}

} // namespace

// The retry happens only on EACCES, only when the effective user owns the file and only when the
// owner write bit is missing. The original permission bits are restored afterwards whatever the
// retry returned.
int changeXattr(const QByteArray &path, const char *name, const QByteArray *value)
{
    int e = applyXattr(path, name, value);
    if (e != EACCES)
        return e;
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR))
        return e;
    if (::chmod(path.constData(), (st.st_mode & 07777) | S_IWUSR) != 0)
        return e;
    e = applyXattr(path, name, value);
    ::chmod(path.constData(), st.st_mode & 07777);
    return e;
}

bool copyData(int in, int out, const QByteArray &shownSrc, QString *error, const CopyMonitor *monitor,
              quint64 *done)
{
    quint64 localDone = 0;
    if (!done)
        done = &localDone;
    // small steps only when someone watches
    const size_t step = monitor ? size_t(8) << 20 : size_t(1) << 30;
    // Progress is reported with the running total, then the abort flag is checked after every
    // step.
    auto advance = [&](ssize_t n) {
        *done += quint64(n);
        if (monitor && monitor->progress)
            monitor->progress(*done);
        if (monitor && monitor->abort && monitor->abort->load())
            return fail(error, QStringLiteral("Cancelled"));
        return true;
    };
    // Checked once before any data moves, so a cancelled copy with an empty source still fails.
    if (monitor && monitor->abort && monitor->abort->load())
        return fail(error, QStringLiteral("Cancelled"));
    // copy_file_range shares extents where the file system can; it refuses some pairs of file
    // systems, so fall back to plain reads and writes. A test's write sink sees only those.
    const bool inKernel = !WriteSinkReplaced();
    while (inKernel) {
        // Null offsets move both descriptors' file positions, so if this loop breaks part way the
        // read/write loop below continues where it stopped.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, step, 0);
        if (n > 0) {
            if (!advance(n))
                return false;
            continue;
        }
        if (n == 0)
            break;  // end of file, or a file whose size is not known in advance: the loop below
        if (errno == EINTR)
            continue;
        // These errors mean the kernel will not copy this pair, so plain reads and writes take
        // over. Any other error fails the copy.
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP
            || errno == EPERM || errno == ETXTBSY)
            break;
        return fail(error, sysError(QStringLiteral("Cannot copy the data of"), shownSrc, errno));
    }
    std::vector<char> buf(1 << 20);
    for (;;) {
        const ssize_t r = ::read(in, buf.data(), buf.size());
        if (r == 0)
            return true;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return fail(error, sysError(QStringLiteral("Cannot read"), shownSrc, errno));
        }
        // WriteAll returns 0 or an errno value, which is used for the message.
        if (const int err = WriteAll(out, buf.data(), r); err != 0)
            return fail(error, sysError(QStringLiteral("Cannot write the copy of"), shownSrc, err));
        if (!advance(r))
            return false;
    }
}

void copyXattrs(int in, int out, bool withCrtime)
{
    // A call with size 0 asks only for the length of the name list. If the list grows before the
    // second call, that call fails and no attribute is copied.
    ssize_t size = ::flistxattr(in, nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, '\0');
    size = ::flistxattr(in, names.data(), size_t(names.size()));
    if (size <= 0)
        return;
    QByteArray value;
    // Names are NUL-separated with a trailing NUL, so split yields an empty last item, which is
    // skipped.
    for (const QByteArray &name : names.left(size).split('\0')) {
        // The creation-time attribute is left out unless it is requested, so the copy does not
        // claim the source's creation time.
        if (name.isEmpty() || (!withCrtime && name == kCrtimeXattr))
            continue;
        const ssize_t len = ::fgetxattr(in, name.constData(), nullptr, 0);
        if (len < 0)
            continue;
        value.resize(len);
        const ssize_t got = ::fgetxattr(in, name.constData(), value.data(), size_t(len));
        if (got < 0)
            continue;
        // a target without (these) extended attributes simply does not get them
        ::fsetxattr(out, name.constData(), value.constData(), size_t(got), 0);
    }
}

namespace {

qint64 mtimeNs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Device and inode identify an entry however it is named, so removeTree can recognise what was
// copied.
QPair<quint64, quint64> keyOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Holds the state of one copyTree call. done adds up bytes across all files, so the monitor sees
// progress for the whole tree.
struct TreeCopier
{
    const CopyOptions &opt;
    QString *error;
    // This is the source root's device. When oneFileSystem is set, a folder on any other device is
    // refused.
    dev_t rootDev = 0;
    CopiedSet *copied = nullptr;
    quint64 done = 0;

    void record(const struct stat &st)
    {
        if (copied)
            copied->insert(keyOf(st), {qint64(st.st_size), mtimeNs(st)});
    }

    // Mode and times come last: the copy stays 0600 or 0700 while it is written, so a read-only
    // source mode cannot block filling it. Writing data or attributes would also change the times
    // set here. fchmod follows fchown because a change of owner can clear set-user-ID bits.
    bool finishMeta(int srcFd, int dstFd, const struct stat &st, const QByteArray &srcShown,
                    const QByteArray &dstShown)
    {
        copyXattrs(srcFd, dstFd, opt.keepCreationTime);
        if (opt.keepCreationTime) {
            char probe[1];
            // A size of 0 asks only whether the attribute exists. If the source has none, its
            // file-system birth time is stored instead.
            if (::fgetxattr(srcFd, kCrtimeXattr, probe, 0) < 0) {
                qint64 ns;
                // An empty path with AT_EMPTY_PATH makes statx describe srcFd itself.
                if (birthTime(srcFd, "", AT_EMPTY_PATH, &ns)) {
                    const QByteArray text = formatCrtime(ns);
                    ::fsetxattr(dstFd, kCrtimeXattr, text.constData(), size_t(text.size()), 0);
                }
            }
        }
        if (opt.keepOwner)
            (void)!::fchown(dstFd, st.st_uid, st.st_gid);
        if (::fchmod(dstFd, st.st_mode & 07777) != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the mode of"), dstShown, errno));
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (::futimens(dstFd, times) != 0)
            return fail(error, sysError(QStringLiteral("Cannot set the times of"), dstShown, errno));
        // EINVAL and EROFS come from files that cannot be synced, and are accepted.
        if (::fsync(dstFd) != 0 && errno != EINVAL && errno != EROFS)
            return fail(error, sysError(QStringLiteral("Cannot write"), dstShown, errno));
        Q_UNUSED(srcShown);
        return true;
    }

    // Copies srcDir/srcName to dstDir/dstName; *created tells whether dstName was made.
    bool copyAt(int srcDir, const char *srcName, int dstDir, const char *dstName,
                const QByteArray &srcPath, const QByteArray &dstPath, bool *created)
    {
        *created = false;
        struct stat st;
        // The entry is examined without following a link, so a link is copied as a link.
        if (::fstatat(srcDir, srcName, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return fail(error, sysError(QStringLiteral("Cannot read"), srcPath, errno));

        if (S_ISREG(st.st_mode)) {
            Fd in(::openat(srcDir, srcName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!in.valid())
                return fail(error, sysError(QStringLiteral("Cannot open"), srcPath, errno));
            // O_EXCL makes an existing target fail the copy instead of being overwritten.
            Fd out(::openat(dstDir, dstName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!out.valid())
                return fail(error, sysError(QStringLiteral("Cannot create"), dstPath, errno));
            *created = true;
            // created is already true here, so a failure in data or metadata still lets copyTree
            // remove the partial file.
            if (!copyData(in.get(), out.get(), srcPath, error, opt.monitor, &done) || !finishMeta(in.get(), out.get(), st, srcPath, dstPath))
                return false;
            record(st);
            return true;
        }

        if (S_ISDIR(st.st_mode)) {
            if (opt.oneFileSystem && st.st_dev != rootDev)
                return fail(error, QStringLiteral("\"%1\" is a mount point of another file system")
                                       .arg(shown(srcPath)));
            Fd src(::openat(srcDir, srcName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!src.valid())
                return fail(error, sysError(QStringLiteral("Cannot open the folder"), srcPath, errno));
            // The folder is made private until finishMeta sets its real mode after its children
            // are copied.
            if (::mkdirat(dstDir, dstName, 0700) != 0)
                return fail(error, sysError(QStringLiteral("Cannot create the folder"), dstPath, errno));
            *created = true;
            Fd dst(::openat(dstDir, dstName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!dst.valid())
                return fail(error, sysError(QStringLiteral("Cannot open the folder"), dstPath, errno));
            bool ok = true;
            // A child's failure stops the listing through the return value. The child's created
            // flag is not needed, because copyTree removes the whole target tree.
            if (!forEachEntry(src.get(), srcPath, error, [&](int, const char *entry, EntryKind) {
                    const QByteArray name(entry);
                    bool childCreated;
                    ok = copyAt(src.get(), entry, dst.get(), entry, srcPath + '/' + name,
                                dstPath + '/' + name, &childCreated);
                    return ok;
                }))
                ok = false;
            // Folder metadata is applied only after all children exist, so their creation does not
            // change the times just set.
            if (!ok || !finishMeta(src.get(), dst.get(), st, srcPath, dstPath))
                return false;
            record(st);
            return true;
        }

        if (S_ISLNK(st.st_mode)) {
            // A link's st_size is the length of its target; one byte more leaves room. 4096 is
            // used when the size is reported as 0.
            QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
            const ssize_t n = ::readlinkat(srcDir, srcName, target.data(), size_t(target.size()));
            if (n < 0)
                return fail(error, sysError(QStringLiteral("Cannot read the link"), srcPath, errno));
            target.truncate(n);
            if (::symlinkat(target.constData(), dstDir, dstName) != 0)
                return fail(error, sysError(QStringLiteral("Cannot create the link"), dstPath, errno));
            *created = true;
            if (opt.keepOwner)
                (void)!::fchownat(dstDir, dstName, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            ::utimensat(dstDir, dstName, times, AT_SYMLINK_NOFOLLOW);
            record(st);
            return true;
        }

        if (S_ISFIFO(st.st_mode)) {
            // A FIFO gets its mode at creation, and the process umask applies to it.
            if (::mkfifoat(dstDir, dstName, st.st_mode & 07777) != 0)
                return fail(error, sysError(QStringLiteral("Cannot create"), dstPath, errno));
            *created = true;
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            ::utimensat(dstDir, dstName, times, AT_SYMLINK_NOFOLLOW);
            record(st);
            return true;
        }

        // Devices and sockets fail the whole copy instead of being skipped.
        return fail(error, QStringLiteral("\"%1\" is a device or socket and cannot be copied")
                               .arg(shown(srcPath)));
    }
};

// Works relative to the parent folder's descriptor and never follows links, so a swapped-in link
// only removes the link itself.
bool removeAt(int dirFd, const char *name, const QByteArray &path, QString *error, const CopiedSet *only)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(error, sysError(QStringLiteral("Cannot remove"), path, errno));
    if (only) {
        // Something that appeared or changed after the copy was not copied: keep it.
        const auto it = only->constFind(keyOf(st));
        // Any entry must be in the set; files and links must also have the recorded size and
        // modification time. A folder is checked only by identity.
        if (it == only->constEnd() || (!S_ISDIR(st.st_mode) && (it->size != qint64(st.st_size) || it->mtimeNs != mtimeNs(st))))
            return fail(error, QStringLiteral("\"%1\" changed while it was copied and was kept").arg(shown(path)));
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(dirFd, name, 0) != 0)
            return fail(error, sysError(QStringLiteral("Cannot remove"), path, errno));
        return true;
    }
    // The folder is opened without following links, so its children are removed from this very
    // folder.
    const Fd fd(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return fail(error, sysError(QStringLiteral("Cannot open the folder"), path, errno));
    bool ok = true;
    if (!forEachEntry(fd.get(), path, error, [&](int folderFd, const char *entry, EntryKind) {
            if (removeAt(folderFd, entry, path + '/' + QByteArray(entry), error, only))
                return true;
            ok = false;
            // Without a filter the first failure stops the listing. The error text then belongs to
            // the entry that failed.
            return bool(only);  // with a filter, go on with the rest so that everything copied goes
        }))
        ok = false;
    // The folder itself goes only when all its children could be removed. A kept child keeps its
    // folders and makes the call fail.
    if (ok && ::unlinkat(dirFd, name, AT_REMOVEDIR) != 0)
        return fail(error, sysError(QStringLiteral("Cannot remove the folder"), path, errno));
    return ok;
}

} // namespace

bool copyTree(const QByteArray &src, const QByteArray &dst, const CopyOptions &opt, QString *error,
              CopiedSet *copied)
{
    struct stat st;
    if (::lstat(src.constData(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot read"), src, errno));
    // The root's device fixes which file system oneFileSystem keeps to.
    TreeCopier copier{opt, error, st.st_dev, copied};
    bool created = false;
    // With AT_FDCWD, relative src and dst are taken against the current folder.
    if (copier.copyAt(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), src, dst, &created))
        return true;
    // Cleanup runs only if this call made dst, so an existing target that made O_EXCL fail is left
    // alone. Its own errors are dropped so the first message stays.
    if (created)
        removeTree(dst, nullptr);
    return false;
}

bool removeTree(const QByteArray &path, QString *error, const CopiedSet *only)
{
    return removeAt(AT_FDCWD, path.constData(), path, error, only);
}

// The attribute word at the start of user.DOSATTRIB: "0x" + hex, as written by us or as the text
// head of Samba's binary form. -1 when there is none.
qint64 StoredDosAttributes(const QByteArray &path, int *err)
{
    char buf[256];
    // A value longer than the buffer fails with ERANGE, and the -1 length is treated as no
    // attribute.
    const ssize_t n = ::getxattr(path.constData(), "user.DOSATTRIB", buf, sizeof buf);
    if (err)
        *err = n < 0 ? errno : 0;
    return ParseDosAttributes(buf, n);
}

qint64 ParseDosAttributes(const char *buf, qint64 n)
{
    // Example: "0x21" followed by other bytes gives 2 and then 1, which is 0x21 = 33; the loop
    // stops at the first byte that is not a hex digit. A negative or short n gives -1.
    if (n < 3 || buf[0] != '0' || (buf[1] != 'x' && buf[1] != 'X'))
        return -1;
    qint64 value = 0;
    // At most eight hex digits are read, so the value fits in 32 bits.
    for (qint64 i = 2; i < n && i < 10; ++i) {
        const char c = buf[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

namespace {

// The numbers of the shared system-call table (the C library of Debian 12 knows neither call).
#if defined(SYS_getxattrat)
constexpr long kGetXattrAt = SYS_getxattrat;
constexpr long kSetXattrAt = SYS_setxattrat;
#elif defined(__x86_64__) || defined(__aarch64__) || defined(__riscv)
constexpr long kGetXattrAt = 464;
constexpr long kSetXattrAt = 463;
#else
// With no number known, s_xattrAt starts false and every call goes straight to the path form.
constexpr long kGetXattrAt = -1;
constexpr long kSetXattrAt = -1;
#endif

struct XattrArgs
{
    quint64 value;  ///< the buffer
    quint32 size;
    quint32 flags;  ///< 0: create or replace
};

// Shared by all threads; relaxed order is enough, since a stale true only costs one more ENOSYS
// answer.
std::atomic<bool> s_xattrAt{kGetXattrAt > 0};

/// A relative call's answer, or nullopt when the path call must decide instead.
std::optional<long> relativeXattrCall(long number, int dirFd, const char *name, const char *attr, const void *value,
                                      size_t size)
{
    if (!s_xattrAt.load(std::memory_order_relaxed))
        return std::nullopt;
    XattrArgs args{quint64(quintptr(value)), quint32(size), 0};
    // Arguments in order: folder descriptor, name, at-flags 0, attribute name, then the argument
    // block and its size.
    const long n = ::syscall(number, dirFd, name, 0, attr, &args, sizeof args);
    // Only ENOSYS is remembered for the process. EPERM may come from a filter, and it sends just
    // this call to the path form.
    if (n < 0 && errno == ENOSYS)
        s_xattrAt.store(false, std::memory_order_relaxed);
    // a sandbox's filter may answer a call it does not know with EPERM: the path call decides
    if (n < 0 && (errno == ENOSYS || errno == EPERM))
        return std::nullopt;
    return n;
}

} // namespace

std::optional<ssize_t> GetXattrAt(int dirFd, const char *name, const char *attr, void *buf, size_t size)
{
    const auto n = relativeXattrCall(kGetXattrAt, dirFd, name, attr, buf, size);
    return n ? std::optional<ssize_t>(ssize_t(*n)) : std::nullopt;
}

std::optional<int> SetXattrAt(int dirFd, const char *name, const char *attr, const void *value, size_t size)
{
    const auto n = relativeXattrCall(kSetXattrAt, dirFd, name, attr, value, size);
    if (!n)
        return std::nullopt;
    // errno still holds the system call's value, since nothing between it and here touches errno.
    return *n == 0 ? 0 : errno;
}

qint64 MsOfNs(qint64 ns)
{
    // Example: -1 ns gives 0 from the division and a remainder of -1, so the result is -1 ms, not
    // 0. -1000000 ns gives exactly -1.
    return ns / 1000000 - (ns % 1000000 < 0 ? 1 : 0);
}

struct timespec TimespecOfMs(qint64 ms)
{
    // Example: -1 ms gives sec 0 and rem -1; rem becomes 999 and sec -1, so the result is {-1 s,
    // 999000000 ns}.
    qint64 sec = ms / 1000;
    qint64 rem = ms % 1000;
    if (rem < 0) {
        rem += 1000;
        --sec;
    }
    return {time_t(sec), long(rem * 1000000)};
}

} // namespace varnelle::platform::posix
