#pragma once
// The search as the window sees it: the search form on the Search tab and its result page in the
// right pane, which the window shows while that tab is active.

#include "gui/common/ToolPage.h"

#include <QObject>
#include <QPointer>

namespace varnelle {

class SearchResultPage;
class TFileSearch;
class ToolHost;

class FileSearchTool : public QObject, public ToolPage
{
    Q_OBJECT
public:
    /// The right pane page of the results (the window shows it for the Search tab).
    static constexpr const char *ResultPage = "Search";

    explicit FileSearchTool(ToolHost &host);
    ~FileSearchTool() override;

    QWidget *widget() const override;
    TLangText title() const override;
    void relabel(TLanguage language) override;
    void bind(ExplorerList *list) override;

    SearchResultPage *resultPage() const;
    TFileSearch *search() const;

private:
    ToolHost &m_host;
    QPointer<TFileSearch> m_search;     // parent-owned once placed
    QPointer<SearchResultPage> m_page;  // owned by the right pane
};

} // namespace varnelle
