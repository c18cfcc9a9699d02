#pragma once
// Reads on a worker thread, keeping only the newest request: while one read runs, a newer request
// waits and the running read is asked to stop; its result is dropped when it ends. So clicking
// through many files costs at most one read in flight and one waiting, and never a stale view.
// Nothing here waits for a worker on the owner's thread, except the job's own end with its owner.

#include "core/common/Job.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace varnelle {

template <class Result>
class LatestRead
{
public:
    using Work = std::function<Result(JobControl &)>;
    using Done = std::function<void(const Result &)>;

    /// `done` runs on the owner's thread with the result of the newest request only.
    explicit LatestRead(Done done) : m_done(std::move(done)) {}

    /// Replaces a waiting request; a running one is cancelled and ends unseen.
    void request(Work work)
    {
        m_pending = std::move(work);
        if (!m_running)
            startNext();
        else
            m_running->cancel();
    }
    /// The same for a read that does not look at the cancel flag.
    void request(std::function<Result()> read)
    {
        request(Work([read = std::move(read)](JobControl &) { return read(); }));
    }
    /// Drops what waits and what runs (an emptied panel must not be refilled by an old read).
    void drop()
    {
        m_pending.reset();
        m_dropRunning = m_running != nullptr;
        if (m_running)
            m_running->cancel();
    }
    bool busy() const { return m_running || m_pending; }

private:
    void startNext()
    {
        Work work = std::move(*m_pending);
        m_pending.reset();
        m_dropRunning = false;
        auto *job = new Job<Result>(std::move(work));
        m_running.reset(job);
        QObject::connect(job, &JobBase::finished, job, [this, job] {
            Job<Result> *ended = m_running.release();
            Q_ASSERT(ended == job);
            ended->deleteLater();
            const bool stale = m_pending.has_value() || m_dropRunning;
            if (m_pending)
                startNext();
            if (!stale && ended->hasReport())
                m_done(ended->report());
        });
        job->start();
    }

    Done m_done;
    std::unique_ptr<Job<Result>> m_running;  // waits for its worker when the owner goes
    std::optional<Work> m_pending;
    bool m_dropRunning = false;
};

} // namespace varnelle
