/*
 * Converts between Windows-1252 bytes and UTF-16 text, one unit per byte, using a 32-entry table
 * only for 0x80-0x9F; every other byte equals its code point. Encoding sends each character
 * through Windows1252Byte and stops at the first one that has no byte.
 */
#include "core/common/Windows1252.h"

namespace varnelle {

namespace {

// 0x80-0x9F; 0 marks the five unassigned bytes.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 b = quint8(bytes[i]);
        // Example: 0x81 has a 0 entry, so it stays U+0081, while a byte with a non-zero entry
        // becomes that entry.
        out[i] = b >= 0x80 && b <= 0x9F && High[b - 0x80] ? High[b - 0x80] : char16_t(b);
    }
    return text;
}

int Windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // Example: U+0081 returns 0x81 because its entry is 0, but U+0080 returns -1 because byte 0x80
    // decodes to another character.
    if (c <= 0x9F)  // only the unassigned bytes map to their own C1 code point
        return High[c - 0x80] ? -1 : c;
    // A linear search over the 32 entries; c is above 0xFF here, so the zero entries never match.
    for (int i = 0; i < 32; ++i)
        if (High[i] == c)
            return 0x80 + i;
    return -1;
}

bool EncodeWindows1252(QStringView text, QByteArray *out)
{
    out->clear();
    out->reserve(text.size());
    for (QChar c : text) {
        const int b = Windows1252Byte(c.unicode());
        if (b < 0)
            return false;
        out->append(char(b));
    }
    return true;
}

} // namespace varnelle
