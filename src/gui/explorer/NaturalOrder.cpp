/*
 * Compares two names for display order. Letters are compared one UTF-16 unit at a time after case
 * folding. Where both sides reach a digit, the whole digit runs are compared by numeric value
 * without converting them, so runs of any length work.
 */
#include "gui/explorer/NaturalOrder.h"

namespace varnelle {

namespace {

// ASCII letters are lowered directly; other units go through Qt's case folding.
inline char16_t fold(char16_t c)
{
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
    return QChar::toCaseFolded(c);
}

} // namespace

int NaturalCompare(const QString &a, const QString &b)
{
    const char16_t *pa = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *pb = reinterpret_cast<const char16_t *>(b.constData());
    const char16_t *ea = pa + a.size(), *eb = pb + b.size();
    auto digit = [](char16_t c) { return c >= '0' && c <= '9'; };
    while (pa < ea && pb < eb) {
        if (digit(*pa) && digit(*pb)) {
            const char16_t *sa = pa, *sb = pb;
            while (sa < ea && *sa == '0')
                ++sa;
            while (sb < eb && *sb == '0')
                ++sb;
            const char16_t *da = sa, *db = sb;
            while (da < ea && digit(*da))
                ++da;
            while (db < eb && digit(*db))
                ++db;
            // With leading zeros skipped, a longer run is a bigger number: "a2" against "a10"
            // compares runs of length 1 and 2 and returns -1; "007" and "7" tie and the scan goes
            // on.
            if ((da - sa) != (db - sb))
                return (da - sa) < (db - sb) ? -1 : 1;
            for (; sa < da; ++sa, ++sb)
                if (*sa != *sb)
                    return *sa < *sb ? -1 : 1;
            pa = da;
            pb = db;
            continue;
        }
        const char16_t ca = fold(*pa), cb = fold(*pb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++pa;
        ++pb;
    }
    // When one name is a prefix of the other, the shorter one sorts first.
    if (pa < ea)
        return 1;
    if (pb < eb)
        return -1;
    return 0;
}

} // namespace varnelle
