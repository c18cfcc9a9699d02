#pragma once
// "Insert": a sign series put in at a position counted from the beginning or the end.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class InsertPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit InsertPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    QLabel *m_textLabel, *m_positionLabel;
    QLineEdit *m_text;
    QSpinBox *m_position;
    RadioGroup *m_from;
};

} // namespace varnelle
