/*
 * Builds the program's own message and input dialogs in five languages, sized in dialog units
 * derived from the font and painted with a white-to-silver band gradient. LangMessageDlg creates a
 * TMessageForm and places the icon and the wrapped text. It then adds the requested buttons from
 * parallel tables, centres them in a row, picks the Enter and Escape buttons by object name and
 * runs the form modally. LangInputQuery does the same for a prompt, a line edit and OK/Cancel.
 * Balloon-hint setup, gradient and frame painting, and a filter that drags a window by a handle
 * widget complete the set.
 */
#include "gui/common/itDialogs.h"

#include "core/common/Allgemein.h"
#include "gui/common/DialogStrings.h"
#include "core/common/GradientBands.h"
#include "gui/common/BalloonHint.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

namespace varnelle {

namespace {

// Per-language arrays of the dialogs, in TLanguage order (Dutch, English, French, German, Spanish).
constexpr int ButtonKinds = 11;
// The four button tables are parallel: index i of each describes the same button. addButtons walks
// them in this order, so it is also the left-to-right order on screen.
constexpr std::array<TMsgDlgBtn, ButtonKinds> ButtonOrder = {
    mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp};
// The Help entry's result is never used, because its button calls the help handler instead of
// closing the form.
constexpr std::array<int, ButtonKinds> ButtonResults = {
    mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};
// These become the buttons' object names, which chooseDefaultAndEscape searches to pick the Enter
// and Escape buttons.
constexpr std::array<const char *, ButtonKinds> ButtonNames = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help"};
constexpr std::array<TLangText, ButtonKinds> ButtonCaptions = {{
    {"&Ja", "&Yes", "&Oui", "&Ja", "&Si"},
    {"&Nee", "&No", "&Non", "&Nein", "&No"},
    {"OK", "OK", "OK", "OK", "OK"},
    {"Beëindigen", "Abort", "Interrompre", "Abbrechen", "Cancelar"},
    {"&Beëindigen", "&Abort", "&Interrompre", "&Abbrechen", "&Cancelar"},
    {"&Herhalen", "&Retry", "&Répéter", "&Wiederholen", "&Repetir"},
    {"&Negeren", "&Ignore", "&Négliger", "&Ignorieren", "&Ignorar"},
    {"&Alle", "&All", "&Tout", "&Alle", "&Todos"},
    {"&Nee", "&No", "&Tout", "&Alle", "&No"},
    {"&Ja", "Yes", "T&out", "A&lle", "&Si"},
    {"&Help", "&Help", "&L`aide", "&Hilfe", "&Ayuda"},
}};
// DialogTitle indexes this table by the type value, so its order must follow the first four
// message types.
constexpr std::array<TLangText, 4> Titles = {{
    {"Let op", "Warning", "Avertissement", "Warnung", "Advertencia"},
    {"Fout", "Error", "Erreur", "Fehler", "Error"},
    {"Informatie", "Information", "Informations", "Information", "Información"},
    {"Bevestig", "Confirm", "Confirmation", "Bestätigung", "Confirmación"},
}};

int buttonIndex(TMsgDlgBtn button)
{
    for (int i = 0; i < ButtonKinds; ++i)
        if (ButtonOrder[i] == button)
            return i;
    // -1 for a button not in the table; DialogButtonCaption then returns an empty caption.
    return -1;
}

std::function<void(int)> &helpHandler()
{
    // A function-local static, created on first use and shared by the Help buttons of every
    // dialog.
    static std::function<void(int)> handler;
    return handler;
}

const QColor Silver(0xC0, 0xC0, 0xC0);

void centreOnScreen(QWidget *w)
{
    // The primary screen is used when the widget has no screen yet; with neither, the widget stays
    // where it is.
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Centred on the available area; for example, a 300×120 dialog on an area centred at (960,520)
    // moves to (810,460).
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

// Dialog units from the average width of the 52 letters and the font height.
struct DialogUnits
{
    // Averaging the advance of all 52 letters in floating point keeps the fractional character
    // width.
    explicit DialogUnits(const QFontMetrics &fm)
        : charWidth(fm.horizontalAdvance(QStringLiteral(
                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0),
          charHeight(fm.height())
    {
    }
    // Four horizontal units per average character and eight vertical units per font height: with
    // width 7 and height 16, x(50) is lround(87.5) = 88 and y(14) is 28.
    int x(int units) const { return int(std::lround(units * charWidth / 4.0)); }
    int y(int units) const { return int(std::lround(units * charHeight / 8.0)); }
    double charWidth;
    int charHeight;
};

class TMessageForm : public QDialog
{
public:
    TMessageForm(QWidget *parent, int helpContext)
        : QDialog(parent, DialogWindowFlags), FHelpContext(helpContext)
    {
    }

    // Set by chooseDefaultAndEscape; stays null when no Cancel, No or OK button is shown.
    QPushButton *escapeButton = nullptr;
    int FHelpContext;

protected:
    void paintEvent(QPaintEvent *) override { PaintDialogBackground(this); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only a bare Escape is intercepted; with modifiers the key goes to QDialog.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (escapeButton)
                escapeButton->click();
            return;  // without an Escape button the key does nothing
        }
        QDialog::keyPressEvent(event);
    }
    // The close box answers Cancel, whatever buttons are shown.
    void reject() override { done(mrCancel); }
};

class TQueryForm : public QDialog
{
public:
    explicit TQueryForm(QWidget *parent) : QDialog(parent, DialogWindowFlags) {}

protected:
    void paintEvent(QPaintEvent *) override { PaintDialogBackground(this); }
};

// Margins and spacings of a message box, in pixels of its font.
struct MessageMetrics
{
    // With the 7 by 16 font above, the margins come to 14 and 16 pixels, button height to 28 and
    // minimum button width to 88.
    explicit MessageMetrics(const DialogUnits &du)
        : hMargin(du.x(8)), vMargin(du.y(8)), hSpacing(du.x(10)), vSpacing(du.y(10)),
          buttonHeight(du.y(14)), buttonSpacing(du.x(4)), minButtonWidth(du.x(50))
    {
    }
    int hMargin, vMargin, hSpacing, vSpacing, buttonHeight, buttonSpacing, minButtonWidth;
};

QStyle::StandardPixmap messageIcon(TMsgDlgType type, const char *&themeIcon)
{
    // Cleared first, so a type without an icon leaves no theme name behind.
    themeIcon = nullptr;
    switch (type) {
    case mtWarning: themeIcon = "dialog-warning"; return QStyle::SP_MessageBoxWarning;
    case mtError: themeIcon = "dialog-error"; return QStyle::SP_MessageBoxCritical;
    case mtInformation: themeIcon = "dialog-information"; return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: themeIcon = "dialog-question"; return QStyle::SP_MessageBoxQuestion;
    // SP_CustomBase means no icon; addIconAndText then adds neither image nor spacing.
    default: return QStyle::SP_CustomBase;
    }
}

// Places the icon and the message; returns the size of the two together.
QSize addIconAndText(TMessageForm &form, const QString &message, TMsgDlgType type,
                     const QFontMetrics &fm, const MessageMetrics &m)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Text wraps at half the primary screen's width, or at 640 pixels when there is no screen.
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : 640;
    QRect textRect = fm.boundingRect(QRect(0, 0, maxTextWidth, 0),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    // Only the size of the measured block is used, so it is moved to the origin.
    textRect.moveTopLeft(QPoint(0, 0));

    const char *themeIcon = nullptr;
    const QStyle::StandardPixmap iconKind = messageIcon(type, themeIcon);
    int iconTextWidth = textRect.width();
    int iconTextHeight = textRect.height();
    if (iconKind != QStyle::SP_CustomBase) {
        // The 32-pixel icon and one spacing sit left of the text, and the block is at least as
        // tall as the icon.
        iconTextWidth += 32 + m.hSpacing;
        iconTextHeight = std::max(iconTextHeight, 32);
        auto *icon = new QLabel(&form);
        icon->setObjectName(QStringLiteral("Image"));
        // The desktop theme's icon where it has one; the style's own otherwise.
        const QIcon themed = QIcon::fromTheme(QLatin1String(themeIcon),
                                              form.style()->standardIcon(iconKind, nullptr, &form));
        // Themes often lack a 32-pixel size and icons are never scaled up: take a larger one.
        QPixmap pm = themed.pixmap(64, 64);
        // Any width other than 32, including a theme icon smaller than 64, is scaled to 32 keeping
        // its aspect ratio.
        if (pm.width() != 32)
            pm = pm.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon->setPixmap(pm);
        icon->setGeometry(m.hMargin, m.vMargin, 32, 32);
    }

    auto *label = new QLabel(message, &form);
    label->setObjectName(QStringLiteral("Message"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text starts after the icon column: at icon width plus spacing plus margin, or at the
    // bare margin without an icon.
    label->setGeometry(iconTextWidth - textRect.width() + m.hMargin, m.vMargin, textRect.width() + 1,
                       textRect.height());
    return {iconTextWidth, iconTextHeight};
}

// Creates the asked-for buttons in their fixed order; `buttonWidth` grows to the widest caption.
QList<QPushButton *> addButtons(TMessageForm &form, TMsgDlgButtons buttons, TLanguage language,
                                const QFontMetrics &fm, int &buttonWidth)
{
    QList<QPushButton *> shown;
    for (int i = 0; i < ButtonKinds; ++i) {
        if (!buttons.testFlag(ButtonOrder[i]))
            continue;
        const QString caption = LangStr(ButtonCaptions[i], language);
        auto *b = new QPushButton(caption, &form);
        b->setObjectName(QString::fromLatin1(ButtonNames[i]));
        const int result = ButtonResults[i];
        // Help calls the registered handler with the form's help context and leaves the dialog
        // open; every other button closes it with its result.
        if (ButtonOrder[i] == mbHelp) {
            QObject::connect(b, &QPushButton::clicked, &form, [&form] {
                if (helpHandler())
                    helpHandler()(form.FHelpContext);
            });
        } else {
            QObject::connect(b, &QPushButton::clicked, &form, [&form, result] { form.done(result); });
        }
        QString plain = caption;
        plain.remove(u'&');
        // Each width is the caption without & markers plus 8 pixels, and the largest wins. For
        // example, Wiederholen at 70 pixels needs 78 but stays at 88 when the minimum is larger.
        buttonWidth = std::max(buttonWidth, fm.horizontalAdvance(plain) + 8);
        shown.append(b);
    }
    return shown;
}

// Centres the buttons in a row below the text and fixes the form's size.
void layOutButtons(TMessageForm &form, const QList<QPushButton *> &shown, int buttonWidth,
                   QSize iconText, const MessageMetrics &m)
{
    const int count = int(shown.size());
    // Every button takes the widest width; three buttons of 88 with spacing 7 need 3·88 + 2·7 =
    // 278 pixels.
    const int groupWidth = count > 0 ? buttonWidth * count + m.buttonSpacing * (count - 1) : 0;
    // The form is as wide as the larger of text block and button row, plus both margins; with no
    // buttons the row adds no height.
    const int clientWidth = std::max(iconText.width(), groupWidth) + 2 * m.hMargin;
    const int clientHeight = iconText.height() + (count > 0 ? m.buttonHeight + m.vSpacing : 0) + 2 * m.vMargin;
    // Halving in integers puts an odd leftover pixel on the right of the row.
    int x = (clientWidth - groupWidth) / 2;
    // The row starts one vertical spacing below the text block.
    const int y = iconText.height() + m.vMargin + m.vSpacing;
    for (QPushButton *b : shown) {
        b->setGeometry(x, y, buttonWidth, m.buttonHeight);
        x += buttonWidth + m.buttonSpacing;
    }
    form.setFixedSize(clientWidth, clientHeight);
}

// Enter answers OK, Yes or Retry; Escape answers Cancel, No or OK.
void chooseDefaultAndEscape(TMessageForm &form, const QList<QPushButton *> &shown)
{
    // Buttons are found by the object names addButtons gave them from ButtonNames.
    auto find = [&form](const char *name) { return form.findChild<QPushButton *>(QLatin1String(name)); };
    QPushButton *defaultButton = find("OK");
    if (!defaultButton)
        defaultButton = find("Yes");
    if (!defaultButton)
        defaultButton = find("Retry");
    // With only Yes and No shown, Enter gives Yes and Escape gives No; with only OK, both give OK.
    form.escapeButton = find("Cancel");
    if (!form.escapeButton)
        form.escapeButton = find("No");
    if (!form.escapeButton)
        form.escapeButton = find("OK");
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    } else if (!shown.isEmpty()) {
        // Without OK, Yes or Retry, focus goes to the first shown button.
        shown.first()->setFocus();
    }
}

} // namespace

QString DialogButtonCaption(TMsgDlgBtn button, TLanguage language)
{
    const int i = buttonIndex(button);
    return i < 0 ? QString() : LangStr(ButtonCaptions[i], language);
}

QString DialogTitle(TMsgDlgType type, TLanguage language)
{
    // A custom dialog is titled with the application's display name.
    if (type == mtCustom)
        return QGuiApplication::applicationDisplayName();
    // Types beyond the table get an empty title.
    if (type > mtConfirmation)
        return {};
    return LangStr(Titles[type], language);
}

void PaintDialogBackground(QWidget *w)
{
    QPainter p(w);
    // Vertical lines run left to right from white to silver across the full width.
    DrawGradientBands(p, w->rect(), gdLeftToRight, {Qt::white, Silver});
}

void SetHelpContextHandler(std::function<void(int)> handler)
{
    // Replaces any earlier handler; an empty function makes Help do nothing.
    helpHandler() = std::move(handler);
}

int LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TLanguage language,
                   int helpContext, QWidget *parent)
{
    TMessageForm form(parent, helpContext);
    form.setObjectName(QStringLiteral("MessageForm"));
    form.setWindowTitle(DialogTitle(type, language));
    // The message-box font is used for the measuring and layout that follow.
    form.setFont(QApplication::font("QMessageBox"));
    const QFontMetrics fm(form.font());
    const MessageMetrics metrics{DialogUnits(fm)};

    QString message = text;
    // CR LF and lone CR both become LF, so each line break is measured and shown once.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QSize iconText = addIconAndText(form, message, type, fm, metrics);

    int buttonWidth = metrics.minButtonWidth;
    const QList<QPushButton *> shown = addButtons(form, buttons, language, fm, buttonWidth);
    layOutButtons(form, shown, buttonWidth, iconText, metrics);
    chooseDefaultAndEscape(form, shown);

    centreOnScreen(&form);
    // exec returns the clicked button's result, or mrCancel from the close box.
    return form.exec();
}

bool LangInputQuery(const QString &title, const QString &prompt, QString &text, TLanguage language,
                    QWidget *parent)
{
    TQueryForm form(parent);
    form.setObjectName(QStringLiteral("QueryForm"));
    form.setWindowTitle(title);
    const DialogUnits du(QFontMetrics(form.font()));

    auto *promptLabel = new QLabel(prompt, &form);
    promptLabel->setObjectName(QStringLiteral("Prompt"));
    promptLabel->adjustSize();
    promptLabel->move(du.x(8), du.y(8));

    auto *edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("Edit"));
    // Input is capped at 255 characters; longer starting text is cut to that length.
    edit->setMaxLength(255);
    edit->setText(text);
    // Selecting the proposed text lets typing replace it at once.
    edit->selectAll();
    // The edit is at least as tall as its size hint, so large fonts are not cut off.
    edit->setGeometry(du.x(8), du.y(19), du.x(164), std::max(du.y(12), edit->sizeHint().height()));

    auto *ok = new QPushButton(DialogButtonCaption(mbOK, language), &form);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(du.x(38), du.y(41), du.x(50), du.y(14));
    auto *cancel = new QPushButton(DialogButtonCaption(mbCancel, language), &form);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setGeometry(du.x(92), du.y(41), du.x(50), du.y(14));
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);

