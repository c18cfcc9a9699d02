// The main window's side of the tool contract: what the tools may ask of it (ToolHost), how the
// explorer's events reach the tools, and the tab and view-button rules.
#include "gui/shell/frmHaupt.h"

#include "core/common/Allgemein.h"
#include "gui/common/ToolPage.h"
#include "gui/common/UndoController.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/MainActions.h"
#include "gui/shell/PaneArea.h"
#include "gui/shell/ToolTabs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace varnelle {

namespace {

// Collects the filter boxes, left pane first and then right, skipping a pane that has none.
// m_filterBoxesBefore is saved and restored by position in this list, so the order matters.
QList<TVSTComboBoxFilter *> FilterBoxes(const TExplorerPane *left, const TExplorerPane *right)
{
    QList<TVSTComboBoxFilter *> boxes;
    for (const TExplorerPane *pane : {left, right})
        if (TVSTComboBoxFilter *box = pane->FilterBox())
            boxes << box;
    return boxes;
}

} // namespace

// ------------------------------------------------------------------------------------------------
// ToolHost

void TFormHaupt::refreshLists(bool deferred)
{
    // A deferred request only starts m_refreshTimer. Starting a QTimer that is already running
    // restarts it. Otherwise RefreshExplorer runs at once.
    if (deferred)
        m_refreshTimer->start();
    else
        RefreshExplorer();
}

void TFormHaupt::addPanePage(PaneSide side, const QString &name, QWidget *page)
{
    m_panes->addPage(side, name, page);
}

void TFormHaupt::showPanePage(PaneSide side, const QString &name)
{
    m_panes->showPage(side, name);
}

QString TFormHaupt::panePage(PaneSide side) const
{
    return m_panes->page(side);
}

QString TFormHaupt::viewButton() const
{
    return m_actions->viewButton();
}

void TFormHaupt::showViewButtonPage()
{
    // A tool's view button shows the page it was added under.
    const QString button = viewButton();
    // The one-pane and two-pane buttons both stand for the explorer page. Any other view button
    // carries the name of its own right-pane page, as addViewButton sets up.
    const bool own = button == QLatin1String(OnePaneButton) || button == QLatin1String(TwoPanesButton);
    showPanePage(PaneSide::Right, own ? QLatin1String(ExplorerPage) : button);
}

void TFormHaupt::setTwoPanes(bool two)
{
    m_panes->setTwoPanes(two);
}

bool TFormHaupt::twoPanes() const
{
    return m_panes->twoPanes();
}

TExplorerPane *TFormHaupt::explorer(PaneSide side) const
{
    return m_panes->explorer(side);
}

// The result is the explorer pane itself, returned through its PaneList base.
PaneList *TFormHaupt::pane(PaneSide side) const
{
    return m_panes->explorer(side);
}

void TFormHaupt::bindTools(PaneSide side)
{
    bindTools(explorer(side));
}

bool TFormHaupt::isActive(const ToolPage *tool) const
{
    // A null tool never counts as active, even when no tool is active.
    return tool && tool == m_tabs->activeTool();
}

bool TFormHaupt::isOnOpenTab(const ToolPage *tool) const
{
    const QString tab = m_tabs->mainTabOf(tool);
    // A tool that has no main tab gives an empty id, and the isEmpty check keeps it from matching
    // a current tab whose id is also empty.
    return !tab.isEmpty() && tab == m_tabs->currentMainTab().id;
}

QString TFormHaupt::currentMainTab() const
{
    return m_tabs->currentMainTab().id;
}

void TFormHaupt::setFilterBoxes(const QString &text, bool enabled)
{
    // First pass: each box is set to the text, and text not yet in a box's list is typed in and
    // committed so it can be found. The search ignores case. Second pass: only if some box changed
    // do both boxes refilter, once their texts are final. Example: for "*.jpg" with the left box
    // already on "*.jpg" and the right on "*.*", only the right box is set, but both refilter.
    bool changed = false;
    for (TVSTComboBoxFilter *box : FilterBoxes(explorer(PaneSide::Left), explorer(PaneSide::Right))) {
        box->setEnabled(enabled);
        if (box->currentText() == text)
            continue;
        changed = true;
        int index = box->findText(text, Qt::MatchFixedString);
        if (index < 0) {
            box->setEditText(text);
            box->CommitText();
            index = box->findText(text, Qt::MatchFixedString);
        }
        box->setCurrentIndex(index);
    }
    if (changed)
        for (TVSTComboBoxFilter *box : FilterBoxes(explorer(PaneSide::Left), explorer(PaneSide::Right)))
            box->SelectItem(box->currentIndex());
}

