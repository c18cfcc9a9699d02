/*
 * Lays out two stacked-page panes side by side, with a two-pixel bevel between them, and keeps
 * each explorer's tree panel sized to its pane. Pages are registered by name for each side, so
 * showPage and page translate between names and stack widgets. The explorers are registered first,
 * under ExplorerPage. Both switching the layout and resizing recompute the tree widths.
 */
#include "gui/shell/PaneArea.h"

#include "gui/explorer/ExplorerPane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>

#include <algorithm>

namespace varnelle {

PaneArea::PaneArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NotebookHaupt"));
    auto *hl = new QHBoxLayout(this);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);

    m_left = new QStackedWidget(this);
    m_left->setObjectName(QStringLiteral("NotebookExplorer01"));
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("BevelExplorer"));
    m_bevel->setFrameShape(QFrame::VLine);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setFixedWidth(2);
    m_right = new QStackedWidget(this);
    m_right->setObjectName(QStringLiteral("NotebookExplorer02"));

    // Made without a parent; addPage's stack takes ownership.
    m_leftExplorer = new TExplorerPane;
    m_leftExplorer->setObjectName(QStringLiteral("VirtualExplorerEasyListview01"));
    addPage(PaneSide::Left, QLatin1String(ExplorerPage), m_leftExplorer);
    m_rightExplorer = new TExplorerPane;
    m_rightExplorer->setObjectName(QStringLiteral("VirtualExplorerEasyListview02"));
    addPage(PaneSide::Right, QLatin1String(ExplorerPage), m_rightExplorer);

    // Equal stretch gives the left pane (width - 2) / 2 in the two-pane layout, and all of it alone.
    for (QStackedWidget *pane : {m_left, m_right})
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hl->addWidget(m_left, 1);
    hl->addWidget(m_bevel);
    hl->addWidget(m_right, 1);
}

TExplorerPane *PaneArea::explorer(PaneSide side) const
{
    return side == PaneSide::Left ? m_leftExplorer : m_rightExplorer;
}

QStackedWidget *PaneArea::stack(PaneSide side) const
{
    return side == PaneSide::Left ? m_left : m_right;
}

void PaneArea::addPage(PaneSide side, const QString &name, QWidget *page)
{
    stack(side)->addWidget(page);
    (side == PaneSide::Left ? m_leftPages : m_rightPages).insert(name, page);
}

void PaneArea::showPage(PaneSide side, const QString &name)
{
    if (QWidget *w = (side == PaneSide::Left ? m_leftPages : m_rightPages).value(name, nullptr))
        stack(side)->setCurrentWidget(w);
}

QString PaneArea::page(PaneSide side) const
{
    const auto &pages = side == PaneSide::Left ? m_leftPages : m_rightPages;
    // A current widget that is not registered by name gives an empty string.
    return pages.key(stack(side)->currentWidget());
}

void PaneArea::setTwoPanes(bool two)
{
    m_bevel->setVisible(two);
    m_right->setVisible(two);
    adjustPaneWidths();
}

bool PaneArea::twoPanes() const
{
    // isVisibleTo checks the right pane's visibility relative to this widget, so the answer holds
    // even before the window is shown.
    return m_right->isVisibleTo(this);
}

void PaneArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adjustPaneWidths();
}

void PaneArea::adjustPaneWidths()
{
    const bool two = twoPanes();
    // E.g. with two panes and 1002 pixels: (1002 - 2) / 2 = 500 per pane, and the tree gets
    // min(255, 200) = 200. With one pane of 800 pixels the tree gets min(255, 320) = 255.
    const int width = two ? std::max(0, (this->width() - 2) / 2) : this->width();
    const int tree = std::min(255, int(width * 0.4));
    m_leftExplorer->setTreePanelWidth(tree);
    // The hidden right explorer keeps its old tree width until two panes return.
    if (two)
        m_rightExplorer->setTreePanelWidth(tree);
}

} // namespace varnelle
