#pragma once
// The figures of the system information: processor and product data read once, processor load
// and memory sampled. Readers take the file contents as text so they are tested without a machine.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace varnelle {

struct ProcessorData
{
    QString name;        ///< trimmed, runs of blanks reduced to one
    QString identifier;
    QString vendor;
};

/// Operating system data in the places the system tab shows them.
struct ProductData
{
    QString productName;   ///< os-release PRETTY_NAME (or NAME)
    QString productId;     ///< os-release ID
    QString servicePack;   ///< kernel release (uname -r)
    QString version;       ///< os-release VERSION_ID (or VERSION)
    QString build;         ///< kernel build (uname -v)
    QString owner;         ///< the user's full name, else the login name
    QString organisation;  ///< the host name
};

struct MemoryStatus
{
    quint64 totalPhysical = 0;
    quint64 availablePhysical = 0;
    quint64 totalVirtual = 0;      ///< physical plus swap
    quint64 availableVirtual = 0;
};

/// Summed processor times of all processors (jiffies).
struct CpuTimes
{
    quint64 idle = 0;   ///< idle and waiting for I/O
    quint64 total = 0;
};

/// Trims and reduces every run of blanks to one.
QString CleanProcessorName(const QString &name);

ProcessorData ProcessorDataFrom(const QByteArray &cpuinfo);
ProcessorData ReadProcessorData();
/// os-release text plus uname fields and the user's names.
ProductData ProductDataFrom(const QByteArray &osRelease);
ProductData ReadProductData();

/// The first "cpu" line of /proc/stat; nullopt when it is missing.
std::optional<CpuTimes> CpuTimesFrom(const QByteArray &procStat);
std::optional<CpuTimes> ReadCpuTimes();
/// Load in percent between two samples: 100 - idle share * 100 + 0.5 (so an idle machine shows
/// 0.5 %), clamped to 0..100; nullopt when no time passed.
std::optional<double> ProcessorLoad(const CpuTimes &previous, const CpuTimes &current);

std::optional<MemoryStatus> MemoryStatusFrom(const QByteArray &meminfo);
std::optional<MemoryStatus> ReadMemoryStatus();
/// (total - available) / total * 100; 0 without memory.
double MemoryLoad(const MemoryStatus &status);

/// " 37.5 % " as the load labels show it.
QString LoadText(double percent);
/// "2.59 GHz " of a clock in MHz.
QString SpeedText(double mhz);

} // namespace varnelle
