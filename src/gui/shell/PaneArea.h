#pragma once
// The explorer area of the main window: the left and right pane, each a stack of named pages
// (the explorer first, then the pages the tools add), and the one- and two-pane layouts.

#include "gui/common/ToolHost.h"

#include <QHash>
#include <QWidget>

class QFrame;
class QStackedWidget;

namespace varnelle {

class TExplorerPane;

class PaneArea : public QWidget
{
    Q_OBJECT
public:
    explicit PaneArea(QWidget *parent = nullptr);

    TExplorerPane *explorer(PaneSide side) const;
    /// Adds a named page to a pane; the pane owns it.
    void addPage(PaneSide side, const QString &name, QWidget *page);
    /// Shows a page by name; an unknown name changes nothing.
    void showPage(PaneSide side, const QString &name);
    QString page(PaneSide side) const;

    void setTwoPanes(bool two);
    bool twoPanes() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStackedWidget *stack(PaneSide side) const;
    /// Two panes share the width; each tree gets 40 % of its pane, at most 255 pixels.
    void adjustPaneWidths();

    QStackedWidget *m_left = nullptr;
    QStackedWidget *m_right = nullptr;
    QFrame *m_bevel = nullptr;
    TExplorerPane *m_leftExplorer = nullptr;
    TExplorerPane *m_rightExplorer = nullptr;
    QHash<QString, QWidget *> m_leftPages, m_rightPages;
};

} // namespace varnelle
