#pragma once
// Mounted file systems standing in for drives. Safe on any thread; each call reads
// /proc/self/mounts afresh.

#include <QList>
#include <QString>

namespace varnelle::platform {

enum TDriveType { dtUnknown, dtNoDrive, dtRemovable, dtFixed, dtRemote, dtCDROM, dtRAMDisk };

struct DriveInfo
{
    QString root;        ///< mount point with trailing "/"
    QString device;
    QString fileSystem;  ///< e.g. "ext4"
    TDriveType type = dtUnknown;
    QString label;
    quint32 serial = 0;
    quint64 totalBytes = 0;
    quint64 freeBytes = 0;      ///< free for an unprivileged user
    quint64 bytesPerSector = 0;
    quint64 sectorsPerCluster = 0;
    quint64 freeClusters = 0;
    quint64 totalClusters = 0;
};

/// Mounted file systems without pseudo file systems and kernel places (/proc, /sys, /dev, /run
/// except /run/media), sorted by mount point. A drive that does not answer has zero figures.
/// Label from /dev/disk/by-label or the file system itself; serial from the file-system UUID,
/// else from statvfs's f_fsid. Probing a network file system gives up after 3 s.
QList<DriveInfo> ListDrives();
/// The drive holding a path (the mount point of its longest matching mount); "/" as fallback.
QString DriveRootOf(const QString &path);
/// Information about the drive holding a path (links resolved); false with a text when it is not
/// ready, *info then holds the root, device, type and zero figures.
bool GetDriveInfo(const QString &path, DriveInfo *info, QString *error = nullptr);
/// True when the drive answers (statvfs succeeds on the path).
bool DriveReady(const QString &root);

/// The 32-bit volume serial of a file-system UUID: a FAT "1A2B-3C4D" gives 0x1A2B3C4D, a 64-bit
/// NTFS serial its low half, longer UUIDs their first 8 hex digits; 0 when it is not hex.
quint32 SerialFromUuid(const QString &uuid);

} // namespace varnelle::platform
