/*
 * Builds three 256-entry byte tables on first use in one function-local static and returns
 * pointers into them, valid for the rest of the process. same is the identity, lower folds
 * capitals per Windows-1252 with four fixes in 80 to 9F, and wordBreak marks ASCII bytes that are
 * not letters or digits.
 */
#include "core/common/ByteMaps.h"

#include <array>

namespace varnelle {

namespace {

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
    // The local static is built once, and C++ makes its first initialization thread-safe.
    static const Tables t;
    return t;
}

} // namespace

const unsigned char *SameMap() { return tables().same.data(); }
const unsigned char *LowerMap() { return tables().lower.data(); }
const bool *WordBreakSet() { return tables().wordBreak.data(); }

} // namespace varnelle
