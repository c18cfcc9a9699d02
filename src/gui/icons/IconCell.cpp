/*
 * Converts icons between IconBitmap and QImage, and paints one icon in a fixed-size cell. setIcon
 * stores the bitmap and its converted image together, so icon() and image() describe the same
 * icon. Painting draws that image into drawRect.
 */
#include "gui/icons/IconCell.h"

#include <QPainter>

namespace varnelle {

QImage IconToImage(const IconBitmap &icon)
{
    // A PNG icon is decoded as it is; its colour and mask data are not looked at.
    if (!icon.png.isEmpty())
        return QImage::fromData(icon.png, "PNG").convertToFormat(QImage::Format_ARGB32);
    if (!icon.hasPixels())
        return {};
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    // If any pixel has a non-zero alpha byte, the colours are taken with their own alpha and the
    // mask is ignored. Otherwise the mask decides: 0x00FF0000 becomes 0xFFFF0000 when unmasked and
    // 0 when masked.
    const bool alpha = std::any_of(icon.colour.begin(), icon.colour.end(),
                                   [](quint32 p) { return p & 0xFF000000u; });
    for (int y = 0; y < icon.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < icon.width; ++x) {
            const size_t i = size_t(y) * size_t(icon.width) + size_t(x);
            const quint32 p = icon.colour[i];
            // A mask shorter than the colour data leaves the remaining pixels unmasked, so they
            // are opaque.
            const bool masked = i < icon.mask.size() && icon.mask[i];
            line[x] = alpha ? p : (masked ? 0u : (p | 0xFF000000u));
        }
    }
    return image;
}

IconBitmap ImageToIcon(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IconBitmap icon;
    icon.width = image.width();
    icon.height = image.height();
    icon.bitCount = 32;
    icon.colour.resize(size_t(icon.width) * size_t(icon.height));
    icon.mask.resize(icon.colour.size());
    for (int y = 0; y < icon.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < icon.width; ++x) {
            const size_t i = size_t(y) * size_t(icon.width) + size_t(x);
            icon.colour[i] = line[x];
            // The mask is 1 exactly where alpha is 0. Converting back therefore gives the same
            // pixels, even for an image that is fully transparent.
            icon.mask[i] = qAlpha(line[x]) == 0 ? 1 : 0;
        }
    }
    return icon;
}

TitIcon::TitIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(CellSize, CellSize);
}

void TitIcon::setIcon(const IconBitmap &icon)
{
    FMyIcon = icon;
    m_image = IconToImage(icon);
    update();
}

QRect TitIcon::drawRect() const
{
    // The rectangle from (9, 9) to (24, 24) is 16 × 16, so a 16-pixel icon is drawn unscaled.
    // Every other size is scaled over the whole 32 × 32 cell.
    if (m_image.width() == 16 && m_image.height() == 16)
        return QRect(QPoint(9, 9), QPoint(24, 24));
    return rect();
}

void TitIcon::paintEvent(QPaintEvent *)
{
    // A cell with no image paints nothing.
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawRect(), m_image);
}

} // namespace varnelle
