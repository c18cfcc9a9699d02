/*
 * Builds the search page as a vertical stack with no margins: a 26-pixel title bar holding the
 * title label, the result list taking all spare height, and a sunken, mouse-selectable status
 * label below it. setLanguage fills the title and the list's column headers in the chosen
 * language. The list and the status label are handed out through accessors so that others can fill
 * them.
 */
#include "gui/search/SearchResultPage.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/Gfvcl.h"
#include "gui/search/FileSearchTexts.h"
#include "gui/search/SearchResultList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varnelle {

SearchResultPage::SearchResultPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // CreateTitleBar also stores the title label it makes in m_title, which the bar's own layout
    // then holds.
    QWidget *titleBar = CreateTitleBar(this, 26, &m_title);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(m_title);
    layout->addWidget(titleBar);
    m_list = new TSearchResultList(this);
    m_list->setObjectName(QStringLiteral("VirtualExplorerEasyListview03"));
    layout->addWidget(m_list, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusBarExplorer03"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setContentsMargins(4, 1, 4, 1);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);
}

void SearchResultPage::setLanguage(TLanguage language)
{
    if (m_title)
        m_title->setText(LangStr(ShellStrings::SearchResults, language));
    QStringList headers;
    // One header per entry of FileSearchTexts::Columns, in that order.
    for (const TLangText &c : FileSearchTexts::Columns)
        headers << LangStr(c, language);
    m_list->setHeaders(headers);
}

} // namespace varnelle
