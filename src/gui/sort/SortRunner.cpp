/*
 * Runs a sort as two worker jobs with a question in between, and an undo as one job, all driven
 * from the user-interface thread. startSort stores the settings and starts the prepare job, whose
 * finished signal calls prepared; prepared shows messages, asks through the sink and, on a yes,
 * starts the apply job, whose end calls applied. startUndo starts the undo job, which undoEnded
 * handles. m_busy blocks a second start from the start call until end, which every one of these
 * handlers reaches and which emits finished.
 */
#include "gui/sort/SortRunner.h"

#include "core/common/MessageSink.h"
#include "core/common/MoveRunTexts.h"
#include "core/sort/FileSortingStrings.h"
#include "core/sort/SortRun.h"
#include "gui/common/JobHandles.h"

#include <QApplication>

namespace varnelle {

namespace {

// Stops at the first step that fails and sets check; the folders are made on the worker so that
// prepared can report failedFolders before it asks.
SortPrepared Prepare(const TSortParams &params, const SortSource &source, JobControl &control)
{
    SortPrepared out;
    const auto files = CollectSortFiles(source, control);
    if (!files) {
        out.check = files.error();
        return out;
    }
    auto plan = PlanSort(params, *files);
    if (!plan) {
        out.check = plan.error();
        return out;
    }
    out.plan = std::move(plan.value());
    // The folders are made before the question, as the tool always did.
    out.failedFolders = CreateSortFolders(out.plan, &out.createdFolders);
    return out;
}

} // namespace

SortRunner::SortRunner(QObject *parent) : QObject(parent) {}

SortRunner::~SortRunner()
{
    // Waits for any job still running before the members go, then drops the cursor so that no
    // override cursor stays set.
    waitFor(m_prepareJob);
    waitFor(m_applyJob);
    waitFor(m_undoJob);
    busyCursor(false);
}

void SortRunner::message(const QString &text, int type) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, TMsgDlgType(type), mbOK, m_language);
}

void SortRunner::startSort(const TSortParams &params, const SortSource &source, const QString &protocolPath,
                           TLanguage language, MessageSink *sink)
{
    // A start while busy is ignored without a message.
    if (m_busy)
        return;
    m_busy = true;
    m_params = params;
    m_record = protocolPath;
    m_language = language;
    m_sink = sink;
    busyCursor(true);
    m_prepareJob = std::make_unique<Job<SortPrepared>>(
        [params, source](JobControl &control) { return Prepare(params, source, control); });
    connect(m_prepareJob.get(), &JobBase::finished, this, &SortRunner::prepared);
    m_prepareJob->start();
}

void SortRunner::prepared()
{
    // The report is taken out before the job is disposed of.
    SortPrepared p = m_prepareJob->report();
    dispose(m_prepareJob);
    // The cursor goes off before any message or question, so the dialogs are not shown under a
    // wait cursor.
    busyCursor(false);
    if (p.check) {
        if (p.check->shown())
            message(SortCheckText(*p.check, m_language), mtInformation);
        end();
        return;
    }
    // Folders that could not be made are reported only for the file-size criterion.
    if (m_params.criterion == scFileSize)
        for (const QString &folder : p.failedFolders)
            message(LangStr(FileSortingStrings::FolderNotBuilt, m_language).arg(folder), mtWarning);
    // Without a sink there is nothing to ask with, and the run ends as if the answer were no.
    if (!m_sink ||
        m_sink->LangMessageDlg(SortConfirmText(m_params.action, m_language), mtWarning, mbYes | mbNo, m_language) != mrYes) {
        end();
        return;
    }
    m_plan = std::move(p.plan);
    const QString record = m_record;
    const TSortAction action = m_params.action;
    // The lambda captures the plan, the record path and the folder list by value, so the worker
    // does not read the members while it runs.
    const SortPlan plan = m_plan;
    const QStringList created = p.createdFolders;
    busyCursor(true);
    m_applyJob = std::make_unique<Job<RenameRunReport>>([record, action, plan, created](JobControl &control) {
        return ApplySort(record, action, plan, control, created);
    });
    connect(m_applyJob.get(), &JobBase::finished, this, &SortRunner::applied);
    m_applyJob->start();
}

void SortRunner::applied()
{
    const RenameRunReport report = m_applyJob->report();
    dispose(m_applyJob);
    busyCursor(false);
    // A stopped report means the whole run was halted, and it gets a warning.
    if (report.stopped) {
        message(MoveRunCheckText(*report.stopped, m_language), mtWarning);  // the record is busy
    } else {
        // Single failures are not reported: the run went on with the next file.
        Q_EMIT sorted(report.undoPossible);
    }
    end();
}

void SortRunner::startUndo(const QString &protocolPath, TLanguage language, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_language = language;
    m_sink = sink;
    busyCursor(true);
    m_undoJob = std::make_unique<Job<RenameUndoReport>>(
        [protocolPath](JobControl &control) { return UndoSort(protocolPath, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &SortRunner::undoEnded);
    m_undoJob->start();
}

void SortRunner::undoEnded()
{
    const RenameUndoReport report = m_undoJob->report();
    dispose(m_undoJob);
    busyCursor(false);
    if (report.refused)
        message(MoveRunCheckText(*report.refused, m_language), mtWarning);
    else
        Q_EMIT undone();
    end();
}

void SortRunner::busyCursor(bool on)
{
    // Returns when the state is already set, so each setOverrideCursor is matched by exactly one
    // restoreOverrideCursor on Qt's stack of override cursors.
    if (on == m_cursor)
        return;
    m_cursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Clears the cursor and the busy flag before emitting finished, so that a slot on finished can
// start the next run.
void SortRunner::end()
{
    busyCursor(false);
    m_busy = false;
    Q_EMIT finished();
}

} // namespace varnelle
