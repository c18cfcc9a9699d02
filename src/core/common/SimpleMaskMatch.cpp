/*
 * Compares text and mask one character at a time, stopping at the first "*" or mismatch.
 */
#include "core/common/SimpleMaskMatch.h"

namespace varnelle {

namespace {

char16_t upperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

} // namespace

bool SimpleMaskMatch(QStringView text, QStringView mask)
{
    qsizetype t = 0;
    qsizetype m = 0;
    while (t < text.size()) {
        if (m >= mask.size())
            return false;
        const char16_t mc = mask[m].unicode();
        // A "*" ends the test as a match wherever it stands, so "a*b" matches "axyz".
        if (mc == u'*')
            return true;
        if (mc != u'?' && upperAscii(mc) != upperAscii(text[t].unicode()))
            return false;
        ++t;
        ++m;
    }
    for (; m < mask.size(); ++m) {
        if (mask[m] != u'*' && mask[m] != u'?')
            return false;
    }
    return true;
}

} // namespace varnelle
