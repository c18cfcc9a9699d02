#pragma once
// The two progress bars of the tools: a marquee for work of unknown length and a plain bar.

#include "core/common/Allgemein.h"

#include <QColor>
#include <QFrame>
#include <QProgressBar>
#include <QTimer>

namespace varnelle {

/// A progress bar whose block runs back and forth while Active.
class TMarqueeProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit TMarqueeProgressBar(QWidget *parent = nullptr);

    bool Active() const { return FActive; }
    void setActive(bool on);
    /// Milliseconds per animation step.
    int AnimationSpeed() const { return FAnimationSpeed; }
    void setAnimationSpeed(int ms);
    /// Position of the running block in pixels from the left edge of the groove.
    int BlockOffset() const { return FOffset; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();

    bool FActive = false;
    int FAnimationSpeed = 60;
    int FOffset = 0;
    int FStepDirection = 1;
    QTimer FTimer;
};

/// A lowered panel holding a borderless bar of `Color`.
class TSimpleProgressBar : public QFrame
{
    Q_OBJECT
public:
    explicit TSimpleProgressBar(QWidget *parent = nullptr);

    QColor Color() const { return FColor; }
    void setColor(const QColor &color);
    /// 0 is stored as 1.
    int Max() const { return FMax; }
    void setMax(int value);
    TOrientation Orientation() const { return FOrientation; }
    void setOrientation(TOrientation orientation);
    /// Capped at Max.
    int Position() const { return FPosition; }
    void setPosition(int value);

    /// The bar's geometry inside the panel.
    QRect BarGeometry() const;

    QSize sizeHint() const override { return QSize(20, 100); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBar();

    QColor FColor = Qt::white;
    int FMax = 100;
    TOrientation FOrientation = pbHorizontal;
    int FPosition = 0;
    QWidget *FBar = nullptr;
};

} // namespace varnelle
