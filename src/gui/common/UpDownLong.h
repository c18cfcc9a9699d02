#pragma once
// An up/down control with a full 32-bit range, optionally driving a text box.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>

class QToolButton;

namespace varnelle {

enum TUDAlignButton : quint8 { udLeft, udRight };
enum TUDOrientation : quint8 { udHorizontal, udVertical };
enum TUDBtnType : quint8 { btNext, btPrev };
enum TUpDownDirection : quint8 { updNone, updUp, updDown };

class TCustomUpDownLong : public QWidget
{
    Q_OBJECT
public:
    explicit TCustomUpDownLong(QWidget *parent = nullptr);

    int Min() const { return FMin; }
    void setMin(int value);
    int Max() const { return FMax; }
    void setMax(int value);
    /// The position; with a text box attached, the number the box shows (group separators allowed),
    /// kept within Min..Max.
    int Position() const;
    void setPosition(int value);
    int Increment() const { return FIncrement; }
    void setIncrement(int value) { FIncrement = value; }
    /// The text box that shows the position (not owned); the control sits beside it.
    QLineEdit *Associate() const { return FAssociate; }
    void setAssociate(QLineEdit *edit);
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void setAlignButton(TUDAlignButton align);
    TUDOrientation Orientation() const { return FOrientation; }
    void setOrientation(TUDOrientation orientation);
    bool ArrowKeys() const { return FArrowKeys; }
    void setArrowKeys(bool on) { FArrowKeys = on; }
    bool Thousands() const { return FThousands; }
    void setThousands(bool on);
    bool Wrap() const { return FWrap; }
    void setWrap(bool on) { FWrap = on; }

    /// Asked before a move; set allow to false to refuse it.
    std::function<void(bool &allow)> OnChanging;
    std::function<void(bool &allow, int newValue, TUpDownDirection direction)> OnChangingEx;

    /// One step up (btNext) or down (btPrev), as a click on the button does.
    void Step(TUDBtnType button);

    QToolButton *upButton() const { return FUp; }
    QToolButton *downButton() const { return FDown; }

Q_SIGNALS:
    /// A button was clicked (also when the move was refused or at the end of the range).
    void OnClick(TUDBtnType button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPosition();
    void placeBesideAssociate();
    void arrangeButtons();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FIncrement = 1;
    QPointer<QLineEdit> FAssociate;
    // compared in the event filter: a QPointer would cast an edit that is being destroyed
    const QObject *FAssociateObject = nullptr;
    TUDAlignButton FAlignButton = udRight;
    TUDOrientation FOrientation = udVertical;
    bool FArrowKeys = true;
    bool FThousands = true;
    bool FWrap = false;
    QToolButton *FUp = nullptr;
    QToolButton *FDown = nullptr;
};

class TUpDownLong : public TCustomUpDownLong
{
    Q_OBJECT
public:
    using TCustomUpDownLong::TCustomUpDownLong;
};

} // namespace varnelle
