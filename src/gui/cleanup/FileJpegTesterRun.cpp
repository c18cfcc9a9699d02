// The runs of TFileJpegTester: collecting the files, the search for invalid files, the reduction
// and the undo of a move run, each as a job; messages are made here from the reports.

#include "gui/cleanup/FileJpegTester.h"

#include "core/cleanup/CleanupMessages.h"
#include "core/cleanup/CleanupTexts.h"
#include "core/cleanup/FileDuplicates.h"
#include "core/common/ExplorerList.h"
#include "core/common/FileTypes.h"
#include "core/common/MessageSink.h"
#include "core/common/ProtocolFile.h"
#include "gui/cleanup/CleanupStrings.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/ToolRun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace varnelle {

namespace S = CleanupStrings;
namespace T = cleanuptext;

namespace {

/// Problems shown in one message at most; the rest are counted.
constexpr int MaxProblemLines = 20;

} // namespace

void TFileJpegTester::progressed(qint64 done, qint64 total)
{
    // Undo clears the counters, so the file count then shows 0 and the value label keeps its last
    // text.
    FFilesToTest->setText(QString::number(FCounters ? FCounters->filesToTest.load() : 0));
    if (FCounters)
        FValue->setText(QString::number(FCounters->value.load()));
    // The maximum is at least 1, so a total of 0 never gives the bar an empty range.
    FProgress->setMax(int(std::max<qint64>(total, 1)));
    FProgress->setPosition(int(done));
    const qint64 step = FShowSavings ? 5 : 50;  // the counter moves in steps, as the panel always did
    // The tested count is rounded down to the step. With step 50, done = 123 shows 100; with step
    // 5 it shows 120.
    FTested->setText(QString::number(done - done % step));
}

QString TFileJpegTester::recordPath() const
{
    // The search writes its undo record at this path and Undo reads it from the same path; both
    // follow the current working folder and protocol file name.
    return ProtocolFile::PathFor(FWorkingDirectory, FProtocolFile);
}

void TFileJpegTester::message(const QString &text, TMsgDlgType type) const
{
    // Without a sink the message is dropped without notice.
    if (FSink)
        FSink->LangMessageDlg(text, type, mbOK, FLanguage);
}

void TFileJpegTester::showProblems(const QStringList &texts) const
{
    if (texts.isEmpty())
        return;
    // Example: 25 problems show 20 lines plus "… (+5)".
    QStringList lines = texts.mid(0, MaxProblemLines);
    if (texts.size() > MaxProblemLines)
        lines << QStringLiteral("… (+%1)").arg(texts.size() - MaxProblemLines);
    // The lines go out as one message, joined with '\r'.
    message(lines.join(u'\r'), mtWarning);
}

template <class Report>
void TFileJpegTester::runOnFiles(std::function<bool(const QStringList &)> ready,
                                 std::function<Report(const QStringList &, JobControl &)> work,
                                 std::function<void(const Report &)> done)
{
    // Without the recursive option only the selected file items of the list count, read here on
    // the GUI thread; no walk is done.
    if (!FRecursive->isChecked()) {
        QStringList files;
        if (FListView)
            for (const ExplorerItem &item : FListView->SelectedItems())
                if (IsFileItem(item))
                    files << item.path;
        // Set directly so progressed can show the count even though no collecting step runs.
        FCounters->filesToTest = files.size();
        if (files.isEmpty()) {
            message(LangStr(T::NoMarkedFiles, FLanguage));
            setBusy(false);
            return;
        }
        // ready may refuse, for example when the reduce warning is answered with Abort; the panel
        // then goes idle with no further message.
        if (!ready(files)) {
            setBusy(false);
            return;
        }
        // files is captured by value, so the job keeps its own list.
        FRun->start<Report>([files, work](JobControl &control) { return work(files, control); }, done);
        return;
    }
    // The folder is read here on the GUI thread; the walk itself runs later in the plan step.
    const QString folder = FListView ? FListView->CurrentFolder() : QString();
    // A shared_ptr copy, so the walk keeps the counters alive and updates filesToTest while it
    // collects.
    auto counters = FCounters;
    typename ToolRun::Steps<QStringList, Report> steps;
    steps.plan = [folder, counters](JobControl &control) {
        // With no folder the plan returns nothing, and question then reports that no files were
        // found.
        if (folder.isEmpty())
            return QStringList();
        return CollectFiles({folder}, QStringLiteral("*.jpg;*.jpeg"), control, &counters->filesToTest);
    };
    // Runs with the collected files before any work. decide(false) skips apply. An abort during
    // collecting is checked first, so no "no files" message follows it.
    steps.question = [this, ready](const QStringList &files, ToolRun::Decide decide) {
        FFilesToTest->setText(QString::number(files.size()));
        if (FAbortRequested) {
            decide(false);
            return;
        }
        if (files.isEmpty()) {
            message(LangStr(T::NoFilesFound, FLanguage));
            decide(false);
            return;
        }
        decide(ready(files));
    };
    steps.apply = std::move(work);
    steps.report = std::move(done);
    FRun->start(std::move(steps));
}

