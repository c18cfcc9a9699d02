// The runs of TFileAttributes: the targets are collected on a worker, the question is asked here,
// then the targets change on a worker again; the undo is one job. Messages are made from the
// reports on this (the user-interface) thread.

#include "gui/attributes/FileAttributes.h"

#include "core/attributes/AttributeMessages.h"
#include "core/attributes/AttributeTask.h"
#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "gui/common/ToolRun.h"

namespace varnelle {

using AttributeTargets = Expected<QStringList, AttributeCheck>;
using AttributeUndoResult = Expected<AttributeUndoReport, AttributeCheck>;

// Shows nothing without a sink or for an empty text, so an empty text from the message builders
// raises no dialog.
void TFileAttributes::message(const QString &text, int type, TLanguage language) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, TMsgDlgType(type), mbOK, language);
}

bool TFileAttributes::isBusy() const
{
    return m_run->isBusy();
}

void TFileAttributes::ChangeAttributes()
{
    if (!m_list || m_run->isBusy())
        return;
    // The selection and folder are read here on the user-interface thread; the plan lambda
    // captures the source by value for the worker.
    AttributeSource source;
    source.selection = m_list->SelectedItems();
    source.currentFolder = m_list->CurrentFolder();
    // One snapshot of the controls serves the plan, the question and the apply step, so edits made
    // during the run do not reach it.
    const TAttributeSettings s = settings();
    // Reset so a refused, failed or aborted run leaves Nothing for runEnded, which then emits no
    // OnAttributesChanged.
    m_ended = Ended::Nothing;
    m_collecting = true;
    ToolRun::Steps<AttributeTargets, AttributeRunReport> steps;
    steps.plan = [s, source](JobControl &control) { return CollectAttributeTargets(s, source, control); };
    steps.question = [this, s](const AttributeTargets &targets, ToolRun::Decide decide) {
        m_collecting = false;
        // A failed collection and an Abort during collecting both end with decide(false); only the
        // failure shows a message.
        if (!targets || m_run->aborted()) {
            if (!targets)
                message(AttributeCheckText(targets.error(), s.language), mtInformation, s.language);
            decide(false);
            return;
        }
        const QString question = AttributeConfirmText(s.useFor, s.language);
        // Only a Yes applies the change; without a sink the answer counts as No.
        decide(m_sink && m_sink->LangMessageDlg(question, mtWarning, mbYes | mbNo, s.language) == mrYes);
    };
    steps.apply = [s](const AttributeTargets &targets, JobControl &control) {
        return ApplyAttributes(s, *targets, control);
    };
    steps.report = [this, language = s.language](const AttributeRunReport &report) {
        // A stop before the first line (record busy or not writable) leaves nothing to undo.
        if (!report.stopped || !report.items.items.empty())
            m_ended = Ended::Recorded;
        // The stop reason shows as a warning even when earlier items changed and the run still
        // counts as recorded.
        if (report.stopped)
            message(AttributeCheckText(*report.stopped, language), mtWarning, language);
    };
    m_run->start(std::move(steps));
    setRunning(true);
}

void TFileAttributes::Undo()
{
    if (m_run->isBusy())
        return;
    // The same record path the run wrote is read here and captured for the worker.
    const QString record = recordPath();
    const TLanguage language = m_language;
    m_ended = Ended::Nothing;
    m_collecting = false;
    m_run->start<AttributeUndoResult>(
        [record](JobControl &control) { return UndoAttributes(record, control); },
        [this, language](const AttributeUndoResult &undo) {
            if (!undo)
                message(AttributeCheckText(undo.error(), language), mtWarning, language);
            else
                message(AttributeUndoText(*undo, language), mtWarning, language);
            // Set for a failed undo too, so runEnded still refreshes the list and fires OnUndo.
            m_ended = Ended::Undone;
        });
    setRunning(true);
}

void TFileAttributes::runEnded()
{
    // Reading and resetting in one step makes a second runEnded without a new run fire nothing.
    const Ended ended = std::exchange(m_ended, Ended::Nothing);
    // The panel comes back before any signal, so handlers run with the controls restored.
    setRunning(false);
    if (ended == Ended::Recorded)
        Q_EMIT OnAttributesChanged();
    if (ended == Ended::Undone) {
        if (m_list)
            m_list->Refresh();
        Q_EMIT OnUndo();
    }
}

} // namespace varnelle
