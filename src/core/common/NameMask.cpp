/*
 * Tests a raw file name against a listing mask and ignores the case of letters. The constructor
 * picks one of three ways once: a mask that takes every name, a byte glob with ASCII letters
 * lowered for ASCII masks, or a glob over case-folded UTF-16 for other masks. Only that last way
 * decodes the name on each call. Both globs share one iterative matcher that differs only in how
 * it steps over a character and how it compares units.
 */
#include "core/common/NameMask.h"

#include "core/platform/PathNames.h"

#include <cstring>

namespace varnelle {

namespace {

inline unsigned char foldAscii(unsigned char c)
{
    // Lowers only A-Z, so UTF-8 bytes at or above 0x80 stay as they are.
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// The length of the UTF-8 character starting at p (1 for a stray byte).
inline size_t charLength(const unsigned char *p, size_t left)
{
    size_t n = 1;
    // A lead byte of 0xC0 or above takes up to three following continuation bytes, so '?' eats one
    // whole character. A stray continuation byte, or a lead byte cut off at the end, counts as
    // one.
    if (*p >= 0xC0) {
        while (n < left && n < 4 && (p[n] & 0xC0) == 0x80)
            ++n;
    }
    return n;
}

// Glob over code units: '*' any run, '?' one unit. Iterative with one backtrack point.
template <class Text, class Pattern, class Step, class Eq>
bool glob(const Text *t, size_t tn, const Pattern *p, size_t pn, Step step, Eq eq)
{
    // starP of size_t(-1) means no '*' seen yet. After a '*', a mismatch lets the star take one
    // more character and starts again behind it. For example, "a*c" against "abxc" retries at 'x'
    // and then at 'c'.
    size_t ti = 0, pi = 0, starP = size_t(-1), starT = 0;
    while (ti < tn) {
        if (pi < pn && p[pi] == '*') {
            starP = ++pi;
            starT = ti;
        } else if (pi < pn && p[pi] == '?') {
            ti += step(t + ti, tn - ti);
            ++pi;
        } else if (pi < pn && eq(t[ti], p[pi])) {
            ++ti;
            ++pi;
        } else if (starP != size_t(-1)) {
            starT += step(t + starT, tn - starT);
            ti = starT;
            pi = starP;
        } else {
            return false;
        }
    }
    // Stars left over at the end of the pattern match the empty rest.
    while (pi < pn && p[pi] == '*')
        ++pi;
    return pi == pn;
}

} // namespace

NameMask::NameMask(const QString &mask)
{
    // An empty mask, "*" and "*.*" match every name, even one without a dot.
    m_all = mask == u"*" || mask == u"*.*" || mask.isEmpty();
    for (QChar c : mask)
        m_ascii = m_ascii && c.unicode() < 0x80;
    if (m_ascii) {
        m_pattern = mask.toLatin1();
        for (char &c : m_pattern)
            c = char(foldAscii(static_cast<unsigned char>(c)));
        // For "readme." the trimmed pattern "readme" is kept; matches() tries it only on names
        // that have no dot at all.
        if (m_pattern.endsWith('.'))
            m_withoutDot = m_pattern.chopped(1);
    } else {
        m_folded = mask.toCaseFolded();
    }
}

bool NameMask::globMatch(const char *name, size_t length, const QByteArray &pattern) const
{
    return glob(reinterpret_cast<const unsigned char *>(name), length,
                reinterpret_cast<const unsigned char *>(pattern.constData()), size_t(pattern.size()),
                charLength,
                [](unsigned char a, unsigned char b) { return foldAscii(a) == b; });
}

bool NameMask::foldedMatch(const char *name, size_t length) const
{
    // The whole name is decoded and case-folded on every call, so non-ASCII masks cost more than
    // byte masks.
    const QString n = platform::DecodePath(QByteArray::fromRawData(name, qsizetype(length))).toCaseFolded();
    const auto *t = reinterpret_cast<const char16_t *>(n.utf16());
    const auto *p = reinterpret_cast<const char16_t *>(m_folded.utf16());
    return glob(t, size_t(n.size()), p, size_t(m_folded.size()),
                [](const char16_t *, size_t) { return size_t(1); },
                [](char16_t a, char16_t b) { return a == b; });
}

bool NameMask::matches(const char *name, size_t length) const
{
    if (m_all)
        return true;
    if (!m_ascii)
        return foldedMatch(name, length);
    if (globMatch(name, length, m_pattern))
        return true;
    // A name with any '.' in it never takes the trimmed pattern. So "*." matches "notes" but not
    // "a.b".
    return !m_withoutDot.isNull() && !std::memchr(name, '.', length) && globMatch(name, length, m_withoutDot);
}

} // namespace varnelle
