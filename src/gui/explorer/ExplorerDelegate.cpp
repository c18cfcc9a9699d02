/*
 * Paints and sizes list items for the large-icon, tile, thumbnail and filmstrip modes, and hands
 * every other mode to the stock QStyledItemDelegate. paint picks a painter by m_mode, and each
 * painter first draws the style's item background with no text or icon, then places its own icon,
 * image and text inside the cell. CellSize gives the fixed cell of a custom-drawn mode and an
 * invalid size for the rest; sizeHint returns that cell, and updateEditorGeometry uses it to tell
 * custom cells from stock rows. setThumbCell and setListCell only store sizes, which the view
 * picks up at its next call to sizeHint.
 */
#include "gui/explorer/ExplorerDelegate.h"

#include "core/common/SizeFormat.h"

#include "gui/explorer/ExplorerModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace varnelle {

namespace {

// Icon edge in pixels for the large-icon cell. With LargeCell 104x88 and a 2 px inset, the icon
// spans 2..49 of the inner rect, which leaves 31 px below it for the two caption lines.
constexpr int LargeIcon = 48;
constexpr int TileIcon = 48;
const QSize LargeCell(104, 88);
// Tile cell: after the 4 px inset the inner rect is 242x56, so the 48 px icon sits (56-48)/2 = 4
// px from its top.
const QSize TileCell(250, 64);

// Copies the option and strips its text, icon and decoration flag, so the style draws only the
// item's background and selection state; the callers paint text and icon themselves at their own
// positions.
void drawBackground(QPainter *p, const QStyleOptionViewItem &opt)
{
    QStyleOptionViewItem o = opt;
    o.text.clear();
    o.icon = QIcon();
    o.features &= ~QStyleOptionViewItem::HasDecoration;
    // Uses the application style when the option carries no widget.
    const QWidget *w = opt.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
}

// The Disabled colour group for disabled items, and HighlightedText instead of Text on selected
// ones, so text stays readable over the selection colour.
QColor textColor(const QStyleOptionViewItem &opt)
{
    return opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
                             opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

// Up to maxLines lines of text centred in rect, the last one elided.
void drawWrapped(QPainter *p, const QRect &rect, const QString &text, const QFont &font, int maxLines)
{
    // QTextLayout is used only to find where lines break; each line is then drawn on its own with
    // drawText, starting at rect.top().
    const QFontMetrics fm(font);
    QTextLayout layout(text, font);
    QTextOption to(Qt::AlignHCenter);
    to.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(to);
    layout.beginLayout();
    QStringList lines;
    // Stops at maxLines or when the layout runs out of text, so a short name gives a single line.
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before textStart and textLength mean anything for this line.
        line.setLineWidth(rect.width());
        const int start = line.textStart();
        // The last allowed line takes all the remaining text and elides it, so with maxLines 2 a
        // name that would wrap to three lines shows line one and the start of line two ending in
        // an ellipsis.
        if (lines.size() == maxLines - 1)
            lines.append(fm.elidedText(text.mid(start), Qt::ElideRight, rect.width()));
        else
            lines.append(text.mid(start, line.textLength()));
    }
    layout.endLayout();
    int y = rect.top();
    for (const QString &l : lines) {
        // trimmed drops the space left at a word break, which would otherwise shift the centred
        // line.
        p->drawText(QRect(rect.left(), y, rect.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop, l.trimmed());
        y += fm.height();
    }
}

} // namespace

TExplorerDelegate::TExplorerDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// hideCaptions removes both the caption's line height from CellSize and the caption drawn by
// paint.
void TExplorerDelegate::setThumbCell(const QSize &cell, bool hideCaptions)
{
    m_thumbCell = cell;
    m_hideCaptions = hideCaptions;
}

// Worked numbers: the default 120x120 thumbnail cell with captions and a 17 px font gives 128x147;
// the filmstrip gives 104 wide by 106 plus the line height. Other modes return an empty, invalid
// QSize, which sizeHint and updateEditorGeometry test for.
QSize TExplorerDelegate::CellSize() const
{
    const int lineH = QFontMetrics(QApplication::font()).height();
    switch (m_mode) {
    case ExplorerViewMode::LargeIcons: return LargeCell;
    case ExplorerViewMode::Tile: return TileCell;
    case ExplorerViewMode::Thumbnails:
        return m_thumbCell + QSize(8, 8 + (m_hideCaptions ? 0 : lineH + 2));
    case ExplorerViewMode::Filmstrip: return QSize(FilmCell, FilmCell) + QSize(8, 10 + lineH);
    default: return {};
    }
}

QSize TExplorerDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Small-icon and list rows take the stored list cell only once setListCell has given a valid
    // size; before that they fall through to the stock hint.
    if ((m_mode == ExplorerViewMode::SmallIcons || m_mode == ExplorerViewMode::List) && m_listCell.isValid())
        return m_listCell;
    const QSize cell = CellSize();
    return cell.isValid() ? cell : QStyledItemDelegate::sizeHint(option, index);
}

void TExplorerDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // No custom cell means a stock row, so the stock editor placement applies.
    if (!CellSize().isValid()) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // The editor keeps its own preferred height; only its position and width follow the cell.
    const int h = editor->sizeHint().height();
    QRect r = option.rect;
    // Tile puts the editor right of the icon at the top: 48 + 10 in from the left and 62 narrower,
    // so in a 250 px cell it starts at 58 and is 188 wide. Other modes lay it across the full
    // width at the bottom, over the caption.
    if (m_mode == ExplorerViewMode::Tile)
        r = QRect(r.left() + TileIcon + 10, r.top() + 4, r.width() - TileIcon - 14, h);
    else
        r = QRect(r.left(), r.bottom() - h, r.width(), h);
    editor->setGeometry(r);
}

void TExplorerDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    // Fills text, icon, font and state from the index into the copy that the painters read.
    initStyleOption(&opt, index);
    // save and restore keep the pen, font and render hints the painters set from reaching the next
    // item.
    painter->save();
    switch (m_mode) {
    case ExplorerViewMode::LargeIcons: paintLarge(painter, opt, index); break;
    case ExplorerViewMode::Tile: paintTile(painter, opt, index); break;
    case ExplorerViewMode::Thumbnails: paintPicture(painter, opt, index, m_thumbCell, !m_hideCaptions); break;
    case ExplorerViewMode::Filmstrip: paintPicture(painter, opt, index, QSize(FilmCell, FilmCell), true); break;
    default:
        // Restores before the stock paint, and hands it the untouched option, since the stock
        // paint fills the option from the index itself.
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->restore();
}

void TExplorerDelegate::paintLarge(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const
{
    drawBackground(p, opt);
    const QRect r = opt.rect.adjusted(2, 2, -2, -2);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QRect iconRect(r.left() + (r.width() - LargeIcon) / 2, r.top() + 2, LargeIcon, LargeIcon);
    // The selected icon mode lets the theme supply a highlighted variant on selected items.
    icon.paint(p, iconRect, Qt::AlignCenter, opt.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal);
    p->setPen(textColor(opt));
    p->setFont(opt.font);
    drawWrapped(p, QRect(r.left(), iconRect.bottom() + 3, r.width(), r.bottom() - iconRect.bottom() - 3),
                opt.text, opt.font, 2);
}

void TExplorerDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const
{
    drawBackground(p, opt);
    const QRect r = opt.rect.adjusted(4, 4, -4, -4);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QRect iconRect(r.left(), r.top() + (r.height() - TileIcon) / 2, TileIcon, TileIcon);
    icon.paint(p, iconRect, Qt::AlignCenter, opt.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal);
    const QFontMetrics fm(opt.font);
    const int x = iconRect.right() + 8, w = r.right() - x;
    // Name, then type, then the size for non-folders only, so folders show two lines and files
    // three.
    QStringList lines{opt.text, index.data(TExplorerModel::TypeRole).toString()};
    if (!index.data(TExplorerModel::FolderRole).toBool())
        lines.append(SizeText(index.data(TExplorerModel::SizeRole).toLongLong()));
    // Centres the whole block vertically: three 16 px lines in the 56 px inner rect start 4 px
    // down.
    int y = r.top() + (r.height() - int(lines.size()) * fm.height()) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        QColor c = textColor(opt);
        // Lines after the name use the muted PlaceholderText colour, except on selected items,
        // where every line keeps the highlighted text colour.
        if (i > 0 && !(opt.state & QStyle::State_Selected))
            c = opt.palette.color(QPalette::PlaceholderText);
        p->setPen(c);
        p->drawText(QRect(x, y, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(lines[i], Qt::ElideRight, w));
        y += fm.height();
    }
}

void TExplorerDelegate::paintPicture(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index,
                                     const QSize &cell, bool caption) const
{
    drawBackground(p, opt);
    const QFontMetrics fm(opt.font);
    const QRect r = opt.rect.adjusted(3, 3, -3, -3);
    // The picture box has the full cell size, centred across and 1 px below the top of the inset
    // rect; the caption goes under it.
    const QRect box(r.left() + (r.width() - cell.width()) / 2, r.top() + 1, cell.width(), cell.height());
    const QImage img = index.data(TExplorerModel::ThumbnailRole).value<QImage>();
    if (!img.isNull()) {
        QSize s = img.size();
        // Images are only scaled down, keeping their aspect: a 400x300 image in a 120x120 box
        // becomes 120x90 and is centred 15 px down, while a 64x64 image is drawn at its own size.
        if (s.width() > box.width() || s.height() > box.height())
            s.scale(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.left() + (box.width() - s.width()) / 2, box.top() + (box.height() - s.height()) / 2,
                           s.width(), s.height());
        // Smooth filtering only when the image is actually resized.
        p->setRenderHint(QPainter::SmoothPixmapTransform, s != img.size());
        p->drawImage(target, img);
        p->setPen(opt.palette.color(QPalette::Mid));
        // A one-pixel frame in the Mid colour around the image.
        p->drawRect(target.adjusted(-1, -1, 0, 0));
    } else {
        // no thumbnail (yet): the type icon, half the cell
        const int edge = qBound(16, qMin(cell.width(), cell.height()) / 2, 256);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(p, QRect(box.left() + (box.width() - edge) / 2, box.top() + (box.height() - edge) / 2, edge, edge));
    }
    if (caption) {
        p->setPen(textColor(opt));
        p->setFont(opt.font);
        // Elided in the middle so both the start of a long name and its extension stay visible.
        p->drawText(QRect(r.left(), box.bottom() + 3, r.width(), fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                    fm.elidedText(opt.text, Qt::ElideMiddle, r.width()));
    }
}

} // namespace varnelle
