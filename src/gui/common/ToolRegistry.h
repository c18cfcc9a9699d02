#pragma once
// The list of tools: each registers a factory and its place in the tab area. The main window
// creates and places them in that order and names none of them.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace varnelle {

class ToolHost;
class ToolPage;

/// The main tabs, in the order the tab area shows them. Computer Info and Search exist but are
/// never shown; their tools still work in the background.
enum class MainTab { ComputerInfo, FileInfo, Files, Folders, DataGarbage, Miscellaneous, Search };

/// Where a tool sits: its main tab, its order among that tab's sub-tabs, and whether its sub-tab
/// is hidden (the tool exists without a tab).
struct ToolPlace
{
    MainTab tab = MainTab::Files;
    int order = 0;
    bool hidden = false;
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

    /// Adds a tool; ids are unique (a second registration of an id replaces the first).
    void add(const QString &id, ToolPlace place, Factory create);
    template <class Tool> void add(const QString &id, ToolPlace place)
    {
        add(id, place, [](ToolHost &host) { return std::make_unique<Tool>(host); });
    }

    /// The entries in tab-area order (main tab, then order, then registration).
    std::vector<Entry> entries() const;
    bool isEmpty() const { return m_entries.empty(); }

    /// Whether a main tab is ever shown.
    static bool isShown(MainTab tab);

private:
    std::vector<Entry> m_entries;
};

} // namespace varnelle
