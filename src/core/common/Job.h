#pragma once
// Long work off the user-interface thread: params in, a report out, an atomic cancel flag, and
// progress counters the owner's thread polls on a timer. The same work runs inline for the
// command line and for tests.

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;
class QTimer;

namespace varnelle {

/// Shared between a job's work and its owner; every member is safe on any thread.
class JobControl
{
public:
    bool cancelled() const noexcept { return m_cancel.load(std::memory_order_relaxed); }
    void cancel() noexcept { m_cancel.store(true, std::memory_order_relaxed); }

    void setTotal(qint64 total) noexcept { m_total.store(total, std::memory_order_relaxed); }
    void setDone(qint64 done) noexcept { m_done.store(done, std::memory_order_relaxed); }
    void advance(qint64 n = 1) noexcept { m_done.fetch_add(n, std::memory_order_relaxed); }
    qint64 total() const noexcept { return m_total.load(std::memory_order_relaxed); }
    qint64 done() const noexcept { return m_done.load(std::memory_order_relaxed); }

    /// A short text of what the work is at (a file name, a folder); shown by the owner's poll.
    void setStep(const QString &text);
    QString step() const;

private:
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    mutable std::mutex m_stepLock;
    QString m_step;
};

/// The untyped part of a job: thread, poll timer and signals. Use Job<Report>.
class JobBase : public QObject
{
    Q_OBJECT
public:
    explicit JobBase(QObject *parent = nullptr);
    /// Cancels and waits for the worker: a job never outlives its owner's data.
    ~JobBase() override;

    /// Asks the work to stop at its next check; finished() still follows.
    void cancel() { m_control.cancel(); }
    bool isRunning() const { return m_running; }
    /// Blocks until the worker ended; false on timeout. Delivers nothing by itself: finished()
    /// arrives through the event loop.
    bool wait(int msecs = -1);
    JobControl &control() { return m_control; }
    /// How often progress() is emitted while the work runs (default 100 ms).
    void setPollInterval(int msecs) { m_pollMs = msecs; }

Q_SIGNALS:
    /// Emitted on the owner's thread on every poll while the work runs, and once at its end.
    void progress(qint64 done, qint64 total, const QString &step);
    /// Emitted on the owner's thread after the work ended (also when cancelled); the report is set.
    void finished();

protected:
    void startThread(std::function<void()> body);
    void runHere(const std::function<void()> &body);

private:
    void poll();
    void workEnded();

    JobControl m_control;
    std::unique_ptr<QThread> m_thread;
    QTimer *m_timer = nullptr;
    int m_pollMs = 100;
    bool m_running = false;
};

/// Runs `work(control)` once, on a worker thread (start) or on the calling thread (run).
template <class Report>
class Job final : public JobBase
{
public:
    using Work = std::function<Report(JobControl &)>;

    explicit Job(Work work, QObject *parent = nullptr) : JobBase(parent), m_work(std::move(work)) {}
    /// The worker uses m_work and m_report: stop it before they go.
    ~Job() override
    {
        cancel();
        wait();
    }

    /// Starts the work on a worker thread and returns at once; one start per job.
    void start()
    {
        startThread([this] { m_report.emplace(m_work(control())); });
    }
    /// Runs the work on this thread (command line, tests) and returns its report.
    Report run()
    {
        runHere([this] { m_report.emplace(m_work(control())); });
        return *m_report;
    }

    bool hasReport() const { return m_report.has_value(); }
    /// The report; valid once finished() was emitted or run() returned.
    const Report &report() const { return *m_report; }

private:
    Work m_work;
    std::optional<Report> m_report;
};

} // namespace varnelle
