/*
 * Runs the folder rename's long work as jobs and reports the outcome through signals. A preview is
 * one gather-and-plan job. A rename is a plan job, then a confirmation through the sink, then an
 * apply job. An undo is one job. Each job's finished signal leads to an *Ended slot that takes the
 * report, disposes the job and then acts. m_busy keeps a second rename or undo from starting while
 * one is going. The destructor waits for all four jobs.
 */
#include "gui/folders/FolderRenameRunner.h"

#include "core/common/MessageSink.h"
#include "core/folders/FolderNames.h"
#include "core/folders/FolderRenameTexts.h"
#include "gui/common/JobHandles.h"

namespace varnelle {

FolderRenameRunner::FolderRenameRunner(QObject *parent) : QObject(parent) {}

FolderRenameRunner::~FolderRenameRunner()
{
    waitForIdle();
}

void FolderRenameRunner::waitForIdle()
{
    waitFor(m_previewJob);
    waitFor(m_planJob);
    waitFor(m_applyJob);
    waitFor(m_undoJob);
}

// Static, so the job lambdas capture only their own copies of source and params and never this. A
// gather error returns early as the unexpected value. Otherwise the names are computed over the
// gathered folders, and control is passed on so a cancel can reach the walk.
FolderPlanResult FolderRenameRunner::plan(const FolderSource &source, const FolderRenameParams &params,
                                          JobControl &control)
{
    const auto folders = GatherFolders(source, params.recursive, &control);
    if (!folders)
        return unexpected(folders.error());
    return ComputeFolderNames(params, *folders);
}

void FolderRenameRunner::startPreview(const FolderSource &source, const FolderRenameParams &params)
{
    // Only the newest request is kept while a preview runs. Three quick calls overwrite
    // m_nextSource and m_nextParams twice and lead to a single restart with the third request's
    // values.
    if (m_previewJob) {
        m_previewAgain = true;
        m_nextSource = source;
        m_nextParams = params;
        m_previewJob->cancel();  // its walk is out of date
        return;
    }
    m_previewJob = std::make_unique<Job<FolderPlanResult>>(
        [source, params](JobControl &control) { return plan(source, params, control); });
    connect(m_previewJob.get(), &JobBase::finished, this, &FolderRenameRunner::previewEnded);
    m_previewJob->start();
}

void FolderRenameRunner::previewEnded()
{
    const FolderPlanResult result = m_previewJob->report();
    dispose(m_previewJob);
    // The superseded job's result is dropped here and never emitted; only the restarted preview's
    // result reaches previewReady.
    if (m_previewAgain) {
        m_previewAgain = false;
        startPreview(m_nextSource, m_nextParams);
        return;
    }
    Q_EMIT previewReady(result);
}

void FolderRenameRunner::startRename(const FolderSource &source, const FolderRenameParams &params,
                                     const QString &record, MessageSink *sink)
{
    // A rename or undo asked for while one is going is ignored, not queued.
    if (m_busy)
        return;
    m_busy = true;
    m_params = params;
    m_record = record;
    m_sink = sink;
    m_planJob = std::make_unique<Job<FolderPlanResult>>(
        [source, params](JobControl &control) { return plan(source, params, control); });
    connect(m_planJob.get(), &JobBase::finished, this, &FolderRenameRunner::planEnded);
    m_planJob->start();
}

void FolderRenameRunner::planEnded()
{
    const FolderPlanResult planned = m_planJob->report();
    dispose(m_planJob);
    // A failed plan is shown and reported as neither renamed nor undoable, and nothing is applied.
    if (!planned) {
        show(FolderCheckText(planned.error(), m_params.language), planned.error().type());
        m_busy = false;
        Q_EMIT renameFinished(false, false);
        return;
    }
    // Without a sink there is no one to ask, so the run is declined rather than applied unasked;
    // any answer other than yes declines it too.
    if (!m_sink
        || m_sink->LangMessageDlg(FolderConfirmText(m_params.language), mtWarning, mbYes | mbNo, m_params.language)
               != mrYes) {
        m_busy = false;
        Q_EMIT renameFinished(false, false);
        return;
    }
    // Plan and record are copied into locals so that the worker lambda holds its own values rather
    // than members of this object.
    const FolderRenamePlan plan = planned.value();
    const QString record = m_record;
    m_applyJob = std::make_unique<Job<FolderRenameReport>>(
        [plan, record](JobControl &control) { return ApplyFolderRename(plan, record, control); });
    connect(m_applyJob.get(), &JobBase::finished, this, &FolderRenameRunner::applyEnded);
    m_applyJob->start();
}

void FolderRenameRunner::applyEnded()
{
    const FolderRenameReport report = m_applyJob->report();
    dispose(m_applyJob);
    // One information message per listed item; false here and true in undoEnded select the rename
    // or the undo wording.
    for (const FolderRenameResult &item : report.items.items)
        show(FolderFailureText(item, false, m_params.language), mtInformation);
    if (report.stopped)
        show(FolderCheckText(*report.stopped, m_params.language), report.stopped->type());
    m_busy = false;
    Q_EMIT renameFinished(true, report.recordWritten);
}

void FolderRenameRunner::startUndo(const QString &record, TLanguage language, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    // Only the language is set for an undo; the other fields of m_params keep the last rename's
    // values.
    m_params.language = language;
    m_sink = sink;
    m_undoJob = std::make_unique<Job<FolderRenameReport>>(
        [record](JobControl &control) { return UndoFolderRename(record, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &FolderRenameRunner::undoEnded);
    m_undoJob->start();
}

void FolderRenameRunner::undoEnded()
{
    const FolderRenameReport report = m_undoJob->report();
    dispose(m_undoJob);
    if (report.stopped)
        show(FolderCheckText(*report.stopped, m_params.language), report.stopped->type());
    for (const FolderRenameResult &item : report.items.items)
        show(FolderFailureText(item, true, m_params.language), mtInformation);
    m_busy = false;
    Q_EMIT undoFinished();
}

void FolderRenameRunner::show(const QString &text, TMsgDlgType type) const
{
    // An empty text means there is nothing to say, and without a sink nothing is shown.
    if (!text.isEmpty() && m_sink)
        m_sink->LangMessageDlg(text, type, mbOK, m_params.language);
}

} // namespace varnelle