    // Width is 180 units or the prompt's right edge plus a margin, whichever is larger; height is
    // fixed at 63 units.
    form.setFixedSize(std::max(du.x(180), promptLabel->geometry().right() + du.x(8)), du.y(63));
    centreOnScreen(&form);
    edit->setFocus();
    // Only OK writes back; on Cancel or close, text stays as it was.
    if (form.exec() != QDialog::Accepted)
        return false;
    text = edit->text();
    return true;
}

void CentreOnScreen(QWidget *w)
{
    centreOnScreen(w);
}

// ---- balloon hint ----

void ShowBalloonHint(QWidget *control, int icon, const QString &title, TBalloonHint *&handle,
                     const QColor &textColor, const QColor &backColor, const QString &text)
{
    if (!control)
        return;
    // The hint is created on the first call and kept in the caller's handle, so later calls reuse
    // it.
    if (!handle)
        handle = new TBalloonHint();
    handle->addTool(control, text);
    handle->setColors(textColor, backColor);
    handle->setTitle(title, icon);
    handle->setDelays(500, 10000, 250);
}

// ---- painting ----

void DrawGradientBands(QPainter &painter, const QRect &rect, TGradientDirection direction,
                       const QList<QColor> &colors)
{
    std::vector<TRgb> rgb;
    rgb.reserve(colors.size());
    for (const QColor &c : colors)
        rgb.push_back({c.red(), c.green(), c.blue()});
    const bool horizontal = direction == gdLeftToRight;
    // GradientBandLines yields one colour per pixel line across the band direction.
    const std::vector<TRgb> lines = GradientBandLines(horizontal ? rect.width() : rect.height(), rgb);
    const QPen oldPen = painter.pen();
    for (int i = 0; i < int(lines.size()); ++i) {
        painter.setPen(QColor(lines[i].r, lines[i].g, lines[i].b));
        if (horizontal)
            painter.drawLine(rect.left() + i, rect.top(), rect.left() + i, rect.bottom());
        else
            painter.drawLine(rect.left(), rect.top() + i, rect.right(), rect.top() + i);
    }
    // The pen is restored, so the caller's painter comes back in the state it was given.
    painter.setPen(oldPen);
}

void PaintDialogFrame(QWidget *window)
{
    if (!window)
        return;
    QPainter p(window);
    p.setBrush(Qt::NoBrush);
    const QRect r = window->rect();
    for (int i = 0; i <= 20; ++i) {
        // 21 nested one-pixel rectangles fade inward from yellow at 255 to 135: i = 20 gives 255 −
        // 120.
        const int v = 255 - 6 * i;
        p.setPen(QColor(v, v, 0));
        // The −1 on right and bottom keeps each outline inside the widget, because drawRect's
        // outline reaches one pixel past the rectangle.
        p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
    }
}

namespace {

class DragToMove : public QObject
{
public:
    // Parented to the handle, so the filter is deleted along with it.
    DragToMove(QWidget *window, QWidget *handle) : QObject(handle), FWindow(window) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            // The window manager moves it where it can (also on Wayland); else we follow the mouse.
            if (FWindow->windowHandle() && FWindow->windowHandle()->startSystemMove())
                return true;
            FDragging = true;
            // The offset from the frame's top-left corner to the cursor keeps the window from
            // jumping to the pointer.
            FOffset = e->globalPosition().toPoint() - FWindow->frameGeometry().topLeft();
            // The press is passed on, so the handle still receives it.
            return false;
        }
        case QEvent::MouseMove:
            // FWindow is a QPointer, so moves stop once the window is destroyed.
            if (FDragging && FWindow) {
                auto *e = static_cast<QMouseEvent *>(event);
                FWindow->move(e->globalPosition().toPoint() - FOffset);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // Any release ends a manual drag; the release itself still reaches the handle.
            FDragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> FWindow;
    QPoint FOffset;
    bool FDragging = false;
};

} // namespace

void InstallDragToMove(QWidget *window, QWidget *handle)
{
    if (!window)
        return;
    // Without a handle, the whole window is the drag area.
    if (!handle)
        handle = window;
    handle->installEventFilter(new DragToMove(window, handle));
}

int GuiMessageSink::LangMessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                                   TLanguage language, int helpContext)
{
    return varnelle::LangMessageDlg(text, type, buttons, language, helpContext, FParent.data());
}

} // namespace varnelle
