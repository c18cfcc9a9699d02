#pragma once
// One cell of the icon grid: a 32 × 32 control showing one icon (a 16-pixel icon drawn stretched
// into the middle, any other size over the whole cell).

#include "core/icons/IconBitmap.h"

#include <QImage>
#include <QWidget>

namespace varnelle {

class TitIcon : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellSize = 32;

    explicit TitIcon(QWidget *parent = nullptr);

    /// Copies the icon into the cell.
    void setIcon(const IconBitmap &icon);
    const IconBitmap &icon() const { return FMyIcon; }
    /// The icon as shown (transparent where its mask says so).
    const QImage &image() const { return m_image; }

    /// The rectangle the icon is drawn into.
    QRect drawRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconBitmap FMyIcon;
    QImage m_image;
};

/// The icon as a picture; a compressed (PNG) icon is decoded here. Null when it has no image.
QImage IconToImage(const IconBitmap &icon);
/// The pixels of a decoded picture as an icon bitmap (alpha kept, fully transparent = masked).
IconBitmap ImageToIcon(const QImage &image);

} // namespace varnelle
