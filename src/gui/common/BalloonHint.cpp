/*
 * Shows a frameless, always-on-top hint window with each registered control's text, plus an
 * optional bold title and icon, after the mouse rests on that control. addTool installs an event
 * filter on the control. On Enter, the filter starts FShowTimer, and the timer calls popUp. Leave,
 * a click or the control hiding calls hideHint. popUp sizes the window with layoutSize, places it
 * near the cursor inside the screen and starts FHideTimer for the visible period. layoutSize and
 * paintEvent must use the same geometry (Pad, IconSize, title line height), or text gets clipped.
 */
#include "gui/common/BalloonHint.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace varnelle {

namespace {
// Margin in pixels between the rounded frame and the content on every side; layoutSize adds it
// twice to each dimension.
constexpr int Pad = 8;
// Edge length of the title icon in pixels; the title line is at least this tall.
constexpr int IconSize = 16;
} // namespace

TBalloonHint::TBalloonHint()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("BalloonHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only the rounded path is filled in paintEvent, so this keeps the corners outside it
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    FShowTimer.setSingleShot(true);
    FHideTimer.setSingleShot(true);
    // FActive is a QPointer, so it is null here if the control was destroyed meanwhile; the hint
    // then opens at the cursor's current position, not where it entered.
    connect(&FShowTimer, &QTimer::timeout, this, [this] {
        if (FActive)
            popUp(FActive, QCursor::pos());
    });
    connect(&FHideTimer, &QTimer::timeout, this, &TBalloonHint::hideHint);
}

void TBalloonHint::addTool(QWidget *control, const QString &text)
{
    if (!control)
        return;
    // A repeated addTool for the same control only replaces its text; the filter and the destroyed
    // connection are added once, and the connection drops the hash entry so no key outlives its
    // widget.
    if (!FTools.contains(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this,
                [this, control] { FTools.remove(control); });
    }
    FTools.insert(control, text);
    if (FActive == control && isVisible())
        update();
}

void TBalloonHint::removeTool(QWidget *control)
{
    // Unknown controls return here, so the filter is removed only from controls that had it
    // installed.
    if (!FTools.remove(control))
        return;
    control->removeEventFilter(this);
    if (FActive == control)
        hideHint();
}

void TBalloonHint::setColors(const QColor &text, const QColor &back)
{
    FTextColor = text;
    FBackColor = back;
    update();
}

void TBalloonHint::setTitle(const QString &title, int icon)
{
    FTitle = title;
    // Values outside 0..3 become 0 (no icon), e.g. setTitle("x", 7) stores 0; paintEvent indexes
    // its tables with FIcon - 1 and relies on this range.
    FIcon = (icon >= 0 && icon <= 3) ? icon : 0;
    if (isVisible())
        resize(layoutSize());
    update();
}

void TBalloonHint::setDelays(int initialMs, int visibleMs, int reshowMs)
{
    // New delays apply at the next timer start; a running timer keeps its interval.
    FInitial = initialMs;
    FVisible = visibleMs;
    FReshow = reshowMs;
}

bool TBalloonHint::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    // The filter always returns false, so the controls still get every event; objects that are not
    // registered tools are passed through untouched.
    if (!control || !FTools.contains(control))
        return false;
    switch (event->type()) {
    case QEvent::Enter: {
        // Moving on from a hint that shows (or just showed) uses the shorter re-show delay.
        const bool recent = isVisible() || (FSinceHidden.isValid() && FSinceHidden.elapsed() < FInitial);
        FActive = control;
        // With the defaults, a hint that is visible or was hidden under 500 ms ago gives a 250 ms
        // delay, otherwise 500 ms; the window is measured against FInitial, not FReshow.
        FShowTimer.start(recent ? FReshow : FInitial);
        break;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        // Only events of the active control end the hint; leaving another registered control does
        // not hide it.
        if (FActive == control)
            hideHint();
        break;
    default:
        break;
    }
    return false;
}

