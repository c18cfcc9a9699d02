#pragma once
// A label that opens a link when clicked.

#include <QColor>
#include <QLabel>
#include <functional>

class QUrl;

namespace varnelle {

class TURLLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TURLLabel(QWidget *parent = nullptr);

    /// The address to open; empty opens the caption.
    QString URL() const { return FURL; }
    void setURL(const QString &url) { FURL = url; }
    QColor ColorNormal() const { return FColorNormal; }
    void setColorNormal(const QColor &c);
    QColor ColorMoveOver() const { return FColorMoveOver; }
    void setColorMoveOver(const QColor &c) { FColorMoveOver = c; }
    QColor ColorClick() const { return FColorClick; }
    void setColorClick(const QColor &c) { FColorClick = c; }

    /// The colour the text shows now.
    QColor CurrentColor() const;

    /// Opens the link; the default hands it to the desktop. Tests replace it.
    std::function<bool(const QUrl &)> Opener;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showColor(const QColor &c);

    QString FURL;
    QColor FColorNormal = Qt::blue;
    QColor FColorMoveOver = Qt::blue;
    QColor FColorClick = Qt::red;
    bool FPressed = false;
};

} // namespace varnelle
