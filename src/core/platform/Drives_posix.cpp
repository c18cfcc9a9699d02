/*
 * Builds drive information from /proc/self/mounts. readMounts parses and unescapes the table.
 * driveMounts drops pseudo file systems and kernel places, keeps the last mount on each point and
 * sorts by mount point. describe turns one mount into a DriveInfo, classifying it by type, device
 * and place, and when figures are wanted probes it with statvfs and file-system ioctls; remote
 * mounts are probed on a helper thread so an unanswering server costs at most 3 s. Path queries
 * resolve links as far as the path exists and then take the mount with the longest matching mount
 * point.
 */
#include "core/platform/Drives.h"

#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <thread>

#ifndef FS_IOC_GETFSUUID
// Layout for the UUID ioctl, declared here only when the system headers lack it: a length and up
// to 16 bytes.
struct fsuuid2
{
    __u8 len;
    __u8 uuid[16];
};
#define FS_IOC_GETFSUUID _IOR(0x15, 0, struct fsuuid2)
#endif

namespace varnelle::platform {

using namespace posix;

namespace {

struct MountEntry
{
    // Device and mount point are unescaped; type is kept as read.
    QByteArray device, mountPoint, type;
};

// Kernel plumbing, not places a user keeps files.
bool pseudoType(const QByteArray &type)
{
    static const char *const types[] = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "pstore", "debugfs",
        "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "bpf", "binfmt_misc", "autofs",
        "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs", "sockfs", "pipefs", "nfsd", "fuse.gvfsd-fuse",
        "fuse.portal", "fuse.lxcfs", "squashfs" /* snap and live images: read-only package mounts */,
    };
    for (const char *t : types)
        if (type == t)
            return true;
    return false;
}

bool belowOrEqual(const QByteArray &path, const char *folder)
{
    const qsizetype n = qsizetype(qstrlen(folder));
    // The byte after the prefix must be the end or a slash, so "/system" is not below "/sys" while
    // "/sys/kernel" is.
    return path.startsWith(folder) && (path.size() == n || path.at(n) == '/');
}

bool plumbingPlace(const QByteArray &mountPoint)
{
    // Checked before "/run" so media mounted under /run/media stay listed.
    if (belowOrEqual(mountPoint, "/run/media"))
        return false;
    return belowOrEqual(mountPoint, "/proc") || belowOrEqual(mountPoint, "/sys")
           || belowOrEqual(mountPoint, "/dev") || belowOrEqual(mountPoint, "/run");
}

// /proc/self/mounts escapes space, tab, newline and backslash as octal.
QByteArray unescapeOctal(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash and three octal digits become one byte, the digits weighted 64, 8 and 1; the
        // first digit is limited to 0–3 so the value fits a byte. Anything else is copied
        // unchanged.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            out.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

QList<MountEntry> readMounts()
{
    QList<MountEntry> out;
    QFile f(QStringLiteral("/proc/self/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // read in one go: the file is generated on read and may change between reads
    const QByteArray all = f.readAll();
    for (const QByteArray &line : all.split('\n')) {
        // Only device, mount point and type are used; a line with fewer than three fields, such as
        // the empty one after the last newline, is skipped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        out.append({unescapeOctal(fields[0]), unescapeOctal(fields[1]), fields[2]});
    }
    return out;
}

QList<MountEntry> driveMounts()
{
    // a later mount on the same point hides the earlier one
    QHash<QByteArray, qsizetype> index;
    QList<MountEntry> out;
    for (const MountEntry &m : readMounts()) {
        if (!m.mountPoint.startsWith('/') || pseudoType(m.type) || plumbingPlace(m.mountPoint))
            continue;
        const auto it = index.constFind(m.mountPoint);
        if (it != index.constEnd()) {
            // The later entry replaces the earlier in its slot, so the list keeps one entry per
            // mount point.
            out[*it] = m;
        } else {
            index.insert(m.mountPoint, out.size());
            out.append(m);
        }
    }
    // Byte order puts "/" first and each mount before the mounts nested below it.
    std::sort(out.begin(), out.end(),
              [](const MountEntry &a, const MountEntry &b) { return a.mountPoint < b.mountPoint; });
    return out;
}

bool remoteType(const QByteArray &type)
{
    static const char *const types[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "9p",
                                        "ceph", "glusterfs", "afs", "davfs", "fuse.sshfs",
                                        "fuse.rclone", "fuse.davfs2", "fuse.s3fs"};
    for (const char *t : types)
        if (type == t)
            return true;
    return false;
}

// The sysfs folder of a block device, following a partition up to its disk.
bool removableDevice(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    char real[PATH_MAX];
    // realpath turns a link name for the device into the kernel's device path; if it fails the
    // given path is used.
    const QByteArray dev = ::realpath(device.constData(), real) ? QByteArray(real) : device;
    const QByteArray name = dev.mid(dev.lastIndexOf('/') + 1);
    QByteArray sys = "/sys/class/block/" + name;
    if (!::realpath(sys.constData(), real))
        return false;
    sys = real;
    // A partition's sysfs folder holds a "partition" file; the removable flag is then read one
    // level up, through parentOf.
    if (QFileInfo::exists(QString::fromUtf8(sys + "/partition")))
        sys = parentOf(sys);
    QFile f(QString::fromUtf8(sys + "/removable"));
    // Only a first byte of "1" counts as removable; an unreadable flag means not removable.
    return f.open(QIODevice::ReadOnly) && f.read(1) == "1";
}

TDriveType typeOf(const MountEntry &m)
{
    // Remote by type, by a "//server/share" device or by a "host:/path" device; these tests run
    // first, so a remote mount never falls into the later classes.
    if (remoteType(m.type) || m.device.startsWith("//") || (m.device.contains(":/") && !m.device.startsWith('/')))
        return dtRemote;
    if (m.type == "iso9660" || m.type == "udf")
        return dtCDROM;
    if (m.type == "tmpfs" || m.type == "ramfs")
        return dtRAMDisk;
    // The mount place is checked before the sysfs flag, so anything under /media counts as
    // removable whatever its device.
    if (belowOrEqual(m.mountPoint, "/media") || belowOrEqual(m.mountPoint, "/run/media") || removableDevice(m.device))
        return dtRemovable;
    return dtFixed;
}

// udev writes characters outside [A-Za-z0-9#+-.:=@_] as \xHH in link names.
QString unescapeUdev(const QString &name)
{
    QByteArray out;
    const QByteArray in = name.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        // "\x" and two hex digits become one byte; the bytes are decoded as UTF-8 only at the end,
        // so multi-byte names come back whole.
        if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x') {
            bool ok;
            const int v = in.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(in[i]);
    }
    return QString::fromUtf8(out);
}

// The /dev/disk/by-* link name that points at the device, if that folder exists.
QString diskLinkName(const char *folder, const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return {};
    // Both the device and every link are canonicalised, so a match holds whichever link or device
    // name the mount table used.
    const QString real = QFileInfo(QString::fromUtf8(device)).canonicalFilePath();
    if (real.isEmpty())
        return {};
    QDir dir(QString::fromLatin1(folder));
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        if (QFileInfo(dir.filePath(name)).canonicalFilePath() == real)
            return unescapeUdev(name);
    return {};
}

struct Probe
{
    bool ready = false;
    struct statvfs vfs = {};
    QString label;
    QString uuid;
};

Probe probeMount(const QByteArray &mountPoint)
{
    Probe p;
    // Without a working statvfs nothing else is filled and ready stays false.
    p.ready = ::statvfs(mountPoint.constData(), &p.vfs) == 0;
    if (!p.ready)
        return p;
    // label and UUID straight from the file system where it answers (ext4, btrfs, xfs, ...)
    Fd fd(::open(mountPoint.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (fd.valid()) {
        char label[FSLABEL_MAX + 1] = {};
        if (::ioctl(fd.get(), FS_IOC_GETFSLABEL, label) == 0)
            p.label = QString::fromUtf8(label, qsizetype(qstrnlen(label, FSLABEL_MAX)));
        struct fsuuid2 u = {};
        // Lengths outside 1–16 are ignored; the bytes become lower-case hex without dashes, which
        // SerialFromUuid reads directly.
        if (::ioctl(fd.get(), FS_IOC_GETFSUUID, &u) == 0 && u.len > 0 && u.len <= 16)
            p.uuid = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(u.uuid), u.len).toHex());
    }
    return p;
}

// An unreachable network file system can block statvfs for minutes: ask from a helper thread
// and give up after a while (the thread ends whenever the kernel lets it).
Probe probeWithTimeout(const QByteArray &mountPoint, bool remote)
{
    // Local mounts are probed on the calling thread.
    if (!remote)
        return probeMount(mountPoint);
    struct State
    {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        Probe result;
    };
    // The state is shared so the helper can still write its result after this function has
    // returned on a timeout.
    auto state = std::make_shared<State>();
    try {
        std::thread([state, mountPoint] {
            Probe r = probeMount(mountPoint);
            std::lock_guard<std::mutex> lock(state->m);
            state->result = r;
            state->done = true;
            state->cv.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // If no thread can be started the probe runs here, without the time limit.
        return probeMount(mountPoint);
    }
    std::unique_lock<std::mutex> lock(state->m);
    // On timeout a default Probe with ready false is returned while the helper keeps running.
    if (!state->cv.wait_for(lock, std::chrono::seconds(3), [&] { return state->done; }))
        return {};
    return state->result;
}

DriveInfo describe(const MountEntry &m, bool withFigures, bool *ready = nullptr)
{
    if (ready)
        *ready = false;
    DriveInfo d;
    // Every root ends with "/": "/mnt/usb" becomes "/mnt/usb/", and "/" stays "/".
    d.root = DecodePath(m.mountPoint == "/" ? m.mountPoint : m.mountPoint + '/');
    d.device = DecodePath(m.device);
    d.fileSystem = QString::fromUtf8(m.type);
    d.type = typeOf(m);
    if (!withFigures)
        return d;
    const Probe p = probeWithTimeout(m.mountPoint, d.type == dtRemote);
    if (!p.ready)
        return d;
    if (ready)
        *ready = true;
    // f_frsize is the unit statvfs counts blocks in; f_bsize stands in when it is 0.
    const quint64 cluster = p.vfs.f_frsize ? p.vfs.f_frsize : p.vfs.f_bsize;
    // A cluster that is a multiple of 512 is split into 512-byte sectors: 4096 gives 512 × 8. Any
    // other size, such as 1000, gives one sector of 1000 bytes.
    if (cluster >= 512 && cluster % 512 == 0) {
        d.bytesPerSector = 512;
        d.sectorsPerCluster = cluster / 512;
    } else {
        d.bytesPerSector = cluster;
        d.sectorsPerCluster = 1;
    }
    d.totalClusters = p.vfs.f_blocks;
    d.freeClusters = p.vfs.f_bavail;
    d.totalBytes = quint64(p.vfs.f_blocks) * cluster;
    d.freeBytes = quint64(p.vfs.f_bavail) * cluster;

    // The udev link name comes first; the ioctl label is used only when no link points at the
    // device.
    d.label = diskLinkName("/dev/disk/by-label", m.device);
    if (d.label.isEmpty())
        d.label = p.label;
    QString uuid = diskLinkName("/dev/disk/by-uuid", m.device);
    if (uuid.isEmpty())
        uuid = p.uuid;
    if (!uuid.isEmpty()) {
        d.serial = SerialFromUuid(uuid);
    } else {
        const quint64 fsid = quint64(p.vfs.f_fsid);
        // Without a UUID the 64-bit fsid is folded to 32 bits by XOR of its halves:
        // 0x0000000100000002 gives 3.
        d.serial = quint32(fsid ^ (fsid >> 32));
    }
    return d;
}

QByteArray resolvedPath(const QString &path)
{
    QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // links resolved as far as the path exists, so a link onto another drive names that drive
    QByteArray bytes = EncodePath(clean);
    QByteArray rest;
    char real[PATH_MAX];
    while (!bytes.isEmpty()) {
        // realpath only works on existing paths, so missing components are moved into rest until a
        // prefix resolves, then added back: for /mnt/usb/new/file with new missing, /mnt/usb is
        // resolved and "/new/file" appended.
        if (::realpath(bytes.constData(), real)) {
            const QByteArray r(real);
            // When the prefix resolves to "/", rest is returned alone so no double slash appears.
            return r == "/" ? (rest.isEmpty() ? r : rest) : r + rest;
        }
        if (bytes == "/")
            break;
        const qsizetype slash = bytes.lastIndexOf('/');
        rest = bytes.mid(slash) + rest;
        bytes = slash > 0 ? bytes.left(slash) : QByteArray("/");
    }
    // If nothing resolves, not even "/", the cleaned path is used as is.
    return EncodePath(clean);
}

const MountEntry *mountHolding(const QList<MountEntry> &mounts, const QByteArray &path)
{
    const MountEntry *best = nullptr;
    for (const MountEntry &m : mounts) {
        // "/" holds every path; otherwise the path must equal the mount point or continue it after
        // a slash, so "/mnt/usb2" is not held by "/mnt/usb".
        const bool holds = m.mountPoint == "/" || path == m.mountPoint
                           || (path.startsWith(m.mountPoint) && path.at(m.mountPoint.size()) == '/');
        // The longest holding mount point wins; among equal lengths the first in the list stays.
        if (holds && (!best || m.mountPoint.size() > best->mountPoint.size()))
            best = &m;
    }
    return best;
}

} // namespace

quint32 SerialFromUuid(const QString &uuid)
{
    QString hex = uuid;
    hex.remove(u'-');
    bool ok = false;
    // A 16-digit UUID without dashes is taken as a 64-bit serial, and its low half is kept.
    if (hex.size() == 16)  // NTFS: the volume serial is the low half
        hex = hex.right(8);
    // Otherwise the first 8 hex digits: "1A2B-3C4D" gives 0x1A2B3C4D, and a dashed 36-character
    // UUID gives its first group. A prefix that is not hex gives 0.
    const quint32 v = hex.left(8).toUInt(&ok, 16);
    return ok ? v : 0;
}

QList<DriveInfo> ListDrives()
{
    QList<DriveInfo> out;
    for (const MountEntry &m : driveMounts())
        out.append(describe(m, true));
    return out;
}

QString DriveRootOf(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("/");
    const QList<MountEntry> mounts = driveMounts();
    const MountEntry *m = mountHolding(mounts, resolvedPath(path));
    // No holding mount and the root mount both give "/".
    if (!m || m->mountPoint == "/")
        return QStringLiteral("/");
    return DecodePath(QByteArray(m->mountPoint + '/'));
}

bool GetDriveInfo(const QString &path, DriveInfo *info, QString *error)
{
    const QList<MountEntry> mounts = driveMounts();
    // An empty path matches no mount and ends as root "/" with type dtNoDrive.
    const MountEntry *m = path.isEmpty() ? nullptr : mountHolding(mounts, resolvedPath(path));
    DriveInfo d;
    bool ready = false;
    if (m) {
        d = describe(*m, true, &ready);
    } else {
        d.root = QStringLiteral("/");
        d.type = dtNoDrive;
    }
    // *info is written even when the drive is not ready, so the caller still gets root, device and
    // type.
    if (info)
        *info = d;
    if (!ready)
        return fail(error, QStringLiteral("The drive \"%1\" is not ready").arg(DisplayPath(d.root)));
    return true;
}

bool DriveReady(const QString &root)
{
    QByteArray p;
    if (!EncodePath(root, &p))
        return false;
    bool remote = false;
    // The unfiltered mount table is searched and the path is used as given, without resolving
    // links, to decide whether the time-limited probe is needed.
    const QList<MountEntry> mounts = readMounts();
    if (const MountEntry *m = mountHolding(mounts, p))
        remote = typeOf(*m) == dtRemote;
    return probeWithTimeout(p, remote).ready;
}

} // namespace varnelle::platform
