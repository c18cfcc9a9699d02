/*
 * Draws a palette in a fixed 150-pixel square: two halves for 2 entries, a 4 by 4 or 16 by 16 grid
 * for 16 or 256, and only the frame for any other size. Mouse moves map the position to an entry
 * through BitmapHeaderReader::PaletteIndexAt, and hovered is emitted only when that entry changes,
 * with -1 for none.
 */
#include "gui/info/PaletteBox.h"

#include "core/info/FileHeaderGraphic.h"

#include <QMouseEvent>
#include <QPainter>

namespace varnelle {

namespace {

const QColor Cream(0xFF, 0xFB, 0xF0);

struct Grid
{
    int columns = 0;
    int cell = 0;
};

// Columns times cell is 144 in both cases (4 x 36, 16 x 9); any other size gets zero columns,
// which paintEvent treats as nothing to draw.
Grid GridFor(int size)
{
    switch (size) {
    case 16: return {4, 36};
    case 256: return {16, 9};
    default: return {};
    }
}

} // namespace

PaletteBox::PaletteBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaletteBox"));
    setFixedSize(Side, Side);
    setMouseTracking(true);
}

void PaletteBox::setPalette(const std::vector<quint32> &entries, int size)
{
    m_entries = entries;
    m_size = size;
    update();
}

QColor PaletteBox::colorAt(int index) const
{
    // A palette holding fewer entries than its size leaves the missing cells cream.
    if (index < 0 || index >= int(m_entries.size()))
        return {};
    // The top byte is masked off so only 0xRRGGBB is read.
    return QColor::fromRgb(m_entries[size_t(index)] & 0xFFFFFF);
}

// Frame from (3,3) to (148,148) on cream; cells start one pixel inside the frame and are
// separated by one-pixel black lines, as the hover test expects.
void PaletteBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Cream);
    p.setPen(Qt::black);
    p.drawRect(3, 3, 145, 145);
    // Split at x 76: the left cell fills 4 to 75, the right one 77 to 147.
    if (m_size == 2) {
        p.drawLine(76, 3, 76, 148);
        for (int i = 0; i < 2; ++i)
            if (const QColor c = colorAt(i); c.isValid())
                p.fillRect(i == 0 ? QRect(4, 4, 72, 144) : QRect(77, 4, 71, 144), c);
        return;
    }
    const Grid g = GridFor(m_size);
    if (g.columns == 0)
        return;
    // Inner lines at 3 + k times cell; for 16 entries at 39, 75 and 111 in both directions.
    for (int k = 1; k < g.columns; ++k) {
        const int at = 3 + k * g.cell;
        p.drawLine(at, 3, at, 148);
        p.drawLine(3, at, 148, at);
    }
    // Row-major: entry i times columns plus j sits in row i, column j, and each fill is one pixel
    // smaller than the cell so the line stays visible.
    for (int i = 0; i < g.columns; ++i)
        for (int j = 0; j < g.columns; ++j)
            if (const QColor c = colorAt(i * g.columns + j); c.isValid())
                p.fillRect(4 + j * g.cell, 4 + i * g.cell, g.cell - 1, g.cell - 1, c);
}

void PaletteBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    int index = BitmapHeaderReader::PaletteIndexAt(m_size, pos.x(), pos.y());
    // A position over a cell beyond the entries held counts as no entry.
    if (index >= int(m_entries.size()))
        index = -1;
    if (index != m_hovered) {
        m_hovered = index;
        Q_EMIT hovered(index);
    }
}

void PaletteBox::leaveEvent(QEvent *)
{
    // Leaving the widget reports -1 once, only if an entry was hovered.
    if (m_hovered != -1) {
        m_hovered = -1;
        Q_EMIT hovered(-1);
    }
}

} // namespace varnelle
