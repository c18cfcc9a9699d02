#pragma once
// "Number Index", "Character Index", "Complete Name": main name, positions, start values, increment.

#include "gui/rename/pages/RenameOptionPage.h"

#include <functional>

class QToolButton;

namespace varnelle {

class CounterPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit CounterPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &settings) override;
    void store(TRenameSettings &settings) const override;
    void relabel(TLanguage language) override;

    /// Enables the fields the option uses; `numberComplete`: "Complete Name" numbering by index.
    void setOption(TRenameOption option, bool numberComplete);
    void focusMainName();

    /// The preselected start value ("P") and the last number ending ("+1"); asked on the click.
    std::function<int()> startConst;
    std::function<int()> lastNumberEnding;

private:
    QLabel *m_mainNameLabel, *m_positionsLabel, *m_startValueLabel, *m_startLettersLabel, *m_incrementLabel;
    QLineEdit *m_mainName, *m_startLetters;
    QSpinBox *m_positions, *m_startValue, *m_increment;
    QToolButton *m_startConstButton, *m_lastNumberButton;
};

} // namespace varnelle
