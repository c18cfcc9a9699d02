// The rename tool's preview and run off the user-interface thread: what a job takes from the
// controls, and what its end changes in the tool.
#include "gui/rename/FileRenamingPrivate.h"

#include "core/common/ExplorerList.h"
#include "core/rename/FileRenameRun.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/rename/FileList.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace varnelle {

bool TFileRename::Private::previewDown() const { return target->previewButton()->isChecked(); }

void TFileRename::Private::requestPreview(bool debounce)
{
    if (!previewDown() || !explorer || runner.isBusy() || artistSort.isBusy() || tagWriter.isBusy())
        return;
    if (explorer->SelectedCount() == 0 && !target->recursiveBox()->isChecked()
        && !target->fileListBox()->isChecked()) {
        previewRunner.cancel();
        if (preview)
            preview->ClearPreview();
        return;
    }
    if (debounce)
        previewRunner.schedule();
    else
        previewRunner.startNow();
}

RenameSource TFileRename::Private::source(const TRenameSettings &settings) const
{
    RenameSource source;
    if (explorer)
        source = RenameSource::FromSelection(*explorer);
    if (settings.UseFileList && fileList)
        source.fileList = fileList->Files();
    return source;
}

RenamePreviewInput TFileRename::Private::previewInput() const
{
    RenamePreviewInput input;
    input.settings = q->Settings();
    input.source = source(input.settings);
    return input;
}

void TFileRename::Private::previewFinished(const RenamePreviewReport &report)
{
    TRenameSettings shown;
    shown.Language = language;
    FileRenameRun run(shown, currentSink());
    // a check that ended the computation says why and leaves the shown names alone
    if (!run.planned(report) || !previewDown())
        return;
    const RenamePlan &plan = run.plan();
    oldNames = plan.oldNames;
    newNames = plan.newNames;
    if (plan.lastNumberEnding >= 0)
        lastNumberEnding = plan.lastNumberEnding;
    if (preview) {
        preview->setFileNamesNew(newNames);
        preview->setFileNamesOld(oldNames);
        preview->ShowNames();
    }
}

void TFileRename::Private::setWorking(bool working)
{
    // the settings stay as the run took them; the tool's commands wait for its end
    tabs->setEnabled(!working);
    target->setEnabled(!working);
    if (working)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFileRename::Private::runFinished(const RenameRunOutcome &outcome)
{
    setWorking(false);
    if (outcome.undo) {
        Q_EMIT q->OnUndo();
        return;
    }
    if (!outcome.oldNames.isEmpty()) {
        oldNames = outcome.oldNames;
        newNames = outcome.newNames;
    }
    if (outcome.lastNumberEnding >= 0)
        lastNumberEnding = outcome.lastNumberEnding;
    if (outcome.renamed)
        Q_EMIT q->OnRename(outcome.undoPossible);
}

} // namespace varnelle
