/*
 * Runs a tool's steps as a small state machine: begin marks the run active, adopt and release hold
 * each worker job, and decider opens a question. settle emits finished() once, only after no job
 * and no open question remain.
 */
#include "gui/common/ToolRun.h"

#include <QApplication>
#include <QPointer>

namespace varnelle {

ToolRun::ToolRun(QObject *parent) : QObject(parent) {}

ToolRun::~ToolRun()
{
    if (m_job)
        m_job->wait();
    busyCursor(false);
}

bool ToolRun::begin()
{
    if (m_active)
        return false;
    m_active = true;
    m_aborted = false;
    Q_EMIT started();
    return true;
}

void ToolRun::adopt(JobBase *job)
{
    m_job.reset(job);
    job->setPollInterval(m_pollMs);
    connect(job, &JobBase::progress, this, &ToolRun::progress);
    busyCursor(m_cursorWanted);
}

void ToolRun::release()
{
    // finished() of the job is still being delivered: it goes later
    m_job.release()->deleteLater();
    busyCursor(false);
}

ToolRun::Decide ToolRun::decider(std::function<void(bool go)> onAnswer)
{
    m_asking = true;
    // Each question gets a new number, so a Decide that is called twice, or one from an earlier
    // question, returns with no effect.
    const quint64 question = ++m_question;
    QPointer<ToolRun> self(this);
    return [self, question, onAnswer = std::move(onAnswer)](bool go) {
        if (!self || !self->m_asking || self->m_question != question)
            return;
        self->m_asking = false;
        onAnswer(go && !self->m_aborted);
        self->settle();
    };
}

void ToolRun::abort()
{
    if (!m_active)
        return;
    m_aborted = true;
    if (m_job)
        m_job->cancel();
}

void ToolRun::settle()
{
    if (!m_active || m_job || m_asking)
        return;
    m_active = false;
    busyCursor(false);
    Q_EMIT finished();
}

void ToolRun::busyCursor(bool on)
{
    // Tracking m_cursor keeps override and restore paired, since setOverrideCursor stacks and each
    // push needs its own restore.
    if (on == m_cursor)
        return;
    m_cursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace varnelle
