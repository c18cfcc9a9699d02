/*
 * Provides the string steps the rename layers combine: splitting a path into folder, base and
 * extension, number and letter counters, insertion and cutting at positions, case changes,
 * rotation of sign-separated parts, shortening, date stamps and the containment check for library
 * names. All of them work on strings alone except Split, which asks the platform where the leaf
 * starts. Case changes go through Latin-1 helpers, and MapAt keeps surrogate pairs together and
 * leaves a lone surrogate as it is.
 */
#include "core/rename/RenameOperations.h"

#include "core/common/Allgemein.h"
#include "core/platform/PathNames.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varnelle::renameops {

SplitName SplitFileName(QStringView name)
{
    // The extension starts at the last dot and includes it: "a.tar.gz" gives base "a.tar" and
    // ".gz", ".hidden" gives an empty base, and no dot leaves the whole name as base. The folder
    // stays empty here; Split fills it.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {QStringView(), name, QStringView()};
    return {QStringView(), name.left(dot), name.mid(dot)};
}

SplitName Split(QStringView path)
{
    const qsizetype leaf = platform::LeafStart(path);
    SplitName s = SplitFileName(path.mid(leaf));
    s.folder = path.left(leaf);
    return s;
}

QString ApplyExtensionCase(QStringView ext, TExtensionCase mode)
{
    QString out = ext.toString();
    if (mode == ecDoNotChange)
        return out;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Only ASCII letters change; adding or subtracting 32 moves between 'a'–'z' and 'A'–'Z'.
        if (mode == ecUpperCase && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (mode == ecLowerCase && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return out;
}

QString PaddedNumber(qint64 value, int positions)
{
    // rightJustified pads but never truncates: 7 with 3 positions gives "007", while 1234 stays
    // "1234".
    return QString::number(value).rightJustified(positions, u'0');
}

bool ParseBoundedNumber(const QString &text, qint64 minimum, qint64 maximum, qint64 *value)
{
    const QString t = text.trimmed();
    // At most 18 digits, so v * 10 + digit stays inside qint64. Only digits are accepted, no sign:
    // " 042 " gives 42.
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
    // Counts like an odometer in base 26 from the right: "az" gives "ba". "zz" wraps to "aa" and
    // returns false; any character at or above 'z' resets to 'a' and carries.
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
    // A position past the end leaves the base unchanged; from the end, "abc" with position 1
    // inserts at 2, giving "abXc" for "X".
    if (length < position)
        return base;
    const qsizetype at = from == pfBeginning ? position : length - position;
    return QStringView(base).left(at) + text + QStringView(base).mid(at);
}

QString CutOut(const QString &base, int count, int position, TPositionFrom from)
{
    const qsizetype length = base.size();
    if (from == pfBeginning) {
        // From the beginning, "abcdef" with count 2 and position 1 gives "adef"; a cut reaching
        // more than one past the end is refused.
        if (position + count > length + 1)
            return base;
        return base.left(position) + base.mid(position + count);
    }
    // From the end, the cut starts `position` characters before the end: "abcdef", count 2,
    // position 3 gives "abcf". It is refused when it would run past the end or start before the
    // beginning.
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
        // A supplementary code point is written back only when its mapping is again supplementary;
        // otherwise the pair stays as it is.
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
        // For an extension, index 1 is the first character after the dot.
        MapAt(part, isExtension ? 1 : 0, Upper);
        break;
    case cmUpperWordBeginnings:
        if (isExtension) {
            MapAt(part, 1, Upper);
            break;
        }
        MapAt(part, 0, Upper);
        // Every non-space after a space is upper-cased, as is the first character, so runs of
        // spaces are kept.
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
        // Walks from the end and copies a low surrogate with its high one in front, so "abc" gives
        // "cba" and pairs keep their order.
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
    // Empty parts are kept, so a leading or doubled sign still counts as a part.
    const QStringList parts = base.split(sign.toString(), Qt::KeepEmptyParts);
    const qsizetype k = parts.size();
    qsizetype p = positions;
    // Positions past the part count wrap: "a-b-c" rotated 1 left starts at part 1, giving "b-c-a".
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
        // A count at or above the length leaves the base unchanged rather than emptying it.
        if (count < length)
            removeChars(count);
        break;
    case smShortenTo: {
        qsizetype r = 0;
        if (apply == saName) {
            r = length - count;
        } else {
            // The whole name is shortened to `count` by cutting the base only: base 10 and ".txt"
            // with count 8 remove 6. A cut that would take the whole base removes nothing.
            r = length + ext.size() - count;
            if (r >= length)
                r = 0;
        }
        if (r > 0)
            removeChars(r);
        break;
    }
    case smConvert83:
        // 8.3 keeps the last 8 characters when counting from the beginning, the first 8 otherwise;
        // the extension keeps at most 4 including its dot.
        if (length > 8)
            base = from == pfBeginning ? base.right(8) : base.left(8);
        if (ext.size() > 4)
            ext.truncate(4);
        break;
    }
}

QString ExtensionOfBoxEntry(const QString &entry)
{
    // "*.txt" and "txt" both give ".txt"; an empty entry stays empty.
    QString e = entry.trimmed();
    if (e.startsWith(u'*'))
        e.remove(0, 1);
    if (!e.isEmpty() && !e.startsWith(u'.'))
        e.prepend(u'.');
    return e;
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
    // Reached only for a value outside the listed arrangements.
    return date;
}

bool IsContainedName(QStringView name)
{
    // Refuses absolute names and any ".." component: "a/../b" is refused, while "..a" is allowed.
    if (name.startsWith(u'/'))
        return false;
    for (QStringView part : name.tokenize(u'/'))
        if (part == u"..")
            return false;
    return true;
}

} // namespace varnelle::renameops