void TBalloonHint::popUp(QWidget *control, const QPoint &globalPos)
{
    if (!control || !FTools.contains(control))
        return;
    FActive = control;
    // Stops a pending show so the timer cannot pop the hint up a second time.
    FShowTimer.stop();
    resize(layoutSize());
    QPoint pos = globalPos + QPoint(0, 20);
    if (QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // Keeps the right edge inside the available area; std::max pins a hint wider than the area
        // to its left edge.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width())));
        // Flips above the cursor when the hint would pass the bottom: cursor y 1000, height 60,
        // bottom 1039 gives 1080 > 1039, so y = 1000 - 60 - 4 = 936. With no screen at the point,
        // the position stays unadjusted.
        if (pos.y() + height() > area.bottom())
            pos.setY(globalPos.y() - height() - 4);
    }
    move(pos);
    show();
    raise();
    update();
    FHideTimer.start(FVisible);
}

void TBalloonHint::hideHint()
{
    FShowTimer.stop();
    FHideTimer.stop();
    if (isVisible()) {
        hide();
        // The re-show window is timed only from a real disappearance, not from a hideHint call
        // while nothing was shown.
        FSinceHidden.start();
    }
    FActive = nullptr;
}

QSize TBalloonHint::layoutSize() const
{
    const QString text = FActive ? FTools.value(FActive) : QString();
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics bfm(bold);
    // Text wraps within 320 pixels. Example: text 200x30, bold title 80 wide and 15 high, an icon:
    // w = max(200, 16+6+80) = 200, h = 30 + 16 + 4 = 50, size 217x67.
    const QRect textRect = fm.boundingRect(QRect(0, 0, 320, 0), Qt::TextWordWrap, text);
    int w = textRect.width();
    int h = textRect.height();
    if (!FTitle.isEmpty() || FIcon != 0) {
        const int titleWidth = (FIcon ? IconSize + 6 : 0) + bfm.horizontalAdvance(FTitle);
        w = std::max(w, titleWidth);
        h += std::max(IconSize, bfm.height()) + 4;
    }
    return QSize(w + 2 * Pad + 1, h + 2 * Pad + 1);
}

void TBalloonHint::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // Inset by half a pixel so the one-pixel antialiased outline lands on whole pixels inside the
    // widget.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(frame, FBackColor);
    p.setPen(FTextColor);
    p.drawPath(frame);

    int y = Pad;
    if (!FTitle.isEmpty() || FIcon != 0) {
        int x = Pad;
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bfm(bold);
        const int lineHeight = std::max(IconSize, bfm.height());
        if (FIcon) {
            // Both tables are indexed by FIcon - 1, so 1, 2, 3 map to information, warning, error;
            // the theme icon is preferred and the style's icon is the fallback.
            const QStyle::StandardPixmap kinds[] = {QStyle::SP_MessageBoxInformation,
                                                    QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxCritical};
            const char *names[] = {"dialog-information", "dialog-warning", "dialog-error"};
            const QIcon icon = QIcon::fromTheme(QLatin1String(names[FIcon - 1]),
                                                style()->standardIcon(kinds[FIcon - 1]));
            QPixmap pm = icon.pixmap(IconSize, IconSize);
            // If the icon gives a pixmap of another width, a 48-pixel one is scaled down smoothly
            // to IconSize.
            if (pm.width() != IconSize && !pm.isNull())
                pm = icon.pixmap(48, 48).scaled(IconSize, IconSize, Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation);
            // Centres the icon vertically in the title line, which may be taller than the icon
            // when the bold font is.
            p.drawPixmap(x, y + (lineHeight - IconSize) / 2, pm);
            x += IconSize + 6;
        }
        p.setFont(bold);
        p.drawText(QRect(x, y, width() - x - Pad, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, FTitle);
        p.setFont(font());
        y += lineHeight + 4;
    }
    const QString text = FActive ? FTools.value(FActive) : QString();
    // No prefix processing: "&" is shown as it is.
    p.drawText(QRect(Pad, y, width() - 2 * Pad, height() - y - Pad), Qt::TextWordWrap, text);
}

} // namespace varnelle
