/*
 * Implements the framed, modal base dialog. The constructor makes the window borderless and
 * draggable, and each change from hidden to shown relabels the registered buttons in the stored
 * language and centres the dialog again. Buttons added through addOkButton, addAbortButton or
 * addText are kept as pairs of button and text table, so relabel can set them again whenever the
 * language changes while the dialog is shown. OK goes through the virtual confirm(), so a subclass
 * can take its values over before closing; Abort rejects directly.
 */
#include "gui/common/LocalizedDialog.h"

#include "gui/common/itDialogs.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace varnelle {

LocalizedDialog::LocalizedDialog(QWidget *parent, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | extraFlags)
{
    setModal(true);
    InstallDragToMove(this);
}

void LocalizedDialog::setLanguage(TLanguage language)
{
    m_language = language;
    // While hidden, only the language is stored; the next setVisible(true) applies it.
    if (isVisible())
        relabel(language);
}

void LocalizedDialog::setVisible(bool visible)
{
    // The texts are set before QDialog::setVisible, so they are in place when the window appears.
    if (visible && !isVisible()) {
        relabel(m_language);
        // every opening, not only the first: once moved, Qt would keep the old place
        centreOnParent();
    }
    QDialog::setVisible(visible);
}

QPushButton *LocalizedDialog::addOkButton(QWidget *parent, const TLangText &caption)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("BitBtnOK"));
    button->setDefault(true);
    addText(button, caption);
    connect(button, &QPushButton::clicked, this, [this] { confirm(); });
    return button;
}

QPushButton *LocalizedDialog::addAbortButton(QWidget *parent, const TLangText &caption)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("BitBtnAbort"));
    addText(button, caption);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void LocalizedDialog::addText(QAbstractButton *button, const TLangText &text)
{
    // Only a pointer to `text` is kept, so the table must stay alive as long as the dialog;
    // relabel dereferences it at each showing.
    m_texts.emplace_back(button, &text);
}

void LocalizedDialog::relabel(TLanguage language)
{
    for (const auto &[button, text] : m_texts)
        button->setText(LangStr(*text, language));
}

void LocalizedDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    PaintDialogFrame(this);
}

void LocalizedDialog::centreOnParent()
{
    QRect area;
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else {
        // first start: the main window is not up yet
        QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    // Example: a 300x200 dialog over a window whose frame centre is (800,500) gets top-left
    // (650,400). It is then clamped so it stays inside the available area of the screen under that
    // centre; max() keeps the left or top edge when the dialog is larger than that area.
    QPoint topLeft = area.center() - QPoint(width() / 2, height() / 2);
    if (QScreen *screen = QGuiApplication::screenAt(area.center())) {
        const QRect avail = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
        topLeft.setY(std::clamp(topLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(topLeft);
}

} // namespace varnelle