void TFormHaupt::setStatusText(const QString &text)
{
    m_statusLine->setText(text);
}

void TFormHaupt::updateCommands()
{
    // The actions menu shows only on a main tab with commands. A command is enabled only on such a
    // tab, when a tool is active, that tool allows the command, and no undo is running.
    const bool actionsTab = m_mainTab.commands;
    m_actions->actionsMenu()->menuAction()->setVisible(actionsTab);
    for (const QString &command : MainActions::commandNames())
        Action(command)->setEnabled(actionsTab && m_activeTool && m_activeTool->commandEnabled(command)
                                    && !(m_undo && m_undo->isRunning()));
}

void TFormHaupt::setPaneMenus(ToolPage *tool)
{
    // With no tool, both panes get empty item and background menus.
    const QList<QAction *> items = tool ? tool->menuActions(ToolMenu::Items) : QList<QAction *>();
    const QList<QAction *> background = tool ? tool->menuActions(ToolMenu::Background) : QList<QAction *>();
    for (TExplorerPane *pane : {explorer(PaneSide::Left), explorer(PaneSide::Right)}) {
        pane->setMenuActions(TExplorerPane::TMenuKind::Items, items);
        pane->setMenuActions(TExplorerPane::TMenuKind::Background, background);
    }
}

void TFormHaupt::registerAction(const QString &name, QAction *action)
{
    m_actions->add(name, action);
}

void TFormHaupt::addViewButton(const QString &name, QAction *action)
{
    m_actions->addViewButton(name, action);
    // Clicking the button always switches to two panes and shows the right page of the same name,
    // matching what showViewButtonPage expects.
    connect(action, &QAction::triggered, this, [this, name] {
        setTwoPanes(true);
        showPanePage(PaneSide::Right, name);
    });
}

// ------------------------------------------------------------------------------------------------
// Binding and explorer events

void TFormHaupt::bindTools(TExplorerPane *list)
{
    // m_currentList remembers the last pane bound, and every tool is rebound to it.
    m_currentList = list;
    for (const auto &tool : m_tools)
        tool->bind(list);
}

void TFormHaupt::folderChanged(TExplorerPane *list)
{
    // The folder is stored with a trailing delimiter. Any pane other than the left explorer is
    // treated as the right one.
    const QString folder = IncludeTrailingPathDelimiter(list->CurrentFolder());
    (list == explorer(PaneSide::Left) ? m_leftPath : m_rightPath) = folder;
    // Tools are rebound before they are told of the new folder, so they already see this pane as
    // current.
    bindTools(list);
    for (const auto &tool : m_tools)
        tool->folderChanged(list);
}

void TFormHaupt::selectionChanged(TExplorerPane *list)
{
    // Unlike a folder change, a selection change does not rebind the tools.
    for (const auto &tool : m_tools)
        tool->selectionChanged(list);
}

// ------------------------------------------------------------------------------------------------
// Tabs

void TFormHaupt::toolChanged()
{
    // The order matters: the old tool leaves, the user's filter masks come back before the tab
    // rules check for disabled boxes, the new tool's mask is applied after them, and commands and
    // menus are updated only after the new tool has entered.
    ToolPage *now = m_tabs->activeTool();
    const MainTabSpec &tab = m_tabs->currentMainTab();
    const bool mainChanged = tab.id != m_mainTab.id;
    ToolPage *before = m_activeTool;
    if (m_activeTool && m_activeTool != now)
        m_activeTool->leave();
    m_activeTool = now;
    m_mainTab = tab;
    if (before != now) {
        // Leaving the tool clears the status line.
        m_statusLine->clear();  // what a tool reported belongs to its own tab
        releaseFilterBoxes(before, now);
    }
    if (mainChanged)
        mainTabRules();
    if (before != now)
        lockFilterBoxes(now);
    if (m_mainTab.commands)
        AdjustActionCaptions(m_mainTab.folders ? 1 : 0);
    if (now)
        now->enter();
    updateCommands();
    setPaneMenus(now);
}

QString TFormHaupt::filterMaskOf(const ToolPage *tool) const
{
    // The mask is empty for a null tool or for a tool that has no place on the tabs.
    const ToolPlace *place = tool ? m_tabs->placeOf(tool) : nullptr;
    return place ? place->filterMask : QString();
}

