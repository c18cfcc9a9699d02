/*
 * An option page with two radio groups: the case rule and what it applies to. load and store map
 * the item indices straight to TCaseMode and TCaseApply, and relabel sets the captions and items
 * for a language.
 */
#include "gui/rename/pages/CasePage.h"

#include "gui/common/RadioGroup.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>

namespace varnelle {

namespace S = FileRenamingStrings;

CasePage::CasePage(QWidget *parent) : RenameOptionPage("Schreibung", parent)
{
    QGridLayout *grid = makeGrid();
    m_mode = new RadioGroup(QStringLiteral("RadioGroupCase"), 5, 1, this);
    m_apply = new RadioGroup(QStringLiteral("RadioGroupCaseApply"), 3, 1, this);
    // The mode group spans rows 0 and 1; row 1 takes the stretch, so the apply group sits at the
    // top.
    grid->addWidget(m_mode, 0, 0, 2, 1);
    grid->addWidget(m_apply, 0, 1);
    grid->setRowStretch(1, 1);
    watch(m_mode);
    watch(m_apply);
}

void CasePage::load(const TRenameSettings &s)
{
    m_mode->setItemIndex(s.CaseMode);
    m_apply->setItemIndex(s.CaseApply);
}

void CasePage::store(TRenameSettings &s) const
{
    s.CaseMode = TCaseMode(m_mode->itemIndex());
    s.CaseApply = TCaseApply(m_apply->itemIndex());
}

void CasePage::relabel(TLanguage l)
{
    m_mode->setTexts(S::CaseCaption, S::CaseItems, l);
    m_apply->setTexts(S::EmployToCaption, S::CaseEmployItems, l);
}

} // namespace varnelle
