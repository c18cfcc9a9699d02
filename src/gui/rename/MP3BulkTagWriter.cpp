#include "gui/rename/MP3BulkTagWriter.h"

#include "core/common/MessageSink.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/RenameTask.h"
#include "gui/common/JobHandles.h"

namespace varnelle {

namespace {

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

MP3BulkTagWriter::MP3BulkTagWriter(QObject *parent) : QObject(parent) {}

MP3BulkTagWriter::~MP3BulkTagWriter()
{
    waitFor(m_job);
}

void MP3BulkTagWriter::show(const QString &text, TMsgDlgType type) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, type, mbOK, m_language);
}

void MP3BulkTagWriter::end()
{
    m_busy = false;
    Q_EMIT finished();
}

void MP3BulkTagWriter::start(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
                             MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_language = settings.Language;
    m_sink = sink;
    const TLanguage l = settings.Language;
    if (const auto check = MP3TagWriter::CheckParams(params)) {
        show(MP3TagTexts::CheckText(*check, l));
        end();
        return;
    }
    for (MP3TagCheck question : MP3TagWriter::Questions(params)) {
        // Yes: the user goes back to fill the field in
        if (!m_sink || m_sink->LangMessageDlg(MP3TagTexts::CheckText(question, l), mtConfirmation, mbYes | mbNo, l) == mrYes) {
            end();
            return;
        }
    }
    m_job = std::make_unique<Job<MP3WriteResult>>(
        [params, settings, source](JobControl &control) { return WriteTags(params, settings, source, control); });
    connect(m_job.get(), &JobBase::finished, this, &MP3BulkTagWriter::written);
    m_job->start();
}

void MP3BulkTagWriter::written()
{
    const MP3WriteResult result = m_job->report();
    dispose(m_job);
    const TLanguage l = m_language;
    if (result.gatherCheck && result.gatherCheck->shown())
        show(RenameCheckText(*result.gatherCheck, l), result.gatherCheck->type());
    if (result.planCheck)
        show(MP3TagTexts::CheckText(*result.planCheck, l));
    for (const auto &item : result.report.items)
        if (item.outcome == ItemOutcome::Failed)
            show(MP3TagTexts::WriteFailureText(item.path, item.reason, false, l));
    end();
}

} // namespace varnelle
