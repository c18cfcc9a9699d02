#pragma once
// The second page of "Date / Time": the arrangement of date and time and the date format.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class DateTimeExtrasPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit DateTimeExtrasPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

private:
    RadioGroup *m_arrangement, *m_format;
};

} // namespace varnelle
