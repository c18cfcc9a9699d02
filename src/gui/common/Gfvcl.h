#pragma once
// A panel painted with colour bands from a begin to an end colour.

#include "core/common/GradientBands.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace varnelle {

class TGradientFill : public QWidget
{
    Q_OBJECT
public:
    explicit TGradientFill(QWidget *parent = nullptr);

    QColor BeginColor() const { return FBeginColor; }
    void setBeginColor(const QColor &color);
    QColor EndColor() const { return FEndColor; }
    void setEndColor(const QColor &color);
    TFillDirection FillDirection() const { return FFillDirection; }
    void setFillDirection(TFillDirection direction);
    /// 1 to 255; other values are clamped.
    int NumberOfColors() const { return FNumberOfColors; }
    void setNumberOfColors(int count);
    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool on);

    /// The bands for the current size (what paintEvent draws).
    std::vector<TGradientBand> Bands() const;

    QSize sizeHint() const override { return QSize(105, 105); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FBeginColor = QColor(0, 0, 255);
    QColor FEndColor = Qt::black;
    TFillDirection FFillDirection = fdTopToBottom;
    int FNumberOfColors = 16;
    bool FAutoSize = false;
};

/// The silver-to-white title strip of the preview and the file list, with its centred title label
/// (returned through title).
TGradientFill *CreateTitleBar(QWidget *parent, int height, QLabel **title);

} // namespace varnelle
