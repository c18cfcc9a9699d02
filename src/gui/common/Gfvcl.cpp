/*
 * Paints a panel with solid colour bands from a begin colour to an end colour. GradientFillBands
 * computes the bands along the fill axis: the height for vertical directions, the width otherwise.
 * Each setter stores its value and schedules a repaint. paintEvent draws the bands into an
 * off-screen pixmap and copies it to the screen in one step. CreateTitleBar builds the
 * silver-to-white title strip with a centred 14-point label.
 */
#include "gui/common/Gfvcl.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace varnelle {

namespace {
// Alpha is dropped; the bands are opaque RGB.
TRgb toRgb(const QColor &c) { return {c.red(), c.green(), c.blue()}; }
// Top-to-bottom and bottom-to-top run along the height; the other directions run along the width.
bool vertical(TFillDirection d) { return d == fdTopToBottom || d == fdBottomToTop; }
} // namespace

TGradientFill::TGradientFill(QWidget *parent) : QWidget(parent)
{
    resize(105, 105);
    // Qt skips clearing the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientFill::setBeginColor(const QColor &color) { FBeginColor = color; update(); }
void TGradientFill::setEndColor(const QColor &color) { FEndColor = color; update(); }
void TGradientFill::setFillDirection(TFillDirection direction) { FFillDirection = direction; update(); }
// 0 becomes 1 and 300 becomes 255.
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
    // The pixmap is sized in device pixels; setting the ratio lets the painter use logical
    // coordinates and keeps the bands sharp on high-DPI screens.
    buffer.setDevicePixelRatio(devicePixelRatioF());
    {
        QPainter p(&buffer);
        const bool v = vertical(FFillDirection);
        for (const TGradientBand &band : Bands()) {
            // Empty or reversed bands are skipped rather than drawn with a negative extent.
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

// title must point to a valid pointer; it receives the label, which is a child of the bar.
TGradientFill *CreateTitleBar(QWidget *parent, int height, QLabel **title)
{
    auto *bar = new TGradientFill(parent);
    bar->setObjectName(QStringLiteral("TitleBar"));
    bar->setFixedHeight(height);
    bar->setBeginColor(QColor(0xC0, 0xC0, 0xC0));
    bar->setEndColor(Qt::white);
    bar->setNumberOfColors(255);
    bar->setFillDirection(fdTopToBottom);

    *title = new QLabel(bar);
    (*title)->setObjectName(QStringLiteral("Title"));
    (*title)->setAlignment(Qt::AlignCenter);
    // the UI's own family: a named display font that is missing would fall back to a serif
    QFont titleFont = bar->font();
    // Only the size is changed, so the label keeps the interface's font family.
    titleFont.setPointSize(14);
    (*title)->setFont(titleFont);
    return bar;
}

} // namespace varnelle
