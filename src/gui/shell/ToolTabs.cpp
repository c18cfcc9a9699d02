/*
 * Builds the main tab area from the main-tab specs and places each added tool in its tab, as a
 * sub-tab or directly on the tab page. A tab is created when its first tool arrives, and anything
 * not shown is parented to a hidden widget. setMainTabs must come before addTool, because a tool
 * whose tab id is not among the specs is parked and never recorded. Main-tab and sub-tab changes
 * both emit activeToolChanged. setShowOnRequest moves on-request items in and out, and fitHeight
 * sizes the widget to its tallest tool.
 */
#include "gui/shell/ToolTabs.h"

#include "gui/common/ToolPage.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelle {

ToolTabs::ToolTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlHaupt"));
    // The parent for pages and tool widgets that are not in any tab, so Qt ownership keeps them
    // alive while they are out of view.
    m_hidden = new QWidget(this);
    m_hidden->setObjectName(QStringLiteral("HiddenTools"));
    m_hidden->hide();
    connect(this, &QTabWidget::currentChanged, this, &ToolTabs::activeToolChanged);
}

void ToolTabs::setMainTabs(const std::vector<MainTabSpec> &tabs)
{
    m_specs = tabs;
}

int ToolTabs::specIndex(const QString &id) const
{
    for (size_t i = 0; i < m_specs.size(); ++i)
        if (m_specs[i].id == id)
            return int(i);
    return -1;
}

ToolTabs::Tab *ToolTabs::findTab(int spec)
{
    for (Tab &t : m_tabs)
        if (t.spec == spec)
            return &t;
    return nullptr;
}

bool ToolTabs::isShown(const MainTabSpec &spec) const
{
    // Shown unless hidden. A hidden item shows only if it is also onRequest and hidden tools are
    // currently requested.
    return !spec.hidden || (spec.onRequest && m_onRequest);
}

bool ToolTabs::isShown(const ToolPlace &place) const
{
    return !place.hidden || (place.onRequest && m_onRequest);
}

void ToolTabs::insertPage(const Tab &tab)
{
    // Keep the registered order whatever order the tools come in.
    int index = 0;
    // The position is the number of other tabs already in the widget with a lower spec index. E.g.
    // with tabs of specs 1 and 3 shown, inserting spec 2 gives index 1.
    for (const Tab &other : m_tabs)
        if (&other != &tab && indexOf(other.page) >= 0 && other.spec < tab.spec)
            ++index;
    // The open tab stays open, so its tool is not told anything.
    const QSignalBlocker quiet(this);
    insertTab(index, tab.page, LangStr(m_specs[size_t(tab.spec)].caption, m_language));
}

void ToolTabs::insertSubTab(const Tab &tab, size_t tool)
{
    // Counts the earlier tools of this tab whose widget is already a sub-tab, so sub-tabs follow
    // the order in which the tools were added.
    int index = 0;
    for (size_t i = 0; i < tool; ++i)
        if (tab.sub->indexOf(tab.tools[i]->widget()) >= 0)
            ++index;
    const QSignalBlocker quiet(tab.sub);
    tab.sub->insertTab(index, tab.tools[tool]->widget(), LangStr(tab.tools[tool]->title(), m_language));
}

