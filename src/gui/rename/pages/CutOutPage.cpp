/*
 * Builds the "Cut Out" page from two spin boxes, one for the number of signs and one for the
 * position, plus a two-item radio group for the counting side, and passes each input to watch.
 * load copies CutOutCount, CutOutPosition and CutOutFrom into the widgets. store reads them back
 * and casts the radio index to TPositionFrom. relabel sets the label and group texts for the given
 * language.
 */
#include "gui/rename/pages/CutOutPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace varnelle {

namespace S = FileRenamingStrings;

CutOutPage::CutOutPage(QWidget *parent) : RenameOptionPage("Zeichenkette ausschneiden", parent)
{
    QGridLayout *grid = makeGrid();
    m_countLabel = makeLabel("LabelCutOutCount");
    // Count and position both range from 0 to 255 and start at 0.
    m_count = makeSpin("SpinCutOutCount", 0, 255, 0);
    m_positionLabel = makeLabel("LabelCutOutPosition");
    m_position = makeSpin("SpinCutOutPosition", 0, 255, 0);
    m_from = new RadioGroup(QStringLiteral("RadioGroupCutOutFrom"), 2, 1, this);
    grid->addWidget(m_countLabel, 0, 0, 1, 2);
    grid->addWidget(m_count, 1, 0);
    grid->addWidget(m_positionLabel, 2, 0);
    grid->addWidget(m_position, 3, 0);
    // The radio group spans rows 1 to 3 of the second column, so it sits beside the count spin box
    // and the position label and spin box.
    grid->addWidget(m_from, 1, 1, 3, 1);
    grid->setRowStretch(4, 1);
    watch(m_count);
    watch(m_position);
    watch(m_from);
}

void CutOutPage::load(const TRenameSettings &s)
{
    m_count->setValue(s.CutOutCount);
    m_position->setValue(s.CutOutPosition);
    m_from->setItemIndex(s.CutOutFrom);
}

void CutOutPage::store(TRenameSettings &s) const
{
    s.CutOutCount = m_count->value();
    s.CutOutPosition = m_position->value();
    // The radio index is cast straight to TPositionFrom, so the group's item order must match the
    // enumeration's values.
    s.CutOutFrom = TPositionFrom(m_from->itemIndex());
}

void CutOutPage::relabel(TLanguage l)
{
    m_countLabel->setText(LangStr(S::SignsToRemove, l));
    m_positionLabel->setText(LangStr(S::Position, l));
    m_from->setTexts(S::PositionFromCaption, S::PositionFromItems, l);
}

} // namespace varnelle
