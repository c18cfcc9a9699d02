#pragma once
// Pictures built byte by byte for the header tests: JPEG segment streams (with a small fake scan
// after SOS) and bitmaps of 1, 4, 8 and 24 bits per pixel.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>

namespace varnelle::test {

inline QByteArray Be16(int v)
{
    return QByteArray(1, char((v >> 8) & 0xFF)) + QByteArray(1, char(v & 0xFF));
}

inline QByteArray Le(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

/// A segment with a length field: FF, marker, length, payload.
inline QByteArray Segment(quint8 marker, const QByteArray &payload)
{
    return QByteArray(1, char(0xFF)) + QByteArray(1, char(marker)) + Be16(payload.size() + 2)
           + payload;
}

inline QByteArray Jfif(quint8 unit, int xd, int yd, quint8 tw = 0, quint8 th = 0)
{
    QByteArray p("JFIF\0", 5);
    p += QByteArray("\x01\x02", 2) + QByteArray(1, char(unit)) + Be16(xd) + Be16(yd);
    p += QByteArray(1, char(tw)) + QByteArray(1, char(th)) + QByteArray(3 * tw * th, '\x40');
    return Segment(0xE0, p);
}

inline QByteArray Sof0(int width, int height, quint8 components = 3)
{
    QByteArray p = QByteArray(1, 8) + Be16(height) + Be16(width) + QByteArray(1, char(components));
    for (int c = 0; c < components; ++c)
        p += QByteArray(1, char(c + 1)) + QByteArray("\x11\x00", 2);
    return Segment(0xC0, p);
}

inline QByteArray Com(const QByteArray &text)
{
    return Segment(0xFE, text);
}

/// SOS, some entropy-coded bytes (with a stuffed FF 00 and fake markers) and EOI.
inline QByteArray Scan()
{
    return Segment(0xDA, QByteArray("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10))
           + QByteArray("\x12\x34\xFF\x00\x56\xFF\xE1\x00\x02\x78", 10) + QByteArray("\xFF\xD9", 2);
}

inline QByteArray Jpeg(std::initializer_list<QByteArray> segments)
{
    QByteArray out("\xFF\xD8", 2);
    for (const QByteArray &s : segments)
        out += s;
    return out;
}

/// A bitmap with a 40-byte info header (or `headerSize`), a palette for up to 8 bits per pixel
/// (entry i = blue i, green 2i, red 3i) and zero pixel rows.
inline QByteArray Bitmap(int width, int height, int bits, quint32 headerSize = 40)
{
    const int palette = bits <= 8 ? (1 << bits) : 0;
    const int stride = ((width * bits + 31) / 32) * 4;
    const quint32 pixels = quint32(stride * height);
    const quint32 off = 14 + headerSize + palette * 4;
    QByteArray b = QByteArray("BM") + Le(off + pixels, 4) + Le(0, 4) + Le(off, 4);
    QByteArray info = Le(headerSize, 4) + Le(width, 4) + Le(height, 4) + Le(1, 2) + Le(bits, 2)
                      + Le(0, 4) + Le(pixels, 4) + Le(2835, 4) + Le(3780, 4) + Le(palette, 4)
                      + Le(0, 4);
    info = info.leftJustified(int(headerSize), '\0');
    b += info;
    for (int i = 0; i < palette; ++i)
        b += QByteArray(1, char(i)) + QByteArray(1, char(2 * i)) + QByteArray(1, char(3 * i))
             + QByteArray(1, 0);
    QByteArray rows(int(pixels), '\0');
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = char(i * 7);
    return b + rows;
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace varnelle::test
