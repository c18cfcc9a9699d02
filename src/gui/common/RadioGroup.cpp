/*
 * Builds a titled group of radio buttons held in one exclusive QButtonGroup whose ids are the item
 * indexes. The buttons sit in a grid, either directly in the group box or inside a vertically
 * scrolling area. setColumns places every button again column by column and, when scrolling,
 * measures the area's minimum size anew. setTexts relabels the buttons and then checks item 0.
 * Each newly checked button emits itemChanged, after revealChecked has queued scrolling it into
 * view.
 */
#include "gui/common/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace varnelle {

RadioGroup::RadioGroup(const QString &name, int itemCount, int columns, QWidget *parent, bool scrolling)
    : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    setObjectName(name);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 1, 3, 1);
    QWidget *holder = this;
    if (scrolling) {
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The holder is made without a parent; setWidget makes the scroll area own it.
        holder = new QWidget;
        m_scroll->setWidget(holder);
        outer->addWidget(m_scroll);
    }
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(0);
    if (scrolling)
        holder->setLayout(m_grid);
    else
        outer->addLayout(m_grid);
    for (int i = 0; i < itemCount; ++i) {
        auto *button = new QRadioButton(holder);
        button->setObjectName(name + QString::number(i));
        m_group->addButton(button, i);
    }
    setColumns(std::max(1, columns));
    // Item 0 is checked before the idToggled connection exists, so this first check emits no
    // itemChanged.
    if (itemCount > 0)
        m_group->button(0)->setChecked(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled also fires for the button that turns off; only the one turning on is reported,
        // giving one signal per change.
        if (!on)
            return;
        revealChecked();
        Q_EMIT itemChanged(id);
    });
}

int RadioGroup::count() const { return int(m_group->buttons().size()); }

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    const int n = count();
    for (int i = 0; i < n; ++i)
        m_grid->removeWidget(m_group->button(i));
    // Stretch from an earlier layout is cleared first, so only the row below the last button
    // stretches and the buttons stay packed at the top.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    // The row count is the ceiling of count over columns, and buttons fill each column from top to
    // bottom. Example: 7 items in 3 columns give 3 rows; item 4 goes to row 1, column 1, and item
    // 6 to row 0, column 2.
    const int rows = std::max(1, (n + m_columns - 1) / m_columns);
    for (int i = 0; i < n; ++i)
        m_grid->addWidget(m_group->button(i), i % rows, i / rows);
    m_grid->setRowStretch(rows, 1);
    revealChecked();
    if (m_scroll && n > 0) {
        // as wide as the buttons need, so only the height scrolls; one column scrolls, more
        // columns show every item
        const QSize need = m_scroll->widget()->minimumSizeHint();
        m_scroll->setMinimumWidth(need.width() + m_scroll->verticalScrollBar()->sizeHint().width());
        // With one column the area is only three rows high. Example: 10 items needing 300 pixels
        // give a minimum height of 90.
        m_scroll->setMinimumHeight(m_columns > 1 ? need.height() : need.height() * 3 / n);
    }
}

void RadioGroup::setTexts(const QString &caption, const QStringList &items)
{
    setTitle(caption);
    for (int i = 0; i < count(); ++i)
        m_group->button(i)->setText(items.value(i));
    if (m_scroll)
        setColumns(m_columns);  // re-measure the scroll area for the new texts
    // Checking item 0 here emits itemChanged if a different item was checked before.
    setItemIndex(0);
}

QString RadioGroup::itemText(int index) const
{
    QAbstractButton *b = m_group->button(index);
    return b ? b->text() : QString();
}

int RadioGroup::itemIndex() const { return m_group->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *b = m_group->button(index))
        b->setChecked(true);
}

void RadioGroup::setHint(const QString &hint)
{
    setToolTip(hint);
    setStatusTip(hint);
    for (QAbstractButton *b : m_group->buttons()) {
        b->setToolTip(hint);
        b->setStatusTip(hint);
    }
}

void RadioGroup::revealChecked()
{
    if (!m_scroll)
        return;
    // once the layout has settled
    QTimer::singleShot(0, this, [this] {
        if (QAbstractButton *b = m_group->checkedButton())
            m_scroll->ensureWidgetVisible(b, 0, 2);
    });
}

} // namespace varnelle
