#pragma once
// The tab area of the main window: a main tab per registered tab that has a tool, holding the
// tool alone or its tools as sub-tabs. Tools on hidden tabs exist without being shown; the hidden
// tabs and sub-tabs marked "on request" come into their places while the user asks for them.

#include "core/common/LangText.h"
#include "gui/common/ToolRegistry.h"

#include <QTabWidget>
#include <vector>

namespace varnelle {

class ToolPage;

class ToolTabs : public QTabWidget
{
    Q_OBJECT
public:
    explicit ToolTabs(QWidget *parent = nullptr);

    /// The main tabs the tools may name, in tab-area order; before the first addTool().
    void setMainTabs(const std::vector<MainTabSpec> &tabs);
    /// Places a tool's widget; its main tab appears with its first tool, in tab-area order. A
    /// tool whose tab is unknown is kept without a tab.
    void addTool(ToolPage *tool, const ToolPlace &place);

    /// The tool of the current tab and sub-tab (nullptr when none).
    ToolPage *activeTool() const;
    /// The current main tab (an empty one, without rules, when there is no tab at all).
    const MainTabSpec &currentMainTab() const;
    /// The id of the main tab a tool sits on (empty for none).
    QString mainTabOf(const ToolPage *tool) const;
    /// The place a tool was added with (nullptr for a tool without a tab).
    const ToolPlace *placeOf(const ToolPage *tool) const;

    /// Shows or hides the tabs and sub-tabs that are hidden unless the user asks for them; the
    /// open tab stays open unless it goes.
    void setShowOnRequest(bool show);
    bool showOnRequest() const { return m_onRequest; }
    /// Opens the tab (and sub-tab) a shown tool sits on; false when the tool has no shown tab.
    bool openTool(const ToolPage *tool);

    void relabel(TLanguage language);
    /// Fixes the height: the design's 233 pixels unless a tool needs more room.
    void fitHeight();

Q_SIGNALS:
    /// The main tab or the sub-tab changed.
    void activeToolChanged();

private:
    struct Tab
    {
        int spec = 0;  ///< index into m_specs
        QWidget *page = nullptr;
        QTabWidget *sub = nullptr;  ///< nullptr: a tab with one tool and no sub-tabs
        std::vector<ToolPage *> tools;
        std::vector<ToolPlace> places;  ///< one per tool
    };

    int specIndex(const QString &id) const;
    Tab *findTab(int spec);
    const Tab *currentTab() const;
    Tab &createTab(int spec);
    bool isShown(const MainTabSpec &spec) const;
    bool isShown(const ToolPlace &place) const;
    /// Puts a tab's page into the tab area at its place in the tab table.
    void insertPage(const Tab &tab);
    /// Puts a tool of a tab into the tab's sub-tabs at its place among the shown ones.
    void insertSubTab(const Tab &tab, size_t tool);

    std::vector<MainTabSpec> m_specs;
    std::vector<Tab> m_tabs;
    QWidget *m_hidden = nullptr;  ///< parent of the tools that are not shown
    bool m_onRequest = false;
    TLanguage m_language = lgGerman;
};

} // namespace varnelle
