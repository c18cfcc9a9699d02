/*
 * Builds the Functions layer: two side-by-side lists, one of function descriptions and one of
 * their codes, both filled from FunctionCatalogue in relabel, plus an expression field that starts
 * as "<N>" and a regular-expression check box. The lists' vertical scroll bars are linked both
 * ways, so each row stays beside the matching row of the other list. Double-clicking a description
 * row calls appendCode, which puts that row's code before the expression's last character. Only
 * the expression and the check box are loaded and stored.
 */
#include "gui/rename/pages/FunctionsPage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace varnelle {

namespace S = FileRenamingStrings;

FunctionsPage::FunctionsPage(QWidget *parent) : RenameOptionPage("TabFunctions", parent)
{
    // This page builds its own grid with explicit margins and spacing instead of calling makeGrid.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    m_availableLabel = makeLabel("LabelAvailableFunctions");
    m_functions = new QListWidget(this);
    m_functions->setObjectName(QStringLiteral("ListFunctions"));
    m_codes = new QListWidget(this);
    m_codes->setObjectName(QStringLiteral("ListFunctionCodes"));
    // The code column is for reading only: it allows no selection and takes no focus, and its
    // vertical bar is hidden so the description list's bar scrolls both lists.
    m_codes->setSelectionMode(QAbstractItemView::NoSelection);
    m_codes->setFocusPolicy(Qt::NoFocus);
    m_codes->setMaximumWidth(110);
    m_codes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // rows of the two lists stay side by side: neither scrolls sideways, the codes follow
    m_functions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_codes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each bar sets the other. The pair does not loop, because setValue emits valueChanged only
    // when the value actually changes.
    connect(m_functions->verticalScrollBar(), &QScrollBar::valueChanged, m_codes->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_codes->verticalScrollBar(), &QScrollBar::valueChanged, m_functions->verticalScrollBar(),
            &QScrollBar::setValue);
    m_helpLabel = makeLabel("LabelFunctionsHelp");
    m_helpLabel->setWordWrap(true);
    m_helpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_expressionLabel = makeLabel("LabelExpression");
    m_expression = makeEdit("EditExpression");
    // appendCode always drops the last character, expecting a closing '>' like the one in this
    // default.
    m_expression->setText(QStringLiteral("<N>"));

    grid->addWidget(m_availableLabel, 0, 0, 1, 2);
    // Both lists span rows 1 to 3, so they run beside the help text, the expression label and the
    // expression field.
    grid->addWidget(m_functions, 1, 0, 3, 1);
    grid->addWidget(m_codes, 1, 1, 3, 1);
    grid->addWidget(m_helpLabel, 1, 2);
    grid->addWidget(m_expressionLabel, 2, 2);
    grid->addWidget(m_expression, 3, 2, Qt::AlignTop);
    m_regex = new QCheckBox(this);
    m_regex->setObjectName(QStringLiteral("CheckBoxFunctionRegex"));
    grid->addWidget(m_regex, 4, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(1, 1);

    watch(m_expression);
    connect(m_regex, &QCheckBox::toggled, this, &RenameOptionPage::changed);
    connect(m_functions, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { appendCode(m_functions->row(item)); });
}

void FunctionsPage::appendCode(int row)
{
    // Rows outside the catalogue are ignored, such as the -1 that row returns for an item not in
    // the list.
    if (row < 0 || row >= int(S::FunctionCatalogue.size()))
        return;
    // relabel fills the description list in catalogue order, so the clicked row indexes
    // FunctionCatalogue directly.
    const QString code = QString::fromLatin1(S::FunctionCatalogue[std::size_t(row)].code);
    if (!code.startsWith(QLatin1Char(':')))
        return;  // a heading
    QString text = m_expression->text();
    // Drops the last character and then appends the code and a new '>', so "<N>" with a code ":X"
    // becomes "<N:X>". On an empty field, chop does nothing and the result is ":X>".
    text.chop(1);
    m_expression->setText(text + code + QLatin1Char('>'));
}

void FunctionsPage::load(const TRenameSettings &s)
{
    m_expression->setText(s.FunctionExpression);
    m_regex->setChecked(s.FunctionRegex);
}

void FunctionsPage::store(TRenameSettings &s) const
{
    s.FunctionExpression = m_expression->text();
    s.FunctionRegex = m_regex->isChecked();
}

void FunctionsPage::relabel(TLanguage l)
{
    m_availableLabel->setText(LangStr(S::AvailableFunctions, l));
    m_helpLabel->setText(LangStr(S::FunctionsHelp, l));
    m_expressionLabel->setText(LangStr(S::ComputationFunction, l));
    m_regex->setText(LangStr(S::RegularExpression, l));
    m_regex->setToolTip(LangStr(S::FunctionRegexHint, l));
    // Both lists are cleared and refilled in catalogue order, so their rows line up and still
    // match FunctionCatalogue for appendCode.
    m_functions->clear();
    m_codes->clear();
    for (const S::FunctionRow &row : S::FunctionCatalogue) {
        m_functions->addItem(LangStr(row.description, l));
        m_codes->addItem(QString::fromLatin1(row.code));
    }
}

} // namespace varnelle
