/*
 * Creates the search form and its result page, puts the page into the host's right pane under the
 * ResultPage name, and points the form at the page's list and status label so matches and progress
 * land there. Both widgets are held through QPointer, so the accessors return null once either is
 * destroyed.
 */
#include "gui/search/FileSearchTool.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/ToolHost.h"
#include "gui/search/FileSearch.h"
#include "gui/search/SearchResultList.h"
#include "gui/search/SearchResultPage.h"

namespace varnelle {

FileSearchTool::FileSearchTool(ToolHost &host)
    : m_host(host), m_search(new TFileSearch), m_page(new SearchResultPage)
{
    m_page->setObjectName(QStringLiteral("SearchResultPage"));
    m_host.addPanePage(PaneSide::Right, QLatin1String(ResultPage), m_page);
    m_search->setVirtualExplorerEasyListview(m_page->list());
    m_search->setStatusBar(m_page->statusBar());
}

FileSearchTool::~FileSearchTool()
{
    // The form may outlive the tool while the window goes; it must not reach the page then.
    if (m_search) {
        m_search->setVirtualExplorerEasyListview(nullptr);
        m_search->setStatusBar(nullptr);
    }
}

QWidget *FileSearchTool::widget() const
{
    return m_search;
}

TLangText FileSearchTool::title() const
{
    return ShellStrings::TabSearch;
}

void FileSearchTool::relabel(TLanguage language)
{
    m_search->setLanguage(language);
    m_page->setLanguage(language);
}

// Ignores the given list: the form reports into its own result page, wired in the constructor.
void FileSearchTool::bind(ExplorerList *) {}

SearchResultPage *FileSearchTool::resultPage() const
{
    return m_page;
}

TFileSearch *FileSearchTool::search() const
{
    return m_search;
}

} // namespace varnelle
