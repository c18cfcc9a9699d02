/*
 * Drives one rename session on the calling thread. Plan rebuilds m_plan from the settings and
 * Source. RenameFiles plans afresh, asks for confirmation, applies the plan and stores the new
 * names, and Undo replays the protocol file. Every check, notice and failure goes through Message,
 * which falls back to fixed answers when no sink is set.
 */
#include "core/rename/FileRenameEngine.h"

#include "core/common/ExplorerList.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/RenameLibrary.h"
#include "core/rename/RenameStrings.h"

namespace varnelle {

FileRenameEngine::FileRenameEngine() = default;
FileRenameEngine::~FileRenameEngine() = default;

int FileRenameEngine::Message(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) const
{
    if (!m_sink)
        return buttons.testFlag(mbYes) ? mrNo : mrOk;
    return m_sink->LangMessageDlg(text, type, buttons, m_settings.Language);
}

void FileRenameEngine::Show(const RenameCheck &check) const
{
    if (check.shown())
        Message(RenameCheckText(check, m_settings.Language), check.type());
}

QString FileRenameEngine::ProtocolPath() const
{
    return ProtocolFile::PathFor(m_settings.WorkingDirectory, m_settings.ProtocolFile);
}

QString FileRenameEngine::FailureText(const QString &oldPath) const
{
    RenameItemResult item;
    item.path = oldPath;
    return RenameFailureText(item, m_settings.Language);
}

RenameSource FileRenameEngine::Source() const
{
    RenameSource source;
    if (m_explorer)
        source = RenameSource::FromSelection(*m_explorer);
    // The file list joins only when the settings ask for it and a provider is set.
    if (m_settings.UseFileList && FileListPaths)
        source.fileList = FileListPaths();
    return source;
}

bool FileRenameEngine::Plan()
{
    // the last plan goes first, so two lists of every name are never held at once
    m_plan = RenamePlan();
    JobControl control;
    auto plan = PlanRename(m_settings, Source(), control);
    if (!plan) {
        Show(plan.error());
        return false;
    }
    m_plan = std::move(plan.value());
    // A plan reporting a negative ending leaves the remembered value untouched.
    if (m_plan.lastNumberEnding >= 0)
        m_lastNumberEnding = m_plan.lastNumberEnding;
    for (const RenameCheck &notice : m_plan.notices)
        Show(notice);
    return true;
}

bool FileRenameEngine::Preview()
{
    return Plan();
}

void FileRenameEngine::RenameFiles()
{
    // Planning again here means a run never uses a stale preview, and without an explorer nothing
    // happens.
    if (!m_explorer || !Plan())
        return;
    const QString question = RenameConfirmText(m_settings, m_settings.Language);
    if (Message(question, mtWarning, mbYes | mbNo) != mrYes)
        return;
    JobControl control;
    const RenameRunReport report = ApplyRename(m_settings, m_plan, control);
    // Only the new names follow the report, while the old names stay those of the plan.
    m_plan.newNames = report.newNames;
    for (const RenameItemResult &item : report.items.items)
        if (IsReportedFailure(item))
            Message(RenameFailureText(item, m_settings.Language));
    if (report.stopped)
        Show(*report.stopped);
    // OnRename also fires after a stop if the undo record was already replaced, so listeners learn
    // that the protocol changed.
    if ((!report.stopped || report.recordReplaced) && OnRename)
        OnRename(report.undoPossible);
}

void FileRenameEngine::Undo()
{
    JobControl control;
    const RenameUndoReport report = UndoRename(ProtocolPath(), control);
    if (report.refused)
        Show(*report.refused);
    if (const QString failed = RenameUndoFailureText(report, m_settings.Language); !failed.isEmpty())
        Message(failed, mtWarning);
    // The list is refreshed even when the undo was refused or partly failed.
    if (m_explorer)
        m_explorer->Refresh();
    if (OnUndo)
        OnUndo();
}

QString FileRenameEngine::FunctionDescription()
{
    const auto description = RenameLibrary::Description(m_settings.DllName);
    if (!description) {
        Message(LangStr(RenameStrings::FunctionOrDllNotFound, m_settings.Language), mtWarning);
        return {};
    }
    return *description;
}

} // namespace varnelle
