/*
 * Builds the "Order" page: a mode group, a direction group, a positions spin box and a one-sign
 * field for the cut-off sign. Changing the mode runs modeChanged, which enables direction and
 * positions only for moving a sign series, and then emits changed. The constructor runs
 * modeChanged once for the starting state. An event filter limits the cut-off field to one
 * printable sign, and each accepted key replaces what was there. load and store move the four
 * order settings, casting the radio indices to their enumerations.
 */
#include "gui/rename/pages/OrderPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace varnelle {

namespace S = FileRenamingStrings;

OrderPage::OrderPage(QWidget *parent) : RenameOptionPage("Reihenfolge", parent)
{
    QGridLayout *grid = makeGrid();
    m_mode = new RadioGroup(QStringLiteral("RadioGroupOrder"), 2, 1, this);
    m_direction = new RadioGroup(QStringLiteral("RadioGroupDirection"), 2, 1, this);
    m_positionsLabel = makeLabel("LabelOrderPositions");
    // Positions range from 1 to 255 and start at 1, so zero positions cannot be chosen.
    m_positions = makeSpin("SpinOrderPositions", 1, 255, 1);
    m_cutOffSignLabel = makeLabel("LabelCutOffSign");
    m_cutOffSign = makeEdit("EditCutOffSign");
    // No context menu, so the field's paste and other edit actions are not offered.
    m_cutOffSign->setContextMenuPolicy(Qt::NoContextMenu);
    m_cutOffSign->setMaximumWidth(40);
    // This page sees the field's events first; see eventFilter.
    m_cutOffSign->installEventFilter(this);
    grid->addWidget(m_mode, 0, 0);
    grid->addWidget(m_direction, 0, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(m_positionsLabel);
    row->addWidget(m_positions);
    row->addSpacing(8);
    row->addWidget(m_cutOffSignLabel);
    row->addWidget(m_cutOffSign);
    row->addStretch(1);
    grid->addLayout(row, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);

    watch(m_direction);
    watch(m_positions);
    watch(m_cutOffSign);
    // The mode group is handled here rather than by watch, so the enabled state is updated before
    // changed is emitted.
    connect(m_mode, &RadioGroup::itemChanged, this, [this] {
        modeChanged();
        Q_EMIT changed();
    });
    modeChanged();
}

void OrderPage::modeChanged()
{
    // Only omMoveSignSeries uses direction and positions. The cut-off sign stays enabled in every
    // mode.
    const bool move = m_mode->itemIndex() == omMoveSignSeries;
    for (QWidget *w : std::initializer_list<QWidget *>{m_direction, m_positions, m_positionsLabel})
        w->setEnabled(move);
}

void OrderPage::load(const TRenameSettings &s)
{
    m_mode->setItemIndex(s.OrderMode);
    m_direction->setItemIndex(s.OrderDirection);
    m_positions->setValue(s.OrderPositions);
    m_cutOffSign->setText(s.CutOffSign);
}

void OrderPage::store(TRenameSettings &s) const
{
    s.OrderMode = TOrderMode(m_mode->itemIndex());
    s.OrderDirection = TOrderDirection(m_direction->itemIndex());
    s.OrderPositions = m_positions->value();
    s.CutOffSign = m_cutOffSign->text();
}

void OrderPage::relabel(TLanguage l)
{
    m_mode->setTexts(S::OrderCaption, S::OrderItems, l);
    m_direction->setTexts(S::DirectionCaption, S::DirectionItems, l);
    m_positionsLabel->setText(LangStr(S::Positions, l));
    m_cutOffSignLabel->setText(LangStr(S::CutOffSign, l));
    m_cutOffSign->setToolTip(LangStr(S::CutOffSignHint, l));
}

bool OrderPage::eventFilter(QObject *watched, QEvent *event)
{
    // Anything other than a key press on the cut-off field goes to the base class.
    if (watched != m_cutOffSign || event->type() != QEvent::KeyPress)
        return RenameOptionPage::eventFilter(watched, event);
    // one sign: a printable key replaces the field, every other key is ignored
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const QString text = key->text();
    // Keys whose text is empty or longer than one character, such as arrows, are swallowed, as are
    // Backspace and Delete through the range check, so the field cannot be emptied from the
    // keyboard.
    if (text.size() == 1) {
        const char16_t c = text.at(0).unicode();
        // Accepts 32 to 126 and everything from 160 up, which skips the control codes 0 to 31 and
        // 127 to 159. For example, 'a' (97) replaces the field and Backspace (8) does nothing.
        if ((c >= 32 && c <= 126) || c >= 160)
            m_cutOffSign->setText(text);
    }
    // The key is consumed either way, so the line edit never inserts text itself.
    return true;
}

} // namespace varnelle
