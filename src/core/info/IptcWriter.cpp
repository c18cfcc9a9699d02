/*
 * Builds the IPTC part of a JPEG byte by byte and splices it into a copy of the picture.
 * IimDatasets encodes the entries as IIM datasets, App13Segment wraps them in a Photoshop 3.0
 * resource block with its FF ED marker and length, and ComposePicture puts that segment after the
 * kept EXIF or JFIF header and before the rest of the file. ParseApp13Payload reads such a payload
 * back into entries.
 */
#include "core/info/IptcWriter.h"

#include "core/info/ExifSize.h"
#include "core/info/FileHeaderJPEG.h"

namespace varnelle::IptcWriter {

namespace {

void putBE(QByteArray &out, quint32 v, int bytes)
{
    // Most significant byte first: v 0x1234 with bytes 2 appends 0x12 then 0x34; bytes of v above
    // the count are dropped.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void dataset(QByteArray &out, quint8 record, quint8 number, const QByteArray &value)
{
    // Each dataset is the 0x1C tag byte, record, dataset number and a two-byte length, then the
    // value; the record version below becomes 1C 02 00 00 02 00 02.
    out.append(char(0x1C));
    out.append(char(record));
    out.append(char(number));
    putBE(out, quint32(value.size()), 2);
    out.append(value);
}

quint16 be16(const QByteArray &b, qint64 i)
{
    return quint16((quint8(b[i]) << 8) | quint8(b[i + 1]));
}

struct Leading
{
    qint64 start = -1, length = 0;  // whole segment from its FF
    bool found() const { return start >= 0; }
    QByteArray of(const QByteArray &b) const { return b.mid(start, length); }
};

} // namespace

QByteArray IimDatasets(const std::vector<IptcEntry> &entries)
{
    QByteArray out;
    dataset(out, 2, 0, QByteArray("\x00\x02", 2));
    const auto &table = IptcFields();
    for (const IptcEntry &e : entries) {
        if (e.field <= 0 || e.field >= int(table.size()))
            continue;  // unknown, or the record version written above
        const TIPTCField &f = table[e.field];
        // Only SuppCategory (2:20) and Keywords (2:25) hold lists: 'a, b,,c' gives three datasets
        // a, b and c.
        const bool split = (f.record == 2 && (f.dataset == 20 || f.dataset == 25));
        const QStringList parts = split ? e.value.split(u',') : QStringList{e.value};
        for (const QString &part : parts) {
            QByteArray value = part.toLatin1().left(f.maxLength);
            if (split) {
                // Trimmed after the cut as well, so a part read back is written the same way.
                value = QString::fromLatin1(part.trimmed().toLatin1().left(f.maxLength))
                            .trimmed().toLatin1();
                if (value.isEmpty())
                    continue;
            }
            dataset(out, f.record, f.dataset, value);
        }
    }
    return out;
}

Expected<QByteArray, IptcWriteError> App13Segment(const std::vector<IptcEntry> &entries)
{
    const QByteArray iim = IimDatasets(entries);
    QByteArray payload("Photoshop 3.0", 14);  // with its NUL
    payload.append("8BIM\x04\x04\x00\x00", 8);  // IPTC-NAA, empty name padded to even
    putBE(payload, quint32(iim.size()), 4);
    payload.append(iim);
    if (iim.size() % 2)
        payload.append('\0');
    payload.append("8BIM\x04\x0B\x00\x00\x00\x00\x00\x00", 12);
    // The segment length counts its own 2 bytes plus the payload and must fit the 16-bit field;
    // larger IPTC data fail the save rather than being cut.
    if (payload.size() + 2 > 0xFFFF)
        return unexpected(IptcWriteError::SegmentTooLarge);
    QByteArray seg("\xFF\xED", 2);
    putBE(seg, quint32(payload.size() + 2), 2);
    seg.append(payload);
    return seg;
}

std::vector<IptcEntry> ParseApp13Payload(const QByteArray &p)
{
    std::vector<IptcEntry> out;
    static const QByteArray id("Photoshop 3.0", 14);
    if (!p.startsWith(id))
        return out;
    qint64 i = id.size();
    // Each resource needs at least 12 bytes (signature, id, name and size) to be read; anything
    // else after the identifier ends the walk.
    while (i + 12 <= p.size() && p.mid(i, 4) == "8BIM") {
        const quint16 rid = be16(p, i + 4);
        // The name is a length byte and its text, padded to an even total: an empty name takes 2
        // bytes, a 3-letter name 4.
        qint64 nameLen = quint8(p[i + 6]) + 1;
        nameLen += nameLen % 2;
        const qint64 sizeAt = i + 6 + nameLen;
        if (sizeAt + 4 > p.size())
            break;
        const quint32 size = quint32(be16(p, sizeAt)) << 16 | be16(p, sizeAt + 2);
        const qint64 data = sizeAt + 4;
        if (qint64(size) > p.size() - data)
            break;
        if (rid == 0x0404) {
            for (qint64 k = data; k + 5 <= data + size && p[k] == 0x1C;) {
                const int rec = quint8(p[k + 1]), num = quint8(p[k + 2]);
                const quint16 len = be16(p, k + 3);
                // A length with the top bit set (an extended dataset) or one running past the
                // resource ends this resource's datasets.
                if (len & 0x8000 || k + 5 + len > data + size)
                    break;
                const int field = IptcFieldIndex(rec, num);
                // The check field > 0 drops both unknown datasets and the record version.
                if (field > 0)
                    out.push_back({field, QString::fromLatin1(p.mid(k + 5, len))});
                k += 5 + len;
            }
        }
        // The next resource starts after the data plus one padding byte when the size is odd.
        i = data + size + (size % 2);
    }
    return out;
}

Expected<QByteArray, IptcWriteError> ComposePicture(const QByteArray &src,
                                                   const std::vector<IptcEntry> &entries,
                                                   bool updateExifSize)
{
    if (!src.startsWith("\xFF\xD8"))
        return unexpected(IptcWriteError::NotJPEG);
    const Expected<QByteArray, IptcWriteError> app13 = App13Segment(entries);
    if (!app13)
        return unexpected(app13.error());
    // The leading APP0, APP1, APP13 and COM segments, each at most once and in this order.
    qint64 p = 2;
    Leading seg[4];
    const quint8 order[4] = {0xE0, 0xE1, 0xED, 0xFE};
    for (int k = 0; k < 4; ++k) {
        if (p + 4 > src.size() || quint8(src[p]) != 0xFF || quint8(src[p + 1]) != order[k])
            continue;
        const qint64 len = be16(src, p + 2);
        if (len < 2 || p + 2 + len > src.size())
            break;  // a segment running past the end stays in the copied rest
        seg[k] = {p, 2 + len};
        p += 2 + len;
    }
    const Leading &app0 = seg[0], &app1 = seg[1], &com = seg[3];
    QByteArray out;
    // One allocation for the whole file: fresh pages are costly, the rest is megabytes.
    out.reserve(src.size() + app13->size() + 20);
    out.append("\xFF\xD8", 2);
    // The six bytes after FF E1 and its length decide whether APP1 is EXIF; an APP1 without that
    // signature, the old APP13 and an APP0 beside an EXIF APP1 are consumed here and not written
    // again.
    const bool exif = app1.found() && src.mid(app1.start + 4, 6) == QByteArray("Exif\0\0", 6);
    if (exif) {
        QByteArray a = app1.of(src);
        if (updateExifSize) {
            const ByteSource bytes =
                ByteSource::fromBytes(QByteArray::fromRawData(src.constData(), src.size()));
            for (const JPEGSection &s : TJPEGHeader::ListSections(bytes)) {
                // The frame header is the first marker from C0 to CF other than C4, C8 and CC; the
                // 16-bit values at offsets 7 and 5 from its start go to SetExifImageSize.
                const bool sof = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4
                                 && s.marker != 0xC8 && s.marker != 0xCC;
                if (sof && s.size >= 7) {
                    a = SetExifImageSize(a, be16(src, s.offset + 7), be16(src, s.offset + 5));
                    break;
                }
            }
        }
        out.append(a);
    } else if (app0.found() && src.mid(app0.start + 4, 5) == QByteArray("JFIF\0", 5)) {
        out.append(app0.of(src));
    } else {
        out.append(QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x02\x01\x01\x2C\x01\x2C\x00\x00", 18));
    }
    out.append(*app13);
    if (com.found())
        out.append(com.of(src));
    out.append(src.constData() + p, src.size() - p);
    return out;
}

} // namespace varnelle::IptcWriter
