#pragma once
// The 150 x 150 palette box of the bitmap page: 2, 16 or 256 entries in a grid; the entry under
// the mouse is reported for the R/G/B text below it.

#include <QWidget>
#include <vector>

namespace varnelle {

class PaletteBox : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Side = 150;

    explicit PaletteBox(QWidget *parent = nullptr);

    /// Entries as 0x00RRGGBB; `size` is the palette size (2^bits, at most 256) that picks the grid.
    void setPalette(const std::vector<quint32> &entries, int size);
    const std::vector<quint32> &entries() const { return m_entries; }
    int paletteSize() const { return m_size; }
    /// The entry's colour, invalid for an entry the file did not hold.
    QColor colorAt(int index) const;

    QSize sizeHint() const override { return {Side, Side}; }

Q_SIGNALS:
    /// The entry under the mouse changed; -1 between or outside cells.
    void hovered(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::vector<quint32> m_entries;
    int m_size = 0;
    int m_hovered = -1;
};

} // namespace varnelle
