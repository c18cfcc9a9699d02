/*
 * Runs the sort by artist and its undo through one ToolRun. start gives it four steps: plan on a
 * worker, ask on the user-interface thread through a decide callback, apply on a worker, then
 * report. startUndo gives it a single job and a report. Each start resets m_settings, m_sink and
 * m_outcome, and the callbacks read them, so they belong to the run in progress; the busy test
 * stops a second start from overwriting them. When the run ends, finished is sent with whatever
 * m_outcome the report step left.
 */
#include "gui/rename/MP3ArtistSort.h"

#include "core/common/MessageSink.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/RenameTask.h"

namespace varnelle {

using SortPlanned = Expected<MP3SortRunPlan, RenameCheck>;

MP3ArtistSort::MP3ArtistSort(QObject *parent) : QObject(parent)
{
    m_run.setBusyCursor(false);  // the rename tool shows it for the whole command
    connect(&m_run, &ToolRun::finished, this, [this] { Q_EMIT finished(m_outcome); });
}

// Nothing is shown without a sink or when the check has no text.
void MP3ArtistSort::show(const RenameCheck &check) const
{
    const QString text = RenameCheckText(check, m_settings.Language);
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, check.type(), mbOK, m_settings.Language);
}

void MP3ArtistSort::start(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink)
{
    if (m_run.isBusy())
        return;
    // The sort works on MP3SortSettings' form of the settings. The copy s is captured by value, so
    // the worker steps never read the member.
    m_settings = MP3SortSettings(settings);
    m_sink = sink;
    // A cleared outcome means a declined, failed or stopped sort ends with sorted and undoPossible
    // both false.
    m_outcome = MP3SortOutcome();
    const TRenameSettings s = m_settings;
    ToolRun::Steps<SortPlanned, RenameRunReport> steps;
    steps.plan = [s, source](JobControl &control) { return PlanSortByArtist(s, source, control); };
    steps.question = [this](const SortPlanned &planned, ToolRun::Decide decide) {
        // A planning failure is reported only when its check asks to be shown. decide(false) then
        // ends the run without the apply step.
        if (!planned) {
            if (planned.error().shown())
                show(planned.error());
            decide(false);
            return;
        }
        const TLanguage l = m_settings.Language;
        // No sink counts as No; only mrYes goes on to apply. planned->copy chooses between the
        // copy and the move wording of the question.
        decide(m_sink && m_sink->LangMessageDlg(MP3SortConfirmText(planned->copy, l), mtWarning, mbYes | mbNo, l) == mrYes);
    };
    steps.apply = [s](const SortPlanned &planned, JobControl &control) {
        return ApplySortByArtist(s, planned.value(), control);
    };
    // A stopped run leaves m_outcome cleared, so the rename tool neither emits OnSort nor
    // refreshes.
    steps.report = [this](const RenameRunReport &report) {
        if (report.stopped) {
            show(*report.stopped);
            return;
        }
        // failures of single files stay silent, as they always did for this command
        m_outcome.sorted = true;
        m_outcome.undoPossible = report.undoPossible;
    };
    m_run.start(std::move(steps));
}

void MP3ArtistSort::startUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_run.isBusy())
        return;
    // The undo takes the settings as given, not MP3SortSettings.
    m_settings = settings;
    m_sink = sink;
    m_outcome = MP3SortOutcome();
    m_outcome.undo = true;
    // The record path is built here, and the worker gets only that path.
    const QString record = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    m_run.start<RenameUndoReport>([record](JobControl &control) { return UndoSortByArtist(record, control); },
                                  [this](const RenameUndoReport &report) {
                                      if (report.refused)
                                          show(*report.refused);
                                  });
}

} // namespace varnelle
