#include "core/rename/RenameOperations.h"

#include "core/common/Allgemein.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varnelle::renameops {

SplitName SplitFileName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {QStringView(), name, QStringView()};
    return {QStringView(), name.left(dot), name.mid(dot)};
}

SplitName Split(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    SplitName s = SplitFileName(path.mid(slash + 1));
    s.folder = path.left(slash + 1);
    return s;
}

QString ApplyExtensionCase(QStringView ext, TExtensionCase mode)
{
    QString out = ext.toString();
    if (mode == ecDoNotChange)
        return out;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (mode == ecUpperCase && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (mode == ecLowerCase && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return out;
}

QString PaddedNumber(qint64 value, int positions)
{
    return QString::number(value).rightJustified(positions, u'0');
}

bool ParseBoundedNumber(const QString &text, qint64 minimum, qint64 maximum, qint64 *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return false;
    qint64 v = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v < minimum || v > maximum)
        return false;
    *value = v;
    return true;
}

bool AdvanceLetters(QString &letters)
{
    for (qsizetype i = letters.size() - 1; i >= 0; --i) {
        if (letters[i].unicode() >= u'z') {
            letters[i] = u'a';
            continue;
        }
        letters[i] = QChar(letters[i].unicode() + 1);
        return true;
    }
    return false;
}

QString InsertText(const QString &base, const QString &text, int position, TPositionFrom from)
{
    const qsizetype length = base.size();
    if (length < position)
        return base;
    const qsizetype at = from == pfBeginning ? position : length - position;
    return base.left(at) + text + base.mid(at);
}

QString CutOut(const QString &base, int count, int position, TPositionFrom from)
{
    const qsizetype length = base.size();
    if (from == pfBeginning) {
        if (position + count > length + 1)
            return base;
        return base.left(position) + base.mid(position + count);
    }
    if (count > position || position > length)
        return base;
    return base.left(length - position) + base.mid(length - position + count);
}

namespace {

// Applies a Latin-1 case mapping to the code point starting at index i (surrogate pairs kept whole).
template<typename F>
void MapAt(QString &s, qsizetype i, F map)
{
    if (i >= s.size())
        return;
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
        const char32_t cp = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
        const char32_t m = map(cp);
        if (m != cp && QChar::requiresSurrogates(m)) {
            s[i] = QChar::highSurrogate(m);
            s[i + 1] = QChar::lowSurrogate(m);
        }
        return;
    }
    if (s.at(i).isSurrogate())  // a lone surrogate stands for an undecodable byte: never touch it
        return;
    const char32_t m = map(s.at(i).unicode());
    if (!QChar::requiresSurrogates(m))
        s[i] = QChar(static_cast<char16_t>(m));
}

char32_t Upper(char32_t c) { return UpperCaseLatin1(c); }

void CasePart(QString &part, TCaseMode mode, bool isExtension)
{
    if (part.isEmpty())
        return;
    switch (mode) {
    case cmCapitalize:
        MapAt(part, isExtension ? 1 : 0, Upper);
        break;
    case cmUpperWordBeginnings:
        if (isExtension) {
            MapAt(part, 1, Upper);
            break;
        }
        MapAt(part, 0, Upper);
        for (qsizetype i = 1; i < part.size(); ++i)
            if (part.at(i - 1) == u' ' && part.at(i) != u' ')
                MapAt(part, i, Upper);
        break;
    case cmUpperCase:
        part = UpperCaseLatin1(part);
        break;
    case cmLowerCase:
        part = LowerCaseLatin1(part);
        break;
    case cmInvertCases:
        part = InvertCaseLatin1(part);
        break;
    }
}

} // namespace

void ChangeCase(QString &base, QString &ext, TCaseMode mode, TCaseApply apply)
{
    if (apply == caFilename || apply == caBoth)
        CasePart(base, mode, false);
    if (apply == caFileType || apply == caBoth)
        CasePart(ext, mode, true);
}

QString ChangeOrder(const QString &base, TOrderMode mode, TOrderDirection direction, int positions,
                    QStringView sign)
{
    if (mode == omBackwards) {
        // reverse by code points so that surrogate pairs stay valid
        QString out;
        out.reserve(base.size());
        for (qsizetype i = base.size(); i > 0;) {
            if (i >= 2 && base.at(i - 1).isLowSurrogate() && base.at(i - 2).isHighSurrogate()) {
                out += base.at(i - 2);
                out += base.at(i - 1);
                i -= 2;
            } else {
                out += base.at(--i);
            }
        }
        return out;
    }
    if (sign.isEmpty() || !base.contains(sign))
        return base;
    const QStringList parts = base.split(sign.toString(), Qt::KeepEmptyParts);
    const qsizetype k = parts.size();
    qsizetype p = positions;
    if (p >= k)
        p %= k;
    if (direction == odRight)
        p = (k - p) % k;
    QStringList rotated;
    rotated.reserve(k);
    for (qsizetype i = 0; i < k; ++i)
        rotated.append(parts.at((p + i) % k));
    return rotated.join(sign);
}

void Shorten(QString &base, QString &ext, TShortenMode mode, TPositionFrom from, int count,
             TShortenApply apply)
{
    const qsizetype length = base.size();
    auto removeChars = [&](qsizetype r) {
        if (from == pfBeginning)
            base.remove(0, r);
        else
            base.chop(r);
    };
    switch (mode) {
    case smShorten:
        if (count < length)
            removeChars(count);
        break;
    case smShortenTo: {
        qsizetype r = 0;
        if (apply == saName) {
            r = length - count;
        } else {
            r = length + ext.size() - count;
            if (r >= length)
                r = 0;
        }
        if (r > 0)
            removeChars(r);
        break;
    }
    case smConvert83:
        if (length > 8)
            base = from == pfBeginning ? base.right(8) : base.left(8);
        if (ext.size() > 4)
            ext.truncate(4);
        break;
    }
}

QString ExtensionOfBoxEntry(const QString &entry)
{
    QString e = entry.trimmed();
    if (e.startsWith(u'*'))
        e.remove(0, 1);
    if (!e.isEmpty() && !e.startsWith(u'.'))
        e.prepend(u'.');
    return e;
}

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
    out.resize(start + maximum);
    char16_t *begin = reinterpret_cast<char16_t *>(out.data()) + start;
    char16_t *end = write(begin);
    out.resize(start + (end - begin));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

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
            if (i > 0 && in[i] == s)
                *o++ = u' ';
            *o++ = in[i];
        }
        return o;
    });
}

QString DateTimeStamp(const QString &day, const QString &month, const QString &year,
                      const QString &time, TStampFormat format, TDateTimeArrangement arrangement)
{
    QString date;
    switch (format) {
    case sfDDMMYYYY: date = day + u'-' + month + u'-' + year; break;
    case sfMMDDYYYY: date = month + u'-' + day + u'-' + year; break;
    case sfYYYYMMDD: date = year + u'-' + month + u'-' + day; break;
    }
    switch (arrangement) {
    case daDate: return date;
    case daDateTime: return date + u' ' + time;
    case daTime: return time;
    case daTimeDate: return time + u' ' + date;
    }
    return date;
}

bool IsContainedName(QStringView name)
{
    if (name.startsWith(u'/'))
        return false;
    for (QStringView part : name.tokenize(u'/'))
        if (part == u"..")
            return false;
    return true;
}

} // namespace varnelle::renameops
