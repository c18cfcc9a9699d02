/*
 * Reads font names by following the OpenType layout: the optional collection header, the table
 * directory, the name table header with its first records, and one span of string storage that
 * covers them. All reads go through a TTFSource, and Slice serves any range the first 4096-byte
 * head block already holds from memory, so a small font costs one read. ReadNames returns either
 * the names or the outcome of the first failing step. ReadFile wraps a file as a source and adds
 * its OS error, and SetFilename keeps the last path together with its names.
 */
#include "core/common/TTFInfo.h"

#include "core/platform/BlockFile.h"

#include <algorithm>

namespace varnelle {

namespace {

constexpr qint64 HeadBlock = 4096;  // covers the directory of any ordinary font
constexpr int RecordCount = 5;      // only the first five name records are looked at
constexpr int RecordSize = 12;
constexpr int FullNameMax = 80;

// Big-endian reads, as OpenType stores its numbers; each caller first checks that the bytes at at
// exist.
quint32 U32(const QByteArray &b, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

quint16 U16(const QByteArray &b, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint16(p[0] << 8 | p[1]);
}

/// Bytes [offset, offset + length) from the head block when it holds them, else one more read.
bool Slice(const TTFSource &src, const QByteArray &head, qint64 offset, qint64 length, QByteArray *out)
{
    // An offset outside the file fails; a range running past the end is cut short at the end of
    // the file.
    if (offset < 0 || offset >= src.size)
        return false;
    length = std::min(length, src.size - offset);
    // Example: a 4096-byte head serves offset 1000 with length 200, while offset 4000 with length
    // 200 needs a read.
    if (offset + length <= head.size()) {
        *out = head.mid(offset, length);
        return true;
    }
    return src.read(offset, length, out);
}

bool IsCopyrightEnd(char c) { return c == 0; }

// Keeps printable ASCII and bytes from 160 up; control bytes and 127 to 159 are dropped.
bool KeepInName(uchar c) { return (c >= 32 && c <= 126) || c >= 160; }

bool KeepInFullName(uchar c)
{
    return c == ' ' || c == '!' || (c >= 0x23 && c <= 0x29) || (c >= 0x2B && c <= 0x2E) ||
           (c >= '0' && c <= '9') || (c >= 0x40 && c <= 0x5A) || (c >= 0x5F && c <= 0x7B) ||
           c == '}' || c == '~' || c >= 160;
}

QString Filtered(const QByteArray &bytes, bool (*keep)(uchar))
{
    QByteArray kept;
    for (char c : bytes)
        if (keep(uchar(c)))
            kept.append(c);
    // Each kept byte becomes one Latin-1 character.
    return QString::fromLatin1(kept);
}

QString CopyrightText(QByteArray bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), IsCopyrightEnd);
    // The text is cut at the first zero byte, and then trailing spaces and control bytes are
    // trimmed.
    bytes.truncate(end - bytes.begin());
    while (!bytes.isEmpty() && uchar(bytes.back()) <= 0x20)
        bytes.chop(1);
    return QString::fromLatin1(bytes);
}

struct Record
{
    quint16 nameId;
    qint64 start;
    qint64 length;
};

/// Offset of the name table, or -1. A collection is read through its first font.
qint64 NameTableOffset(const TTFSource &src, const QByteArray &head, TTFOutcome *failure)
{
    qint64 dir = 0;
    // A collection header holds the font count at byte 8 and the first font's directory offset at
    // byte 12; an empty collection has no names.
    if (head.size() >= 16 && head.startsWith("ttcf")) {
        if (U32(head, 8) == 0)
            return -1;
        dir = U32(head, 12);
    }
    QByteArray d;
    // A directory that cannot be read, or comes back short, counts as no name table rather than as
    // a read failure.
    if (!Slice(src, head, dir, 12, &d) || d.size() < 12)
        return -1;
    const quint32 version = U32(d, 0);
    if (version != 0x00010000 && version != 0x74727565 /* true */ && version != 0x4F54544F /* OTTO */)
        return -1;
    const int tables = U16(d, 4);
    QByteArray entries;
    // Each directory entry is 16 bytes (tag, checksum, offset, length), with the table offset at
    // byte 8.
    if (!Slice(src, head, dir + 12, qint64(tables) * 16, &entries)) {
        failure->status = TTFStatus::ReadFailed;
        return -1;
    }
    // Only whole entries are looked at when the read came back short.
    for (qint64 at = 0; at + 16 <= entries.size(); at += 16)
        if (entries.mid(at, 4) == "name")
            return U32(entries, at + 8);
    return -1;
}

} // namespace

