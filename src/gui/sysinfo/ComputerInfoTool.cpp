/*
 * Wraps a TComputerInfo as a tool page and keeps one folder watcher per file list. When a list
 * shows a new folder, its watcher moves there, and changes in that folder make the component
 * refresh the drive that holds it.
 */
#include "gui/sysinfo/ComputerInfoTool.h"

#include "core/common/ExplorerList.h"
#include "core/platform/FolderWatcher.h"
#include "core/shell/fktStringResource.h"
#include "gui/common/PaneList.h"
#include "gui/common/ToolHost.h"
#include "gui/sysinfo/DriveInfos.h"

#include <QPointer>

namespace varnelle {

ComputerInfoTool::ComputerInfoTool(ToolHost &host) : m_host(host)
{
    m_info = new TComputerInfo;
    m_info->setObjectName(QStringLiteral("ComputerInfo01"));
    for (auto &w : m_watchers)
        w = std::make_unique<platform::FolderWatcher>();
}

ComputerInfoTool::~ComputerInfoTool() = default;

QWidget *ComputerInfoTool::widget() const
{
    return m_info;
}

TLangText ComputerInfoTool::title() const
{
    return ShellStrings::TabComputerInfo;
}

void ComputerInfoTool::relabel(TLanguage language)
{
    m_info->setLanguage(language);
}

void ComputerInfoTool::bind(ExplorerList *) {}

void ComputerInfoTool::setMessageSink(MessageSink *sink)
{
    m_info->setMessageSink(sink);
}

void ComputerInfoTool::folderChanged(ExplorerList *list)
{
    const PaneList *pane = m_host.paneOf(list);
    // 0 is the left pane and 1 any other pane of the host; a list that belongs to no pane gives -1
    // and is ignored.
    const int side = !pane ? -1 : pane == m_host.pane(PaneSide::Left) ? 0 : 1;
    if (side < 0)
        return;
    platform::FolderWatcher &w = *m_watchers[side];
    const QString folder = list->CurrentFolder();
    // A watcher already on this folder is kept as it is.
    if (w.Folder() == folder)
        return;
    // files created or deleted there change the free space of that drive
    QPointer<TComputerInfo> info = m_info;
    w.OnChanged = [info, folder] {
        if (info)
            info->refreshDriveOf(folder);
    };
    w.Watch(folder);
}

void ComputerInfoTool::windowClosing()
{
    // Stops the component's scan when the window closes.
    m_info->StopScan();
}

} // namespace varnelle
