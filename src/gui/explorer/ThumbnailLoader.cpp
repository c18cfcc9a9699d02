/*
 * Turns image files into cell-sized thumbnails on a thread pool. Request() queues paths; pump()
 * keeps up to twice the thread count of jobs running, newest first, each calling the static Make()
 * with copied options. Results return to the loader's thread through a queued call to finished(),
 * which caches them by cost in KB and starts more jobs. A generation counter drops results made
 * under old options, and the shared m_alive flag lets jobs still running at destruction skip work
 * and callback. Make() reads and writes cache PNGs whose tEXt chunks are built and parsed by hand.
 */
#include "gui/explorer/ThumbnailLoader.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTransform>
#include <QUrl>
#include <array>

namespace varnelle {

namespace {

// Reads 16 or 32 bits at p, little-endian when le, else big-endian; callers check bounds first.
quint16 rd16(const uchar *p, bool le) { return le ? quint16(p[0] | p[1] << 8) : quint16(p[0] << 8 | p[1]); }
quint32 rd32(const uchar *p, bool le)
{
    return le ? quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24
              : quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Applies an EXIF orientation value by mirroring and rotating; 5 and 7 mirror first, then rotate;
// 1 and unknown values return the image unchanged.
QImage oriented(QImage img, int orientation)
{
    QTransform t;
    switch (orientation) {
    case 2: return img.mirrored(true, false);
    case 3: t.rotate(180); break;
    case 4: return img.mirrored(false, true);
    case 5: t.rotate(90); img = img.mirrored(true, false); break;
    case 6: t.rotate(90); break;
    case 7: t.rotate(-90); img = img.mirrored(true, false); break;
    case 8: t.rotate(-90); break;
    default: return img;
    }
    return img.transformed(t);
}

// The JPEG thumbnail of a JPEG's EXIF block (IFD1), turned by the main picture's orientation.
// Camera files carry one of about 160 x 120, enough for small cells and far faster than decoding.
QImage exifThumbnail(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = f.read(2);
    // A JPEG starts with the start-of-image marker; any other file has no EXIF block here.
    if (head.size() < 2 || uchar(head[0]) != 0xFF || uchar(head[1]) != 0xD8)
        return {};
    // Scans at most 16 segments; the big-endian length counts its own two bytes, hence the minus
    // 2.
    for (int guard = 0; guard < 16; ++guard) {
        const QByteArray m = f.read(4);
        if (m.size() < 4 || uchar(m[0]) != 0xFF)
            return {};
        const int marker = uchar(m[1]);
        const int len = (uchar(m[2]) << 8 | uchar(m[3])) - 2;
        // Reaching start-of-scan or end-of-image means no EXIF segment came before the picture
        // data.
        if (marker == 0xDA || marker == 0xD9 || len < 0)
            return {};
        // Only APP1 segments can hold EXIF; others are skipped by their length.
        if (marker != 0xE1) {
            if (!f.seek(f.pos() + len))
                return {};
            continue;
        }
        const QByteArray seg = f.read(len);
        if (seg.size() != len || !seg.startsWith(QByteArray("Exif\0\0", 6)))
            continue;
        // t points at the TIFF header after "Exif" and two zero bytes; every EXIF offset counts
        // from here and is checked against n.
        const uchar *t = reinterpret_cast<const uchar *>(seg.constData()) + 6;
        const qint64 n = len - 6;
        if (n < 8)
            return {};
        const bool le = t[0] == 'I';
        // Visits each 12-byte entry of the directory at off (tag, type, value field at byte 8) and
        // returns the next directory's offset stored after the entries, or 0 when the directory
        // does not fit in the segment.
        auto ifdAt = [&](quint32 off, auto &&visit) -> quint32 {
            if (off + 2 > n)
                return 0;
            const int count = rd16(t + off, le);
            if (off + 2 + qint64(count) * 12 + 4 > n)
                return 0;
            for (int i = 0; i < count; ++i) {
                const uchar *e = t + off + 2 + i * 12;
                visit(rd16(e, le), rd16(e + 2, le), e + 8);
            }
            return rd32(t + off + 2 + count * 12, le);
        };
        int orientation = 1;
        // The first directory's offset is in header bytes 4 to 7; its orientation is a 16-bit
        // value, and the directory it links to holds the thumbnail.
        const quint32 ifd1 = ifdAt(rd32(t + 4, le), [&](quint16 tag, quint16 type, const uchar *v) {
            if (tag == 0x0112 && type == 3)
                orientation = rd16(v, le);
        });
        if (!ifd1)
            return {};
        quint32 at = 0, size = 0;
        ifdAt(ifd1, [&](quint16 tag, quint16, const uchar *v) {
            if (tag == 0x0201)
                at = rd32(v, le);
            else if (tag == 0x0202)
                size = rd32(v, le);
        });
        // The embedded JPEG must lie wholly inside the segment.
        if (!at || !size || qint64(at) + size > n)
            return {};
        QImage img = QImage::fromData(t + at, int(size), "JPEG");
        return img.isNull() ? img : oriented(img, orientation);
    }
    return {};
}

// PNG text chunks written and read by hand: Qt's PNG handler splits keys at ':', and the cache's
// keys are "Thumb::URI" and "Thumb::MTime".
quint32 crc32(const QByteArray &data)
{
    // Table built once on first use for the CRC-32 that PNG keeps over each chunk's type and data.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data)
        c = table[(c ^ uchar(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBE32(QByteArray *out, quint32 v)
{
    out->append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

QByteArray withTextChunks(const QByteArray &png, const QList<QPair<QByteArray, QByteArray>> &texts)
{
    // Signature (8) plus IHDR's length, type, 13 data bytes and CRC: 33 bytes, after which the
    // text chunks go in.
    constexpr int afterHeader = 8 + 4 + 4 + 13 + 4;  // signature and IHDR
    if (png.size() < afterHeader || png.mid(12, 4) != "IHDR")
        return png;
    QByteArray chunks;
    for (const auto &[key, value] : texts) {
        const QByteArray body = QByteArray("tEXt") + key + '\0' + value;
        // The length field counts only the data after the 4-byte type; the CRC covers type and
        // data.
        putBE32(&chunks, quint32(body.size() - 4));
        chunks += body;
        putBE32(&chunks, crc32(body));
    }
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// Walks chunks from just after the 8-byte signature, stopping at the first IDAT or a chunk running
// past the end; each tEXt splits at its first NUL, and one with an empty key is skipped.
QHash<QByteArray, QByteArray> textChunks(const QByteArray &png)
{
    QHash<QByteArray, QByteArray> out;
    qsizetype pos = 8;
    while (pos + 12 <= png.size()) {
        const auto *p = reinterpret_cast<const uchar *>(png.constData() + pos);
        const quint32 len = rd32(p, false);
        const QByteArray type = png.mid(pos + 4, 4);
        if (type == "IDAT" || pos + 12 + qsizetype(len) > png.size())
            break;
        if (type == "tEXt") {
            const QByteArray body = png.mid(pos + 8, len);
            const qsizetype nul = body.indexOf('\0');
            if (nul > 0)
                out.insert(body.left(nul), body.mid(nul + 1));
        }
        pos += 12 + qsizetype(len);
    }
    return out;
}

// Sizes that fit are kept; others shrink by aspect ratio to at least 1 pixel a side: 4000 x 3000
// into 256 gives 256 x 192.
QSize fitted(const QSize &size, int w, int h)
{
    if (size.width() <= w && size.height() <= h)
        return size;
    return size.scaled(w, h, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage readScaled(const QString &path, int edge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // An unknown size leaves the image unscaled by the reader; the check after read() then scales
    // it down.
    QSize size = reader.size();
    if (size.isValid()) {
        // the reader scales before turning, so fit the unturned size
        reader.setScaledSize(fitted(size, edge, edge));
    }
    QImage img = reader.read();
    if (!img.isNull() && (img.width() > edge || img.height() > edge))
        img = img.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

} // namespace

TThumbnailLoader::TThumbnailLoader(QObject *parent)
    : QObject(parent), m_alive(std::make_shared<std::atomic<bool>>(true))
{
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    // Cost is in KB, so about 192 MB; a 120 x 120 32-bit image costs 56, a null one 1.
    m_cache.setMaxCost(192 * 1024);  // KB of decoded thumbnails
}

TThumbnailLoader::~TThumbnailLoader()
{
    *m_alive = false;
    m_queue.clear();
    m_pool.waitForDone();
}

void TThumbnailLoader::setOptions(const TThumbnailOptions &options)
{
    // Cell size or cache choices change what Make() returns; bumping the generation also makes
    // finished() drop results from jobs started under the old options.
    const bool resized = options.cellSize != m_options.cellSize;
    const bool cacheChange = options.useCache != m_options.useCache || options.useExifThumbnail != m_options.useExifThumbnail;
    m_options = options;
    if (resized || cacheChange) {
        m_cache.clear();
        ++m_generation;
    }
}

QImage TThumbnailLoader::Thumbnail(const QString &path, qint64 mtimeSecs)
{
    // A cached item with the same mtime is returned even when its image is null, so a failed file
    // is not queued again until its mtime changes.
    if (Item *it = m_cache.object(path); it && it->mtime == mtimeSecs)
        return it->image;
    Request(path, mtimeSecs);
    return {};
}

void TThumbnailLoader::Request(const QString &path, qint64 mtimeSecs)
{
    if (Item *it = m_cache.object(path); it && it->mtime == mtimeSecs)
        return;
    // m_queued also holds running paths; those are not in m_queue and are left to finish.
    if (m_queued.contains(path)) {
        // asked again: it is visible now, so make it next
        for (qsizetype i = m_queue.size() - 1; i >= 0; --i) {
            if (m_queue[i].path == path) {
                // pump() takes from the back, so moving the job there makes it the next one
                // started.
                Job j = m_queue.takeAt(i);
                m_queue.push_back(j);
                break;
            }
        }
        return;
    }
    m_queued.insert(path);
    m_queue.push_back({path, mtimeSecs});
    pump();
}

void TThumbnailLoader::CancelPending()
{
    for (const Job &j : std::as_const(m_queue))
        m_queued.remove(j.path);
    m_queue.clear();
}

void TThumbnailLoader::pump()
{
    // Twice the thread count keeps work ready when a thread frees up, while the rest stays in
    // m_queue where it can still be reordered or cancelled.
    const int limit = m_pool.maxThreadCount() * 2;
    while (m_running < limit && !m_queue.isEmpty()) {
        const Job job = m_queue.takeLast();
        ++m_running;
        // The job gets copies of options and generation, so the worker thread never reads the
        // loader's members.
        const TThumbnailOptions opts = m_options;
        const quint64 gen = m_generation;
        auto alive = m_alive;
        m_pool.start([this, job, opts, gen, alive] {
            if (!*alive)
                return;
            const QImage img = Make(job.path, job.mtime, opts);
            if (!*alive)
                return;
            // Delivered on the loader's thread, the only place m_cache, m_queued and m_running
            // change.
            QMetaObject::invokeMethod(
                this, [this, job, img, gen] { finished(job.path, job.mtime, img, gen); }, Qt::QueuedConnection);
        });
    }
}

void TThumbnailLoader::finished(const QString &path, qint64 mtime, const QImage &image, quint64 generation)
{
    --m_running;
    m_queued.remove(path);
    // Stale results are dropped, but the counter and set above are still updated so the slot is
    // reused.
    if (generation == m_generation) {
        auto *item = new Item{image, mtime, image.isNull()};
        m_cache.insert(path, item, qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        Q_EMIT ThumbnailReady(path);
    }
    pump();
}

int TThumbnailLoader::BucketEdge(const QSize &cell)
{
    // The larger side picks the size folder: 120 x 90 gives 128 ("normal"), 300 x 200 gives 512
    // ("x-large"), anything over 512 gives 1024.
    const int want = qMax(cell.width(), cell.height());
    for (int edge : {128, 256, 512})
        if (want <= edge)
            return edge;
    return 1024;
}

QString TThumbnailLoader::BucketName(int edge)
{
    switch (edge) {
    case 128: return QStringLiteral("normal");
    case 256: return QStringLiteral("large");
    case 512: return QStringLiteral("x-large");
    default: return QStringLiteral("xx-large");
    }
}

QString TThumbnailLoader::CacheFile(const QString &path, int edge)
{
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const QByteArray md5 = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails/")
           + BucketName(edge) + QLatin1Char('/') + QString::fromLatin1(md5) + QStringLiteral(".png");
}

QImage TThumbnailLoader::Make(const QString &path, qint64 mtimeSecs, const TThumbnailOptions &options)
{
    // Cells under 16 pixels a side count as 16.
    const QSize cell = options.cellSize.expandedTo(QSize(16, 16));
    const int edge = BucketEdge(cell);
    auto toCell = [&](const QImage &img) {
        if (img.isNull() || (img.width() <= cell.width() && img.height() <= cell.height()))
            return img;
        return img.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };

    const QString cacheFile = options.useCache ? CacheFile(path, edge) : QString();
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    if (options.useCache) {
        QFile cached(cacheFile);
        if (cached.open(QIODevice::ReadOnly)) {
            const QByteArray png = cached.readAll();
            const auto texts = textChunks(png);
            // A cached file counts only when both text chunks match the current mtime and URI;
            // otherwise it is made again and overwritten.
            if (texts.value("Thumb::MTime") == QByteArray::number(mtimeSecs) && texts.value("Thumb::URI") == uri) {
                const QImage img = QImage::fromData(png, "PNG");
                if (!img.isNull())
                    return toCell(img);
            }
        }
    }

    QImage img;
    const QString lower = path.toLower();
    // The EXIF picture is tried only without the cache, and used only when a side reaches the
    // cell's, since a smaller one would be scaled up.
    if (options.useExifThumbnail && !options.useCache
        && (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")))) {
        const QImage exif = exifThumbnail(path);
        if (!exif.isNull() && (exif.width() >= cell.width() || exif.height() >= cell.height()))
            return toCell(exif);
    }
    // Read at the bucket edge rather than the cell, so the cached file suits every cell of that
    // bucket.
    img = readScaled(path, edge);
    if (img.isNull())
        return {};

    if (options.useCache) {
        const QImage out = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter pngWriter(&buffer, "png");
        // 9 is the slowest and smallest PNG compression, 1 the fastest.
        pngWriter.setCompression(options.compressed ? 9 : 1);
        const bool encoded = pngWriter.write(out);
        const QByteArray png = withTextChunks(buffer.data(), {{"Thumb::URI", uri},
                                                              {"Thumb::MTime", QByteArray::number(mtimeSecs)},
                                                              {"Software", "Varnelle"}});
        const QString dir = QFileInfo(cacheFile).absolutePath();
        if (QDir().mkpath(dir)) {
            // The thumbnails folder and the size folder are made owner-only, and the file below
            // gets owner read and write.
            QFile::setPermissions(QFileInfo(dir).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            // written under a temporary name and renamed, so a reader never sees half a file
            QSaveFile file(cacheFile);
            if (encoded && file.open(QIODevice::WriteOnly)) {
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                // A short write cancels, discarding the temporary file and leaving any earlier
                // cache file in place.
                if (file.write(png) == png.size())
                    file.commit();
                else
                    file.cancelWriting();
            }
        }
    }
    // The caller gets the cell-sized image, while the cache keeps the bucket size.
    return toCell(img);
}

} // namespace varnelle
