/*
 * Shorten option page: the mode group, the side to remove from, a count box and the apply group,
 * whose item indexes map onto the settings' enums. The apply group starts hidden and is shown only
 * while the mode is smShortenTo. Its visibility is refreshed only by the mode group's itemChanged
 * handler, which also emits changed().
 */
#include "gui/rename/pages/ShortenPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace varnelle {

namespace S = FileRenamingStrings;

ShortenPage::ShortenPage(QWidget *parent) : RenameOptionPage("Namenkuerzen", parent)
{
    QGridLayout *grid = makeGrid();
    m_mode = new RadioGroup(QStringLiteral("RadioGroupShorten"), 3, 1, this);
    m_from = new RadioGroup(QStringLiteral("RadioGroupShortenFrom"), 2, 1, this);
    m_apply = new RadioGroup(QStringLiteral("RadioGroupShortenApply"), 2, 1, this);
    m_countLabel = makeLabel("LabelShortenCount");
    m_countLabel->setWordWrap(true);
    // Counts are limited to 0..255; a larger ShortenCount given to load is clamped by the spin
    // box.
    m_count = makeSpin("SpinShortenCount", 0, 255, 0);
    // the count box in front of its long caption, on its first line: the caption wraps beside it
    // instead of pushing the box out of sight
    auto *countRow = new QHBoxLayout;
    countRow->setSpacing(4);
    countRow->addWidget(m_count, 0, Qt::AlignTop);
    countRow->addWidget(m_countLabel, 1, Qt::AlignTop);
    grid->addWidget(m_mode, 0, 0);
    grid->addWidget(m_from, 1, 0, 2, 1);
    grid->addLayout(countRow, 0, 1);
    grid->addWidget(m_apply, 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    QSizePolicy policy = m_apply->sizePolicy();
    // Keeping the hidden group's space stops the grid from moving the count row when the mode
    // switches.
    policy.setRetainSizeWhenHidden(true);
    m_apply->setSizePolicy(policy);
    m_apply->hide();

    watch(m_from);
    watch(m_apply);
    watch(m_count);
    // The mode group is not passed to watch because this handler emits changed() itself after
    // updating visibility; watching it too would emit twice.
    connect(m_mode, &RadioGroup::itemChanged, this, [this] {
        m_apply->setVisible(m_mode->itemIndex() == smShortenTo);
        Q_EMIT changed();
    });
}

void ShortenPage::load(const TRenameSettings &s)
{
    m_mode->setItemIndex(s.ShortenMode);
    m_from->setItemIndex(s.ShortenFrom);
    m_count->setValue(s.ShortenCount);
    m_apply->setItemIndex(s.ShortenApply);
}

void ShortenPage::store(TRenameSettings &s) const
{
    // The casts assume each group's item order matches its enum's order. The apply choice is
    // stored even while its group is hidden.
    s.ShortenMode = TShortenMode(m_mode->itemIndex());
    s.ShortenFrom = TPositionFrom(m_from->itemIndex());
    s.ShortenCount = m_count->value();
    s.ShortenApply = TShortenApply(m_apply->itemIndex());
}

void ShortenPage::relabel(TLanguage l)
{
    m_mode->setTexts(S::ShortenCaption, S::ShortenItems, l);
    m_from->setTexts(S::RemoveFromCaption, S::PositionFromItems, l);
    m_apply->setTexts(S::EmployToCaption, S::ShortenEmployItems, l);
    m_countLabel->setText(LangStr(S::ShortenCount, l));
}

} // namespace varnelle
