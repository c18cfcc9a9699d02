/*
 * Pops up a frameless, always-on-top tool-tip window with a thumbnail of a picture file.
 * ShowThumbnail runs one worker decode at a time, scaled to at most m_maxSize on the longer side.
 * A request made during a decode is kept in m_pendingPath, and only the newest such request is
 * kept. decodeEnded either moves on to the pending path or shows the finished image, emitting
 * aboutToShow before the window is mapped so the owner can place it. ThumbScaledSize and
 * ThumbHintPosition hold the size and placement arithmetic.
 */
#include "gui/viewer/ThumbHint.h"

#include "gui/viewer/ViewerRules.h"

#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace varnelle {

QSize ThumbScaledSize(QSize image, int maxWidth, int maxHeight)
{
    if (image.isEmpty())
        return {};
    if (image.width() <= maxWidth && image.height() <= maxHeight)
        return image;
    const qint64 w = image.width();
    const qint64 h = image.height();
    // The longer side goes to the maximum. For example, 700 × 350 within 350 × 350 gives 350 ×
    // 175, and 10000 × 10 gives 350 × 1, since the short side never drops below 1. The 64-bit
    // products keep large sizes from overflowing.
    if (h >= w)
        return QSize(qMax<int>(1, int(maxHeight * w / h)), maxHeight);
    return QSize(maxWidth, qMax<int>(1, int(maxWidth * h / w)));
}

QPoint ThumbHintPosition(QPoint cursor, QSize window, int screenLeft, int mainTop, int mainHeight)
{
    // Example: cursor x 200, a window 300 wide, screen left 0: 200 − 300 − 30 is below 0, so the
    // window goes to x 230.
    const int left = cursor.x() - window.width() - 30 < screenLeft ? cursor.x() + 30
                                                                   : cursor.x() - window.width() - 30;
    // Example: mainTop 100, mainHeight 800, a window 200 high and cursor y 750: 770 < 850, so top
    // becomes 100 + 800 − 200 − 30 = 670.
    const int top = mainHeight - 30 < cursor.y() + window.height() - mainTop
                        ? mainTop + mainHeight - window.height() - 30
                        : cursor.y();
    return {left, top};
}

TThumbForm::TThumbForm()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_extensions(PictureExtensions())
{
    setObjectName(QStringLiteral("ThumbForm"));
    // Showing without activation leaves the keyboard focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_image = new QLabel(panel);
    m_image->setObjectName(QStringLiteral("HintImage"));
    m_image->setAlignment(Qt::AlignCenter);
    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(m_image);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

TThumbForm::~TThumbForm() = default;

void TThumbForm::setOpacity(int alpha)
{
    // Maps 0…255 onto opacity 0.0…1.0; for example 128 gives about 0.5.
    setWindowOpacity(qBound(0, alpha & 0xFF, 255) / 255.0);
}

void TThumbForm::ShowThumbnail(const QString &path)
{
    // A repeat of the last path does nothing, even one that is still decoding or pending.
    if (path == m_lastPath)
        return;
    m_lastPath = path;
    const QString extension = u'.' + QFileInfo(path).suffix().toLower();
    if (!m_extensions.contains(extension)) {
        hide();
        return;
    }
    if (m_job) {  // one decode at a time; the newest request waits for it
        m_pendingPath = path;
        return;
    }
    m_jobPath = path;
    // The maximum size is read now, so a change made during a decode applies from the next
    // picture.
    const int maxSize = m_maxSize;
    m_job = std::make_unique<Job<QImage>>([path, maxSize](JobControl &) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize shown = ThumbScaledSize(reader.size(), maxSize, maxSize);
        if (shown.isValid())
            reader.setScaledSize(shown);
        QImage image = reader.read();
        if (!image.isNull() && !shown.isValid())
            image = image.scaled(ThumbScaledSize(image.size(), maxSize, maxSize), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        return image;
    });
    connect(m_job.get(), &JobBase::finished, this, &TThumbForm::decodeEnded);
    m_job->start();
}

void TThumbForm::decodeEnded()
{
    const QImage image = m_job->report();
    const QString path = m_jobPath;
    m_job.release()->deleteLater();
    const QString pending = std::exchange(m_pendingPath, QString());
    // A pending path that differs from the decoded one wins: the finished image is dropped, and
    // m_lastPath is cleared so ShowThumbnail does not treat the pending path as a repeat.
    if (!pending.isEmpty() && pending != path) {  // the pointer moved on meanwhile
        m_lastPath.clear();
        ShowThumbnail(pending);
        Q_EMIT decoded();
        return;
    }
    // Hidden first so the window reappears at its new fixed size; it stays hidden if the decode
    // failed or the pointer has since moved to a file that is not a picture.
    hide();
    if (!image.isNull() && path == m_lastPath) {
        m_picture = image;
        m_image->setPixmap(QPixmap::fromImage(image));
        // The extra 4 pixels around the image leave room for the panel's frame and margins.
        setFixedSize(image.width() + 4, image.height() + 4);
        // placed first: mapped under the pointer it would take the hover and hide itself
        Q_EMIT aboutToShow();
        show();
    }
    Q_EMIT decoded();
}

void TThumbForm::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    hide();
}

} // namespace varnelle
