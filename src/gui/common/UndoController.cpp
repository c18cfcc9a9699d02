/*
 * Keeps the window's Undo action in step with the last tool that reported an operation, and runs
 * the undo on a ToolRun worker through UndoService. setEntry stores the owner tool and owner id
 * and relabels the action. undo() starts only when the owner written beside the record matches
 * that id. undoEnded then shows the report's messages and either re-enables the entry or drops the
 * owner. finished() reaches listeners from the run rather than from undoEnded.
 */
#include "gui/common/UndoController.h"

#include "core/common/MessageSink.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolPage.h"
#include "gui/common/ToolRun.h"

#include <QAction>

namespace varnelle {

namespace {

constexpr TLangText RecordOfAnotherTool = {
    "Het ongedaan-maken-protocol is door een ander onderdeel geschreven; het blijft ongewijzigd.",
    "The undo record was written by another tool; it is left as it is.",
    "Le protocole d'annulation a été écrit par un autre outil ; il reste inchangé.",
    "Das Rückgängig-Protokoll stammt von einem anderen Werkzeug; es bleibt unverändert.",
    "El protocolo de deshacer lo escribió otra herramienta; se deja como está."};

} // namespace

UndoController::UndoController(QAction *entry, QObject *parent)
    : QObject(parent), m_entry(entry), m_run(new ToolRun(this))
{
    // The undo shows no busy cursor.
    m_run->setBusyCursor(false);
    // finished() is forwarded from the run, so listeners hear it only once the run is idle, after
    // undoEnded has shown its messages.
    connect(m_run, &ToolRun::finished, this, &UndoController::finished);
    if (m_entry)
        m_entry->setEnabled(false);
}

// the run waits for the undo: a file half way back is worse than a late close
UndoController::~UndoController() = default;

bool UndoController::isRunning() const
{
    return m_run->isBusy();
}

void UndoController::abort()
{
    m_run->abort();
}

void UndoController::setRecordPath(const QString &path)
{
    m_recordPath = path;
}

QString UndoController::recordOwner() const
{
    return m_recordPath.isEmpty() ? QString() : UndoService::ownerOf(m_recordPath);
}

void UndoController::setEntry(ToolPage *tool, const QString &ownerId, const TLangText &caption,
                              const TLangText &hint, bool undoPossible)
{
    m_owner = tool;
    m_ownerId = ownerId;
    if (!m_entry)
        return;
    m_entry->setText(LangStr(caption, m_language));
    m_entry->setToolTip(LangStr(hint, m_language));
    m_entry->setStatusTip(m_entry->toolTip());
    // Even an undoable operation leaves the entry disabled while an earlier undo is still running.
    m_entry->setEnabled(undoPossible && !isRunning());
}

void UndoController::forget(ToolPage *tool)
{
    // Only the departure of the reporting tool clears the owner; any other tool going away leaves
    // the entry as it is.
    if (tool == m_owner)
        clearOwner();
}

bool UndoController::undo()
{
    // With no reporting tool, an undo already under way or no record path, it returns false
    // without emitting refused().
    if (!m_owner || isRunning() || m_recordPath.isEmpty())
        return false;
    // A record whose owner differs from the last reported id, or that the service says cannot be
    // undone, is refused and the owner is dropped, which also disables the entry.
    if (recordOwner() != m_ownerId || !UndoService::canUndo(m_recordPath)) {
        clearOwner();
        Q_EMIT refused(LangStr(RecordOfAnotherTool, m_language));
        return false;
    }
    // the entry stays as it is until the undo has ended; a second trigger meanwhile is ignored
    const QString record = m_recordPath;
    const TLanguage language = m_language;
    return m_run->start<UndoReport>(
        [record, language](JobControl &control) { return UndoService::undo(record, control, language); },
        [this](const UndoReport &report) { undoEnded(report); });
}

void UndoController::undoEnded(const UndoReport &report)
{
    // Messages go to the sink in report order; without a sink they are dropped, but the entry is
    // still updated below.
    for (const UndoMessage &message : report.messages)
        if (m_sink)
            m_sink->LangMessageDlg(message.text, message.type, mbOK, m_language);
    // a record another run holds can be undone once that run has ended
    if (report.outcome == UndoOutcome::Refused && m_owner && m_entry)
        m_entry->setEnabled(true);
    else
        clearOwner();
    // finished() follows from the run, once it is idle
}

void UndoController::setLanguage(TLanguage language)
{
    m_language = language;
    if (!m_entry)
        return;
    m_entry->setText(LangStr(ShellStrings::MenuUndo, language));
    // The tooltip becomes the bare caption; a tool's own hint comes back only with its next
    // setEntry call.
    m_entry->setToolTip(m_entry->text());
    m_entry->setStatusTip(m_entry->toolTip());
}

void UndoController::clearOwner()
{
    m_owner = nullptr;
    m_ownerId.clear();
    if (m_entry)
        m_entry->setEnabled(false);
}

} // namespace varnelle
