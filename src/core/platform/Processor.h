#pragma once
// What the processor says about itself: identification (cpuid on x86) and the clock measured by
// the time-stamp counter. Other architectures get empty answers and fall back to /proc and sysfs.

#include <QString>

#include <atomic>

namespace varnelle::platform {

struct ProcessorId
{
    QString vendor;      ///< "GenuineIntel", "AuthenticAMD", ...; empty without cpuid
    QString identifier;  ///< "x86_64 Family 6 Model 158 Stepping 10"
    bool mmx = false;    ///< leaf 1, edx bit 23
};

/// cpuid where the processor has it; identifier and vendor from /proc/cpuinfo otherwise.
ProcessorId IdentifyProcessor();

/// The clock in MHz: time-stamp counter ticks over `msecs` of wall time (the thread sleeps, it
/// does not spin); without a counter the highest frequency sysfs or /proc/cpuinfo report. 0 when
/// nothing is known or `stop` was set meanwhile. Blocks the calling thread for `msecs`.
double MeasureClockMHz(int msecs, const std::atomic<bool> *stop = nullptr);

} // namespace varnelle::platform
