#pragma once
// "Cut Out": a number of signs removed at a position counted from the beginning or the end.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class CutOutPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit CutOutPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    QLabel *m_countLabel, *m_positionLabel;
    QSpinBox *m_count, *m_position;
    RadioGroup *m_from;
};

} // namespace varnelle
