/*
 * Builds the "Insert" page: a text field for the sign series, a spin box for the position and a
 * two-item radio group for the counting side, each passed to watch. load and store move
 * InsertText, InsertPosition and InsertFrom between the settings and the widgets, casting the
 * radio index to TPositionFrom. relabel sets the language's texts and uses the same position
 * strings as the cut-out page.
 */
#include "gui/rename/pages/InsertPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace varnelle {

namespace S = FileRenamingStrings;

InsertPage::InsertPage(QWidget *parent) : RenameOptionPage("Zeichenkette einsetzen", parent)
{
    QGridLayout *grid = makeGrid();
    m_textLabel = makeLabel("LabelInsertText");
    m_text = makeEdit("EditInsertText");
    m_positionLabel = makeLabel("LabelInsertPosition");
    // Positions range from 0 to 255 and start at 0.
    m_position = makeSpin("SpinInsertPosition", 0, 255, 0);
    m_from = new RadioGroup(QStringLiteral("RadioGroupInsertFrom"), 2, 1, this);
    grid->addWidget(m_textLabel, 0, 0, 1, 2);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->addWidget(m_positionLabel, 2, 0);
    grid->addWidget(m_position, 3, 0);
    // The radio group spans rows 2 to 4 of the second column, beside the position label and spin
    // box.
    grid->addWidget(m_from, 2, 1, 3, 1);
    grid->setRowStretch(4, 1);
    watch(m_text);
    watch(m_position);
    watch(m_from);
}

void InsertPage::load(const TRenameSettings &s)
{
    m_text->setText(s.InsertText);
    m_position->setValue(s.InsertPosition);
    m_from->setItemIndex(s.InsertFrom);
}

void InsertPage::store(TRenameSettings &s) const
{
    s.InsertText = m_text->text();
    s.InsertPosition = m_position->value();
    // The radio index is cast straight to TPositionFrom, so the group's item order must match the
    // enumeration.
    s.InsertFrom = TPositionFrom(m_from->itemIndex());
}

void InsertPage::relabel(TLanguage l)
{
    m_textLabel->setText(LangStr(S::SignSeriesToInsert, l));
    m_positionLabel->setText(LangStr(S::Position, l));
    m_from->setTexts(S::PositionFromCaption, S::PositionFromItems, l);
}

} // namespace varnelle
