#pragma once
// The thumbnail hint: a small floating window with a scaled picture of the hovered file beside the
// mouse pointer. The picture is decoded on a worker; hovering over the hint hides it.

#include "core/common/Job.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;

namespace varnelle {

/// The size a picture of w × h takes within maxW × maxH (the longer side to the maximum).
QSize ThumbScaledSize(QSize image, int maxWidth, int maxHeight);

/// Where the hint window goes for a cursor position (screen pixels): 30 pixels left of the pointer
/// when there is room on its screen, else 30 right of it; not below the main window's bottom − 30.
QPoint ThumbHintPosition(QPoint cursor, QSize window, int screenLeft, int mainTop, int mainHeight);

class TThumbForm : public QWidget
{
    Q_OBJECT
public:
    TThumbForm();
    ~TThumbForm() override;

    /// Longest edge of the picture; read each time a picture is shown.
    void setMaxSize(int pixels) { m_maxSize = pixels; }
    int maxSize() const { return m_maxSize; }
    /// 0 transparent … 255 opaque.
    void setOpacity(int alpha);

    /// Shows the picture of a file (decoded on a worker; the window appears when it is ready). The
    /// same path as last time does nothing; a file that is not a picture hides the window.
    void ShowThumbnail(const QString &path);
    QString lastPath() const { return m_lastPath; }
    const QImage &picture() const { return m_picture; }
    bool isDecoding() const { return static_cast<bool>(m_job); }

Q_SIGNALS:
    /// A decode ended (shown or failed).
    void decoded();
    /// The window is about to appear at its new size: move it now, or it maps where it was.
    void aboutToShow();

protected:
    void enterEvent(QEnterEvent *event) override;

private:
    void decodeEnded();

    QStringList m_extensions;
    QString m_lastPath;
    QImage m_picture;
    QLabel *m_image = nullptr;
    int m_maxSize = 350;
    std::unique_ptr<Job<QImage>> m_job;
    QString m_jobPath;
    QString m_pendingPath;  // asked for while a decode ran
};

} // namespace varnelle
