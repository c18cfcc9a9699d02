#pragma once
// The tab area of the main window: a main tab per tab-table entry that has a tool, holding the
// tool alone or its tools as sub-tabs. Tools on hidden tabs exist without being shown.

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

    /// Places a tool's widget; its main tab appears with its first tool, in tab-table order.
    void addTool(ToolPage *tool, const ToolPlace &place);

    /// The tool of the current tab and sub-tab (nullptr when none).
    ToolPage *activeTool() const;
    /// The current main tab (MainTab::Files when there is no tab at all).
    MainTab currentMainTab() const;
    bool hasMainTab(MainTab tab) const;

    void relabel(TLanguage language);
    /// Fixes the height: the design's 233 pixels unless a tool needs more room.
    void fitHeight();

Q_SIGNALS:
    /// The main tab or the sub-tab changed.
    void activeToolChanged();

private:
    struct Tab
    {
        MainTab tab = MainTab::Files;
        QWidget *page = nullptr;
        QTabWidget *sub = nullptr;  ///< nullptr: a tab with one tool and no sub-tabs
        std::vector<ToolPage *> tools;
    };

    Tab *findTab(MainTab tab);
    const Tab *currentTab() const;
    Tab &createTab(MainTab tab);

    std::vector<Tab> m_tabs;
    QWidget *m_hidden = nullptr;  ///< parent of the tools that are never shown
};

} // namespace varnelle
