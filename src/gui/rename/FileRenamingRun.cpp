// The rename tool's preview and run off the user-interface thread: what a job takes from the
// controls, the steps of FileRenameRun between the jobs, and what the end changes in the tool.
#include "gui/rename/FileRenamingPrivate.h"

#include "core/common/ExplorerList.h"
#include "core/rename/FileRenameRun.h"
#include "gui/common/FileRenamingPreview.h"
#include "gui/common/ToolRun.h"
#include "gui/rename/FileList.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace varnelle {

void TFileRename::Private::connectRuns()
{
    // the preview shows no busy cursor; a run shows it from the start to its end (setWorking)
    previewRun.setBusyCursor(false);
    run.setBusyCursor(false);
    previewDelay.setSingleShot(true);
    previewDelay.setInterval(150);
    QObject::connect(&previewDelay, &QTimer::timeout, q, [this] { startPreview(); });
    QObject::connect(&previewRun, &ToolRun::finished, q, [this] {
        if (previewAgain)
            startPreview();
    });
    QObject::connect(&run, &ToolRun::finished, q, [this] {
        const RenameRunOutcome outcome = fileRun->outcome();
        fileRun.reset();
        runFinished(outcome);
    });
}

bool TFileRename::Private::previewDown() const { return target->previewButton()->isChecked(); }

void TFileRename::Private::requestPreview(bool debounce)
{
    if (!previewDown() || !explorer || run.isBusy() || artistSort.isBusy() || tagWriter.isBusy())
        return;
    if (explorer->SelectedCount() == 0 && !target->recursiveBox()->isChecked()
        && !target->fileListBox()->isChecked()) {
        cancelPreview();
        if (preview)
            preview->ClearPreview();
        return;
    }
    if (debounce) {
        previewRun.abort();  // its names would be stale; the delay starts the newest
        previewDelay.start();
    } else {
        previewDelay.stop();
        startPreview();
    }
}

void TFileRename::Private::startPreview()
{
    if (previewRun.isBusy()) {
        // one worker at a time: the running one stops at its next check, then this starts again
        previewRun.abort();
        previewAgain = true;
        return;
    }
    previewAgain = false;
    const TRenameSettings settings = q->Settings();
    const RenameSource from = source(settings);
    previewRun.start<RenamePreviewReport>(
        [settings, from](JobControl &control) { return PlanRename(settings, from, control); },
        [this](const RenamePreviewReport &report) {
            // only the newest computation is shown, never a superseded one
            if (!previewRun.aborted() && !previewAgain && !previewDelay.isActive())
                previewFinished(report);
        });
}

void TFileRename::Private::cancelPreview()
{
    previewDelay.stop();
    previewAgain = false;
    previewRun.abort();
}

bool TFileRename::Private::previewBusy() const
{
    return previewDelay.isActive() || previewRun.isBusy() || previewAgain;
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

void TFileRename::Private::previewFinished(const RenamePreviewReport &report)
{
    if (!preview || !previewDown())
        return;
    // While the rule is still being set, its checks go to the title strip and the problem column;
    // only a run says them in a message box.
    if (!report) {
        const RenameCheck &check = report.error();
        if (!check.shown())
            return;
        // a pattern being typed renames nothing: the names as they are
        if (check.code == RenameCheckCode::InvalidPattern) {
            preview->setFileNamesOld(oldNames);
            preview->setFileNamesNew(oldNames);
            preview->ShowNames();
        }
        preview->ShowPatternError(RenameCheckText(check, language));
        return;
    }
    const RenamePlan &plan = report.value();
    oldNames = plan.oldNames;
    newNames = plan.newNames;
    if (plan.lastNumberEnding >= 0)
        lastNumberEnding = plan.lastNumberEnding;
    preview->setFileNamesNew(newNames);
    preview->setFileNamesOld(oldNames);
    preview->ShowNames();
    for (const RenameCheck &notice : plan.notices) {
        if (notice.shown()) {
            preview->ShowPatternError(RenameCheckText(notice, language));
            break;  // the first one, as a run would show it first
        }
    }
}

void TFileRename::Private::startRename(const TRenameSettings &settings)
{
    fileRun.emplace(settings, currentSink());
    ToolRun::Steps<RenamePreviewReport, RenameRunReport> steps;
    steps.plan = [settings, from = source(settings)](JobControl &control) {
        return PlanRename(settings, from, control);
    };
    steps.question = [this](const RenamePreviewReport &planned, ToolRun::Decide decide) {
        decide(fileRun->planned(planned) && fileRun->confirmed());
    };
    steps.apply = [settings](const RenamePreviewReport &planned, JobControl &control) {
        return ApplyRename(settings, planned.value(), control);
    };
    steps.report = [this](const RenameRunReport &report) { fileRun->applied(report); };
    run.start(std::move(steps));
}

void TFileRename::Private::startUndo(const TRenameSettings &settings)
{
    fileRun.emplace(settings, currentSink());
    const QString record = fileRun->recordPath();
    run.start<RenameUndoReport>([record](JobControl &control) { return UndoRename(record, control); },
                                [this](const RenameUndoReport &report) { fileRun->undone(report, explorer); });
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
        q->FilesReverted();
        Q_EMIT q->OnUndo();
        return;
    }
    if (!outcome.oldNames.isEmpty()) {
        oldNames = outcome.oldNames;
        newNames = outcome.newNames;
    }
    if (outcome.lastNumberEnding >= 0)
        lastNumberEnding = outcome.lastNumberEnding;
    if (outcome.renamed) {
        // the record now holds this run only: an undo takes back these moves
        lastMoves = outcome.moved;
        Q_EMIT q->OnRename(outcome.undoPossible);
        followFiles(outcome.moved);
    }
}

void TFileRename::Private::followFiles(const QList<QPair<QString, QString>> &moves)
{
    if (fileList)
        fileList->FollowRenames(moves);
    // the names shown before the run are stale now, whichever way the files were gathered
    requestPreview(false);
}

} // namespace varnelle
