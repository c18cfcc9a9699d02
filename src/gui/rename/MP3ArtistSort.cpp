#include "gui/rename/MP3ArtistSort.h"

#include "core/common/MessageSink.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/RenameTask.h"
#include "gui/common/JobHandles.h"

namespace varnelle {

MP3ArtistSort::MP3ArtistSort(QObject *parent) : QObject(parent) {}

MP3ArtistSort::~MP3ArtistSort()
{
    waitFor(m_planJob);
    waitFor(m_sortJob);
    waitFor(m_undoJob);
}

void MP3ArtistSort::show(const RenameCheck &check) const
{
    const QString text = RenameCheckText(check, m_settings.Language);
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, check.type(), mbOK, m_settings.Language);
}

void MP3ArtistSort::end()
{
    m_busy = false;
    Q_EMIT finished(m_outcome);
}

void MP3ArtistSort::start(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_settings = MP3SortSettings(settings);
    m_sink = sink;
    m_outcome = MP3SortOutcome();
    const TRenameSettings s = m_settings;
    m_planJob = std::make_unique<Job<Expected<MP3SortRunPlan, RenameCheck>>>(
        [s, source](JobControl &control) { return PlanSortByArtist(s, source, control); });
    connect(m_planJob.get(), &JobBase::finished, this, &MP3ArtistSort::planned);
    m_planJob->start();
}

void MP3ArtistSort::planned()
{
    const auto planned = m_planJob->report();
    dispose(m_planJob);
    const TLanguage l = m_settings.Language;
    if (!planned) {
        if (planned.error().shown())
            show(planned.error());
        end();
        return;
    }
    const QString question = MP3SortConfirmText(planned->copy, l);
    if (!m_sink || m_sink->LangMessageDlg(question, mtWarning, mbYes | mbNo, l) != mrYes) {
        end();
        return;
    }
    const TRenameSettings s = m_settings;
    const MP3SortRunPlan plan = *planned;
    m_sortJob = std::make_unique<Job<RenameRunReport>>(
        [s, plan](JobControl &control) { return ApplySortByArtist(s, plan, control); });
    connect(m_sortJob.get(), &JobBase::finished, this, &MP3ArtistSort::sortEnded);
    m_sortJob->start();
}

void MP3ArtistSort::sortEnded()
{
    const RenameRunReport report = m_sortJob->report();
    dispose(m_sortJob);
    if (report.stopped) {
        show(*report.stopped);
        end();
        return;
    }
    // failures of single files stay silent, as they always did for this command
    m_outcome.sorted = true;
    m_outcome.undoPossible = report.undoPossible;
    end();
}

void MP3ArtistSort::startUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_settings = settings;
    m_sink = sink;
    m_outcome = MP3SortOutcome();
    m_outcome.undo = true;
    const QString record = ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile);
    m_undoJob = std::make_unique<Job<RenameUndoReport>>(
        [record](JobControl &control) { return UndoSortByArtist(record, control); });
    connect(m_undoJob.get(), &JobBase::finished, this, &MP3ArtistSort::undoEnded);
    m_undoJob->start();
}

void MP3ArtistSort::undoEnded()
{
    const RenameUndoReport report = m_undoJob->report();
    dispose(m_undoJob);
    if (report.refused)
        show(*report.refused);
    end();
}

} // namespace varnelle
