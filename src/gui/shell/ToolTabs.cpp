#include "gui/shell/ToolTabs.h"

#include "gui/common/ToolPage.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelle {

ToolTabs::ToolTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlHaupt"));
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

ToolTabs::Tab &ToolTabs::createTab(int spec)
{
    const MainTabSpec &info = m_specs[size_t(spec)];
    Tab t;
    t.spec = spec;
    t.page = new QWidget;
    t.page->setObjectName(QStringLiteral("TabSheet") + info.name);
    auto *layout = new QVBoxLayout(t.page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (info.subTabs) {
        t.sub = new QTabWidget(t.page);
        t.sub->setObjectName(QStringLiteral("PageControl") + info.name);
        layout->addWidget(t.sub);
        connect(t.sub, &QTabWidget::currentChanged, this, &ToolTabs::activeToolChanged);
    }
    if (!info.hidden) {
        // Keep the registered order whatever order the tools come in.
        int index = 0;
        for (const Tab &other : m_tabs)
            if (!m_specs[size_t(other.spec)].hidden && other.spec < spec)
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
    const int spec = specIndex(place.tab);
    if (spec < 0) {
        tool->widget()->setParent(m_hidden);
        return;
    }
    Tab *tab = findTab(spec);
    if (!tab)
        tab = &createTab(spec);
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

const MainTabSpec &ToolTabs::currentMainTab() const
{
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
        nested = nested || (t.sub && indexOf(t.page) >= 0);
        for (ToolPage *tool : t.tools)
            tools = std::max(tools, tool->widget()->minimumSizeHint().height());
    }
    const int bars = tabBar()->sizeHint().height() * (nested ? 2 : 1);
    setFixedHeight(std::max(233, tools + bars + 8));
}

} // namespace varnelle
