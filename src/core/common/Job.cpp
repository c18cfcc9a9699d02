/*
 * JobBase runs a job body either on a new QThread, polled by a timer on the owner's thread, or
 * inline. JobControl carries the cancel flag, the counters and a step text guarded by a mutex.
 */
#include "core/common/Job.h"

#include <QThread>
#include <QTimer>

namespace varnelle {

void JobControl::setStep(const QString &text)
{
    std::lock_guard<std::mutex> lock(m_stepLock);
    m_step = text;
}

QString JobControl::step() const
{
    std::lock_guard<std::mutex> lock(m_stepLock);
    return m_step;
}

JobBase::JobBase(QObject *parent) : QObject(parent) {}

JobBase::~JobBase()
{
    m_control.cancel();
    wait();
}

bool JobBase::wait(int msecs)
{
    if (!m_thread)
        return true;
    // A negative timeout waits without limit.
    return m_thread->wait(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
}

void JobBase::startThread(std::function<void()> body)
{
    Q_ASSERT(!m_thread && !m_running);
    m_running = true;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &JobBase::poll);
    m_timer->start(m_pollMs);
    m_thread.reset(QThread::create([this, body = std::move(body)] {
        body();
        // Back on the owner's thread; dropped when the job is gone first.
        QMetaObject::invokeMethod(this, &JobBase::workEnded, Qt::QueuedConnection);
    }));
    m_thread->start();
}

void JobBase::runHere(const std::function<void()> &body)
{
    m_running = true;
    body();
    m_running = false;
    // Inline runs have no timer, so one final progress() reports the counters before finished().
    Q_EMIT progress(m_control.done(), m_control.total(), m_control.step());
    Q_EMIT finished();
}

void JobBase::poll()
{
    Q_EMIT progress(m_control.done(), m_control.total(), m_control.step());
}

void JobBase::workEnded()
{
    // The worker queued this call as its last act, so this join returns promptly and the report is
    // written before finished().
    m_thread->wait();
    if (m_timer)
        m_timer->stop();
    m_running = false;
    poll();
    Q_EMIT finished();
}

} // namespace varnelle
