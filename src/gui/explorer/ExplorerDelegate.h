#pragma once
// Draws list items for the icon, thumbnail, tile and filmstrip views.

#include "core/common/ExplorerList.h"

#include <QStyledItemDelegate>

namespace varnelle {

class TExplorerDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TExplorerDelegate(QObject *parent = nullptr);

    void setMode(ExplorerViewMode mode) { m_mode = mode; }
    /// Thumbnail cell (thumbnail view) and whether captions are drawn.
    void setThumbCell(const QSize &cell, bool hideCaptions);
    /// Item size of the small-icon and list views (their rows are as wide as the grid).
    void setListCell(const QSize &cell) { m_listCell = cell; }
    /// The full cell of an item in the current mode (the list's grid minus spacing).
    QSize CellSize() const;
    static constexpr int FilmCell = 96;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    void paintPicture(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index, const QSize &cell,
                      bool caption) const;
    void paintTile(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const;
    void paintLarge(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const;

    ExplorerViewMode m_mode = ExplorerViewMode::List;
    QSize m_thumbCell{120, 120};
    bool m_hideCaptions = false;
    QSize m_listCell;
};

} // namespace varnelle
