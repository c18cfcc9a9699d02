#include "core/common/ByteMaps.h"

#include <array>

namespace varnelle {

namespace {

// Windows-1252 bytes 80-9F; 0 where the byte holds no character.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

struct Tables
{
    std::array<unsigned char, 256> same{};
    std::array<unsigned char, 256> lower{};
    std::array<bool, 256> wordBreak{};

    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            same[b] = static_cast<unsigned char>(b);
            const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
            lower[b] = static_cast<unsigned char>(capital ? b + 32 : b);
            const bool alnum = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
            wordBreak[b] = b < 0x80 && !alnum;
        }
        lower[0x8A] = 0x9A;  // Š
        lower[0x8C] = 0x9C;  // Œ
        lower[0x8E] = 0x9E;  // Ž
        lower[0x9F] = 0xFF;  // Ÿ
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

const unsigned char *SameMap() { return tables().same.data(); }
const unsigned char *LowerMap() { return tables().lower.data(); }
const bool *WordBreakSet() { return tables().wordBreak.data(); }

bool ToWindows1252(const QString &text, QByteArray *out)
{
    out->clear();
    out->reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out->append(char(c));
            continue;
        }
        int b = 0;
        while (b < 32 && (kHigh1252[b] == 0 || kHigh1252[b] != c))
            ++b;
        if (b == 32)
            return false;
        out->append(char(0x80 + b));
    }
    return true;
}

} // namespace varnelle
