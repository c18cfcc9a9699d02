/*
 * Carries one rename run or undo from plan to result and shows its messages through the sink.
 * planned() keeps the plan and copies its names into the outcome. confirmed() asks the Yes/No
 * question between plan and apply. applied() and undone() turn the reports into messages and
 * outcome flags. The *Inline methods chain these steps on the calling thread, each with its own
 * local JobControl. All of the outcome lives in m_outcome, which the later steps update in place.
 */
#include "core/rename/FileRenameRun.h"

#include "core/common/ExplorerList.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/RenameLibrary.h"
#include "core/rename/RenameStrings.h"

namespace varnelle {

FileRenameRun::FileRenameRun(const TRenameSettings &settings, MessageSink *sink) : m_settings(settings), m_sink(sink) {}

QString FileRenameRun::recordPath() const
{
    return ProtocolFile::PathFor(m_settings.WorkingDirectory, m_settings.ProtocolFile);
}

int FileRenameRun::message(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) const
{
    // With no sink, a Yes/No question gets mrNo, so confirmed() is false and runInline never
    // applies. Any other dialog gets mrOk.
    if (!m_sink)
        return buttons.testFlag(mbYes) ? mrNo : mrOk;
    return m_sink->LangMessageDlg(text, type, buttons, m_settings.Language);
}

void FileRenameRun::show(const RenameCheck &check) const
{
    // Checks that are not meant to be shown are passed over in silence.
    if (check.shown())
        message(RenameCheckText(check, m_settings.Language), check.type(), mbOK);
}

bool FileRenameRun::planned(Expected<RenamePlan, RenameCheck> planned)
{
    // When a check ends the plan, m_plan and the outcome's names stay as they were. Only stopped
    // is set.
    if (!planned) {
        m_outcome.stopped = true;
        show(planned.error());
        return false;
    }
    // The names and number ending go into the outcome before the notices are shown, so they are
    // there even if no run follows.
    m_plan = std::move(planned.value());
    m_outcome.oldNames = m_plan.oldNames;
    m_outcome.newNames = m_plan.newNames;
    m_outcome.lastNumberEnding = m_plan.lastNumberEnding;
    for (const RenameCheck &notice : m_plan.notices)
        show(notice);
    return true;
}

bool FileRenameRun::confirmed() const
{
    return message(RenameConfirmText(m_settings, m_settings.Language), mtWarning, mbYes | mbNo) == mrYes;
}

void FileRenameRun::applied(const RenameRunReport &report)
{
    // The report's names replace the plan's, and moved is rebuilt from this report. failures only
    // grows.
    m_outcome.newNames = report.newNames;
    m_outcome.moved.clear();
    for (const RenameItemResult &item : report.items.items) {
        // A file counts as moved only when the whole run could be undone and this item is Done. A
        // copy run therefore leaves moved empty.
        if (report.undoPossible && item.outcome == ItemOutcome::Done)
            m_outcome.moved.append({item.path, item.target});
        if (IsReportedFailure(item)) {
            ++m_outcome.failures;
            message(RenameFailureText(item, m_settings.Language), mtInformation, mbOK);
        }
    }
    if (report.stopped) {
        m_outcome.stopped = true;
        show(*report.stopped);  // one message naming the record, after what happened before it
    }
    // a run stopped before its first pair changed nothing; one stopped later can be undone
    m_outcome.renamed = !report.stopped || report.recordReplaced;
    // a run in which no file moved leaves nothing to undo
    m_outcome.undoPossible = report.undoPossible && report.items.done() > 0;
}

void FileRenameRun::undone(const RenameUndoReport &report, ExplorerList *list)
{
    // The refusal is shown first, then what could not be reverted. The list is re-read last, so it
    // shows the files as the undo left them.
    m_outcome.undo = true;
    if (report.refused)
        show(*report.refused);
    if (const QString failed = RenameUndoFailureText(report, m_settings.Language); !failed.isEmpty())
        message(failed, mtWarning, mbOK);
    if (list)
        list->Refresh();
}

bool FileRenameRun::previewInline(const RenameSource &source)
{
    JobControl control;
    return planned(PlanRename(m_settings, source, control));
}

const RenameRunOutcome &FileRenameRun::runInline(const RenameSource &source)
{
    JobControl control;
    // The && short-circuit means the user is asked only when the plan succeeded. ApplyRename runs
    // only on Yes, using the plan that planned() stored.
    if (planned(PlanRename(m_settings, source, control)) && confirmed())
        applied(ApplyRename(m_settings, m_plan, control));
    return m_outcome;
}

const RenameRunOutcome &FileRenameRun::undoInline(ExplorerList *list)
{
    JobControl control;
    // The record path comes from the settings' working directory and protocol file, the same place
    // a run writes it.
    undone(UndoRename(recordPath(), control), list);
    return m_outcome;
}

QString RenameLibraryDescription(const TRenameSettings &settings, MessageSink *sink)
{
    const auto description = RenameLibrary::Description(settings.DllName);
    // A missing export gives a null QString. The warning is shown only when there is a sink.
    if (!description) {
        if (sink)
            sink->LangMessageDlg(LangStr(RenameStrings::FunctionOrDllNotFound, settings.Language), mtWarning, mbOK,
                                 settings.Language);
        return {};
    }
    return *description;
}

} // namespace varnelle
