#pragma once
// The language dialog: German or English for the shell and every tool, and whether to ask again
// at the next start. Borderless, framed, dragged by any point.

#include "core/common/Allgemein.h"

#include "gui/common/LocalizedDialog.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace varnelle {

struct TSettings;
class TGradientFill;

class TFormSprache : public LocalizedDialog
{
    Q_OBJECT
public:
    /// `settings` holds `Sprache` and `Sprachwahl`; it must outlive the dialog.
    TFormSprache(TSettings *settings, QWidget *parent = nullptr);

    /// Runs after OK has set `Sprache`, with the language chosen (the main window's ApplyLanguage).
    std::function<void(TLanguage)> OnApplyLanguage;

    int RadioIndex() const;
    void setRadioIndex(int index);

    QGroupBox *RadioGroupSprache = nullptr;
    QRadioButton *RadioDeutsch = nullptr;
    QRadioButton *RadioEnglish = nullptr;
    QCheckBox *CheckBox01 = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnAbort = nullptr;

protected:
    /// The texts follow the language chosen in the dialog, not the program's.
    void relabel(TLanguage language) override;
    void confirm() override;

private:
    void Relabel();

    TSettings *FSettings;
    QButtonGroup *FGroup = nullptr;
};

} // namespace varnelle
