/*
 * Draws the two progress bars. The marquee bar paints the style's groove itself and, while active,
 * a highlight block whose offset a timer moves six pixels per tick between the left edge and the
 * last position where the block still fits, turning at each end; deactivating resets offset and
 * direction. The simple bar is a sunken frame with a child widget, and layoutBar sets that child's
 * geometry from Position/Max whenever a value, the orientation or the size changes.
 */
#include "gui/common/ProgressBars.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>

namespace varnelle {

TMarqueeProgressBar::TMarqueeProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("MarqueeProgressBar"));
    setTextVisible(false);
    setRange(0, 100);
    connect(&FTimer, &QTimer::timeout, this, &TMarqueeProgressBar::advance);
}

void TMarqueeProgressBar::setActive(bool on)
{
    FActive = on;
    if (on) {
        // The interval is at least 1 ms, so a speed of 0 or below still keeps the timer running.
        FTimer.start(std::max(1, FAnimationSpeed));
    } else {
        FTimer.stop();
        FOffset = 0;
        FStepDirection = 1;
    }
    update();
}

void TMarqueeProgressBar::setAnimationSpeed(int ms)
{
    FAnimationSpeed = ms;
    if (FActive)
        FTimer.start(std::max(1, ms));
}

void TMarqueeProgressBar::advance()
{
    // Block and span are recomputed on each tick, so a resize takes effect at once. Example: a
    // width of 200 gives a 50-pixel block and a span of 146. Moving right from offset 144, the
    // next step reaches 150, is clamped to 146, and the direction turns left.
    const int block = std::max(8, width() / 4);
    const int span = std::max(0, width() - 4 - block);
    FOffset += 6 * FStepDirection;
    if (FOffset >= span) {
        FOffset = span;
        FStepDirection = -1;
    } else if (FOffset <= 0) {
        FOffset = 0;
        FStepDirection = 1;
    }
    update();
}

void TMarqueeProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &p, this);
    if (!FActive)
        return;
    const int block = std::max(8, width() / 4);
    // The 2-pixel inset matches the 4 taken off in advance(), so at full span the block's right
    // edge is at width()-2.
    const QRect r(2 + FOffset, 2, block, height() - 4);
    p.fillRect(r, palette().color(QPalette::Highlight));
}

TSimpleProgressBar::TSimpleProgressBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("SimpleProgressBar"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    FBar = new QWidget(this);
    FBar->setObjectName(QStringLiteral("Bar"));
    FBar->setAutoFillBackground(true);
    // The starting size matches sizeHint, and setColor applies the default white before the first
    // layout.
    resize(20, 100);
    setColor(FColor);
    layoutBar();
}

void TSimpleProgressBar::setColor(const QColor &color)
{
    FColor = color;
    QPalette p = FBar->palette();
    p.setColor(QPalette::Window, color);
    FBar->setPalette(p);
}

void TSimpleProgressBar::setMax(int value)
{
    // A maximum of 0 is stored as 1, so a zero maximum shows an empty bar instead of dividing by
    // zero. A Position above the new maximum is cut down to it.
    FMax = value == 0 ? 1 : value;
    FPosition = std::min(FPosition, FMax);
    layoutBar();
}

void TSimpleProgressBar::setOrientation(TOrientation orientation)
{
    FOrientation = orientation;
    layoutBar();
}

void TSimpleProgressBar::setPosition(int value)
{
    FPosition = std::min(value, FMax);
    layoutBar();
}

QRect TSimpleProgressBar::BarGeometry() const { return FBar->geometry(); }

void TSimpleProgressBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutBar();
}

void TSimpleProgressBar::layoutBar()
{
    const QRect inner = contentsRect();
    // A negative Max or Position would give a negative size: nothing is drawn then.
    auto part = [this](int extent) {
        const double share = FMax > 0 ? double(FPosition) / FMax : 0.0;
        return std::max(0, int(share * (extent - 2)));
    };
    // pbHorizontal grows the bar upwards from the bottom of the contents; the other orientation
    // grows it rightwards from the left. Example: Max 100, Position 50 and a height of 100 give
    // int(0.5*98)=49 pixels, anchored at the bottom.
    if (FOrientation == pbHorizontal) {
        const int h = std::min(inner.height(), part(height()));
        FBar->setGeometry(inner.left(), inner.bottom() + 1 - h, inner.width(), h);
    } else {
        const int w = std::min(inner.width(), part(width()));
        FBar->setGeometry(inner.left(), inner.top(), w, inner.height());
    }
}

} // namespace varnelle
