/*
 * Reports what the processor is and how fast it runs. On x86 IdentifyProcessor reads cpuid leaves
 * 0 and 1, and MeasureClockMHz counts time-stamp counter ticks across a sleep. Elsewhere, or when
 * cpuid is refused, both fall back to what the kernel reports, through cpuinfoValue and
 * reportedMHz. sleepUnlessStopped lets a caller cut the measurement short through the shared stop
 * flag.
 */
#include "core/platform/Processor.h"

#include <QFile>
#include <QSysInfo>

#include <chrono>
#include <cstring>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define VARNELLE_X86 1
#endif

namespace varnelle::platform {

namespace {

QByteArray cpuinfoValue(const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Only the first line with the key counts, so on a machine with many processors the value is
    // that of the first block.
    for (const QByteArray &line : f.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

double reportedMHz()
{
    QFile f(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    if (f.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // sysfs gives kHz, so 3600000 becomes 3600 MHz.
        const double khz = f.readAll().trimmed().toDouble(&ok);
        if (ok && khz > 0)
            return khz / 1000.0;
    }
    return cpuinfoValue("cpu MHz").toDouble();
}

bool sleepUnlessStopped(int msecs, const std::atomic<bool> *stop)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(msecs);
    while (std::chrono::steady_clock::now() < end) {
        if (stop && stop->load())
            return false;
        // The stop flag is seen within about 20 ms, and the sleep can overrun its end by as much,
        // which the caller measures rather than assumes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

ProcessorId IdentifyProcessor()
{
    ProcessorId id;
#ifdef VARNELLE_X86
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        char vendor[13] = {};
        std::memcpy(vendor, &b, 4);
        std::memcpy(vendor + 4, &d, 4);
        std::memcpy(vendor + 8, &c, 4);
        id.vendor = QString::fromLatin1(vendor);
        // Family and model take their extended bits by the cpuid convention: eax 0x000906EA gives
        // family 6, model 0xE + (0x9 << 4) = 158 and stepping 0xA = 10.
        if (a >= 1 && __get_cpuid(1, &a, &b, &c, &d)) {
            unsigned family = (a >> 8) & 0xF;
            unsigned model = (a >> 4) & 0xF;
            if (family == 0xF)
                family += (a >> 20) & 0xFF;
            if (family == 0x6 || family >= 0xF)
                model += ((a >> 16) & 0xF) << 4;
            id.identifier = QStringLiteral("%1 Family %2 Model %3 Stepping %4")
                                .arg(QSysInfo::currentCpuArchitecture())
                                .arg(family)
                                .arg(model)
                                .arg(a & 0xF);
            id.mmx = (d >> 23) & 1;
        }
        return id;
    }
#endif
    id.vendor = QString::fromUtf8(cpuinfoValue("vendor_id"));
    if (id.vendor.isEmpty())
        id.vendor = QString::fromUtf8(cpuinfoValue("CPU implementer"));
    id.identifier = QSysInfo::currentCpuArchitecture();
    return id;
}

double MeasureClockMHz(int msecs, const std::atomic<bool> *stop)
{
#ifdef VARNELLE_X86
    const auto t0 = std::chrono::steady_clock::now();
    const unsigned long long c0 = __rdtsc();
    if (!sleepUnlessStopped(msecs, stop))
        return 0;
    const unsigned long long c1 = __rdtsc();
    const auto t1 = std::chrono::steady_clock::now();
    const double us = double(std::chrono::duration_cast<std::chrono::microseconds>(t1 - t0).count());
    // Ticks per microsecond equal MHz: 300000000 ticks over 100000 µs give 3000.
    if (us > 0 && c1 > c0)
        return double(c1 - c0) / us;
#else
    Q_UNUSED(msecs);
    if (stop && stop->load())
        return 0;
#endif
    return reportedMHz();
}

} // namespace varnelle::platform
