#pragma once
// The Functions layer: the catalogue of name functions and the expression computing new names.

#include "gui/rename/pages/RenameOptionPage.h"

class QListWidget;

class QCheckBox;

namespace varnelle {

class FunctionsPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit FunctionsPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    void appendCode(int row);

    QLabel *m_availableLabel, *m_helpLabel, *m_expressionLabel;
    QListWidget *m_functions, *m_codes;
    QLineEdit *m_expression;
    QCheckBox *m_regex;
};

} // namespace varnelle
