/*
 * Drives a three-stage attribute run from the user-interface thread: a collect job gathers
 * targets, the user confirms through the MessageSink, then an apply job changes them; an undo job
 * replays a record on its own. m_busy admits one run or undo at a time, and each finishing slot
 * clears it before emitting its end signal.
 */
#include "gui/attributes/AttributeRunner.h"

#include "core/attributes/AttributeMessages.h"
#include "core/common/MessageSink.h"

namespace varnelle {

AttributeRunner::AttributeRunner(QObject *parent) : QObject(parent) {}

AttributeRunner::~AttributeRunner() = default;  // the jobs cancel and wait for their workers

void AttributeRunner::message(const QString &text, int type) const
{
    // Without a sink, or for an empty text, the message is dropped.
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, TMsgDlgType(type), mbOK, m_language);
}

void AttributeRunner::abort()
{
    for (JobBase *job : {static_cast<JobBase *>(m_collectJob.get()), static_cast<JobBase *>(m_applyJob.get()),
                         static_cast<JobBase *>(m_undoJob.get())})
        if (job && job->isRunning())
            job->cancel();
}

void AttributeRunner::startRun(const TAttributeSettings &settings, const AttributeSource &source, MessageSink *sink)
{
    // A start while busy is ignored, and no signal is emitted.
    if (m_busy)
        return;
    m_busy = true;
    m_settings = settings;
    m_language = settings.language;
    m_sink = sink;
    // Settings and source are captured by value, so the worker never reads members of this object.
    m_collectJob = std::make_unique<Job<Expected<QStringList, AttributeCheck>>>(
        [settings, source](JobControl &control) { return CollectAttributeTargets(settings, source, control); });
    connect(m_collectJob.get(), &JobBase::finished, this, &AttributeRunner::collectEnded);
    m_collectJob->start();
}

void AttributeRunner::collectEnded()
{
    const auto targets = m_collectJob->report();
    // A cancelled collect ends without a message; only a collect error is reported.
    const bool cancelled = m_collectJob->control().cancelled();
    if (!targets || cancelled) {
        if (!targets)
            message(AttributeCheckText(targets.error(), m_language), mtInformation);
        m_busy = false;
        Q_EMIT runEnded(false);
        return;
    }
    const QString question = AttributeConfirmText(m_settings.useFor, m_language);
    // A missing sink counts as No, and either way the run ends with runEnded(false) and nothing
    // changed.
    if (!m_sink || m_sink->LangMessageDlg(question, mtWarning, mbYes | mbNo, m_language) != mrYes) {
        m_busy = false;
        Q_EMIT runEnded(false);
        return;
    }
    m_applyJob = std::make_unique<Job<AttributeRunReport>>(
        [settings = m_settings, list = *targets](JobControl &control) { return ApplyAttributes(settings, list, control); });
    connect(m_applyJob.get(), &JobBase::progress, this,
            [this](qint64 done, qint64 total, const QString &) { Q_EMIT progress(done, total); });
    connect(m_applyJob.get(), &JobBase::finished, this, &AttributeRunner::applyEnded);
    m_applyJob->start();
}

void AttributeRunner::applyEnded()
{
    const AttributeRunReport &report = m_applyJob->report();
    // A stop before the first line (record busy or not writable) leaves nothing to undo.
    const bool recorded = !report.stopped || !report.items.items.empty();
    if (report.stopped)
        message(AttributeCheckText(*report.stopped, m_language), mtWarning);
    m_busy = false;
    Q_EMIT runEnded(recorded);
}

void AttributeRunner::startUndo(const QString &protocolPath, TLanguage language, MessageSink *sink)
{
    if (m_busy)
        return;
    m_busy = true;
    m_language = language;
    m_sink = sink;
    m_undoJob = std::make_unique<Job<Expected<AttributeUndoReport, AttributeCheck>>>(
        [protocolPath](JobControl &control) { return UndoAttributes(protocolPath, control); });
    connect(m_undoJob.get(), &JobBase::progress, this,
            [this](qint64 done, qint64 total, const QString &) { Q_EMIT progress(done, total); });
    connect(m_undoJob.get(), &JobBase::finished, this, &AttributeRunner::undoJobEnded);
    m_undoJob->start();
}

void AttributeRunner::undoJobEnded()
{
    const auto &undo = m_undoJob->report();
    // Both the error and the undo summary are shown as warnings.
    if (!undo)
        message(AttributeCheckText(undo.error(), m_language), mtWarning);
    else
        message(AttributeUndoText(*undo, m_language), mtWarning);
    m_busy = false;
    Q_EMIT undoEnded();
}

} // namespace varnelle
