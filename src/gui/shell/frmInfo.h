#pragma once
// The about window: product name and version, authorship, two links and a close button.

#include "core/common/Allgemein.h"

#include "gui/common/LocalizedDialog.h"

class QLabel;
class QPushButton;

namespace varnelle {

class TURLLabel;

class TFormInfo : public LocalizedDialog
{
    Q_OBJECT
public:
    explicit TFormInfo(QWidget *parent = nullptr);

    QLabel *Label01 = nullptr;
    QLabel *Label02 = nullptr;
    QLabel *Label03 = nullptr;
    TURLLabel *URLLabel1 = nullptr;
    TURLLabel *URLLabel2 = nullptr;
    QPushButton *BitBtnClose = nullptr;

    static constexpr const char *HomepageUrl = "https://www.helmwick.de/varnelle/";
    static constexpr const char *MailUrl = "mailto:varnelle@helmwick.de";

protected:
    void relabel(TLanguage language) override;
};

} // namespace varnelle
