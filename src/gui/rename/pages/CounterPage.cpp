/*
 * An option page for the counter settings: main name, number of positions, a decimal start value
 * with increment, and start letters. load and store convert between TRenameSettings, where start
 * value and increment are strings, and the spin boxes. The two tool buttons fill the start value
 * from callbacks set from outside. setOption enables only the fields that the chosen option uses.
 */
#include "gui/rename/pages/CounterPage.h"

#include "gui/rename/FileRenamingStrings.h"

#include <QGridLayout>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace varnelle {

namespace S = FileRenamingStrings;

CounterPage::CounterPage(QWidget *parent) : RenameOptionPage("Stammname 1", parent)
{
    QGridLayout *grid = makeGrid();
    m_mainNameLabel = makeLabel("LabelMainName");
    m_mainName = makeEdit("EditMainName");
    m_positionsLabel = makeLabel("LabelPositions");
    // One to nine positions; the start value's upper bound of 999999999 has nine digits.
    m_positions = makeSpin("SpinPositions", 1, 9, 1);
    if (auto *box = m_positions->findChild<QLineEdit *>())
        box->setReadOnly(true);  // the arrows only
    m_startValueLabel = makeLabel("LabelStartValue");
    m_startValue = makeSpin("SpinStartValue", 0, 999999999, 0);
    m_startConstButton = new QToolButton(this);
    m_startConstButton->setObjectName(QStringLiteral("ButtonStartConst"));
    m_lastNumberButton = new QToolButton(this);
    m_lastNumberButton->setObjectName(QStringLiteral("ButtonLastNumber"));
    m_startLettersLabel = makeLabel("LabelStartLetters");
    m_startLetters = makeEdit("EditStartLetters");
    // Starts at "a" until load sets the start letters from the settings.
    m_startLetters->setText(QStringLiteral("a"));
    m_incrementLabel = makeLabel("LabelIncrement");
    m_increment = makeSpin("SpinIncrement", 1, 1000, 1);

    // captions above their fields, so the page stays narrow
    auto *startRow = new QHBoxLayout;
    startRow->setSpacing(1);
    startRow->addWidget(m_startValue, 1);
    startRow->addWidget(m_startConstButton);
    startRow->addWidget(m_lastNumberButton);
    auto *lettersRow = new QHBoxLayout;
    lettersRow->addWidget(m_startLettersLabel);
    lettersRow->addWidget(m_startLetters, 1);

    // Captions sit on rows 0 and 2 with their fields on rows 1 and 3; the letters row comes after
    // them, and row 5 takes the stretch.
    grid->addWidget(m_mainNameLabel, 0, 0);
    grid->addWidget(makeMoreButton(), 0, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(m_mainName, 1, 0, 1, 3);
    grid->addWidget(m_positionsLabel, 2, 0);
    grid->addWidget(m_startValueLabel, 2, 1);
    grid->addWidget(m_incrementLabel, 2, 2);
    grid->addWidget(m_positions, 3, 0);
    grid->addLayout(startRow, 3, 1);
    grid->addWidget(m_increment, 3, 2);
    grid->addLayout(lettersRow, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);

    for (QLineEdit *e : {m_mainName, m_startLetters})
        watch(e);
    for (QSpinBox *s : {m_positions, m_startValue, m_increment})
        watch(s);
    connect(m_startConstButton, &QToolButton::clicked, this, [this] {
        // Without the startConst callback the button does nothing.
        if (startConst)
            m_startValue->setValue(startConst());
    });
    connect(m_lastNumberButton, &QToolButton::clicked, this, [this] {
        if (lastNumberEnding)
            m_startValue->setValue(lastNumberEnding() + 1);
    });
}

void CounterPage::load(const TRenameSettings &s)
{
    m_mainName->setText(s.MainName);
    m_positions->setValue(s.Positions);
    // A string that is not a number converts to 0, and values outside a spin box's range are
    // clamped to it.
    m_startValue->setValue(s.StartValue.toInt());
    m_increment->setValue(s.Increment.toInt());
    m_startLetters->setText(s.StartLetters);
}

void CounterPage::store(TRenameSettings &s) const
{
    s.MainName = m_mainName->text();
    s.Positions = m_positions->value();
    // cleanText is the value without prefix or suffix, stored in the settings as a string.
    s.StartValue = m_startValue->cleanText();
    s.Increment = m_increment->cleanText();
    s.StartLetters = m_startLetters->text();
}

void CounterPage::relabel(TLanguage l)
{
    auto t = [l](const TLangText &text) { return LangStr(text, l); };
    m_mainNameLabel->setText(t(S::MainName));
    m_positionsLabel->setText(t(S::NumberOfPositions));
    m_startValueLabel->setText(t(S::StartValueDecimal));
    m_startLettersLabel->setText(t(S::StartValueCharacters));
    m_startLetters->setToolTip(t(S::StartValueCharactersHint));
    m_incrementLabel->setText(t(S::Increment));
    m_startConstButton->setText(t(S::StartConstButton));
    m_startConstButton->setToolTip(t(S::StartConstHint));
    m_lastNumberButton->setText(t(S::LastNumberButton));
    m_lastNumberButton->setToolTip(t(S::LastNumberHint));
}

void CounterPage::setOption(TRenameOption option, bool numberComplete)
{
    // Example: roCharacterIndex with numberComplete false enables the positions and letters but
    // disables the start value, the increment and both buttons.
    const bool number = option == roNumberIndex || numberComplete;
    const bool letters = option == roCharacterIndex;
    for (QWidget *w : std::initializer_list<QWidget *>{m_positions, m_positionsLabel})
        w->setEnabled(number || letters);
    for (QWidget *w : std::initializer_list<QWidget *>{m_startValue, m_startValueLabel, m_increment,
                                                      m_incrementLabel, m_startConstButton, m_lastNumberButton})
        w->setEnabled(number);
    for (QWidget *w : std::initializer_list<QWidget *>{m_startLetters, m_startLettersLabel})
        w->setEnabled(letters);
}

void CounterPage::focusMainName() { m_mainName->setFocus(); }

} // namespace varnelle
