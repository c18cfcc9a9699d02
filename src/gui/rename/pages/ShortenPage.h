#pragma once
// "Shorten": signs removed from the beginning or the end, names shortened to a length, or 8.3.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class ShortenPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit ShortenPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    RadioGroup *m_mode, *m_from, *m_apply;
    QLabel *m_countLabel;
    QSpinBox *m_count;
};

} // namespace varnelle
