#include "gui/common/Gfvcl.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace varnelle {

namespace {
TRgb toRgb(const QColor &c) { return {c.red(), c.green(), c.blue()}; }
bool vertical(TFillDirection d) { return d == fdTopToBottom || d == fdBottomToTop; }
} // namespace

TGradientFill::TGradientFill(QWidget *parent) : QWidget(parent)
{
    resize(105, 105);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientFill::setBeginColor(const QColor &color) { FBeginColor = color; update(); }
void TGradientFill::setEndColor(const QColor &color) { FEndColor = color; update(); }
void TGradientFill::setFillDirection(TFillDirection direction) { FFillDirection = direction; update(); }
void TGradientFill::setNumberOfColors(int count) { FNumberOfColors = std::clamp(count, 1, 255); update(); }
void TGradientFill::setAutoSize(bool on) { FAutoSize = on; update(); }

std::vector<TGradientBand> TGradientFill::Bands() const
{
    return GradientFillBands(vertical(FFillDirection) ? height() : width(), toRgb(FBeginColor),
                             toRgb(FEndColor), FNumberOfColors, FFillDirection);
}

void TGradientFill::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Drawn off screen and copied in one step, so resizing does not flicker.
    QPixmap buffer(size() * devicePixelRatioF());
    buffer.setDevicePixelRatio(devicePixelRatioF());
    {
        QPainter p(&buffer);
        const bool v = vertical(FFillDirection);
        for (const TGradientBand &band : Bands()) {
            if (band.end <= band.start)
                continue;
            const QColor c(band.color.r, band.color.g, band.color.b);
            if (v)
                p.fillRect(0, band.start, width(), band.end - band.start, c);
            else
                p.fillRect(band.start, 0, band.end - band.start, height(), c);
        }
    }
    QPainter(this).drawPixmap(0, 0, buffer);
}

} // namespace varnelle
