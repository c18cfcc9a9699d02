/*
 * Replace option page: a labelled field for the sign series, one for its replacement and a
 * regular-expression box, stacked in one column. load and store copy exactly SymbolSeries,
 * ReplaceThrough and ReplaceRegex, and an edit of any of the three emits changed().
 */
#include "gui/rename/pages/ReplacePage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QCheckBox>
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
    m_regex = new QCheckBox(this);
    m_regex->setObjectName(QStringLiteral("CheckBoxRegex"));
    grid->addWidget(m_regex, 4, 0);
    // The empty stretching row below the checkbox keeps the controls at the top when the page is
    // taller than they need.
    grid->setRowStretch(5, 1);
    watch(m_symbolSeries);
    watch(m_replaceThrough);
    // watch has no checkbox overload, so the toggle is connected to changed() here.
    connect(m_regex, &QCheckBox::toggled, this, &RenameOptionPage::changed);
}

void ReplacePage::load(const TRenameSettings &s)
{
    m_symbolSeries->setText(s.SymbolSeries);
    m_replaceThrough->setText(s.ReplaceThrough);
    m_regex->setChecked(s.ReplaceRegex);
}

void ReplacePage::store(TRenameSettings &s) const
{
    s.SymbolSeries = m_symbolSeries->text();
    s.ReplaceThrough = m_replaceThrough->text();
    s.ReplaceRegex = m_regex->isChecked();
}

void ReplacePage::relabel(TLanguage l)
{
    m_symbolSeriesLabel->setText(LangStr(S::SymbolSeries, l));
    m_replaceThroughLabel->setText(LangStr(S::ReplaceThrough, l));
    m_regex->setText(LangStr(S::RegularExpression, l));
    m_regex->setToolTip(LangStr(S::RegularExpressionHint, l));
}

void ReplacePage::clear()
{
    // Only the two texts are emptied; the regex box keeps its state. Each field whose text
    // actually changes emits textChanged, so this can emit changed() up to twice.
    m_symbolSeries->clear();
    m_replaceThrough->clear();
}

} // namespace varnelle
