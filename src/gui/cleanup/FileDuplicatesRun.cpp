// The runs of TFileDuplicates: the duplicate search, the empty-folder cleaner and the trashing of
// marked files, each through the panel's tool run, whose progress feeds the counters and the
// status line.

#include "gui/cleanup/FileDuplicates.h"

#include "core/cleanup/CleanupMessages.h"
#include "core/cleanup/CleanupTexts.h"
#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "gui/cleanup/CleanupStrings.h"
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/ToolRun.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace varnelle {

namespace S = CleanupStrings;
namespace T = cleanuptext;

// Pairs with leaveRun. This sets the busy state, zeroes all three counters, shows the bar, marquee
// and Abort, disables all seven buttons (View Result too) and clears both per-run flags, so
// nothing from an earlier run carries over.
void TFileDuplicates::enterRun(bool folders)
{
    FBusy = true;
    FFolderRun = folders;
    // This must come after FFolderRun is set, because relabel picks the folder or file captions
    // from it.
    relabel();
    FCaption[2]->setVisible(!folders);
    FCounter[2]->setVisible(!folders);
    for (QLabel *c : FCounter)
        c->setText(QStringLiteral("0"));
    setCursor(Qt::WaitCursor);
    FProgress->setPosition(0);
    FProgress->setVisible(true);
    FMarquee->setVisible(true);
    FMarquee->setActive(true);
    FAbort->setVisible(true);
    FAbort->setEnabled(true);
    for (QPushButton *b : {FAddPath, FRemovePath, FSelectAll, FDeselectAll, FSearch, FViewResult, FDeleteEmpty})
        b->setEnabled(false);
    FStatus->clear();
    FStepText.clear();
    FDeleted = false;
    FShowResult = false;
}

void TFileDuplicates::runFinished()
{
    // Both flags are read and cleared before leaveRun, so runEnded carries this run's deleted flag
    // and the next run starts clean. ViewResult comes after leaveRun because it returns at once
    // while FBusy is true.
    const bool show = std::exchange(FShowResult, false);
    leaveRun(std::exchange(FDeleted, false));
    if (show)
        ViewResult();
}

void TFileDuplicates::leaveRun(bool deleted)
{
    FBusy = false;
    unsetCursor();
    FAbort->setVisible(false);
    for (QPushButton *b : {FAddPath, FRemovePath, FSelectAll, FDeselectAll, FSearch, FDeleteEmpty})
        b->setEnabled(true);
    // View Result is enabled only while a search has left groups; trashMarked clears FHasResult.
    FViewResult->setEnabled(FHasResult);
    FProgress->setVisible(false);
    FMarquee->setActive(false);
    FMarquee->setVisible(false);
    for (QLabel *c : FCounter)
        c->setText(QStringLiteral("0"));
    FCaption[2]->setVisible(true);
    FCounter[2]->setVisible(true);
    FStatus->clear();
    // Captions go back to the file wording only when a folder run had changed them.
    if (FFolderRun) {
        FFolderRun = false;
        relabel();
    }
    Q_EMIT runEnded(deleted);
}

// The checked rows are the roots; for example [/a checked, /b unchecked] gives [/a].
QStringList TFileDuplicates::chooseRoots()
{
    QStringList roots;
    for (int i = 0; i < FPathList->count(); ++i)
        if (FPathList->item(i)->checkState() == Qt::Checked)
            roots << FPathList->item(i)->text();
    // A non-empty list with nothing checked shows a message and returns empty; the callers then
    // end the run.
    if (FPathList->count() > 0 && roots.isEmpty()) {
        if (FSink)
            FSink->LangMessageDlg(LangStr(T::NoFolderSelected, FLanguage), mtInformation, mbOK, FLanguage);
        return {};
    }
    // With no folders listed, the folder shown by the bound list is used instead, if there is one.
    if (FPathList->count() == 0 && FListView && !FListView->CurrentFolder().isEmpty())
        roots << FListView->CurrentFolder();
    return NormalizeRoots(roots);
}

void TFileDuplicates::poll(qint64 done, qint64 total)
{
    // The bar takes ints, so total is clamped to 1..INT_MAX and done is capped at INT_MAX. A total
    // of 0 gives a maximum of 1, which avoids an empty range.
    FProgress->setMax(int(std::clamp<qint64>(total, 1, INT_MAX)));
    FProgress->setPosition(int(std::min<qint64>(done, INT_MAX)));
    QString status = FStepText;
    // Which counters are set picks the kind of run. Duplicate counters mean a search, folder
    // counters mean an empty-folder scan, and neither means a trashing step.
    if (FCounters) {
        FCounter[0]->setText(QString::number(FCounters->filesToTest.load()));
        FCounter[1]->setText(QString::number(FCounters->possible.load()));
        FCounter[2]->setText(QString::number(FCounters->found.load()));
        switch (DuplicateStage(FCounters->stage.load())) {
        case DuplicateStage::CollectFiles:
            status = LangStr(T::GetFilePath, FLanguage);
            break;
        case DuplicateStage::ReadSizes:
            // The number only moves in steps of 50; for example done 137 shows 100.
            status = LangStr(T::GetFileSize, FLanguage) + QString::number(done - done % 50);
            break;
        case DuplicateStage::IdentityTest:
            status = LangStr(T::IdentityTest, FLanguage) + QString::number(done);
            break;
        }
    } else if (FFolderCounters) {
        FCounter[0]->setText(QString::number(FFolderCounters->foldersToTest.load()));
        FCounter[1]->setText(QString::number(FFolderCounters->tested.load()));
    } else if (!FStepText.isEmpty()) {
        status = FStepText + QString::number(done);  // trashing: the index of the item at hand
    }
    FStatus->setText(status);
}

// ------------------------------------------------------------------------------------------------
// Duplicate search

void TFileDuplicates::SearchDuplicates()
{
    if (FBusy)
        return;
    // enterRun comes before chooseRoots, so any "no folder" message appears while the panel is
    // already busy; leaveRun then undoes it.
    enterRun(false);
    const QStringList roots = chooseRoots();
    if (roots.isEmpty()) {
        leaveRun();
        return;
    }
    DuplicateParams params;
    params.roots = roots;
    params.mask = FFilterBox ? FFilterBox->currentText() : QString();
    // Filter masks separated by "|" are turned into ";" lists, for example "*.jpg|*.png" becomes
    // "*.jpg;*.png".
    params.mask.replace(u'|', u';');
    // The job updates these counters and poll reads them. Resetting FFolderCounters makes sure
    // poll takes the duplicate branch.
    params.counters = FCounters = std::make_shared<DuplicateCounters>();
    FFolderCounters.reset();
    // params is captured by value, so the job works on its own copy and never reads the panel.
    FRun->start<DuplicateReport>([params](JobControl &control) { return FindDuplicates(params, control); },
                                 [this](const DuplicateReport &report) { duplicatesFound(report); });
}

void TFileDuplicates::duplicatesFound(const DuplicateReport &report)
{
    // Dropping the counters makes any later poll calls fall through to the FStepText branch.
    FCounters.reset();
    if (!report.unreadable.isEmpty() && FSink) {
        QStringList lines;
        // At most the first 20 unreadable paths are listed, one per line, joined with "\r".
        for (const QString &path : report.unreadable.mid(0, 20))
            lines << UnreadableMessage(path, FLanguage);
        FSink->LangMessageDlg(lines.join(u'\r'), mtWarning, mbOK, FLanguage);
    }
    // An abort while collecting or reading sizes ends the run with nothing to show; one during the
    // identity test keeps the groups found so far.
    const bool compared = !report.cancelled || report.possible > 0;
    if (!compared)
        return;
    // Replaces the groups of any earlier search; FShowResult makes runFinished open the result
    // window.
    FDuplicates = report.groups;
    FHasResult = true;
    FShowResult = true;
}

void TFileDuplicates::ViewResult()
{
    // Nothing is opened before a search has produced groups, or while a run is going.
    if (!FHasResult || FBusy)
        return;
    // The window is created once and parented to the panel; the destroyed handler clears FResult,
    // so a window that was deleted is built again here next time.
    if (!FResult) {
        FResult = new TShowFoundDuplicatesDlg(FDuplicates, FSink, this);
        // Confirmed deletions come back to trashMarked as a list of file paths.
        connect(FResult, &TShowFoundDuplicatesDlg::deleteConfirmed, this, &TFileDuplicates::trashMarked);
        connect(FResult, &QObject::destroyed, this, [this] { FResult = nullptr; });
    }
    FResult->setLanguage(FLanguage);
    FResult->refresh();
    FResult->show();
    FResult->raise();
}

void TFileDuplicates::trashMarked(const QStringList &files)
{
    // Ignored while a run is going.
    if (FBusy)
        return;
    // This is cleared before the run starts, so View Result stays disabled after the trash run.
    FHasResult = false;  // the groups no longer match the disk
    enterRun(false);
    // With both counter sets cleared, poll shows FStepText followed by the index of the item being
    // handled.
    FCounters.reset();
    FFolderCounters.reset();
    FStepText = LangStr(S::DeleteMarked, FLanguage) + QStringLiteral(": ");
    // Any report marks the run as deleting, so runFinished emits runEnded(true).
    FRun->start<DeleteReport>([files](JobControl &control) { return TrashFiles(files, control); },
                              [this](const DeleteReport &) { FDeleted = true; });
}

// ------------------------------------------------------------------------------------------------
// Empty folders

void TFileDuplicates::DeleteEmptyFolders()
{
    if (FBusy)
        return;
    // A folder run: enterRun switches the captions to folder wording and hides the
    // found-duplicates row.
    enterRun(true);
    const QStringList roots = chooseRoots();
    if (roots.isEmpty()) {
        leaveRun();
        return;
    }
    FCounters.reset();
    FFolderCounters = std::make_shared<EmptyFolderCounters>();
    FStepText = LangStr(T::ScanFolders, FLanguage);
    // The scan job keeps its own shared reference to the counters. It stays valid after
    // emptyFoldersFound resets FFolderCounters.
    auto counters = FFolderCounters;
    ToolRun::Steps<EmptyFolderReport, DeleteReport> steps;
    steps.plan = [roots, counters](JobControl &control) { return FindEmptyFolders(roots, control, counters.get()); };
    // The plan's report is handed to emptyFoldersFound, which answers through decide.
    steps.question = [this](const EmptyFolderReport &report, ToolRun::Decide decide) {
        emptyFoldersFound(report, decide);
    };
    steps.apply = [](const EmptyFolderReport &report, JobControl &control) {
        return TrashFolders(report.folders, control);
    };
    // Marks the run as deleting, so runFinished passes true to runEnded.
    steps.report = [this](const DeleteReport &) { FDeleted = true; };
    FRun->start(std::move(steps));
}

void TFileDuplicates::emptyFoldersFound(const EmptyFolderReport &report, const std::function<void(bool go)> &decide)
{
    // Dropping the folder counters moves poll to the FStepText plus index branch for the trashing
    // step.
    FFolderCounters.reset();
    // A cancelled scan declines without any message.
    if (report.cancelled) {
        decide(false);
        return;
    }
    if (report.folders.isEmpty()) {
        if (FSink)
            FSink->LangMessageDlg(LangStr(T::NoEmptyFolders, FLanguage), mtInformation, mbOK, FLanguage);
        decide(false);
        return;
    }
    // For example, 3 folders give "3" followed by the EmptyFoldersFound text, a "\r" line break,
    // then the question.
    const QString question = QString::number(report.folders.size()) + LangStr(T::EmptyFoldersFound, FLanguage)
                             + u'\r' + LangStr(S::DeleteFoldersQuestion, FLanguage);
    // Without a sink the user cannot be asked, so the answer counts as no.
    if (!FSink || FSink->LangMessageDlg(question, mtConfirmation, mbYes | mbNo, FLanguage) != mrYes) {
        decide(false);
        return;
    }
    // FStepText is set before decide(true), so the trashing step's status line already uses it.
    FStepText = LangStr(T::DeleteEmptyFolders, FLanguage) + QStringLiteral(": ");
    decide(true);
}

} // namespace varnelle
