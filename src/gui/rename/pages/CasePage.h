#pragma once
// "Upper/Lower Case": the case rule and whether it applies to the name, the type or both.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class CasePage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit CasePage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    RadioGroup *m_mode, *m_apply;
};

} // namespace varnelle
