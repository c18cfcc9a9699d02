#pragma once
// The system information sampler: measures the clock once, then every second the processor load
// and the memory status, on its own thread. Results arrive as signals on the thread that owns the
// sampler (the UI thread).

#include "core/sysinfo/SystemInfoData.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace varnelle {

class TThreadGetSysInfos : public QObject
{
    Q_OBJECT
public:
    explicit TThreadGetSysInfos(QObject *parent = nullptr);
    /// Stops the sampler and waits for it (at most one sample interval plus a clock measurement
    /// step, both cut short by the stop flag).
    ~TThreadGetSysInfos() override;

    /// Starts sampling; one start per object. intervalMs is the pause between samples (1000).
    void start(int intervalMs = 1000);
    void stop();

Q_SIGNALS:
    /// The measured clock as the speed text ("2.59 GHz ") and whether the processor has MMX.
    void processorReady(const QString &speedText, bool mmx);
    /// One sample; the load is missing on the first one (it needs two).
    void sampled(std::optional<double> load, const varnelle::MemoryStatus &memory);

private:
    void run(int intervalMs);
    bool pause(int msecs);

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::condition_variable m_wake;
};

} // namespace varnelle

Q_DECLARE_METATYPE(varnelle::MemoryStatus)
Q_DECLARE_METATYPE(std::optional<double>)
