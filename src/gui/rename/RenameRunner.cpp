#include "gui/rename/RenameRunner.h"

#include "core/common/ProtocolFile.h"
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
    m_settings = settings;
    m_sink = sink;
    m_outcome = RenameRunOutcome();
    m_planJob = std::make_unique<Job<Expected<RenamePlan, RenameCheck>>>(
        [settings, source](JobControl &control) { return PlanRename(settings, source, control); });
    connect(m_planJob.get(), &JobBase::finished, this, &RenameRunner::planEnded);
    m_planJob->start();
}

void RenameRunner::planEnded()
{
    const Expected<RenamePlan, RenameCheck> planned = m_planJob->report();
    dispose(m_planJob);
    if (!planned) {
        show(planned.error());
        end();
        return;
    }
    m_plan = planned.value();
    m_outcome.oldNames = m_plan.oldNames;
    m_outcome.newNames = m_plan.newNames;
    m_outcome.lastNumberEnding = m_plan.lastNumberEnding;
    for (const RenameCheck &notice : m_plan.notices)
        show(notice);
    const QString question = RenameConfirmText(m_settings, m_settings.Language);
    if (!m_sink || m_sink->LangMessageDlg(question, mtWarning, mbYes | mbNo, m_settings.Language) != mrYes) {
        end();
        return;
    }
    const TRenameSettings settings = m_settings;
    const RenamePlan plan = m_plan;
    m_applyJob = std::make_unique<Job<RenameRunReport>>(
        [settings, plan](JobControl &control) { return ApplyRename(settings, plan, control); });
    connect(m_applyJob.get(), &JobBase::finished, this, &RenameRunner::applyEnded);
    m_applyJob->start();
}

void RenameRunner::applyEnded()
{
    const RenameRunReport report = m_applyJob->report();
    dispose(m_applyJob);
    m_outcome.newNames = report.newNames;
    for (const RenameItemResult &item : report.items.items)
        if (IsReportedFailure(item) && m_sink)
            m_sink->LangMessageDlg(RenameFailureText(item, m_settings.Language), mtInformation, mbOK,
                                   m_settings.Language);
    if (report.stopped)
        show(*report.stopped);  // one message naming the record, after what happened before it
    // a run stopped before its first pair changed nothing; one stopped later can be undone
    m_outcome.renamed = !report.stopped || report.recordReplaced;
    m_outcome.undoPossible = report.undoPossible;
    end();
}

void RenameRunner::startUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_settings = settings;
    m_sink = sink;
    m_outcome = RenameRunOutcome();
    m_outcome.undo = true;
    const QString record = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    m_undoJob = std::make_unique<Job<RenameUndoReport>>(
        [record](JobControl &control) { return UndoRename(record, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &RenameRunner::undoEnded);
    m_undoJob->start();
}

void RenameRunner::undoEnded()
{
    const RenameUndoReport report = m_undoJob->report();
    dispose(m_undoJob);
    if (report.refused)
        show(*report.refused);
    if (const QString failed = RenameUndoFailureText(report, m_settings.Language); !failed.isEmpty() && m_sink)
        m_sink->LangMessageDlg(failed, mtWarning, mbOK, m_settings.Language);
    end();
}

void RenameRunner::show(const RenameCheck &check) const
{
    if (check.shown() && m_sink)
        m_sink->LangMessageDlg(RenameCheckText(check, m_settings.Language), check.type(), mbOK,
                               m_settings.Language);
}

void RenameRunner::end()
{
    m_busy = false;
    Q_EMIT finished(m_outcome);
}

} // namespace varnelle
