/*
 * Walks the markers of a JPEG through a block cursor to find the frame header, APP0 and COM, then
 * reads size, components, JFIF density and thumbnail size, and the comment from those segments. It
 * also lists segments for the verbose view and names markers. The component form caches the fields
 * of one file name.
 */
#include "core/info/FileHeaderJPEG.h"

#include "core/platform/FileOps.h"

#include <QFileInfo>

namespace varnelle {

namespace {

quint16 be16(const QByteArray &b, int i)
{
    // The caller must ensure `i + 1` lies inside `b`.
    return quint16((quint8(b[i]) << 8) | quint8(b[i + 1]));
}

QString unitText(quint8 code)
{
    switch (code) {
    case 1: return QStringLiteral("dpi");
    case 2: return QStringLiteral("dpcm");
    default: return {};
    }
}

QString commentText(QByteArray bytes)
{
    bytes.truncate(256);
    if (const int nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    // Every byte up to 0x20 counts as trailing blank, including control codes.
    while (!bytes.isEmpty() && quint8(bytes.back()) <= 0x20)
        bytes.chop(1);
    return QString::fromLatin1(bytes);
}

bool isStartOfFrame(quint8 m)
{
    // 0xC4 and 0xCC fall inside the SOF range but are DHT and DAC, and 0xC8 is excluded as well,
    // so none of the three carries a frame size.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

void record(JPEGMarkerEntry &e, qint64 offset, quint16 length)
{
    e.found = true;
    e.offset = offset;
    e.length = length;
}

} // namespace

JPEGHeaderFields TJPEGHeader::ReadJPEGHeader(const ByteSource &source)
{
    JPEGHeaderFields f;
    f.FileSize = std::max<qint64>(0, source.size);
    BlockCursor in(source);
    const QByteArray start = in.bytes(0, 4);
    // Only files that open with SOI followed directly by APP0 are walked. Other files keep only
    // FileSize.
    if (start != QByteArray("\xFF\xD8\xFF\xE0", 4)) {
        f.reads = in.readCount();
        return f;
    }
    qint64 p = 0;
    // FileSize is clamped to zero, so a source without size skips the walk.
    while (p < f.FileSize) {
        const QByteArray b = in.bytes(p, 4);
        if (b.size() < 2 || quint8(b[0]) != 0xFF)
            break;
        p += 4;
        const quint8 m = quint8(b[1]);
        // SOI and EOI carry no length. Backing up 2 leaves `p` right after the marker, where the
        // next marker must start.
        if (m == 0xD8 || m == 0xD9) {
            p -= 2;
            continue;
        }
        if (b.size() < 4)
            break;
        const quint16 len = be16(b, 2);
        // baseline, extended, progressive, lossless, arithmetic: every frame header has the size
        if (isStartOfFrame(m)) record(f.sof0, p - 2, len);
        if (m == 0xE0) record(f.app0, p - 2, len);
        if (m == 0xFE) record(f.com, p - 2, len);
        // A length below 2 would walk backwards or stand still.
        if (len < 2)
            break;
        p += len - 2;
    }
    if (f.sof0.found) {
        // From the length field: 2 length bytes, 1 precision byte, then height at 3, width at 5
        // and the component count at 7.
        const QByteArray s = in.bytes(f.sof0.offset, 8);
        if (s.size() == 8) {
            f.Height = be16(s, 3);
            f.Width = be16(s, 5);
            f.Components = quint8(s[7]);
        }
    }
    if (f.app0.found) {
        // From the length field: length at 0, the identifier at 2..6, version at 7 and 8, unit at
        // 9, densities at 10 and 12, thumbnail size at 14 and 15.
        const QByteArray a = in.bytes(f.app0.offset, 16);
        if (a.size() == 16) {
            f.JFIFVersion = QStringLiteral("%1.%2").arg(quint8(a[7])).arg(quint8(a[8]));
            const QString unit = unitText(quint8(a[9]));
            f.XResolution = {be16(a, 10), unit};
            f.YResolution = {be16(a, 12), unit};
            f.ThumbnailWidth = quint8(a[14]);
            f.ThumbnailHeight = quint8(a[15]);
        }
    }
    if (f.com.found) {
        // The segment length includes its own two bytes, so a bare length of 2 leaves no text and
        // skips the read.
        f.Comment.Length = qint32(f.com.length) - 2;
        if (f.Comment.Length > 0)
            f.Comment.Text = commentText(in.bytes(f.com.offset + 2, std::min(f.Comment.Length, 256)));
    }
    f.reads = in.readCount();
    return f;
}

JPEGHeaderFields TJPEGHeader::ReadFile(const QString &path)
{
    const ByteSource s = ByteSource::fromFile(path);
    if (!s.isValid())
        return {};
    return ReadJPEGHeader(s);
}

std::vector<JPEGSection> TJPEGHeader::ListSections(const ByteSource &source)
{
    std::vector<JPEGSection> out;
    BlockCursor in(source);
    qint64 p = 0;
    while (p < source.size) {
        const QByteArray b = in.bytes(p, 4);
        if (b.size() < 2 || quint8(b[0]) != 0xFF)
            break;
        const quint8 m = quint8(b[1]);
        // A fill byte advances by one, so a run of them is crossed byte by byte until the marker.
        if (m == 0xFF) {  // fill byte before a marker
            ++p;
            continue;
        }
        const bool standalone = m == 0xD8 || m == 0xD9 || m == 0x01 || (m >= 0xD0 && m <= 0xD7);
        if (standalone) {
            out.push_back({m, p, 0});
            p += 2;
            if (m == 0xD9)
                break;
            continue;
        }
        if (b.size() < 4)
            break;
        const quint16 len = be16(b, 2);
        // A segment that runs past the end ends the list without being recorded, so every listed
        // size fits inside the source.
        if (len < 2 || p + 2 + len > source.size)
            break;
        out.push_back({m, p, len});
        // Entropy-coded data follows SOS and holds no segments the walk could read.
        if (m == 0xDA)
            break;
        p += 2 + len;
    }
    return out;
}

QString TJPEGHeader::MarkerName(quint8 m)
{
    if (m >= 0xE0 && m <= 0xEF)
        return QStringLiteral("APP%1").arg(m - 0xE0);
    if (m >= 0xD0 && m <= 0xD7)
        return QStringLiteral("RST%1").arg(m - 0xD0);
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
        return QStringLiteral("SOF%1").arg(m - 0xC0);
    switch (m) {
    case 0xC4: return QStringLiteral("DHT");
    case 0xCC: return QStringLiteral("DAC");
    case 0xD8: return QStringLiteral("SOI");
    case 0xD9: return QStringLiteral("EOI");
    case 0xDA: return QStringLiteral("SOS");
    case 0xDB: return QStringLiteral("DQT");
    case 0xDD: return QStringLiteral("DRI");
    case 0xFE: return QStringLiteral("COM");
    default: return QStringLiteral("?");
    }
}

bool TJPEGHeader::IsJPEGName(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == u"jpg" || ext == u"jpeg";
}

void TJPEGHeader::SetFilename(const QString &path)
{
    // Setting the current name again keeps the cached fields without reading the file again.
    if (path == m_filename)
        return;
    m_filename = path;
    m_fields = platform::FileExists(path) ? ReadFile(path) : JPEGHeaderFields();
}

} // namespace varnelle
