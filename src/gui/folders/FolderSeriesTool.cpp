/*
 * Wraps TFolderSeries as a ToolPage for the host: it creates the widget, passes the host's message
 * sink and language, and on OnSeriesCreated puts the count text in the host status and refreshes
 * the host lists. The widget's list follows folderChanged. bind sets it only when nothing is bound
 * yet or when it is cleared. The only command handled is MarkAllCommand, which marks every item of
 * the current list and focuses its pane.
 */
#include "gui/folders/FolderSeriesTool.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/common/PaneList.h"
#include "gui/folders/FolderSeries.h"

namespace varnelle {

FolderSeriesTool::FolderSeriesTool(ToolHost &host) : m_host(host)
{
    m_series = new TFolderSeries;
    m_series->setObjectName(QStringLiteral("FolderSeries01"));
    setMessageSink(m_host.messageSink());
    connect(m_series, &TFolderSeries::OnSeriesCreated, this, [this](const QString &count) {
        m_host.setStatusText(count);
        m_host.refreshLists(false);
    });
}

FolderSeriesTool::~FolderSeriesTool()
{
    // Detaches the list from the widget so it keeps no pointer to it after the tool is gone.
    if (m_series)
        m_series->setVirtualExplorerEasyListview(nullptr);
}

QWidget *FolderSeriesTool::widget() const
{
    return m_series;
}

TLangText FolderSeriesTool::title() const
{
    return ShellStrings::TabSeries;
}

void FolderSeriesTool::relabel(TLanguage language)
{
    m_series->setLanguage(language);
}

// A click binds the other tools only; until a folder changes, the first list bound stays.
void FolderSeriesTool::bind(ExplorerList *list)
{
    // bind(A) sets A and marks the tool bound; a later bind(B) leaves A in place. bind(nullptr)
    // clears the list and the mark, so the next non-null bind takes effect again.
    if (!list || !m_bound)
        m_series->setVirtualExplorerEasyListview(list);
    m_bound = list != nullptr;
}

void FolderSeriesTool::setMessageSink(MessageSink *sink)
{
    m_series->setMessageSink(sink);
}

bool FolderSeriesTool::commandEnabled(const QString &command) const
{
    return command == QLatin1String(MarkAllCommand);
}

void FolderSeriesTool::runCommand(const QString &command, bool)
{
    if (command != QLatin1String(MarkAllCommand))
        return;
    // Marks every item of the list the series works in, then gives focus to that list's pane if
    // the host finds one.
    markAll(m_series->VirtualExplorerEasyListview(), true);
    if (PaneList *pane = m_host.paneOf(m_series->VirtualExplorerEasyListview()))
        pane->FocusList();
}

void FolderSeriesTool::folderChanged(ExplorerList *list)
{
    m_series->setVirtualExplorerEasyListview(list);
}

} // namespace varnelle
