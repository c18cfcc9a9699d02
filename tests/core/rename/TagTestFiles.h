#pragma once
// Generated MP3 and font files for the tag and font tests: bytes built by hand, independent of
// the code under test.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace varnelle::test {

/// A hand-made ID3v1 block. track < 0: version 1.0 (byte 125 is a space).
inline QByteArray RawTag(const QByteArray &title, const QByteArray &artist, const QByteArray &album = {},
                         const QByteArray &year = {}, const QByteArray &comment = {}, int track = -1,
                         int genre = 255)
{
    QByteArray b(128, '\0');
    b.replace(0, 3, "TAG");
    const auto put = [&b](int at, int len, const QByteArray &v) { b.replace(at, qMin(len, int(v.size())), v.left(len)); };
    put(3, 30, title);
    put(33, 30, artist);
    put(63, 30, album);
    put(93, 4, year);
    put(97, 30, comment);
    if (track >= 0) {
        b[125] = 0;
        b[126] = char(track);
    } else {
        b[125] = ' ';
    }
    b[127] = char(genre);
    return b;
}

/// Fake audio: frame-sync bytes and noise, never containing "TAG".
inline QByteArray Audio(int size = 1000)
{
    QByteArray a(size, '\x55');
    for (int i = 0; i + 1 < size; i += 417) {
        a[i] = '\xFF';
        a[i + 1] = '\xFB';
    }
    return a;
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// One name record: platform, encoding, language, name ID and the string bytes.
struct NameRecord
{
    quint16 platform = 1, encoding = 0, language = 0, nameId = 0;
    QByteArray text;
};

/// A minimal sfnt file: a table directory with "head" and "name" (and optional padding tables)
/// and a name table with the given records. `tag` is the sfnt version (0x00010000 or "OTTO").
inline QByteArray MakeFont(const QList<NameRecord> &records, quint32 version = 0x00010000)
{
    QByteArray storage;
    QByteArray name;
    const auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v >> 8)).append(char(v & 0xFF)); };
    const auto u32 = [&u16](QByteArray &b, quint32 v) { u16(b, quint16(v >> 16)); u16(b, quint16(v)); };
    u16(name, 0);
    u16(name, quint16(records.size()));
    u16(name, quint16(6 + 12 * records.size()));
    for (const NameRecord &r : records) {
        u16(name, r.platform);
        u16(name, r.encoding);
        u16(name, r.language);
        u16(name, r.nameId);
        u16(name, quint16(r.text.size()));
        u16(name, quint16(storage.size()));
        storage += r.text;
    }
    name += storage;
    QByteArray head(54, '\0');
    QByteArray f;
    u32(f, version);
    u16(f, 2);
    u16(f, 32);
    u16(f, 1);
    u16(f, 0);
    const quint32 headAt = 12 + 2 * 16;
    const quint32 nameAt = headAt + quint32(head.size());
    f.append("head");
    u32(f, 0);
    u32(f, headAt);
    u32(f, quint32(head.size()));
    f.append("name");
    u32(f, 0);
    u32(f, nameAt);
    u32(f, quint32(name.size()));
    return f + head + name;
}

/// A UTF-16 big-endian string, as Windows name records hold it.
inline QByteArray Utf16BE(const QString &s)
{
    QByteArray b;
    for (QChar c : s)
        b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return b;
}

} // namespace varnelle::test
