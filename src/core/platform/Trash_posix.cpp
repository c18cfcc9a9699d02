// The freedesktop.org trash: the home trash below $XDG_DATA_HOME, and for files on other file
// systems the trash at the top of that file system ($topdir/.Trash/$uid or $topdir/.Trash-$uid).
#include "core/platform/FileOps.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <QDateTime>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

namespace varnelle::platform {

using namespace posix;

namespace {

QByteArray homeTrash()
{
    QByteArray data = qgetenv("XDG_DATA_HOME");
    if (data.isEmpty() || !data.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            const passwd *pw = ::getpwuid(::getuid());
            home = pw && pw->pw_dir ? QByteArray(pw->pw_dir) : QByteArray("/tmp");
        }
        data = home + "/.local/share";
    }
    return data + "/Trash";
}

// Creates a folder (0700) if missing; a link or a file in its place is not accepted.
bool ensurePrivateFolder(const QByteArray &path, QString *error)
{
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        return fail(error, QStringLiteral("\"%1\" is not a folder").arg(shown(path)));
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return fail(error, sysError(QStringLiteral("Cannot create the trash folder"), path, errno));
    return true;
}

bool prepareTrash(const QByteArray &trash, QString *error)
{
    return ensurePrivateFolder(trash, error) && ensurePrivateFolder(trash + "/files", error)
           && ensurePrivateFolder(trash + "/info", error);
}

// The top folder of the file system holding folder (the last parent on the same device).
QByteArray topDirOf(const QByteArray &folder, dev_t dev)
{
    QByteArray top = folder;
    while (top != "/") {
        const QByteArray up = parentOf(top);
        struct stat st;
        if (::stat(up.constData(), &st) != 0 || st.st_dev != dev)
            break;
        top = up;
    }
    return top;
}

// A usable trash at the top of the file system, empty when there is none we may use.
QByteArray topDirTrash(const QByteArray &topDir)
{
    const QByteArray base = topDir == "/" ? QByteArray() : topDir;
    const QByteArray uid = QByteArray::number(::getuid());
    struct stat st;
    // an administrator-made .Trash must be a real sticky folder, not a link
    const QByteArray shared = base + "/.Trash";
    if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QByteArray mine = shared + '/' + uid;
        if (prepareTrash(mine, nullptr) && ::lstat(mine.constData(), &st) == 0 && st.st_uid == ::getuid())
            return mine;
    }
    const QByteArray own = base + "/.Trash-" + uid;
    if (prepareTrash(own, nullptr) && ::lstat(own.constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid())
        return own;
    return {};
}

// Reserves a name in the trash by creating its info file; returns the name or empty.
QByteArray reserveName(const QByteArray &trash, const QByteArray &name, const QByteArray &info,
                       QString *error)
{
    const qsizetype dot = name.lastIndexOf('.');
    const bool hasExt = dot > 0 && name.size() - dot <= 32;
    QByteArray stem = hasExt ? name.left(dot) : name;
    const QByteArray ext = hasExt ? name.mid(dot) : QByteArray();
    // room for ".trashinfo" and a number within a name of 255 bytes; the info file keeps the
    // full original name
    const qsizetype room = 255 - qsizetype(sizeof(".trashinfo") - 1) - 7 - ext.size();
    if (stem.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(stem.at(cut)) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 sequence
        stem.truncate(cut);
    }
    const QByteArray base = stem + ext;
    for (int n = 1; n < 100000; ++n) {
        const QByteArray candidate = n == 1 ? base : stem + '.' + QByteArray::number(n) + ext;
        struct stat st;
        if (::lstat(QByteArray(trash + "/files/" + candidate).constData(), &st) == 0)
            continue;  // left there by someone without an info file
        const QByteArray infoPath = trash + "/info/" + candidate + ".trashinfo";
        Fd fd(::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST)
                continue;
            fail(error, sysError(QStringLiteral("Cannot write the trash information"), infoPath, errno));
            return {};
        }
        qsizetype done = 0;
        while (done < info.size()) {
            const ssize_t w = ::write(fd.get(), info.constData() + done, size_t(info.size() - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                fail(error, sysError(QStringLiteral("Cannot write the trash information"), infoPath, errno));
                fd.reset();
                ::unlink(infoPath.constData());
                return {};
            }
            done += w;
        }
        ::fsync(fd.get());
        return candidate;
    }
    fail(error, QStringLiteral("No free name in the trash for \"%1\"").arg(shown(name)));
    return {};
}

bool moveInto(const QByteArray &trash, const QByteArray &path, const QByteArray &storedPath,
              QString *error)
{
    const QByteArray info = "[Trash Info]\nPath=" + storedPath.toPercentEncoding("/")
                            + "\nDeletionDate="
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
    const QByteArray name = reserveName(trash, path.mid(path.lastIndexOf('/') + 1), info, error);
    if (name.isEmpty())
        return false;
    const QByteArray target = trash + "/files/" + name;
    if (MoveNoReplace(DecodePath(path), DecodePath(target), error))
        return true;
    // A copy that reached the trash keeps its information, even if the original stayed.
    struct stat st;
    if (::lstat(target.constData(), &st) != 0)
        ::unlink(QByteArray(trash + "/info/" + name + ".trashinfo").constData());
    return false;
}

} // namespace

bool MoveToTrash(const QString &path, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot move to the trash"), p, errno));

    // The absolute path with the folder's links resolved; the item itself may be a link.
    const QByteArray name = p.mid(p.lastIndexOf('/') + 1);
    if (name == "." || name == ".." || p == "/")
        return fail(error, QStringLiteral("\"%1\" cannot be moved to the trash").arg(shown(p)));
    char buf[PATH_MAX];
    if (!::realpath(parentOf(p).constData(), buf))
        return fail(error, sysError(QStringLiteral("Cannot move to the trash"), p, errno));
    const QByteArray folder(buf);
    const QByteArray absolute = (folder == "/" ? QByteArray() : folder) + '/' + name;

    const QByteArray home = homeTrash();
    QString err;
    if (!ForceDirectories(DecodePath(parentOf(home)), &err) || !prepareTrash(home, &err))
        return fail(error, err);
    if (absolute == home || absolute.startsWith(QByteArray(home + '/')))
        return fail(error, QStringLiteral("\"%1\" is in the trash already").arg(shown(p)));

    struct stat homeSt;
    if (::stat(home.constData(), &homeSt) == 0 && homeSt.st_dev != st.st_dev) {
        const QByteArray top = topDirOf(folder, st.st_dev);
        const QByteArray trash = topDirTrash(top);
        if (!trash.isEmpty()) {
            if (absolute == trash || absolute.startsWith(QByteArray(trash + '/')))
                return fail(error, QStringLiteral("\"%1\" is in the trash already").arg(shown(p)));
            const QByteArray relative = absolute.mid(top == "/" ? 1 : top.size() + 1);
            return moveInto(trash, absolute, relative, error);
        }
        // no trash on that file system: the home trash takes a copy, then the original goes
    }
    return moveInto(home, absolute, absolute, error);
}

} // namespace varnelle::platform
