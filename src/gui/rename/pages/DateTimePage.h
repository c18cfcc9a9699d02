#pragma once
// "Date / Time": the creation time or own values, put before or behind the name.

#include "gui/rename/pages/RenameOptionPage.h"

namespace varnelle {

class DateTimePage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit DateTimePage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    /// The masked fields keep room for their whole mask at the current font.
    void fitMaskedFields();

private:
    void sourceChanged();

    RadioGroup *m_source, *m_place;
    QLabel *m_ownDateLabel, *m_ownTimeLabel;
    QLineEdit *m_ownDate, *m_ownTime;
};

} // namespace varnelle
