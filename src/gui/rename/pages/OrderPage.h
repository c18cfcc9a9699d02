#pragma once
// "Change Of Order": the name backwards, or a part moved at a cut-off sign.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class OrderPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit OrderPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void modeChanged();

    RadioGroup *m_mode, *m_direction;
    QLabel *m_positionsLabel, *m_cutOffSignLabel;
    QSpinBox *m_positions;
    QLineEdit *m_cutOffSign;
};

} // namespace varnelle
