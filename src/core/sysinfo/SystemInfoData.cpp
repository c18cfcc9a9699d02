/*
 * Reads processor, operating system, load and memory figures from the Linux files under /proc and
 * /etc, splitting each into a reader that loads the file and a parser that works on its bytes.
 * Processor load comes from two CpuTimes samples taken apart in time, memory from one meminfo
 * reading, and LoadText and SpeedText turn the numbers into label texts.
 */
#include "core/sysinfo/SystemInfoData.h"

#include "core/platform/Processor.h"
#include "core/platform/SystemNames.h"
#include "core/sysinfo/DriveInfos.h"

#include <QFile>
#include <QHash>
#include <QSysInfo>

#include <algorithm>


namespace varnelle {

namespace {

QByteArray readFile(const char *path)
{
    QFile f{QString::fromLatin1(path)};
    // A missing or unreadable file gives an empty array, which each parser turns into empty fields
    // or nullopt.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString cpuinfoField(const QByteArray &cpuinfo, const char *key)
{
    // /proc/cpuinfo repeats its fields per processor; the first match wins, so the first
    // processor's value is used, and a missing key gives an empty string.
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return {};
}

// os-release values may be quoted with " or '.
QHash<QByteArray, QString> osReleaseFields(const QByteArray &text)
{
    QHash<QByteArray, QString> out;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith('#') || eq <= 0)
            continue;
        QByteArray value = line.mid(eq + 1);
        // Strips one pair of matching quotes: NAME="Foo" gives Foo, while a value opened with "
        // and closed with ' keeps both marks. A repeated key overwrites the earlier one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        out.insert(line.left(eq), QString::fromUtf8(value));
    }
    return out;
}

} // namespace

QString CleanProcessorName(const QString &name)
{
    QString s = name.trimmed();
    // One pass is not enough for longer runs: three blanks become two on the first pass and one on
    // the second.
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

ProcessorData ProcessorDataFrom(const QByteArray &cpuinfo)
{
    ProcessorData d;
    d.name = CleanProcessorName(cpuinfoField(cpuinfo, "model name"));
    if (d.name.isEmpty())
        d.name = CleanProcessorName(cpuinfoField(cpuinfo, "Model"));  // ARM boards
    d.vendor = cpuinfoField(cpuinfo, "vendor_id");
    return d;
}

ProcessorData ReadProcessorData()
{
    ProcessorData d = ProcessorDataFrom(readFile("/proc/cpuinfo"));
    // A vendor from IdentifyProcessor takes precedence over cpuinfo's vendor_id; the identifier
    // comes from it alone.
    const platform::ProcessorId id = platform::IdentifyProcessor();
    d.identifier = id.identifier;
    if (!id.vendor.isEmpty())
        d.vendor = id.vendor;
    return d;
}

ProductData ProductDataFrom(const QByteArray &osRelease)
{
    const auto f = osReleaseFields(osRelease);
    ProductData d;
    d.productName = f.value("PRETTY_NAME", f.value("NAME"));
    d.productId = f.value("ID");
    d.version = f.value("VERSION_ID", f.value("VERSION"));
    return d;
}

ProductData ReadProductData()
{
    QByteArray text = readFile("/etc/os-release");
    if (text.isEmpty())
        text = readFile("/usr/lib/os-release");
    ProductData d = ProductDataFrom(text);
    const platform::SystemNames names = platform::ReadSystemNames();
    d.servicePack = names.kernelRelease;
    d.build = names.kernelBuild;
    // The full name is preferred; an empty one falls back to the login name.
    d.owner = names.userFullName.isEmpty() ? names.userName : names.userFullName;
    d.organisation = QSysInfo::machineHostName();
    return d;
}

std::optional<CpuTimes> CpuTimesFrom(const QByteArray &procStat)
{
    for (const QByteArray &line : procStat.split('\n')) {
        if (!line.startsWith("cpu "))
            continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 5)
            return std::nullopt;
        CpuTimes t;
        // user nice system idle iowait irq softirq steal (guest is already in user)
        for (qsizetype i = 1; i < f.size() && i <= 8; ++i) {
            const quint64 v = f[i].toULongLong();
            t.total += v;
            if (i == 4 || i == 5)
                t.idle += v;
        }
        return t;
    }
    return std::nullopt;
}

std::optional<CpuTimes> ReadCpuTimes()
{
    return CpuTimesFrom(readFile("/proc/stat"));
}

std::optional<double> ProcessorLoad(const CpuTimes &previous, const CpuTimes &current)
{
    if (current.total <= previous.total)
        return std::nullopt;
    // min makes the idle difference 0 rather than wrapping when current idle is below the
    // previous. With previous total 1000, idle 800 and current total 1200, idle 950, load is 100 -
    // 150/200*100 + 0.5 = 25.5.
    const double idle = double(current.idle - std::min(previous.idle, current.idle));
    const double load = 100.0 - idle / double(current.total - previous.total) * 100.0 + 0.5;
    return std::clamp(load, 0.0, 100.0);
}

std::optional<MemoryStatus> MemoryStatusFrom(const QByteArray &meminfo)
{
    QHash<QByteArray, quint64> kb;
    for (const QByteArray &line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            kb.insert(line.left(colon), line.mid(colon + 1).simplified().split(' ').value(0).toULongLong());
    }
    if (!kb.contains("MemTotal"))
        return std::nullopt;
    MemoryStatus m;
    m.totalPhysical = kb.value("MemTotal") * 1024;
    // MemFree stands in when meminfo has no MemAvailable line; the virtual figures add swap on top
    // of the physical ones.
    m.availablePhysical = kb.value("MemAvailable", kb.value("MemFree")) * 1024;
    m.totalVirtual = m.totalPhysical + kb.value("SwapTotal") * 1024;
    m.availableVirtual = m.availablePhysical + kb.value("SwapFree") * 1024;
    return m;
}

std::optional<MemoryStatus> ReadMemoryStatus()
{
    return MemoryStatusFrom(readFile("/proc/meminfo"));
}

double MemoryLoad(const MemoryStatus &status)
{
    if (status.totalPhysical == 0)
        return 0;
    // Available memory above the total is capped, so used never wraps and the load stays within
    // 0..100.
    const quint64 used = status.totalPhysical - std::min(status.availablePhysical, status.totalPhysical);
    return double(used) / double(status.totalPhysical) * 100.0;
}

QString LoadText(double percent)
{
    return u' ' + DecimalText(percent, 1) + QStringLiteral(" % ");
}

QString SpeedText(double mhz)
{
    return DecimalText(mhz / 1000.0, 2) + QStringLiteral(" GHz ");
}

} // namespace varnelle
