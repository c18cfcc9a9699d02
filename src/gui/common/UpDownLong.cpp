/*
 * A pair of auto-repeating arrow buttons that step an integer between Min and Max and can mirror
 * it in an attached QLineEdit. With an edit attached, Position() prefers the number parsed from
 * its text, Step() moves from that value, and showPosition writes the result back. An event filter
 * on the edit turns Up and Down keys into steps and keeps the control beside the edit as it moves
 * or resizes. OnChanging and OnChangingEx are asked before each move is stored and can refuse it.
 */
#include "gui/common/UpDownLong.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <algorithm>

namespace varnelle {

TCustomUpDownLong::TCustomUpDownLong(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpDownLong"));
    FUp = new QToolButton(this);
    FUp->setObjectName(QStringLiteral("Up"));
    FDown = new QToolButton(this);
    FDown->setObjectName(QStringLiteral("Down"));
    for (QToolButton *b : {FUp, FDown}) {
        b->setAutoRepeat(true);
        // NoFocus leaves keyboard focus in the edit while the buttons are clicked.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(FUp, &QToolButton::clicked, this, [this] { Step(btNext); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(btPrev); });
    resize(17, 24);
    arrangeButtons();
}

void TCustomUpDownLong::setMin(int value)
{
    FMin = value;
    // Min may exceed Max: the range is whichever order the two form, which keeps std::clamp's low
    // bound below its high one. For example, Min 50 with Max 100 moves a position of 0 to 50.
    FPosition = std::clamp(FPosition, std::min(FMin, FMax), std::max(FMin, FMax));
    showPosition();
}

void TCustomUpDownLong::setMax(int value)
{
    FMax = value;
    FPosition = std::clamp(FPosition, std::min(FMin, FMax), std::max(FMin, FMax));
    showPosition();
}

int TCustomUpDownLong::Position() const
{
    if (FAssociate) {
        QString text = FAssociate->text();
        const QLocale locale;
        // Group separators and plain, no-break and narrow no-break spaces are stripped, so text
        // shown with grouping, such as 12 345, parses back as 12345.
        text.remove(locale.groupSeparator()).remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
        bool ok = false;
        // Parsing in 64 bits lets text beyond the int range clamp to the nearer end instead of
        // failing; text that does not parse falls back to FPosition.
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            return int(std::clamp<qint64>(v, std::min(FMin, FMax), std::max(FMin, FMax)));
    }
    return FPosition;
}

void TCustomUpDownLong::setPosition(int value)
{
    FPosition = std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax));
    showPosition();
}

void TCustomUpDownLong::setAssociate(QLineEdit *edit)
{
    // The previous edit loses the filter, so its keys no longer step this control.
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = edit;
    FAssociateObject = edit;
    if (FAssociate) {
        FAssociate->installEventFilter(this);
        placeBesideAssociate();
        showPosition();
    }
}

void TCustomUpDownLong::setAlignButton(TUDAlignButton align)
{
    FAlignButton = align;
    placeBesideAssociate();
}

void TCustomUpDownLong::setOrientation(TUDOrientation orientation)
{
    FOrientation = orientation;
    arrangeButtons();
}

void TCustomUpDownLong::setThousands(bool on)
{
    FThousands = on;
    showPosition();
}

void TCustomUpDownLong::Step(TUDBtnType button)
{
    const int current = Position();
    // The sum is formed in 64 bits, because Max 2147483647 plus an increment of 1 would overflow
    // int.
    const qint64 wanted = qint64(current) + (button == btNext ? FIncrement : -qint64(FIncrement));
    const int lo = std::min(FMin, FMax), hi = std::max(FMin, FMax);
    qint64 next = wanted;
    // Past an end, wrapping jumps to the opposite end and otherwise the value stops at the end.
    // For example, in 0..100 at 98 with increment 5 the wanted 103 gives 0 with wrap and 100
    // without.
    if (wanted > hi)
        next = FWrap ? lo : hi;
    else if (wanted < lo)
        next = FWrap ? hi : lo;
    // A step that lands where it began, as at an end without wrap, asks no handler and writes
    // nothing.
    if (next != current) {
        bool allow = true;
        // Both handlers share one allow flag, so OnChangingEx sees the answer of OnChanging and
        // may overturn it.
        if (OnChanging)
            OnChanging(allow);
        if (OnChangingEx)
            OnChangingEx(allow, int(next), button == btNext ? updUp : updDown);
        if (allow) {
            FPosition = int(next);
            showPosition();
        }
    }
    Q_EMIT OnClick(button);
}

void TCustomUpDownLong::showPosition()
{
    if (!FAssociate)
        return;
    FAssociate->setText(FThousands ? QLocale().toString(FPosition) : QString::number(FPosition));
}

void TCustomUpDownLong::placeBesideAssociate()
{
    // Geometry is in parent coordinates, so the control is placed only when it shares the edit's
    // parent.
    if (!FAssociate || FAssociate->parentWidget() != parentWidget())
        return;
    const QRect r = FAssociate->geometry();
    const int w = width();
    // Right alignment starts one pixel past the edit's right edge, and left alignment puts the
    // control's full width before the edit; either way the height follows the edit.
    if (FAlignButton == udRight)
        setGeometry(r.right() + 1, r.top(), w, r.height());
    else
        setGeometry(r.left() - w, r.top(), w, r.height());
}

void TCustomUpDownLong::arrangeButtons()
{
    const bool vertical = FOrientation == udVertical;
    FUp->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    FDown->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    if (vertical) {
        // With an odd height the lower button gets the extra pixel.
        FUp->setGeometry(0, 0, width(), height() / 2);
        FDown->setGeometry(0, height() / 2, width(), height() - height() / 2);
    } else {
        // Horizontally, Down (left arrow) takes the left half and Up takes the right half, which
        // gets the extra pixel of an odd width.
        FDown->setGeometry(0, 0, width() / 2, height());
        FUp->setGeometry(width() / 2, 0, width() - width() / 2, height());
    }
}

void TCustomUpDownLong::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeButtons();
}

bool TCustomUpDownLong::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the edit are consumed as steps; every other key reaches the edit.
    if (watched == FAssociateObject && FArrowKeys && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? btNext : btPrev);
            return true;
        }
    }
    // Following the edit's moves and resizes keeps the control attached to its side.
    if (watched == FAssociateObject && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBesideAssociate();
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
