// The name functions of the Functions layer and the replace shared with the General layer.
#include "core/rename/RenameOperations.h"

#include "core/common/Allgemein.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varnelle::renameops {

// Scans left to right and resumes after each hit, so matches never overlap: "aaa" with "aa" made
// "b" gives "ba". An empty `from` would match everywhere, so the text is copied unchanged.
void AppendReplaced(QString &out, QStringView text, QStringView from, QStringView to)
{
    if (from.isEmpty()) {
        out += text;
        return;
    }
    qsizetype pos = 0;
    for (qsizetype hit = text.indexOf(from); hit >= 0; hit = text.indexOf(from, pos)) {
        out += text.mid(pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out += text.mid(pos);
}

namespace {

/// Grows `out` by up to `maximum` characters and lets `write` fill them through a pointer; the
/// string is cut to what was written. Per-character appends cost more than the work itself here.
template<typename Write>
void AppendDirect(QString &out, qsizetype maximum, Write write)
{
    const qsizetype start = out.size();
    // The caller's `maximum` must bound what `write` produces: the lambda writes straight into
    // this grown area and returns one past its last character.
    out.resize(start + maximum);
    char16_t *begin = reinterpret_cast<char16_t *>(out.data()) + start;
    char16_t *end = write(begin);
    // The unused tail is cut off, so over-estimating `maximum` costs nothing in the result.
    out.resize(start + (end - begin));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

// Pads each run of digits with leading zeros to `places` digits; a first pass computes the exact
// length the second pass writes. Example "a7b123" with places 2: the run "7" gains one zero, "123"
// none, so maximum is 7 and the result is "a07b123".
void FillNumbersTo(QStringView base, int places, QString &out)
{
    const qsizetype n = base.size();
    const char16_t *in = base.utf16();
    qsizetype maximum = n;
    for (qsizetype i = 0; i < n;) {
        if (!IsDigit(in[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && IsDigit(in[j]))
            ++j;
        maximum += std::max<qsizetype>(0, places - (j - i));
        i = j;
    }
    AppendDirect(out, maximum, [&](char16_t *o) {
        for (qsizetype i = 0; i < n;) {
            if (!IsDigit(in[i])) {
                *o++ = in[i++];
                continue;
            }
            qsizetype j = i;
            while (j < n && IsDigit(in[j]))
                ++j;
            for (qsizetype pad = j - i; pad < places; ++pad)
                *o++ = u'0';
            while (i < j)
                *o++ = in[i++];
        }
        return o;
    });
}

void RemoveSpecialCharactersTo(QStringView base, QString &out)
{
    static const auto special = [] {
        std::array<bool, 256> table{};
        // Marks the characters to drop in a table of the 256 Latin-1 code units; `if (c)` skips
        // the literal's terminating zero.
        for (char16_t c : u"!\"$%&()*+,/:;<=>?[\\]^`|\u00A7\u00B0\u00B4\u00C4\u00D6\u00DC\u00DF\u00E4\u00F6\u00FC")
            if (c)
                table[c] = true;
        return table;
    }();
    const char16_t *in = base.utf16();
    AppendDirect(out, base.size(), [&](char16_t *o) {
        for (qsizetype i = 0; i < base.size(); ++i)
            if (in[i] > 0xFF || !special[in[i]])
                *o++ = in[i];
        return o;
    });
}

void ReplaceUmlautsTo(QStringView base, QString &out)
{
    // The seven replacements are of single characters, so doing them in one pass gives the same
    // result as doing them one after the other.
    for (QChar c : base) {
        switch (c.unicode()) {
        case 0xC4: out += QLatin1String("Ae"); break;
        case 0xD6: out += QLatin1String("Oe"); break;
        case 0xDC: out += QLatin1String("Ue"); break;
        case 0xE4: out += QLatin1String("ae"); break;
        case 0xF6: out += QLatin1String("oe"); break;
        case 0xFC: out += QLatin1String("ue"); break;
        case 0xDF: out += QLatin1String("ss"); break;
        default: out += c; break;
        }
    }
}

void TrimSpacesTo(QStringView base, QString &out)
{
    // Only U+0020 is trimmed, not tabs or other whitespace; a name of spaces alone gives an empty
    // result.
    qsizetype b = 0, e = base.size();
    while (b < e && base[b] == u' ')
        ++b;
    while (e > b && base[e - 1] == u' ')
        --e;
    out += base.mid(b, e - b);
}

void SpaceBeforeUpperCaseTo(QStringView base, QString &out)
{
    const char16_t *in = base.utf16();
    // At most one space is added per character, so twice the length bounds the output. Only ASCII
    // A–Z count and the first character never gets a space: "MyFileName" gives "My File Name".
    AppendDirect(out, base.size() * 2, [&](char16_t *o) {
        for (qsizetype i = 0; i < base.size(); ++i) {
            if (i > 0 && in[i] >= u'A' && in[i] <= u'Z')
                *o++ = u' ';
            *o++ = in[i];
        }
        return o;
    });
}

void SpaceBeforeSignTo(QStringView base, QChar sign, QString &out)
{
    const char16_t *in = base.utf16();
    const char16_t s = sign.unicode();
    AppendDirect(out, base.size() * 2, [&](char16_t *o) {
        for (qsizetype i = 0; i < base.size(); ++i) {
            // A sign at the start gets no space, and neighbouring signs each get one: with "-",
            // "a--b" gives "a - -b".
            if (i > 0 && in[i] == s)
                *o++ = u' ';
            *o++ = in[i];
        }
        return o;
    });
}

} // namespace varnelle::renameops
