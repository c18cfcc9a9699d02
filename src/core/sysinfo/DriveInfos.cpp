/*
 * Turns the platform layer's drive figures into TDiskInfo records and computes what the drive bars
 * show: the fill percentage, its threshold colour, size and percentage texts, and the grouped
 * serial. ReadDiskInfo and ReadAllDiskInfos both go through DiskInfoFrom, which marks a drive
 * ready unless all three capacity figures it checks are zero.
 */
#include "core/sysinfo/DriveInfos.h"

#include <QLocale>

#include <cmath>

namespace varnelle {

TDiskInfo DiskInfoFrom(const platform::DriveInfo &d)
{
    TDiskInfo info;
    info.Drive = d.root;
    info.DriveType = d.type;
    info.FileSystem = d.fileSystem;
    info.Device = d.device;
    if (d.totalBytes == 0 && d.totalClusters == 0 && d.bytesPerSector == 0)
        return info;  // not ready: the platform layer left the figures at zero
    info.Ready = true;
    info.SectorsPerCluster = d.sectorsPerCluster;
    info.BytesPerSector = d.bytesPerSector;
    info.FreeClusters = d.freeClusters;
    info.TotalClusters = d.totalClusters;
    info.SerialNumber = d.serial;
    info.TotalBytes = qint64(d.totalBytes);
    info.FreeBytes = qint64(d.freeBytes);
    info.VolumeName = d.label;
    info.SerialText = SerialText(d.serial);
    return info;
}

TDiskInfo ReadDiskInfo(const QString &root)
{
    platform::DriveInfo d;
    if (!platform::GetDriveInfo(root, &d)) {
        TDiskInfo info;
        // A failed query may leave root empty, so the caller's root is kept instead. The record
        // stays not ready with zero figures.
        info.Drive = d.root.isEmpty() ? root : d.root;
        info.DriveType = d.type;
        info.FileSystem = d.fileSystem;
        info.Device = d.device;
        return info;
    }
    return DiskInfoFrom(d);
}

QList<TDiskInfo> ReadAllDiskInfos()
{
    QList<TDiskInfo> out;
    for (const platform::DriveInfo &d : platform::ListDrives())
        out.append(DiskInfoFrom(d));
    return out;
}

QString SerialText(quint32 serial)
{
    // Padding to eight digits keeps the split at four and four: 0x1A2B3C4D gives "1A2B-3C4D", and
    // 0xFF gives "0000-00FF".
    const QString hex = QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
    return hex.left(4) + u'-' + hex.mid(4);
}

double FillLevel(qint64 totalBytes, qint64 freeBytes)
{
    if (totalBytes == 0)
        return 0;
    // With total 400 and free 250, this gives 100 - 62.5 = 37.5 percent used.
    return 100.0 - double(freeBytes) / double(totalBytes) * 100.0;
}

Currency ToCurrency(double value)
{
    // Rounds to the nearest ten-thousandth, so 37.5 becomes 375000. Comparisons with thresholds
    // built by ToCurrency(int) are then exact.
    return qRound64(value * 10000.0);
}

LevelColour ThresholdColour(double fillLevel, Currency min, Currency max)
{
    const Currency f = ToCurrency(fillLevel);
    // With min 70 and max 90: a level of 70.0 stays lime, 80.0 is yellow, and 90.0 or more is red.
    // When min >= max, no level is yellow.
    LevelColour c = LevelColour::Lime;  // min >= f
    if (f > min && f < max)
        c = LevelColour::Yellow;
    if (f >= max)
        c = LevelColour::Red;
    return c;
}

quint32 LevelRgb(LevelColour colour)
{
    switch (colour) {
    case LevelColour::Lime:
        return 0x00FF00;
    case LevelColour::Yellow:
        return 0xFFFF00;
    case LevelColour::Red:
        break;
    }
    return 0xFF0000;
}

QString DecimalText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString FormatDiskSize(qint64 bytes)
{
    // A unit is taken as soon as the value is below 1024 in it: 1536 bytes give 1.5 kByte and 3
    // MiB gives 3.0 MByte. Anything from 1024 GByte on is shown in TByte.
    const double k = double(bytes) / 1024.0;
    if (k < 1024.0)
        return DecimalText(k, 1) + QStringLiteral(" kByte");
    const double m = k / 1024.0;
    if (m < 1024.0)
        return DecimalText(m, 1) + QStringLiteral(" MByte");
    if (m / 1024.0 < 1024.0)
        return DecimalText(m / 1024.0, 1) + QStringLiteral(" GByte");
    return DecimalText(m / 1024.0 / 1024.0, 1) + QStringLiteral(" TByte");
}

QString FillLevelText(double fillLevel)
{
    return DecimalText(fillLevel, 1) + QStringLiteral(" %");
}

CapacityFigures SumFixedDrives(const QList<TDiskInfo> &drives)
{
    CapacityFigures f;
    for (const TDiskInfo &d : drives) {
        // Removable, remote and all other drive types stay out of both sums and the list.
        if (d.DriveType != platform::dtFixed)
            continue;
        f.totalBytes += d.TotalBytes;
        f.freeBytes += d.FreeBytes;
        f.fixed.append(d);
    }
    return f;
}

QString DriveTypeName(TDiskDriveType type)
{
    static const char *const names[] = {"unknown", "no-drive", "removable", "fixed", "remote", "cdrom", "ramdisk"};
    const int i = int(type);
    // Values outside the seven names fall back to "unknown". The table's order has to follow the
    // numeric values of TDriveType.
    return QLatin1String(i >= 0 && i < 7 ? names[i] : names[0]);
}

} // namespace varnelle