Expected<TTFNames, TTFOutcome> TTTFInfo::ReadNames(const TTFSource &src)
{
    // This is the failure reported until a step says otherwise; NameTableOffset may turn it into
    // ReadFailed.
    TTFOutcome failure{TTFStatus::NoNameTable, 0};
    QByteArray head;
    if (!src.read(0, std::min(src.size, HeadBlock), &head))
        return unexpected(TTFOutcome{TTFStatus::ReadFailed, 0});
    const qint64 table = NameTableOffset(src, head, &failure);
    QByteArray t;
    if (table < 0 || !Slice(src, head, table, 6 + RecordCount * RecordSize, &t) || t.size() < 6)
        return unexpected(failure);
    // String offsets in the records count from the storage start that the table header gives at
    // byte 4.
    const qint64 storage = table + U16(t, 4);

    std::vector<Record> records;
    qint64 first = -1, last = -1;
    // Only complete records are taken, so a name table cut short at the file end gives fewer
    // records.
    for (int i = 0; i < RecordCount && 6 + (i + 1) * RecordSize <= t.size(); ++i) {
        const qint64 at = 6 + i * RecordSize;
        // Record fields: name ID at 6, length at 8, offset at 10; the length keeps only its low
        // byte, so 300 reads as 44.
        const Record r{U16(t, at + 6), storage + U16(t, at + 10), qint64(U16(t, at + 8) & 0xFF)};
        records.push_back(r);
        // first and last span all records, so one read fetches every string: records at storage+40
        // (10 bytes) and storage+0 (20 bytes) give first = storage and last = storage+50.
        first = first < 0 ? r.start : std::min(first, r.start);
        last = std::max(last, r.start + r.length);
    }
    QByteArray strings;
    // Strings starting past the end of the file are not read; the names then come out empty, with
    // no failure.
    if (!records.empty() && first < src.size && !Slice(src, head, first, last - first, &strings))
        return unexpected(TTFOutcome{TTFStatus::ReadFailed, 0});

    TTFNames names;
    for (const Record &r : records) {
        // A record lying outside what was read yields a shorter or empty text.
        const QByteArray bytes = strings.mid(r.start - first, r.length);
        switch (r.nameId) {
        case 0: names.Copyright = CopyrightText(bytes); break;
        case 1: names.FamilyName = Filtered(bytes, KeepInName); break;
        case 2: names.StyleName = Filtered(bytes, KeepInName); break;
        // Only name IDs 0, 1, 2 and 4 are kept; other IDs among the five records are ignored.
        case 4: names.FullName = Filtered(bytes, KeepInFullName).left(FullNameMax); break;
        default: break;
        }
    }
    return names;
}

Expected<TTFNames, TTFOutcome> TTTFInfo::ReadNames(const QByteArray &bytes)
{
    TTFSource src;
    src.size = bytes.size();
    // Serving from memory never fails; mid returns fewer bytes at the end of the array.
    src.read = [&bytes](qint64 offset, qint64 length, QByteArray *out) {
        *out = bytes.mid(offset, length);
        return true;
    };
    return ReadNames(src);
}

bool TTTFInfo::IsFontName(const QString &path)
{
    for (const char *ext : {".ttf", ".otf", ".ttc"})
        if (path.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

Expected<TTFNames, TTFOutcome> TTTFInfo::ReadFile(const QString &path)
{
    if (!IsFontName(path))
        return unexpected(TTFOutcome{TTFStatus::NotFont, 0});
    platform::BlockFile file;
    if (!file.open(path, platform::BlockFile::ReadOnly))
        return unexpected(TTFOutcome{TTFStatus::OpenFailed, file.osError()});
    TTFSource src;
    src.size = file.size();
    src.read = [&file](qint64 offset, qint64 length, QByteArray *out) {
        return file.readAt(offset, length, out);
    };
    Expected<TTFNames, TTFOutcome> names = ReadNames(src);
    // Only a read failure takes the file's OS error; NoNameTable keeps zero.
    if (!names && names.error().status == TTFStatus::ReadFailed)
        names.error().osError = file.osError();
    return names;
}

TTFOutcome TTTFInfo::SetFilename(const QString &path)
{
    // The same path returns success without reading again, even if its earlier read failed.
    if (path == m_filename)
        return {};
    m_filename = path;
    m_names = TTFNames();
    // An empty path only clears the names.
    if (path.isEmpty())
        return {};
    Expected<TTFNames, TTFOutcome> names = ReadFile(path);
    // On failure the new path stays stored, with empty names.
    if (!names)
        return names.error();
    m_names = *names;
    return {};
}

} // namespace varnelle
