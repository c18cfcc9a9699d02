#pragma once
// "Replace": a sign series and what replaces it.

#include "gui/rename/pages/RenameOptionPage.h"

class QCheckBox;

namespace varnelle {

class ReplacePage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit ReplacePage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;
    /// Empties both fields (each choice of the option starts afresh).
    void clear();

private:
    QLabel *m_symbolSeriesLabel, *m_replaceThroughLabel;
    QLineEdit *m_symbolSeries, *m_replaceThrough;
    QCheckBox *m_regex;
};

} // namespace varnelle
