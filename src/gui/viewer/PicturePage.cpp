/*
 * Draws one picture centred on a black page, decoded by a worker job at the size that fits the
 * page. Each decode takes a new generation number. When a job finishes, its image replaces the
 * shown one only if no newer decode or clear has happened since and the image is not null. A
 * finished job is removed from m_jobs and deleted later, and loaded is emitted for every job.
 */
#include "gui/viewer/PicturePage.h"

#include "gui/viewer/ViewerRules.h"

#include <QImageReader>
#include <QPainter>

namespace varnelle {

PicturePage::PicturePage(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

PicturePage::~PicturePage() = default;

void PicturePage::showFile(const QString &path)
{
    m_path = path;
    decode();
}

void PicturePage::clear()
{
    m_path.clear();
    m_picture = QImage();
    // Bumping the generation makes any decode still running finish without showing its picture.
    ++m_generation;
    update();
}

void PicturePage::decode()
{
    if (m_path.isEmpty())
        return;
    const quint64 generation = ++m_generation;
    // The path and page size are copied, so the worker decodes for the values of this request.
    const QString path = m_path;
    const QSize area = size();
    auto job = std::make_unique<Job<QImage>>([path, area](JobControl &) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize shown = FitPicture(reader.size(), area);
        // large pictures are decoded at the size shown, not at full size
        if (shown.isValid() && shown != reader.size())
            reader.setScaledSize(shown);
        QImage image = reader.read();
        // When the reader cannot report the size up front, the full image is read and then scaled
        // down to fit.
        if (!image.isNull() && !shown.isValid())
            image = image.scaled(FitPicture(image.size(), area), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    });
    Job<QImage> *raw = job.get();
    connect(raw, &JobBase::finished, this, [this, raw, generation] {
        if (generation == m_generation && !raw->report().isNull()) {
            m_picture = raw->report();
            update();
        }
        for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
            if (it->get() == raw) {
                it->release()->deleteLater();  // not deleted inside its own signal
                m_jobs.erase(it);
                break;
            }
        }
        Q_EMIT loaded();
    });
    m_jobs.push_back(std::move(job));
    raw->start();
}

void PicturePage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QSize shown = m_picture.size();
    // The picture is centred; one smaller than the page leaves black borders around it.
    painter.drawImage(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_picture);
}

void PicturePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden page skips the decode; the page size at the next showFile is used instead.
    if (isVisible())
        decode();
}

} // namespace varnelle
