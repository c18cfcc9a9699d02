#include "gui/common/UndoController.h"

#include "core/common/ProtocolOwner.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolPage.h"

#include <QAction>
#include <QFileInfo>

namespace varnelle {

namespace {

constexpr TLangText RecordOfAnotherTool = {
    "Het ongedaan-maken-protocol is door een ander onderdeel geschreven; het blijft ongewijzigd.",
    "The undo record was written by another tool; it is left as it is.",
    "Le protocole d'annulation a été écrit par un autre outil ; il reste inchangé.",
    "Das Rückgängig-Protokoll stammt von einem anderen Werkzeug; es bleibt unverändert.",
    "El protocolo de deshacer lo escribió otra herramienta; se deja como está."};

} // namespace

UndoController::UndoController(QAction *entry, QObject *parent) : QObject(parent), m_entry(entry)
{
    if (m_entry)
        m_entry->setEnabled(false);
}

void UndoController::setRecordPath(const QString &path)
{
    m_recordPath = path;
}

QString UndoController::recordOwner() const
{
    return m_recordPath.isEmpty() ? QString() : ReadProtocolOwner(m_recordPath);
}

void UndoController::setEntry(ToolPage *tool, const QString &ownerId, const TLangText &caption,
                              const TLangText &hint, bool undoPossible)
{
    m_owner = tool;
    m_ownerId = ownerId;
    // Only a written record gets an owner beside it; a copy run leaves the last record's alone.
    if (undoPossible && !m_recordPath.isEmpty() && QFileInfo::exists(m_recordPath))
        WriteProtocolOwner(m_recordPath, ownerId);
    if (!m_entry)
        return;
    m_entry->setText(LangStr(caption, m_language));
    m_entry->setToolTip(LangStr(hint, m_language));
    m_entry->setStatusTip(m_entry->toolTip());
    m_entry->setEnabled(undoPossible);
}

void UndoController::undone(ToolPage *tool)
{
    if (tool && m_owner && tool != m_owner)
        return;
    clearOwner();
    const QFileInfo record(m_recordPath);
    if (!m_recordPath.isEmpty() && (!record.exists() || record.size() == 0))
        ClearProtocolOwner(m_recordPath);
}

void UndoController::forget(ToolPage *tool)
{
    if (tool == m_owner)
        clearOwner();
}

bool UndoController::undo()
{
    if (!m_owner)
        return false;
    const QString stored = recordOwner();
    if (!stored.isEmpty() && stored != m_ownerId) {
        clearOwner();
        Q_EMIT refused(LangStr(RecordOfAnotherTool, m_language));
        return false;
    }
    m_owner->undo();
    return true;
}

void UndoController::setLanguage(TLanguage language)
{
    m_language = language;
    if (!m_entry)
        return;
    m_entry->setText(LangStr(ShellStrings::MenuUndo, language));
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
