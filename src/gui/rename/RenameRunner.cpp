/*
 * Drives one rename or undo at a time through worker jobs, with a FileRenameRun in m_run keeping
 * the run's state between them. startRename starts the plan job; planEnded hands the plan to m_run
 * and, if it is accepted and confirmed, starts the apply job. applyEnded and undoEnded pass their
 * reports to m_run, and end emits the outcome. While m_busy is set, both start calls return
 * without doing anything.
 */
#include "gui/rename/RenameRunner.h"

#include "gui/common/JobHandles.h"

namespace varnelle {

RenameRunner::RenameRunner(QObject *parent) : QObject(parent) {}

RenameRunner::~RenameRunner()
{
    waitFor(m_planJob);
    waitFor(m_applyJob);
    waitFor(m_undoJob);
}

void RenameRunner::startRename(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_run.emplace(settings, sink);
    m_planJob = std::make_unique<Job<Expected<RenamePlan, RenameCheck>>>(
        [settings, source](JobControl &control) { return PlanRename(settings, source, control); });
    connect(m_planJob.get(), &JobBase::finished, this, &RenameRunner::planEnded);
    m_planJob->start();
}

void RenameRunner::planEnded()
{
    // The report is taken before dispose releases the job that holds it.
    Expected<RenamePlan, RenameCheck> planned = m_planJob->report();
    dispose(m_planJob);
    // A rejected plan or a declined confirmation ends the run here, without an apply job.
    if (!m_run->planned(std::move(planned)) || !m_run->confirmed()) {
        end();
        return;
    }
    // Copies go into the lambda, so the worker never touches m_run.
    const TRenameSettings settings = m_run->settings();
    const RenamePlan plan = m_run->plan();
    m_applyJob = std::make_unique<Job<RenameRunReport>>(
        [settings, plan](JobControl &control) { return ApplyRename(settings, plan, control); });
    connect(m_applyJob.get(), &JobBase::finished, this, &RenameRunner::applyEnded);
    m_applyJob->start();
}

void RenameRunner::applyEnded()
{
    const RenameRunReport report = m_applyJob->report();
    dispose(m_applyJob);
    m_run->applied(report);
    end();
}

void RenameRunner::startUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_run.emplace(settings, sink);
    const QString record = m_run->recordPath();
    m_undoJob = std::make_unique<Job<RenameUndoReport>>(
        [record](JobControl &control) { return UndoRename(record, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &RenameRunner::undoEnded);
    m_undoJob->start();
}

void RenameRunner::undoEnded()
{
    const RenameUndoReport report = m_undoJob->report();
    dispose(m_undoJob);
    // When listToRefresh is unset, the undo gets nullptr as its list.
    m_run->undone(report, listToRefresh ? listToRefresh() : nullptr);
    end();
}

void RenameRunner::end()
{
    // m_busy is cleared and m_run reset before the signal, so a slot on finished can start the
    // next run at once.
    m_busy = false;
    const RenameRunOutcome outcome = m_run->outcome();
    m_run.reset();
    Q_EMIT finished(outcome);
}

} // namespace varnelle