void TFormHaupt::releaseFilterBoxes(const ToolPage *left, const ToolPage *entered)
{
    // The user's masks are restored only when going from a tool with a mask to one without, and
    // only if masks were saved. Example: saved ("*.txt", enabled) and ("*.*", enabled) come back
    // on leaving a "*.jpg" tool.
    if (filterMaskOf(left).isEmpty() || !filterMaskOf(entered).isEmpty() || m_filterBoxesBefore.isEmpty())
        return;
    // The boxes get back the masks the user had; each one filters its list again.
    const auto boxes = FilterBoxes(explorer(PaneSide::Left), explorer(PaneSide::Right));
    // Saved entries are paired with boxes by position, and restoring stops at whichever list is
    // shorter.
    for (qsizetype i = 0; i < boxes.size() && i < m_filterBoxesBefore.size(); ++i) {
        TVSTComboBoxFilter *box = boxes[i];
        const auto &[text, enabled] = m_filterBoxesBefore[i];
        box->setEnabled(enabled);
        int index = box->findText(text, Qt::MatchFixedString);
        if (index < 0) {
            box->setEditText(text);
            box->CommitText();
            index = box->findText(text, Qt::MatchFixedString);
        }
        box->setCurrentIndex(index);
        box->SelectItem(box->currentIndex());
    }
    // Clearing the saved masks lets the next masked tool save fresh ones.
    m_filterBoxesBefore.clear();
}

void TFormHaupt::lockFilterBoxes(const ToolPage *entered)
{
    const QString mask = filterMaskOf(entered);
    if (mask.isEmpty())
        return;
    // After the tab's own rules, so what is kept for later is what the user would see here.
    if (m_filterBoxesBefore.isEmpty())
        for (const TVSTComboBoxFilter *box : FilterBoxes(explorer(PaneSide::Left), explorer(PaneSide::Right)))
            m_filterBoxesBefore.append({box->currentText(), box->isEnabled()});
    setFilterBoxes(mask, false);
}

void TFormHaupt::mainTabRules()
{
    if (!m_mainTab.keepFilterBoxes) {
        // A tool that disabled the filter boxes leaves them open for everyone else.
        const auto boxes = FilterBoxes(explorer(PaneSide::Left), explorer(PaneSide::Right));
        const bool anyDisabled = std::any_of(boxes.begin(), boxes.end(), [](auto *b) { return !b->isEnabled(); });
        // setFilterBoxes refilters only when a text changes. The extra SelectItem calls also
        // refilter a box that was disabled but already showed "*.*".
        if (anyDisabled) {
            setFilterBoxes(QStringLiteral("*.*"), true);
            for (TVSTComboBoxFilter *box : boxes)
                box->SelectItem(box->currentIndex());
        }
    }
    applyHiddenItems();
    const bool onePane = viewButton() == QLatin1String(OnePaneButton);
    // A tab with its own right page forces two panes if the one-pane button is active, and it
    // overrides the view buttons.
    if (!m_mainTab.rightPage.isEmpty()) {
        if (onePane)
            setTwoPanes(true);
        showPanePage(PaneSide::Right, m_mainTab.rightPage);
        return;
    }
    if (onePane)
        setTwoPanes(false);
    // Only when the right pane shows one of the tab pages is it switched back to the page of the
    // current view button.
    if (m_tabPages.contains(panePage(PaneSide::Right)))
        showViewButtonPage();
}

// ------------------------------------------------------------------------------------------------
// View buttons

bool TFormHaupt::anyToolHolds(bool rightPage) const
{
    // rightPage selects which hold is asked about. A main tab with its own right page also counts
    // as holding.
    for (const auto &tool : m_tools)
        if (rightPage ? tool->holdsRightPage() : tool->holdsPanes())
            return true;
    return !m_mainTab.rightPage.isEmpty();
}

void TFormHaupt::onePaneClicked()
{
    // The click is ignored while a tool holds both panes.
    if (!anyToolHolds(false))
        setTwoPanes(false);
}

void TFormHaupt::twoPanesClicked()
{
    setTwoPanes(true);
    // Two panes are always shown, but the explorer page replaces the right page only when nothing
    // holds it.
    if (!anyToolHolds(true))
        showPanePage(PaneSide::Right, QLatin1String(ExplorerPage));
}

} // namespace varnelle
