/*
 * Converts path names between kernel bytes and QString so that any byte sequence without NUL
 * survives the round trip. DecodePath maps valid UTF-8 to text and each other byte b to the lone
 * code unit 0xDC00 + b; EncodePath reverses this and turns real surrogate pairs back into
 * four-byte UTF-8. Both take a fast route for pure ASCII. The display helpers find those escaped
 * units by skipping well-formed pairs first, and CurrentFolder and AbsolutePath build on
 * DecodePath.
 */
#include "core/platform/PathNames.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace varnelle::platform {

namespace {

// Only the upper half of the low-surrogate range is used, one unit per byte 0x80..0xFF; bytes
// below 0x80 are always valid UTF-8 and never escaped.
bool isEscapedByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// Callers pass only values that are valid scalar values or single non-surrogate units, so the four
// length classes are enough.
void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence at p (1..4), 0 when it is not valid (overlong forms,
// encoded surrogates and values above U+10FFFF count as invalid).
int validSequence(const unsigned char *p, qsizetype left, char32_t *cp)
{
    // Example: C3 A9 gives len 2 and v = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is above min
    // 0x80, so the result is U+00E9 with length 2. The overlong C0 80 gives v = 0, which is below
    // min, so it is invalid.
    const unsigned char b = p[0];
    int len;
    char32_t v, min;
    if (b < 0x80) {
        *cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2, v = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, v = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, v = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the buffer is invalid, so its lead byte gets escaped
    // alone.
    if (left < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *cp = v;
    return len;
}

bool hasSurrogate(QStringView path)
{
    for (const QChar c : path)
        if (c.isSurrogate())
            return true;
    return false;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

/// An ASCII path narrowed byte for byte into out; false (out unspecified) at the first other char.
bool narrowAscii(QStringView path, QByteArray *out)
{
    // Every unit is copied before the test. ORing all units leaves any below 0x80 only when every
    // unit was ASCII, which saves a branch per character.
    out->resize(path.size());
    char *d = out->data();
    const char16_t *s = path.utf16();
    char16_t any = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        any |= s[i];
        d[i] = char(s[i]);
    }
    return any < 0x80;
}

} // namespace

QByteArray EncodePath(QStringView path)
{
    // ASCII (nearly every name) is its own encoding; without surrogates the bytes are plain UTF-8,
    // which Qt makes fast
    QByteArray ascii;
    if (narrowAscii(path, &ascii))
        return ascii;
    if (!hasSurrogate(path))
        return path.toUtf8();
    QByteArray out;
    // This only sizes the buffer in advance; append grows it further when needed.
    out.reserve(path.size() * 3 / 2 + 1);
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = path.at(i).unicode();
        // A well-formed pair is a real character above U+FFFF and is checked before the escape
        // range, because its low half could also lie in U+DC80..U+DCFF.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(c, path.at(i + 1).unicode()));
            ++i;
        } else if (isEscapedByte(c)) {
            // Example: U+DCE9 becomes the byte 0xE9, the exact byte DecodePath escaped.
            out.append(char(c - 0xDC00));
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(out, 0xFFFD);  // a broken pair that did not come from DecodePath
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

bool EncodePath(QStringView path, QByteArray *out, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No path given");
        return false;
    }
    *out = EncodePath(path);
    // only a NUL character encodes to a zero byte
    if (std::memchr(out->constData(), 0, size_t(out->size()))) {
        out->clear();
        if (error)
            *error = QStringLiteral("The path \"%1\" contains a NUL character").arg(DisplayPath(path.toString()));
        return false;
    }
    return true;
}

QString DecodePath(QByteArrayView bytes)
{
    // For bytes below 0x80, Latin-1 and UTF-8 give the same characters.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());  // the common case, converted much faster
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t cp;
        const int len = validSequence(p + i, n - i, &cp);
        if (len == 0) {
            // Example: a lone 0xFF becomes U+DCFF. Decoding then resumes at the next byte, so one
            // bad byte never swallows the ones after it.
            out.append(QChar(char16_t(0xDC00 + p[i])));
            ++i;
            continue;
        }
        // Characters above U+FFFF need a surrogate pair in QString.
        if (cp >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(cp)));
            out.append(QChar(QChar::lowSurrogate(cp)));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

bool HasUndecodableBytes(const QString &path)
{
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = path.at(i).unicode();
        // A valid pair is skipped whole so that its low half is not mistaken for an escaped byte.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(path.at(i + 1).unicode()))
            ++i;
        else if (isEscapedByte(c))
            return true;
    }
    return false;
}

QString DisplayPath(const QString &path)
{
    QString out = path;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out.at(i).unicode();
        // Any surrogate left after pairs are skipped, whether escaped or broken, is shown as
        // U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(out.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return QDir::toNativeSeparators(out);
}

QString CurrentFolder()
{
    QByteArray buffer(4096, '\0');
    // On ERANGE the buffer doubles from 4096 bytes until it passes 1 MiB. Any other error, or a
    // longer path, falls back to "/".
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE || buffer.size() > (1 << 20))
            return QStringLiteral("/");
        buffer.resize(buffer.size() * 2);
    }
    return DecodePath(QByteArrayView(buffer.constData(), qsizetype(std::strlen(buffer.constData()))));
}

QString AbsolutePath(const QString &path)
{
    // A relative path is joined to the decoded current folder, so names that are not UTF-8 stay
    // exact. cleanPath then removes "." and ".." by text alone.
    return QDir::cleanPath(path.startsWith(u'/') ? path : CurrentFolder() + u'/' + path);
}

} // namespace varnelle::platform
