#pragma once
// The list of tools and of the main tabs they sit on: each tool registers a factory and its place,
// each main tab its caption and its rules. The main window creates and places them in that order
// and names none of them.

#include "core/common/LangText.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace varnelle {

class ToolHost;
class ToolPage;

/// A main tab of the tab area and what changes while it is open.
struct MainTabSpec
{
    QString id{};          ///< what the tools' places name
    TLangText caption{};
    QString name{};        ///< object names "TabSheet" + name and "PageControl" + name
    bool subTabs = false;  ///< its tools are sub-tabs (else the first tool fills the tab)
    bool hidden = false;   ///< not shown; its tools still work in the background
    bool onRequest = false; ///< a hidden tab shown while the user asks for the hidden tools
    bool commands = false; ///< the Actions menu shows and its commands go to the active tool
    bool folders = false;  ///< the lists show folders only and the commands are labelled for folders
    /// The filter boxes keep what a tool set when the tab opens (elsewhere they open up again).
    bool keepFilterBoxes = false;
    /// A right pane page shown while the tab is open (two panes if the one-pane button is down).
    QString rightPage{};
};

/// Where a tool sits: the id of its main tab, its order among that tab's sub-tabs, whether its
/// sub-tab is hidden (the tool exists without a tab), and whether a hidden sub-tab is shown while
/// the user asks for the hidden tools.
struct ToolPlace
{
    QString tab;
    int order = 0;
    bool hidden = false;
    bool onRequest = false;
    /// While the tool is active the filter boxes show this mask and are locked; leaving the tool
    /// gives them back the text and state they had. Empty: the tool leaves the boxes alone.
    QString filterMask{};
};

class ToolRegistry
{
public:
    using Factory = std::function<std::unique_ptr<ToolPage>(ToolHost &host)>;

    struct Entry
    {
        QString id;  ///< also the owner id the undo record keeps
        ToolPlace place;
        Factory create;
    };

    /// Adds a main tab after those added before (the tab area keeps this order); a second tab of
    /// an id replaces the first.
    void addTab(const MainTabSpec &tab);
    /// The main tabs in tab-area order.
    const std::vector<MainTabSpec> &tabs() const { return m_tabs; }
    /// The tab of an id (nullptr for an unknown one).
    const MainTabSpec *tab(const QString &id) const;

    /// Adds a tool; ids are unique (a second registration of an id replaces the first). A tool
    /// whose tab is not registered exists without a tab.
    void add(const QString &id, ToolPlace place, Factory create);
    template <class Tool> void add(const QString &id, ToolPlace place)
    {
        add(id, place, [](ToolHost &host) { return std::make_unique<Tool>(host); });
    }

    /// The entries in tab-area order (main tab, then order, then registration).
    std::vector<Entry> entries() const;
    bool isEmpty() const { return m_entries.empty(); }

private:
    int tabIndex(const QString &id) const;

    std::vector<MainTabSpec> m_tabs;
    std::vector<Entry> m_entries;
};

} // namespace varnelle
