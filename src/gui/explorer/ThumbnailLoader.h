#pragma once
// Makes thumbnails on worker threads, newest request first, and keeps them in memory; with the
// cache option on it reads and writes the freedesktop.org thumbnail cache
// ($XDG_CACHE_HOME/thumbnails/<size>/<md5 of the file URI>.png with Thumb::URI and Thumb::MTime).

#include "gui/explorer/ThumbnailOptions.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QVector>
#include <atomic>
#include <memory>

namespace varnelle {

class TThumbnailLoader : public QObject
{
    Q_OBJECT
public:
    explicit TThumbnailLoader(QObject *parent = nullptr);
    /// Waits for the thumbnails being made (each takes milliseconds).
    ~TThumbnailLoader() override;

    /// New options drop the made thumbnails when the cell size changes.
    void setOptions(const TThumbnailOptions &options);
    TThumbnailOptions Options() const { return m_options; }

    /// The thumbnail when made (scaled to fit the cell), else a null image and the path is queued.
    /// UI thread.
    QImage Thumbnail(const QString &path, qint64 mtimeSecs);
    /// Queues a path without returning anything.
    void Request(const QString &path, qint64 mtimeSecs);
    /// Forgets queued requests (the list shows another folder); running ones finish.
    void CancelPending();
    /// Queued and running requests.
    int Pending() const { return int(m_queue.size()) + m_running; }

    /// Edge of the freedesktop.org size folder used for a cell: 128, 256, 512 or 1024.
    static int BucketEdge(const QSize &cell);
    static QString BucketName(int edge);
    /// Cache file of a path for a bucket edge.
    static QString CacheFile(const QString &path, int edge);
    /// Makes one thumbnail (worker thread): from the cache when valid, else from the picture
    /// (writing the cache when asked). Returns the image scaled to fit the cell; null on failure.
    static QImage Make(const QString &path, qint64 mtimeSecs, const TThumbnailOptions &options);

Q_SIGNALS:
    /// A thumbnail is ready (or failed: Thumbnail() then keeps returning null without queueing).
    void ThumbnailReady(const QString &path);

private:
    struct Item
    {
        QImage image;
        qint64 mtime = 0;
        bool failed = false;
    };
    struct Job
    {
        QString path;
        qint64 mtime;
    };
    void pump();
    void finished(const QString &path, qint64 mtime, const QImage &image, quint64 generation);

    TThumbnailOptions m_options;
    QThreadPool m_pool;
    QCache<QString, Item> m_cache;
    QVector<Job> m_queue;       // newest at the back
    QSet<QString> m_queued;     // queued or running
    int m_running = 0;
    quint64 m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_alive;
};

} // namespace varnelle
