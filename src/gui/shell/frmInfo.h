#pragma once
// The about window: product name and version, authorship, two links and a close button.

#include "core/common/Allgemein.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace varnelle {

class TURLLabel;

class TFormInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TFormInfo(QWidget *parent = nullptr);

    /// Language of the close button's caption, taken at the next showing.
    void setLanguage(TLanguage language) { FLanguage = language; }
    TLanguage Language() const { return FLanguage; }

    QLabel *Label01 = nullptr;
    QLabel *Label02 = nullptr;
    QLabel *Label03 = nullptr;
    TURLLabel *URLLabel1 = nullptr;
    TURLLabel *URLLabel2 = nullptr;
    QPushButton *BitBtnClose = nullptr;

    static constexpr const char *HomepageUrl = "https://www.helmwick.de/varnelle/";
    static constexpr const char *MailUrl = "mailto:varnelle@helmwick.de";

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TLanguage FLanguage = lgGerman;
};

} // namespace varnelle
