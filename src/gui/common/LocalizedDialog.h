#pragma once
// The base of the program's framed, borderless dialogs (options, language, about): the painted
// frame, dragging by any free point, OK/Abort buttons, texts in the UI language and a place
// centred on the parent window every time the dialog opens.

#include "core/common/LangText.h"

#include <QDialog>
#include <utility>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace varnelle {

class LocalizedDialog : public QDialog
{
    Q_OBJECT
public:
    /// Modal, borderless; `extraFlags` are added to the dialog's window flags.
    explicit LocalizedDialog(QWidget *parent, Qt::WindowFlags extraFlags = {});

    /// The language of the texts; taken at the next showing and at once while shown.
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    void setVisible(bool visible) override;

protected:
    /// The default button; it runs confirm().
    QPushButton *addOkButton(QWidget *parent, const TLangText &caption);
    /// Closes the dialog without taking anything over.
    QPushButton *addAbortButton(QWidget *parent, const TLangText &caption);
    /// Keeps a button's or label's text in the language of the dialog.
    void addText(QAbstractButton *button, const TLangText &text);

    /// Sets every text in `language`; runs at each showing. The base labels the registered buttons.
    virtual void relabel(TLanguage language);
    /// OK: take the values over and close.
    virtual void confirm() { accept(); }

    void paintEvent(QPaintEvent *event) override;

private:
    void centreOnParent();

    TLanguage m_language = lgGerman;
    std::vector<std::pair<QAbstractButton *, const TLangText *>> m_texts;
};

} // namespace varnelle
