/*
 * Keeps open folder descriptors and moves entries between them by name. open resolves a user path
 * once, following links, and compares the device and inode of the folder actually opened with the
 * identity recorded earlier. openBelow walks down from an open parent one name at a time with
 * O_NOFOLLOW, creating levels on request. moveNoReplace and hasEntry then name only entries inside
 * those descriptors, and ReadRegularFile refuses links, FIFOs and devices.
 */
#include "core/platform/FolderMoves.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace varnelle::platform {

using namespace posix;

namespace {

FolderId IdOf(const struct stat &st)
{
    return FolderId{quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

FolderId FolderIdentity(const QString &folder)
{
    QByteArray path;
    if (!EncodePath(folder, &path))
        return {};
    struct stat st;
    // A path that is not a folder gives the invalid identity, like a missing one.
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return IdOf(st);
}

FolderHandle::~FolderHandle()
{
    close();
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept : m_fd(other.m_fd), m_id(other.m_id)
{
    // other keeps its id but no descriptor, so its destructor closes nothing.
    other.m_fd = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_id = other.m_id;
        other.m_fd = -1;
    }
    return *this;
}

void FolderHandle::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_id = {};
}

bool FolderHandle::open(const QString &folder, FolderId expected, QString *error)
{
    close();
    QByteArray path;
    if (!EncodePath(folder, &path, error))
        return false;
    Fd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return fail(error, sysError(QStringLiteral("Cannot open the folder"), path, errno));
    struct stat st;
    // The identity comes from the opened descriptor, not a second path lookup, so what is compared
    // is the folder actually held.
    if (::fstat(fd.get(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot check the folder"), path, errno));
    if (expected.valid() && IdOf(st) != expected)
        return fail(error, QStringLiteral("The folder \"%1\" was replaced since the files were gathered").arg(shown(path)));
    m_fd = fd.release();
    m_id = IdOf(st);
    return true;
}

bool FolderHandle::openBelow(const FolderHandle &parent, QStringView relative, bool create, QString *error)
{
    close();
    if (!parent.isOpen())
        return fail(error, QStringLiteral("No folder"));
    // A duplicate lets the loop replace current level by level while parent keeps its own
    // descriptor; an empty relative leaves this handle on that duplicate, the parent folder
    // itself.
    Fd current(::fcntl(parent.m_fd, F_DUPFD_CLOEXEC, 0));
    if (!current.valid())
        return fail(error, sysError(QStringLiteral("Cannot open the folder"), {}, errno));
    for (QStringView part : relative.split(u'/', Qt::SkipEmptyParts)) {
        const QByteArray name = EncodePath(part);
        if (part == u"." || part == u"..")
            return fail(error, QStringLiteral("\"%1\" leaves the folder").arg(shown(name)));
        int fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT && create) {
            // EEXIST means another creator made the folder meanwhile; the reopen below still
            // refuses it if it is a link.
            if (::mkdirat(current.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                return fail(error, sysError(QStringLiteral("Cannot create the folder"), name, errno));
            fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0)  // ELOOP or ENOTDIR for a link: never followed
            return fail(error, sysError(QStringLiteral("Cannot open the folder"), name, errno));
        current.reset(fd);
    }
    struct stat st;
    if (::fstat(current.get(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot check the folder"), {}, errno));
    m_fd = current.release();
    m_id = IdOf(st);
    return true;
}

int FolderHandle::moveNoReplace(const FolderHandle &fromFolder, const QByteArray &from, const FolderHandle &toFolder,
                                const QByteArray &to)
{
    // RENAME_NOREPLACE makes the check for a taken target and the move one step, failing with
    // EEXIST when the target is taken.
    if (::renameat2(fromFolder.m_fd, from.constData(), toFolder.m_fd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno;
}

bool FolderHandle::hasEntry(const QByteArray &name) const
{
    struct stat st;
    // Any failure of fstatat, not only ENOENT, reads as no entry.
    return ::fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *out, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; O_NOFOLLOW makes a link fail
    // to open.
    Fd fd(::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return fail(error, sysError(QStringLiteral("Cannot open"), p, errno));
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot read"), p, errno));
    if (!S_ISREG(st.st_mode))
        return fail(error, QStringLiteral("\"%1\" is not a regular file").arg(shown(p)));
    // The size is checked on the opened file before the buffer is allocated.
    if (st.st_size > maxBytes)
        return fail(error, QStringLiteral("\"%1\" is too large").arg(shown(p)));
    QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd.get(), data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(error, sysError(QStringLiteral("Cannot read"), p, errno));
        if (n == 0)
            break;  // shrank meanwhile
        done += n;
    }
    // A file that shrank while being read keeps only the bytes read; one that grew is read only up
    // to the size fstat gave.
    data.truncate(done);
    *out = std::move(data);
    return true;
}

} // namespace varnelle::platform
