#pragma once
// A tooltip-like window with a title, an icon and its own colours, shared by several controls.

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace varnelle {

class TBalloonHint : public QWidget
{
    Q_OBJECT
public:
    /// A top-level, always-on-top window that never takes the focus. Whoever creates it owns it
    /// (it has no widget parent to delete it).
    TBalloonHint();

    /// Shows `text` while the mouse rests over `control` (replaces an earlier text of it).
    void addTool(QWidget *control, const QString &text);
    void removeTool(QWidget *control);
    QString toolText(QWidget *control) const { return FTools.value(control); }
    bool hasTool(QWidget *control) const { return FTools.contains(control); }

    void setColors(const QColor &text, const QColor &back);
    QColor textColor() const { return FTextColor; }
    QColor backColor() const { return FBackColor; }
    /// icon: 0 none, 1 information, 2 warning, 3 error.
    void setTitle(const QString &title, int icon);
    QString title() const { return FTitle; }
    int icon() const { return FIcon; }

    void setDelays(int initialMs, int visibleMs, int reshowMs);
    int initialDelay() const { return FInitial; }
    int visibleDelay() const { return FVisible; }
    int reshowDelay() const { return FReshow; }

    /// The control whose text is shown (or about to be), null when none.
    QWidget *activeTool() const { return FActive; }
    /// Shows the hint for a tool at once (the timer's work; also for callers that pop it up).
    void popUp(QWidget *control, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void hideHint();
    QSize layoutSize() const;

    QHash<QWidget *, QString> FTools;
    QColor FTextColor = Qt::black;
    QColor FBackColor = QColor(0xFF, 0xFF, 0xE1);
    QString FTitle;
    int FIcon = 0;
    int FInitial = 500, FVisible = 10000, FReshow = 250;
    QPointer<QWidget> FActive;
    QTimer FShowTimer;
    QTimer FHideTimer;
    QElapsedTimer FSinceHidden;
};

} // namespace varnelle
