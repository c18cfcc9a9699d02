/*
 * Makes the shared left column of the clean-up panels: a fixed-width gradient panel with a grid
 * layout, plus a progress bar, an Abort button and a status label as its children, returned in a
 * CleanupColumn for the caller to place.
 */
#include "gui/cleanup/CleanupColumn.h"

#include "gui/common/Gfvcl.h"
#include "gui/common/ProgressBars.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace varnelle {

QPushButton *NamedButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

CleanupColumn MakeCleanupColumn(QWidget *parent, std::function<void()> onAbort)
{
    CleanupColumn c;
    c.panel = new TGradientFill(parent);
    c.panel->setObjectName(QStringLiteral("LeftColumn"));
    c.panel->setBeginColor(Qt::white);
    c.panel->setEndColor(QColor(192, 192, 192));
    c.panel->setFillDirection(fdLeftToRight);
    c.panel->setFixedWidth(215);
    c.grid = new QGridLayout(c.panel);
    c.grid->setContentsMargins(6, 4, 6, 4);
    c.grid->setVerticalSpacing(2);
    c.progress = new TSimpleProgressBar(c.panel);
    c.progress->setObjectName(QStringLiteral("ProgressBar"));
    c.progress->setColor(QColor(0, 0, 160));
    c.progress->setFixedHeight(14);
    c.abort = NamedButton(c.panel, "ButtonAbort");
    c.abort->setCursor(Qt::ArrowCursor);  // the normal cursor here while the panel shows the hourglass
    // The panel is the connection's context, so onAbort stops being called once the panel is
    // destroyed.
    QObject::connect(c.abort, &QPushButton::clicked, c.panel, std::move(onAbort));
    c.status = new QLabel(c.panel);
    c.status->setObjectName(QStringLiteral("LabelStatus"));
    return c;
}

} // namespace varnelle
