/*
 * A clickable text label that shows its caption underlined under a pointing cursor and recolours
 * it through the palette's WindowText role as the mouse enters, presses and leaves. A release
 * inside the label after a press opens FURL, or the caption when FURL is empty, through the
 * replaceable Opener. FPressed ties the press to the release, so a release after a press that
 * began elsewhere opens nothing.
 */
#include "gui/common/URLLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace varnelle {

TURLLabel::TURLLabel(QWidget *parent) : QLabel(QStringLiteral("Click me!"), parent)
{
    setObjectName(QStringLiteral("URLLabel"));
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    Opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    showColor(FColorNormal);
}

void TURLLabel::setColorNormal(const QColor &c)
{
    FColorNormal = c;
    // While the pointer is over the label it keeps its move-over or click colour; the new normal
    // colour first shows on the next leave.
    if (!underMouse())
        showColor(c);
}

QColor TURLLabel::CurrentColor() const { return palette().color(QPalette::WindowText); }

void TURLLabel::showColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void TURLLabel::enterEvent(QEnterEvent *event)
{
    showColor(FPressed ? FColorClick : FColorMoveOver);
    QLabel::enterEvent(event);
}

void TURLLabel::leaveEvent(QEvent *event)
{
    showColor(FColorNormal);
    QLabel::leaveEvent(event);
}

void TURLLabel::mousePressEvent(QMouseEvent *event)
{
    FPressed = true;
    showColor(FColorClick);
    QLabel::mousePressEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = FPressed;
    FPressed = false;
    // A link opens only when the press began here and the release lands inside the rectangle, so
    // dragging out before releasing cancels it.
    if (wasPressed && rect().contains(event->position().toPoint())) {
        const QString target = FURL.isEmpty() ? text() : FURL;
        if (Opener && !target.isEmpty())
            Opener(QUrl::fromUserInput(target));
        // The pointer is still over the label, so it returns to the move-over colour rather than
        // the normal one.
        showColor(FColorMoveOver);
    } else {
        showColor(FColorNormal);
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace varnelle
