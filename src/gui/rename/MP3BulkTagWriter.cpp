/*
 * Writes MP3 tags in bulk. start checks the parameters and asks its questions at once on the
 * user-interface thread. Then a ToolRun job gathers the rename items, plans the writes and applies
 * them, and written turns the result into messages. m_asking covers the question phase, so isBusy
 * is already true before ToolRun has anything running. finished is emitted directly when the
 * command ends before the job; otherwise it is relayed from ToolRun.
 */
#include "gui/rename/MP3BulkTagWriter.h"

#include "core/common/MessageSink.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/RenameTask.h"

namespace varnelle {

namespace {

// Runs on the worker and stops at the first stage that fails, recording that stage's check in its
// own field. report stays default-built unless gathering and planning both succeed.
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

MP3BulkTagWriter::MP3BulkTagWriter(QObject *parent) : QObject(parent)
{
    m_run.setBusyCursor(false);  // the rename tool shows it for the whole command
    connect(&m_run, &ToolRun::finished, this, &MP3BulkTagWriter::finished);
}

// No sink or empty text means no dialog.
void MP3BulkTagWriter::show(const QString &text, TMsgDlgType type) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, type, mbOK, m_language);
}

void MP3BulkTagWriter::start(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
                             MessageSink *sink)
{
    if (isBusy())
        return;
    m_language = settings.Language;
    m_sink = sink;
    // The flag is set around ask so that isBusy reports true during its dialogs.
    m_asking = true;
    const bool go = ask(params);
    m_asking = false;
    // A refusal still emits finished, so the rename tool's tagsWritten clears the working state.
    if (!go) {
        Q_EMIT finished();
        return;
    }
    // params, settings and source are captured by value, so the caller's objects need not live
    // through the job.
    m_run.start<MP3WriteResult>(
        [params, settings, source](JobControl &control) { return WriteTags(params, settings, source, control); },
        [this](const MP3WriteResult &result) { written(result); });
}

bool MP3BulkTagWriter::ask(const MP3TagParams &params)
{
    const TLanguage l = m_language;
    // A parameter fault gives one message and ends the command before any question is asked.
    if (const auto check = MP3TagWriter::CheckParams(params)) {
        show(MP3TagTexts::CheckText(*check, l));
        return false;
    }
    // Questions come one at a time. Yes, or a missing sink, ends the command; only No to every one
    // of them reaches the write.
    for (MP3TagCheck question : MP3TagWriter::Questions(params)) {
        // Yes: the user goes back to fill the field in
        if (!m_sink || m_sink->LangMessageDlg(MP3TagTexts::CheckText(question, l), mtConfirmation, mbYes | mbNo, l) == mrYes)
            return false;
    }
    return true;
}

// A gather check is shown only when it asks to be, using its own dialog type. Plan checks and file
// failures use mtInformation. Each failed file gets its own dialog, so three failures give three
// dialogs.
void MP3BulkTagWriter::written(const MP3WriteResult &result)
{
    const TLanguage l = m_language;
    if (result.gatherCheck && result.gatherCheck->shown())
        show(RenameCheckText(*result.gatherCheck, l), result.gatherCheck->type());
    if (result.planCheck)
        show(MP3TagTexts::CheckText(*result.planCheck, l));
    for (const auto &item : result.report.items)
        if (item.outcome == ItemOutcome::Failed)
            show(MP3TagTexts::WriteFailureText(item.path, item.reason, false, l));
}

} // namespace varnelle
