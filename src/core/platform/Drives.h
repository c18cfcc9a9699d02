#pragma once
// Mounted file systems standing in for drives.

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

/// Mounted file systems without pseudo file systems, sorted by mount point.
QList<DriveInfo> ListDrives();
/// The drive holding a path (the mount point of its longest matching mount); "/" as fallback.
QString DriveRootOf(const QString &path);
/// Information about the drive holding a path; false when it is not ready.
bool GetDriveInfo(const QString &path, DriveInfo *info, QString *error = nullptr);
/// True when the drive answers (statvfs succeeds on the path).
bool DriveReady(const QString &root);

} // namespace varnelle::platform
