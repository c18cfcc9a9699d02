/*
 * Adapts the file information panel to the host's tool page interface. It creates the panel and
 * forwards language, date format and message sink to it. It points the panel at a list's first
 * selected path only while the host reports this tool as active.
 */
#include "gui/info/FileInfoTool.h"

#include "core/common/ExplorerList.h"
#include "core/shell/Settings.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/info/FileInfos.h"

namespace varnelle {

FileInfoTool::FileInfoTool(ToolHost &host) : m_host(host)
{
    m_panel = new TFileInfos;
    setMessageSink(m_host.messageSink());
}

FileInfoTool::~FileInfoTool() = default;

QWidget *FileInfoTool::widget() const
{
    return m_panel;
}

TLangText FileInfoTool::title() const
{
    return ShellStrings::TabFileInfo;
}

void FileInfoTool::relabel(TLanguage language)
{
    m_panel->setLanguage(language);
}

void FileInfoTool::bind(ExplorerList *)
{
    // The panel follows the events of whichever list changed; it keeps no list of its own.
}

void FileInfoTool::applySettings(const TSettings &settings)
{
    if (const auto format = settings.DateFormat())
        m_panel->setDateFormat(*format);
}

void FileInfoTool::setMessageSink(MessageSink *sink)
{
    m_panel->setMessageSink(sink);
}

void FileInfoTool::enter()
{
    // Entering the tab empties the panel. It shows a file again on the next folder or selection
    // change.
    m_panel->setFilename(QString());
}

void FileInfoTool::folderChanged(ExplorerList *list)
{
    // On a folder change the panel is only updated when something is selected. A selection change
    // always passes the first selected path on.
    if (m_host.isActive(this) && list->SelectedCount() > 0)
        m_panel->setFilename(list->FirstSelectedPath());
}

void FileInfoTool::selectionChanged(ExplorerList *list)
{
    if (m_host.isActive(this))
        m_panel->setFilename(list->FirstSelectedPath());
}

} // namespace varnelle
