#include "core/sysinfo/ThreadGetSysInfos.h"

#include "core/platform/Processor.h"

namespace varnelle {

TThreadGetSysInfos::TThreadGetSysInfos(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<varnelle::MemoryStatus>();
    qRegisterMetaType<std::optional<double>>();
}

TThreadGetSysInfos::~TThreadGetSysInfos()
{
    stop();
}

void TThreadGetSysInfos::start(int intervalMs)
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this, intervalMs] { run(intervalMs); });
}

void TThreadGetSysInfos::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool TThreadGetSysInfos::pause(int msecs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(msecs), [this] { return m_stop.load(); });
}

void TThreadGetSysInfos::run(int intervalMs)
{
    std::optional<CpuTimes> previous = ReadCpuTimes();
    std::optional<MemoryStatus> memory = ReadMemoryStatus();
    if (!previous || !memory)
        return;  // nothing to sample on this machine: the labels stay empty
    // The first sample has memory figures only: a load needs two readings.
    Q_EMIT sampled(std::nullopt, *memory);

    const platform::ProcessorId id = platform::IdentifyProcessor();
    const double mhz = platform::MeasureClockMHz(std::min(intervalMs, 1000), &m_stop);
    if (m_stop)
        return;
    Q_EMIT processorReady(mhz > 0 ? SpeedText(mhz) : QString(), id.mmx);
    // The measurement slept for one interval, so the next sample already has a load.
    for (;;) {
        const std::optional<CpuTimes> now = ReadCpuTimes();
        memory = ReadMemoryStatus();
        if (!now || !memory)
            return;
        const std::optional<double> load = ProcessorLoad(*previous, *now);
        previous = now;
        Q_EMIT sampled(load, *memory);
        if (!pause(intervalMs))
            return;
    }
}

} // namespace varnelle
