#include "gui/rename/pages/ReplacePage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace varnelle {

namespace S = FileRenamingStrings;

ReplacePage::ReplacePage(QWidget *parent) : RenameOptionPage("Zeichenkette", parent)
{
    QGridLayout *grid = makeGrid();
    m_symbolSeriesLabel = makeLabel("LabelSymbolSeries");
    m_symbolSeries = makeEdit("EditSymbolSeries");
    m_replaceThroughLabel = makeLabel("LabelReplaceThrough");
    m_replaceThrough = makeEdit("EditReplaceThrough");
    grid->addWidget(m_symbolSeriesLabel, 0, 0);
    grid->addWidget(m_symbolSeries, 1, 0);
    grid->addWidget(m_replaceThroughLabel, 2, 0);
    grid->addWidget(m_replaceThrough, 3, 0);
    grid->setRowStretch(4, 1);
    watch(m_symbolSeries);
    watch(m_replaceThrough);
}

void ReplacePage::load(const TRenameSettings &s)
{
    m_symbolSeries->setText(s.SymbolSeries);
    m_replaceThrough->setText(s.ReplaceThrough);
}

void ReplacePage::store(TRenameSettings &s) const
{
    s.SymbolSeries = m_symbolSeries->text();
    s.ReplaceThrough = m_replaceThrough->text();
}

void ReplacePage::relabel(TLanguage l)
{
    m_symbolSeriesLabel->setText(LangStr(S::SymbolSeries, l));
    m_replaceThroughLabel->setText(LangStr(S::ReplaceThrough, l));
}

void ReplacePage::clear()
{
    m_symbolSeries->clear();
    m_replaceThrough->clear();
}

} // namespace varnelle
