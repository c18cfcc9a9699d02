#include "gui/rename/RenamePreviewRunner.h"


namespace varnelle {

RenamePreviewRunner::RenamePreviewRunner(QObject *parent) : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(150);
    connect(&m_debounce, &QTimer::timeout, this, &RenamePreviewRunner::start);
}

RenamePreviewRunner::~RenamePreviewRunner()
{
    // Job<Report>'s own members go before its base waits for the worker: wait here
    if (m_job) {
        m_job->cancel();
        m_job->wait();
    }
}

void RenamePreviewRunner::schedule()
{
    if (m_job)
        m_job->cancel();  // its result would be stale; the timer starts the newest
    m_debounce.start();
}

void RenamePreviewRunner::startNow()
{
    m_debounce.stop();
    start();
}

void RenamePreviewRunner::cancel()
{
    m_debounce.stop();
    m_again = false;
    if (m_job)
        m_job->cancel();
}

bool RenamePreviewRunner::isBusy() const { return m_debounce.isActive() || m_job || m_again; }

void RenamePreviewRunner::start()
{
    if (m_job) {
        // one worker at a time: the running one stops at its next check, then this starts again
        m_job->cancel();
        m_again = true;
        return;
    }
    m_again = false;
    if (!takeInput)
        return;
    auto input = std::make_shared<const RenamePreviewInput>(takeInput());
    m_job = std::make_unique<Job<RenamePreviewReport>>(
        [input](JobControl &control) { return PlanRename(input->settings, input->source, control); });
    connect(m_job.get(), &JobBase::finished, this, &RenamePreviewRunner::jobEnded);
    m_job->start();
}

void RenamePreviewRunner::jobEnded()
{
    std::unique_ptr<Job<RenamePreviewReport>> job = std::move(m_job);
    const bool stale = job->control().cancelled() || m_again || m_debounce.isActive();
    RenamePreviewReport report = job->report();
    job.release()->deleteLater();  // still inside its own signal
    if (m_again) {
        start();
        return;
    }
    if (!stale)
        Q_EMIT finished(report);
}

} // namespace varnelle
