#pragma once
// One drive's figures as the computer information shows them, and the small calculations behind
// its bars: fill level, threshold colour, size texts, serial text.

#include "core/platform/Drives.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace varnelle {

using TDiskDriveType = platform::TDriveType;

/// One drive. "Drive" is its mount point with a trailing "/" (the drive letter of other systems).
struct TDiskInfo
{
    QString Drive;
    TDiskDriveType DriveType = platform::dtUnknown;
    quint64 SectorsPerCluster = 0;
    quint64 BytesPerSector = 0;
    quint64 FreeClusters = 0;
    quint64 TotalClusters = 0;
    quint32 SerialNumber = 0;
    qint64 TotalBytes = 0;
    qint64 FreeBytes = 0;  ///< free for the calling user
    QString VolumeName;
    QString SerialText;
    QString FileSystem;
    QString Device;
    bool Ready = false;  ///< false: all figures 0, strings empty (only Drive, DriveType, FileSystem set)
};

/// A drive's figures, read now; a drive that does not answer gives zero figures and empty texts.
TDiskInfo ReadDiskInfo(const QString &root);
/// Every mounted drive (pseudo file systems left out), sorted by mount point.
QList<TDiskInfo> ReadAllDiskInfos();
TDiskInfo DiskInfoFrom(const platform::DriveInfo &drive);

/// "1A2B-3C4D": eight upper-case hex digits in two groups.
QString SerialText(quint32 serial);

/// Percent used: 0 for a drive without capacity, else 100 - free / total * 100.
double FillLevel(qint64 totalBytes, qint64 freeBytes);

/// A fixed-point decimal with 4 fraction digits, stored as value * 10000.
using Currency = qint64;
constexpr Currency ToCurrency(int whole) { return Currency(whole) * 10000; }
Currency ToCurrency(double value);

enum class LevelColour { Lime, Yellow, Red };
/// The colour of a fill level against two thresholds, compared in fixed point: up to min lime,
/// between yellow, from max on red.
LevelColour ThresholdColour(double fillLevel, Currency min, Currency max);
/// 0xRRGGBB of a level colour.
quint32 LevelRgb(LevelColour colour);

/// A number with a fixed count of decimals, the locale's decimal separator and no grouping.
QString DecimalText(double value, int decimals);
/// "x.x kByte|MByte|GByte|TByte" (1024 steps, one decimal, the locale's decimal separator).
QString FormatDiskSize(qint64 bytes);
/// "37.5 %" (one decimal, the locale's separator).
QString FillLevelText(double fillLevel);

/// Sums over the fixed drives, as the capacity chart shows them.
struct CapacityFigures
{
    qint64 totalBytes = 0;
    qint64 freeBytes = 0;
    QList<TDiskInfo> fixed;  ///< the fixed drives in list order
};
CapacityFigures SumFixedDrives(const QList<TDiskInfo> &drives);

/// Name of a drive type as the command line prints it ("fixed", "removable", ...).
QString DriveTypeName(TDiskDriveType type);

} // namespace varnelle