ToolTabs::Tab &ToolTabs::createTab(int spec)
{
    const MainTabSpec &info = m_specs[size_t(spec)];
    Tab t;
    t.spec = spec;
    // The page has no parent until it is inserted as a tab or parked under m_hidden below.
    t.page = new QWidget;
    t.page->setObjectName(QStringLiteral("TabSheet") + info.name);
    auto *layout = new QVBoxLayout(t.page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (info.subTabs) {
        t.sub = new QTabWidget(t.page);
        t.sub->setObjectName(QStringLiteral("PageControl") + info.name);
        layout->addWidget(t.sub);
        // Sub-tab switches are reported the same way as main-tab switches.
        connect(t.sub, &QTabWidget::currentChanged, this, &ToolTabs::activeToolChanged);
    }
    m_tabs.push_back(t);
    if (isShown(info))
        insertPage(m_tabs.back());
    else
        t.page->setParent(m_hidden);
    return m_tabs.back();
}

void ToolTabs::addTool(ToolPage *tool, const ToolPlace &place)
{
    const int spec = specIndex(place.tab);
    if (spec < 0) {
        // A tool with an unknown tab is parked and not recorded, so openTool, mainTabOf and
        // placeOf never find it.
        tool->widget()->setParent(m_hidden);
        return;
    }
    Tab *tab = findTab(spec);
    if (!tab)
        tab = &createTab(spec);
    tab->tools.push_back(tool);
    tab->places.push_back(place);
    QWidget *w = tool->widget();
    if (!isShown(place)) {
        w->setParent(m_hidden);
    } else if (tab->sub) {
        insertSubTab(*tab, tab->tools.size() - 1);
    } else {
        // Without sub-tabs every tool is added to the page's layout, but openTool opens only the
        // first.
        tab->page->layout()->addWidget(w);
    }
}

void ToolTabs::setShowOnRequest(bool show)
{
    // The early return keeps a repeated call from inserting tabs twice or removing tabs that are
    // not there.
    if (show == m_onRequest)
        return;
    m_onRequest = show;
    for (const Tab &t : m_tabs) {
        const MainTabSpec &info = m_specs[size_t(t.spec)];
        if (info.hidden && info.onRequest) {
            if (show) {
                insertPage(t);
            } else {
                // Leaving an open tab goes through the usual tab change.
                removeTab(indexOf(t.page));
                t.page->setParent(m_hidden);
            }
        }
        if (!t.sub)
            continue;
        for (size_t i = 0; i < t.tools.size(); ++i) {
            // Only sub-tabs that are both hidden and onRequest move; tools that are always hidden
            // stay parked.
            if (!t.places[i].hidden || !t.places[i].onRequest)
                continue;
            QWidget *w = t.tools[i]->widget();
            if (show) {
                insertSubTab(t, i);
            } else {
                t.sub->removeTab(t.sub->indexOf(w));
                w->setParent(m_hidden);
            }
        }
    }
    // Showing or hiding tabs can add or remove the second tab bar, so the height is fitted again.
    fitHeight();
}

bool ToolTabs::openTool(const ToolPage *tool)
{
    for (const Tab &t : m_tabs) {
        const auto it = std::find(t.tools.begin(), t.tools.end(), tool);
        if (it == t.tools.end())
            continue;
        const int index = indexOf(t.page);
        // Returns false when the tool's main tab is not in the tab widget, or when its sub-tab is
        // not shown.
        if (index < 0)
            return false;
        if (t.sub) {
            const int sub = t.sub->indexOf(tool->widget());
            if (sub < 0)
                return false;
            t.sub->setCurrentIndex(sub);
        } else if (it != t.tools.begin() || !isShown(t.places.front())) {
            return false;  // only the first tool fills a tab without sub-tabs
        }
        setCurrentIndex(index);
        return true;
    }
    return false;
}

const ToolTabs::Tab *ToolTabs::currentTab() const
{
    for (const Tab &t : m_tabs)
        if (t.page == currentWidget())
            return &t;
    return nullptr;
}

const MainTabSpec &ToolTabs::currentMainTab() const
{
    // With no current tab, a static default-constructed spec is returned, so callers always get a
    // valid reference.
    static const MainTabSpec none;
    const Tab *t = currentTab();
    return t ? m_specs[size_t(t->spec)] : none;
}

QString ToolTabs::mainTabOf(const ToolPage *tool) const
{
    for (const Tab &t : m_tabs)
        if (std::find(t.tools.begin(), t.tools.end(), tool) != t.tools.end())
            return m_specs[size_t(t.spec)].id;
    return {};
}

const ToolPlace *ToolTabs::placeOf(const ToolPage *tool) const
{
    for (const Tab &t : m_tabs)
        for (size_t i = 0; i < t.tools.size(); ++i)
            if (t.tools[i] == tool)
                return &t.places[i];
    return nullptr;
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
    m_language = language;
    for (const Tab &t : m_tabs) {
        const int index = indexOf(t.page);
        // Tabs and sub-tabs out of view are skipped here; insertPage and insertSubTab take
        // m_language when they are put back.
        if (index >= 0)
            setTabText(index, LangStr(m_specs[size_t(t.spec)].caption, language));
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
        // Two tab bars are counted as soon as any shown tab has sub-tabs.
        nested = nested || (t.sub && indexOf(t.page) >= 0);
        for (ToolPage *tool : t.tools)
            tools = std::max(tools, tool->widget()->minimumSizeHint().height());
    }
    const int bars = tabBar()->sizeHint().height() * (nested ? 2 : 1);
    // E.g. a tallest tool of 180, a bar of 28 and nested tabs give 180 + 56 + 8 = 244. A tallest
    // tool of 150 with one bar gives 186, which is raised to the 233 floor.
    setFixedHeight(std::max(233, tools + bars + 8));
}

} // namespace varnelle