void TFileJpegTester::runFinished()
{
    setBusy(false);
    // std::exchange reads and clears the flag, so OnUndo is emitted once per successful undo and
    // never for a later run.
    if (std::exchange(FUndone, false))
        Q_EMIT OnUndo();
}

// ------------------------------------------------------------------------------------------------
// Search for invalid files

void TFileJpegTester::SearchInvalidFiles()
{
    if (FBusy)
        return;
    setBusy(true);
    // Fresh counters for every run, so progressed never shows numbers left from an earlier run.
    FCounters = std::make_shared<JpegCounters>();
    // the settings are read once the files are known, as the panel always did
    auto params = std::make_shared<JpegTestParams>();
    // params is shared: ready fills it on the GUI thread, and the work reads it only after ready
    // returned true.
    runOnFiles<JpegTestReport>(
        [this, params](const QStringList &files) {
            params->files = files;
            const QString destination = FDestination->text().trimmed();
            // An empty destination field means the working folder.
            params->destination = destination.isEmpty() ? FWorkingDirectory : destination;
            params->protocolPath = recordPath();
            // Index 1 of the radio group means Move; any other index means Copy.
            params->action = FInvalidAction->itemIndex() == 1 ? InvalidFileAction::Move : InvalidFileAction::Copy;
            params->language = FLanguage;
            params->counters = FCounters;
            // Set before the job starts, so ShowSearchResult has a folder even if the report never
            // arrives; searchEnded then replaces it with the report's folder.
            FInvalidFolder = varnelle::InvalidFolder(params->destination, FLanguage);
            return true;
        },
        [params](const QStringList &, JobControl &control) { return SearchInvalidJpegs(*params, control); },
        [this](const JpegTestReport &report) { searchEnded(report); });
}

void TFileJpegTester::searchEnded(const JpegTestReport &report)
{
    FInvalidFolder = report.invalidFolder;
    FValue->setText(QString::number(report.invalid));
    // After an abort the tested label keeps its last stepped value.
    if (!report.cancelled)
        FTested->setText(QString::number(report.tested));
    QStringList problems;
    // Only failures to read, to create the folder or to write the undo record are listed; items
    // with other reasons are not.
    for (const ItemResult<JpegTestReason> &item : report.items)
        if (item.reason == JpegTestReason::ReadFailed || item.reason == JpegTestReason::FolderFailed
            || item.reason == JpegTestReason::RecordFailed || item.reason == JpegTestReason::RecordBusy)
            problems << JpegTestMessage(item, FLanguage);
    showProblems(problems);
    // Undo is offered when the Move option is selected at the end of the search.
    const bool moved = FInvalidAction->itemIndex() == 1;
    Q_EMIT OnSearchFinished(moved);
    if (FListView)
        FListView->Refresh();
}

