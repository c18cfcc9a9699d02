/*
 * Wraps the duplicate panel as a tool page. It builds the panel, points it at the left pane's
 * filter box and the host's message sink, and refreshes the host's lists after a run that sent
 * items to the trash. The other overrides pass language, the bound list and the sink on to the
 * panel. enter sets the filter boxes to "*.*".
 */
#include "gui/cleanup/FileDuplicatesTool.h"

#include "core/shell/fktStringResource.h"
#include "gui/cleanup/FileDuplicates.h"
#include "gui/common/PaneList.h"
#include "gui/common/ToolHost.h"
#include "gui/common/VSTComboBoxFilter.h"

namespace varnelle {

FileDuplicatesTool::FileDuplicatesTool(ToolHost &host) : m_host(host)
{
    m_duplicates = new TFileDuplicates;
    m_duplicates->setVSTComboBoxFilter(m_host.pane(PaneSide::Left)->FilterBox());
    setMessageSink(m_host.messageSink());
    connect(m_duplicates, &TFileDuplicates::runEnded, this, [this](bool deleted) {
        if (deleted)
            m_host.refreshLists(false);
    });
}

FileDuplicatesTool::~FileDuplicatesTool()
{
    if (m_duplicates) {
        // Drops this tool's connections and clears the panel's list and filter pointers, so the
        // panel holds nothing that belongs to this tool.
        m_duplicates->disconnect(this);
        m_duplicates->setVirtualExplorerEasyListview(nullptr);
        m_duplicates->setVSTComboBoxFilter(nullptr);
    }
}

QWidget *FileDuplicatesTool::widget() const
{
    return m_duplicates;
}

TLangText FileDuplicatesTool::title() const
{
    return ShellStrings::TabDuplicates;
}

void FileDuplicatesTool::relabel(TLanguage language)
{
    m_duplicates->setLanguage(language);
}

void FileDuplicatesTool::bind(ExplorerList *list)
{
    m_duplicates->setVirtualExplorerEasyListview(list);
}

void FileDuplicatesTool::setMessageSink(MessageSink *sink)
{
    m_duplicates->setMessageSink(sink);
}

void FileDuplicatesTool::enter()
{
    m_host.setFilterBoxes(QStringLiteral("*.*"), true);
}

} // namespace varnelle
