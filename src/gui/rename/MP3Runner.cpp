/*
 * Carries the MP3 tab's three long commands on one object, with m_busy letting only one run at a
 * time. Each start records the settings, sink and outcome kind. It then either ends at once or
 * creates a Job whose finished signal goes to a handler. A handler copies the report, passes the
 * job to dispose, shows messages and calls end, which clears m_busy and emits finished. The sort
 * chains two jobs: the plan handler asks its question and then starts the apply job. The
 * destructor calls waitFor on all four job slots.
 */
#include "gui/rename/MP3Runner.h"

#include "core/common/MessageSink.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/RenameItemSource.h"
#include "gui/common/JobHandles.h"

namespace varnelle {

namespace {


// Runs on the worker and returns at the first failing stage, with only that stage's check set. The
// report is filled only when gathering and planning both succeed.
MP3WriteResult WriteTags(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
                         JobControl &control)
{
    MP3WriteResult result;
    auto items = GatherRenameItems(settings, source, control);
    if (!items) {
        result.gatherCheck = items.error();
        return result;
    }
    auto plan = MP3TagWriter::Plan(params, items->paths);
    if (!plan) {
        result.planCheck = plan.error();
        return result;
    }
    result.report = MP3TagWriter::Apply(*plan, control);
    return result;
}

} // namespace

MP3Runner::MP3Runner(QObject *parent) : QObject(parent) {}

// Each job slot goes through waitFor before the members are destroyed, whether or not it holds a
// job.
MP3Runner::~MP3Runner()
{
    waitFor(m_writeJob);
    waitFor(m_planJob);
    waitFor(m_sortJob);
    waitFor(m_undoJob);
}

void MP3Runner::show(const QString &text, TMsgDlgType type) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, type, mbOK, m_settings.Language);
}

// m_busy is cleared before the signal, so a slot connected to finished can start the next command.
void MP3Runner::end()
{
    m_busy = false;
    Q_EMIT finished(m_outcome);
}

void MP3Runner::startWriteTags(const MP3TagParams &params, const TRenameSettings &settings,
                               const RenameSource &source, MessageSink *sink)
{
    // A second command while one runs is dropped without a message.
    if (m_busy)
        return;
    m_busy = true;
    m_settings = settings;
    m_sink = sink;
    // Resetting the outcome means a refused or failed command reports sorted and undoPossible as
    // false.
    m_outcome = MP3RunOutcome{MP3RunOutcome::WriteTags};
    const TLanguage l = settings.Language;
    // A parameter fault ends the command here, before any question or job.
    if (const auto check = MP3TagWriter::CheckParams(params)) {
        show(MP3TagTexts::CheckText(*check, l));
        end();
        return;
    }
    // Yes, or no sink at all, ends the command; only No to every question leads to the job.
    for (MP3TagCheck question : MP3TagWriter::Questions(params)) {
        // Yes: the user goes back to fill the field in
        if (!m_sink || m_sink->LangMessageDlg(MP3TagTexts::CheckText(question, l), mtConfirmation, mbYes | mbNo, l) == mrYes) {
            end();
            return;
        }
    }
    // The job is owned by m_writeJob and connected before start, so writeEnded is in place when it
    // finishes.
    m_writeJob = std::make_unique<Job<MP3WriteResult>>(
        [params, settings, source](JobControl &control) { return WriteTags(params, settings, source, control); });
    connect(m_writeJob.get(), &JobBase::finished, this, &MP3Runner::writeEnded);
    m_writeJob->start();
}

void MP3Runner::writeEnded()
{
    // The report is copied out before dispose is called on the job.
    const MP3WriteResult result = m_writeJob->report();
    dispose(m_writeJob);
    const TLanguage l = m_settings.Language;
    // A gather check is shown only when it asks to be, with its own type. A plan check and each
    // failed file use mtInformation, one dialog apiece.
    if (result.gatherCheck && result.gatherCheck->shown())
        show(RenameCheckText(*result.gatherCheck, l), result.gatherCheck->type());
    if (result.planCheck)
        show(MP3TagTexts::CheckText(*result.planCheck, l));
    for (const auto &item : result.report.items)
        if (item.outcome == ItemOutcome::Failed)
            show(MP3TagTexts::WriteFailureText(item.path, item.reason, false, l));
    end();
}

void MP3Runner::startSort(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    // The sort runs on MP3SortSettings' form of the settings, and the job captures a copy of it.
    m_settings = MP3SortSettings(settings);
    m_sink = sink;
    m_outcome = MP3RunOutcome{MP3RunOutcome::Sort};
    const TRenameSettings s = m_settings;
    m_planJob = std::make_unique<Job<Expected<MP3SortRunPlan, RenameCheck>>>(
        [s, source](JobControl &control) { return PlanSortByArtist(s, source, control); });
    connect(m_planJob.get(), &JobBase::finished, this, &MP3Runner::sortPlanned);
    m_planJob->start();
}

void MP3Runner::sortPlanned()
{
    // The plan is copied out before dispose is called on the planning job.
    const auto planned = m_planJob->report();
    dispose(m_planJob);
    const TLanguage l = m_settings.Language;
    if (!planned) {
        if (planned.error().shown())
            show(RenameCheckText(planned.error(), l), planned.error().type());
        end();
        return;
    }
    const QString question = MP3SortConfirmText(planned->copy, l);
    // No sink, or any answer but Yes, ends the sort with sorted still false.
    if (!m_sink || m_sink->LangMessageDlg(question, mtWarning, mbYes | mbNo, l) != mrYes) {
        end();
        return;
    }
    const TRenameSettings s = m_settings;
    // The plan is copied into the apply lambda, so the worker holds its own value.
    const MP3SortRunPlan plan = *planned;
    m_sortJob = std::make_unique<Job<RenameRunReport>>(
        [s, plan](JobControl &control) { return ApplySortByArtist(s, plan, control); });
    connect(m_sortJob.get(), &JobBase::finished, this, &MP3Runner::sortEnded);
    m_sortJob->start();
}

void MP3Runner::sortEnded()
{
    const RenameRunReport report = m_sortJob->report();
    dispose(m_sortJob);
    // A stopped run shows its check and ends with sorted false.
    if (report.stopped) {
        show(RenameCheckText(*report.stopped, m_settings.Language), report.stopped->type());
        end();
        return;
    }
    // failures of single files stay silent, as they always did for this command
    m_outcome.sorted = true;
    m_outcome.undoPossible = report.undoPossible;
    end();
}

void MP3Runner::startSortUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_settings = settings;
    m_sink = sink;
    m_outcome = MP3RunOutcome{MP3RunOutcome::SortUndo};
    // The record path is built here from the working directory and protocol file name; the worker
    // gets only the path.
    const QString record = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    m_undoJob = std::make_unique<Job<RenameUndoReport>>(
        [record](JobControl &control) { return UndoSortByArtist(record, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &MP3Runner::undoEnded);
    m_undoJob->start();
}

void MP3Runner::undoEnded()
{
    const RenameUndoReport report = m_undoJob->report();
    dispose(m_undoJob);
    // Only a refusal is reported; otherwise the undo ends without a message.
    if (report.refused)
        show(RenameCheckText(*report.refused, m_settings.Language), report.refused->type());
    end();
}

} // namespace varnelle