void TFileJpegTester::ShowSearchResult()
{
    // Nothing happens before a first search has set the folder.
    if (!FInvalidFolder.isEmpty() && FListView)
        FListView->BrowseTo(FInvalidFolder);
}

// ------------------------------------------------------------------------------------------------
// Reduction

void TFileJpegTester::ReduceFiles()
{
    if (FBusy)
        return;
    setBusy(true);
    // The settings are read before collecting and checked at once, so an invalid combination stops
    // before any walk.
    JpegReduceParams params;
    params.options.programEntries = FPrograms->isChecked();
    params.options.comments = FComments->isChecked();
    params.options.linkedEntries = FLinked->isChecked();
    params.copies = FReduceMode->itemIndex() == 1;
    params.destination = FDestination->text().trimmed();
    // A failed check only reports and goes idle; the counters of the last run stay.
    if (const auto check = CheckJpegReduce(params); !check) {
        message(JpegReduceCheckMessage(check.error(), FLanguage));
        setBusy(false);
        return;
    }
    FCounters = std::make_shared<JpegCounters>();
    runOnFiles<JpegReduceReport>(
        [this](const QStringList &files) {
            FFilesToTest->setText(QString::number(files.size()));
            // Without a sink the answer counts as Abort, so the reduction never runs without a
            // confirmation.
            const int answer = FSink ? FSink->LangMessageDlg(LangStr(S::ReduceWarning, FLanguage), mtWarning,
                                                             mbOK | mbAbort, FLanguage)
                                     : int(mrAbort);
            return answer == mrOk;
        },
        [params, counters = FCounters](const QStringList &files, JobControl &control) {
            // The captured params are const inside the lambda, so a copy takes the files and
            // counters.
            JpegReduceParams p = params;
            p.files = files;
            p.counters = counters;
            return ReduceJpegs(p, control);
        },
        [this](const JpegReduceReport &report) { reduceEnded(report); });
}

void TFileJpegTester::reduceEnded(const JpegReduceReport &report)
{
    FValue->setText(QString::number(report.savings));
    // the counter moves in steps of five while running; at the end it shows them all
    if (!report.cancelled)
        FTested->setText(QString::number(report.items.size()));
    QStringList problems;
    for (const ItemResult<JpegReduceReason> &item : report.items)
        if (item.outcome == ItemOutcome::Failed)
            problems << JpegReduceMessage(item, FLanguage);
    showProblems(problems);
    if (FListView)
        FListView->Refresh();
    // Ends with either the aborted or the finished message.
    message(LangStr(report.cancelled ? T::ReduceAborted : T::ReduceReady, FLanguage));
}

// ------------------------------------------------------------------------------------------------
// Undo

void TFileJpegTester::Undo()
{
    if (FBusy)
        return;
    setBusy(true);
    // An undo has no counters, so progressed shows 0 files to test.
    FCounters.reset();
    const QString record = recordPath();
    using Result = Expected<JpegUndoReport, JpegUndoError>;
    FRun->start<Result>([record](JobControl &control) { return UndoJpegMove(record, control); },
                        [this](const Result &result) { undoEnded(result); });
}

void TFileJpegTester::undoEnded(const Expected<JpegUndoReport, JpegUndoError> &result)
{
    // An error for the whole undo gives a single message, and FUndone stays false below, so OnUndo
    // is not emitted.
    if (!result) {
        message(JpegUndoErrorMessage(result.error(), FLanguage));
    } else {
        QStringList problems;
        for (const ItemResult<JpegUndoReason> &item : result->items)
            if (item.outcome == ItemOutcome::Failed)
                problems << JpegUndoMessage(item, FLanguage);
        showProblems(problems);
    }
    // The list is refreshed after a failure too, since some files may already have moved.
    if (FListView)
        FListView->Refresh();
    FUndone = result.hasValue();  // OnUndo follows once the panel is idle again
}

} // namespace varnelle
