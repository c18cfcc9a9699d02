#include "gui/shell/ToolTabs.h"

#include "core/shell/fktStringResource.h"
#include "gui/common/ToolPage.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelle {

namespace S = ShellStrings;

namespace {

struct TabInfo
{
    MainTab tab;
    const TLangText *caption;
    const char *name;  ///< object name suffix, after the tab's German design name
    bool subTabs;
};

constexpr TabInfo Tabs[] = {
    {MainTab::ComputerInfo, &S::TabComputerInfo, "ComputerInfo", false},
    {MainTab::FileInfo, &S::TabFileInfo, "DateiInfo", false},
    {MainTab::Files, &S::TabFiles, "Dateien", true},
    {MainTab::Folders, &S::TabFolders, "Verzeichnisse", true},
    {MainTab::DataGarbage, &S::TabDataGarbage, "DatenMuell", true},
    {MainTab::Miscellaneous, &S::TabMiscellaneous, "Sonstiges", true},
    {MainTab::Search, &S::TabSearch, "Suchen", false},
};

const TabInfo &Info(MainTab tab)
{
    return *std::find_if(std::begin(Tabs), std::end(Tabs), [tab](const TabInfo &i) { return i.tab == tab; });
}

} // namespace

ToolTabs::ToolTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlHaupt"));
    m_hidden = new QWidget(this);
    m_hidden->setObjectName(QStringLiteral("HiddenTools"));
    m_hidden->hide();
    connect(this, &QTabWidget::currentChanged, this, &ToolTabs::activeToolChanged);
}

ToolTabs::Tab *ToolTabs::findTab(MainTab tab)
{
    for (Tab &t : m_tabs)
        if (t.tab == tab)
            return &t;
    return nullptr;
}

bool ToolTabs::hasMainTab(MainTab tab) const
{
    return std::any_of(m_tabs.begin(), m_tabs.end(), [tab](const Tab &t) { return t.tab == tab; });
}

ToolTabs::Tab &ToolTabs::createTab(MainTab tab)
{
    const TabInfo &info = Info(tab);
    Tab t;
    t.tab = tab;
    t.page = new QWidget;
    t.page->setObjectName(QStringLiteral("TabSheet") + QLatin1String(info.name));
    auto *layout = new QVBoxLayout(t.page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (info.subTabs) {
        t.sub = new QTabWidget(t.page);
        t.sub->setObjectName(QStringLiteral("PageControl") + QLatin1String(info.name));
        layout->addWidget(t.sub);
        connect(t.sub, &QTabWidget::currentChanged, this, &ToolTabs::activeToolChanged);
    }
    if (ToolRegistry::isShown(tab)) {
        // Keep the tab-table order whatever order the tools come in.
        int index = 0;
        for (const Tab &other : m_tabs)
            if (ToolRegistry::isShown(other.tab) && other.tab < tab)
                ++index;
        const QSignalBlocker quiet(this);
        insertTab(index, t.page, QString());
    } else {
        t.page->setParent(m_hidden);
    }
    m_tabs.push_back(t);
    return m_tabs.back();
}

void ToolTabs::addTool(ToolPage *tool, const ToolPlace &place)
{
    Tab *tab = findTab(place.tab);
    if (!tab)
        tab = &createTab(place.tab);
    tab->tools.push_back(tool);
    QWidget *w = tool->widget();
    if (place.hidden) {
        w->setParent(m_hidden);
    } else if (tab->sub) {
        const QSignalBlocker quiet(tab->sub);
        tab->sub->addTab(w, QString());
    } else {
        tab->page->layout()->addWidget(w);
    }
}

const ToolTabs::Tab *ToolTabs::currentTab() const
{
    for (const Tab &t : m_tabs)
        if (t.page == currentWidget())
            return &t;
    return nullptr;
}

MainTab ToolTabs::currentMainTab() const
{
    const Tab *t = currentTab();
    return t ? t->tab : MainTab::Files;
}

ToolPage *ToolTabs::activeTool() const
{
    const Tab *t = currentTab();
    if (!t)
        return nullptr;
    QWidget *shown = t->sub ? t->sub->currentWidget() : nullptr;
    for (ToolPage *tool : t->tools)
        if (!t->sub || tool->widget() == shown)
            return tool;
    return nullptr;
}

void ToolTabs::relabel(TLanguage language)
{
    for (const Tab &t : m_tabs) {
        const int index = indexOf(t.page);
        if (index >= 0)
            setTabText(index, LangStr(*Info(t.tab).caption, language));
        if (!t.sub)
            continue;
        for (ToolPage *tool : t.tools) {
            const int sub = t.sub->indexOf(tool->widget());
            if (sub >= 0)
                t.sub->setTabText(sub, LangStr(tool->title(), language));
        }
    }
}

void ToolTabs::fitHeight()
{
    int tools = 0;
    bool nested = false;
    for (const Tab &t : m_tabs) {
        nested = nested || (t.sub && indexOf(t.page) >= 0);
        for (ToolPage *tool : t.tools)
            tools = std::max(tools, tool->widget()->minimumSizeHint().height());
    }
    const int bars = tabBar()->sizeHint().height() * (nested ? 2 : 1);
    setFixedHeight(std::max(233, tools + bars + 8));
}

} // namespace varnelle
