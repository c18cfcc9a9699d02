/*
 * Builds the second "Date / Time" page: a four-item radio group for how date and time are
 * arranged, a three-item group for the date format, and the base page's back button. load and
 * store move DateTimeArrangement and StampFormat between the settings and the groups by item
 * index. relabel fetches the captions and items for a language.
 */
#include "gui/rename/pages/DateTimeExtrasPage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QPushButton>

namespace varnelle {

namespace S = FileRenamingStrings;

DateTimeExtrasPage::DateTimeExtrasPage(QWidget *parent) : RenameOptionPage("DatumZeit02", parent)
{
    // the arrangement sits beside the date format: the first page has no room for it
    QGridLayout *grid = makeGrid();
    m_arrangement = new RadioGroup(QStringLiteral("RadioGroupArrangement"), 4, 1, this);
    m_format = new RadioGroup(QStringLiteral("RadioGroupDateFormat"), 3, 1, this);
    // The arrangement group spans both rows of column 0, so the back button can sit under the
    // format group in row 1.
    grid->addWidget(m_arrangement, 0, 0, 2, 1);
    grid->addWidget(m_format, 0, 1);
    grid->addWidget(makeBackButton(), 1, 1, Qt::AlignRight | Qt::AlignBottom);
    // Row 1 and the empty column 2 take the spare space, so the groups stay packed top-left and
    // the back button is pushed to the bottom right of its cell.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    watch(m_arrangement);
    watch(m_format);
}

void DateTimeExtrasPage::load(const TRenameSettings &s)
{
    m_arrangement->setItemIndex(s.DateTimeArrangement);
    m_format->setItemIndex(s.StampFormat);
}

void DateTimeExtrasPage::store(TRenameSettings &s) const
{
    // Both indices are cast straight to their enumerations, so the item order of each group must
    // match its enumeration's values.
    s.DateTimeArrangement = TDateTimeArrangement(m_arrangement->itemIndex());
    s.StampFormat = TStampFormat(m_format->itemIndex());
}

void DateTimeExtrasPage::relabel(TLanguage l)
{
    m_arrangement->setTexts(S::ArrangementCaption, S::ArrangementItems, l);
    m_format->setTexts(S::DateFormatCaption, S::DateFormatItems, l);
}

} // namespace varnelle
