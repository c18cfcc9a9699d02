/*
 * Maps DOS attributes onto a POSIX file: read-only onto the write permission bits, and the other
 * bits onto the hex word kept in user.DOSATTRIB. GetFileAttributes stats the path and builds the
 * word from its mode. SetFileAttributes writes the extended attribute before it touches the mode,
 * so a file system that refuses the attribute fails the call while the mode is still unchanged.
 */
#include "core/platform/FileAttributes.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <sys/stat.h>
#include <sys/xattr.h>

namespace varnelle::platform {

using namespace posix;

namespace {

constexpr char kDosAttrib[] = "user.DOSATTRIB";
// The bits kept in user.DOSATTRIB; read-only is stored too so that Samba shows the same.
constexpr quint32 kStoredBits = faReadOnly | faHidden | faSystem | faArchive;

} // namespace

std::optional<quint32> GetFileAttributes(const QString &path, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return std::nullopt;
    struct stat st;
    if (::stat(p.constData(), &st) != 0) {
        fail(error, sysError(QStringLiteral("Cannot read the attributes of"), p, errno));
        return std::nullopt;
    }
    return attributeWord(p, st.st_mode);
}

bool SetFileAttributes(const QString &path, quint32 attributes, QString *error)
{
    QByteArray p;
    if (!EncodePath(path, &p, error))
        return false;
    struct stat st;
    if (::stat(p.constData(), &st) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, errno));

    // The extended attribute first: when the file system cannot store it nothing has changed.
    const qint64 old = StoredDosAttributes(p);
    // Bits outside the managed set survive. For example, an old word of 0x121 keeps 0x100, and
    // setting faHidden then stores "0x102".
    const quint32 keep = old > 0 ? quint32(old) & ~(kStoredBits | faDirectory | faNormal) : 0;
    const quint32 word = keep | (attributes & kStoredBits);
    int e;
    // When no bit is left, the attribute is removed rather than stored as zero.
    if (word == 0) {
        e = changeXattr(p, kDosAttrib, nullptr);
    } else {
        const QByteArray text = "0x" + QByteArray::number(word, 16);
        e = changeXattr(p, kDosAttrib, &text);
    }
    const bool needsXattr = (attributes & (faHidden | faSystem | faArchive)) != 0;
    // Read-only alone can do without the attribute, since the mode carries it.
    if (e == ENOTSUP && needsXattr)
        return fail(error, QStringLiteral("The file system of \"%1\" cannot store the hidden, system and archive attributes")
                               .arg(shown(p)));
    if (e != 0 && e != ENOTSUP)
        return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, e));

    // For example, mode 0644 made read-only becomes 0444, and 0444 with read-only cleared becomes
    // 0644.
    mode_t mode = st.st_mode & 07777;
    if (attributes & faReadOnly)
        mode &= ~mode_t(0222);
    else if ((mode & 0222) == 0)
        mode |= S_IWUSR;  // writable again for the owner; what group and others had is not known
    // chmod is skipped when the mode would not change.
    if (mode != (st.st_mode & 07777) && ::chmod(p.constData(), mode) != 0)
        return fail(error, sysError(QStringLiteral("Cannot set the attributes of"), p, errno));
    return true;
}

quint32 StoredDosBits(const QByteArray &path)
{
    const qint64 stored = posix::StoredDosAttributes(path);
    return stored < 0 ? 0 : quint32(stored);
}

} // namespace varnelle::platform
