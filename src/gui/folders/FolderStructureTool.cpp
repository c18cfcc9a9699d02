/*
 * Wraps a TFolderStructure as a tool page. The constructor creates the widget and passes it the
 * host's message sink. It also forwards each finished creation to the host's status text and a
 * list refresh. Binding hands the working list to the widget, and settings hand it the working
 * folder. The only command answered is the mark-all command, which marks every item of the bound
 * list and then focuses that list's pane.
 */
#include "gui/folders/FolderStructureTool.h"

#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/folders/FolderStructure.h"

namespace varnelle {

FolderStructureTool::FolderStructureTool(ToolHost &host) : m_host(host)
{
    m_structure = new TFolderStructure;
    m_structure->setObjectName(QStringLiteral("FolderStructure01"));
    setMessageSink(m_host.messageSink());
    // Each ended creation puts its count text on the host's status line and refreshes the lists
    // with false.
    connect(m_structure, &TFolderStructure::OnStructureCreated, this, [this](const QString &count) {
        m_host.setStatusText(count);
        m_host.refreshLists(false);
    });
}

FolderStructureTool::~FolderStructureTool()
{
    // The widget itself is not deleted here; only its list pointer is cleared.
    if (m_structure)
        m_structure->setVirtualExplorerEasyListview(nullptr);
}

QWidget *FolderStructureTool::widget() const
{
    return m_structure;
}

TLangText FolderStructureTool::title() const
{
    return ShellStrings::TabFoldertrees;
}

void FolderStructureTool::relabel(TLanguage language)
{
    m_structure->setLanguage(language);
}

void FolderStructureTool::bind(ExplorerList *list)
{
    m_structure->setVirtualExplorerEasyListview(list);
}

void FolderStructureTool::applySettings(const TSettings &settings)
{
    m_structure->setWorkingDirectory(settings.workingFolder);  // and lists its templates again
}

void FolderStructureTool::setMessageSink(MessageSink *sink)
{
    m_structure->setMessageSink(sink);
}

bool FolderStructureTool::commandEnabled(const QString &command) const
{
    // Only the mark-all command is ever enabled, whatever the state of the tree or list.
    return command == QLatin1String(MarkAllCommand);
}

void FolderStructureTool::runCommand(const QString &command, bool)
{
    if (command != QLatin1String(MarkAllCommand))
        return;
    markAll(m_structure->VirtualExplorerEasyListview(), true);
    // paneOf may give null when the list has no pane; the items are still marked, only the focus
    // stays where it was.
    if (PaneList *pane = m_host.paneOf(m_structure->VirtualExplorerEasyListview()))
        pane->FocusList();
}

} // namespace varnelle
