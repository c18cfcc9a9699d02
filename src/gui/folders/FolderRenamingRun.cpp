// The runs of TFolderRename: gathering and computing on a worker (for the preview and for a run),
// the question here, the run and the undo on a worker. Every message is shown here, on the
// user-interface thread.

#include "gui/folders/FolderRenaming.h"

#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/folders/FolderNames.h"
#include "core/folders/FolderRenameTexts.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/common/ToolRun.h"

namespace varnelle {

// Gathers the folders of the source under the job control, then computes their new names from the
// parameters. A gathering error is passed on as the unexpected value, and no names are computed.
// The preview and the run both use this same step.
FolderPlanResult TFolderRename::plan(const FolderSource &source, const FolderRenameParams &params,
                                     JobControl &control)
{
    const auto folders = GatherFolders(source, params.recursive, &control);
    if (!folders)
        return unexpected(folders.error());
    return ComputeFolderNames(params, *folders);
}

// An empty text shows nothing, and with no sink set no message is shown at all.
void TFolderRename::showMessage(const QString &text, TMsgDlgType type, TLanguage language) const
{
    if (!text.isEmpty() && m_sink)
        m_sink->LangMessageDlg(text, type, mbOK, language);
}

bool TFolderRename::isBusy() const
{
    return m_run->isBusy();
}

// Nothing starts without a list or while a run is busy. The plan and apply steps capture copies of
// the source, parameters and record path. Only the question and report steps capture this, and
// they show messages. m_ended is reset so that runEnded reacts only to a report that actually
// arrives.
void TFolderRename::RenameFolders()
{
    if (!FList || m_run->isBusy())
        return;
    const FolderSource source{FList->CurrentFolder(), FList->SelectedItems()};
    const FolderRenameParams p = params();
    const QString record = recordPath();
    m_ended = Ended::Nothing;
    ToolRun::Steps<FolderPlanResult, FolderRenameReport> steps;
    steps.plan = [source, p](JobControl &control) { return plan(source, p, control); };
    // A failed plan shows its check text and declines. Otherwise the run goes on only on a Yes
    // answer, and with no sink it declines.
    steps.question = [this, language = p.language](const FolderPlanResult &planned, ToolRun::Decide decide) {
        if (!planned) {
            showMessage(FolderCheckText(planned.error(), language), planned.error().type(), language);
            decide(false);
            return;
        }
        decide(m_sink && m_sink->LangMessageDlg(FolderConfirmText(language), mtWarning, mbYes | mbNo, language) == mrYes);
    };
    // The question calls decide(true) only when planned holds a value, so value() is read from a
    // successful plan.
    steps.apply = [record](const FolderPlanResult &planned, JobControl &control) {
        return ApplyFolderRename(planned.value(), record, control);
    };
    // Per-folder failures come first, then the reason for stopping. Undo is offered only if the
    // record was written.
    steps.report = [this, language = p.language](const FolderRenameReport &report) {
        for (const FolderRenameResult &item : report.items.items)
            showMessage(FolderFailureText(item, false, language), mtInformation, language);
        if (report.stopped)
            showMessage(FolderCheckText(*report.stopped, language), report.stopped->type(), language);
        m_ended = Ended::Renamed;
        m_undoPossible = report.recordWritten;
    };
    m_run->start(std::move(steps));
}

// Unlike RenameFolders, this needs no list; the worker reads the folders to restore from the
// record file. The report shows the stop reason before the per-folder failures.
void TFolderRename::Undo()
{
    if (m_run->isBusy())
        return;
    const QString record = recordPath();
    const TLanguage language = FLanguage;
    m_ended = Ended::Nothing;
    m_run->start<FolderRenameReport>(
        [record](JobControl &control) { return UndoFolderRename(record, control); },
        [this, language](const FolderRenameReport &report) {
            if (report.stopped)
                showMessage(FolderCheckText(*report.stopped, language), report.stopped->type(), language);
            for (const FolderRenameResult &item : report.items.items)
                showMessage(FolderFailureText(item, true, language), mtInformation, language);
            m_ended = Ended::Undone;
        });
}

void TFolderRename::runEnded()
{
    // std::exchange reads and clears the mark in one step, so a second call for the same run emits
    // no signal again.
    const Ended ended = std::exchange(m_ended, Ended::Nothing);
    if (ended == Ended::Renamed)
        Q_EMIT OnRename(m_undoPossible);
    if (ended == Ended::Undone) {
        // After an undo the list is refreshed before OnUndo is emitted. The preview below is
        // updated for every ending, including Nothing.
        if (FList)
            FList->Refresh();
        Q_EMIT OnUndo();
    }
    UpdatePreview();
}

void TFolderRename::UpdatePreview()
{
    if (!PreviewActive() || !FList || !FFilenamePreview)
        return;
    // With no selection and no recursive search there is nothing to rename, so the preview is
    // emptied instead of planned.
    if (FList->SelectedItems().isEmpty() && !SearchRecursive()) {
        FFilenamePreview->ClearPreview();
        return;
    }
    const FolderSource source{FList->CurrentFolder(), FList->SelectedItems()};
    // Requests the same plan step as a run, with copies of the source and current parameters,
    // through the preview reader.
    m_previewRead.request([source, p = params()](JobControl &control) { return plan(source, p, control); });
}

} // namespace varnelle
