/*
 * Finds a phrase in raw bytes, in every encoding it knows how to build. The UTF-8 bytes, and a
 * Windows-1252 form for non-ASCII phrases, become mapped forms: each file byte goes through a
 * table (identity or lower case) before it is compared. A non-ASCII phrase searched without case
 * becomes one folded form instead, which lists the UTF-8 spellings of each character. find() tries
 * every mapped form, then the folded one. The fd overload streams the file through one reused
 * buffer and carries unexamined bytes from one read to the next, so a match that straddles two
 * reads is still found.
 */
#include "core/common/PhraseSearch.h"

#include "core/common/Job.h"
#include "core/platform/DirectoryListing.h"
#include "core/common/ByteMaps.h"
#include "core/common/Windows1252.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace varnelle {

namespace {

/// The code points that share a simple case folding, by that folding (the folding first); only
/// foldings that more than one code point shares. Built once, in a few milliseconds.
const QHash<char32_t, std::vector<char32_t>> &foldClasses()
{
    // A function-local static is built once, even when several threads call this at the same time.
    static const QHash<char32_t, std::vector<char32_t>> classes = [] {
        QHash<char32_t, std::vector<char32_t>> all;
        // Scans code points below 0x20000 and skips the surrogate range. Each folding that some
        // other code point reaches gets a class with the folding first; for example, 'A' gives the
        // class {'a', 'A'}.
        for (char32_t c = 0; c < 0x20000; ++c) {
            if (c >= 0xD800 && c < 0xE000)
                continue;
            const char32_t folded = QChar::toCaseFolded(c);
            if (folded == c)
                continue;
            std::vector<char32_t> &members = all[folded];
            if (members.empty())
                members.push_back(folded);
            members.push_back(c);
        }
        return all;
    }();
    return classes;
}

QByteArray utf8Of(char32_t c)
{
    // The UTF-8 bytes of a single code point.
    return QString::fromUcs4(&c, 1).toUtf8();
}

} // namespace

PhraseSearch::PhraseSearch(const TContentCriteria &content, size_t blockSize)
    : m_wholeWord(content.wholeWord())
{
    const QString phrase = content.phrase();
    const QByteArray utf8 = phrase.toUtf8();
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
    const unsigned char *map = content.ignoreCase() ? LowerMap() : SameMap();
    if (!utf8.isEmpty()) {
        // A byte table can only fold single bytes. An ASCII phrase, or any phrase searched with
        // case, therefore needs just one mapped form, while a non-ASCII phrase without case needs
        // the per-character alternatives.
        if (ascii || !content.ignoreCase())
            addMapped(utf8, map);
        else
            addFolded(phrase);
        // the same text in 8-bit files
        QByteArray ansi;
        // An ASCII phrase has the same bytes in Windows-1252, so a second form is added only for
        // non-ASCII text that this code page can encode.
        if (!ascii && EncodeWindows1252(phrase, &ansi))
            addMapped(ansi, map);
    }
    // room for a block behind a carried partial match
    m_capacity = std::max(blockSize, 2 * (m_maxLength + 2));
}

void PhraseSearch::addMapped(const QByteArray &bytes, const unsigned char *map)
{
    MappedForm form;
    form.map = map;
    // An identity map needs no byte table per byte, so nextMapped can hand the search to memmem.
    form.sameMap = map == SameMap();
    form.bytes = bytes;
    for (char &c : form.bytes)
        c = char(map[uchar(c)]);
    // Byte | fold meets the mapped byte for every byte the map takes there, when each of those
    // holds only bits of the mapped one (so for A-Z and the capitals of Windows-1252).
    form.vector = true;
    // Collects the bits of c that the other bytes mapping to c lack. With the lower-case map, 'A'
    // (0x41) goes to 'a' (0x61): the fold is 0x61 & ~0x41 = 0x20, and 'A' | 0x20 gives 'a'. A byte
    // that has a bit c lacks can't be brought onto c by OR, so the vector prefilter is turned off.
    auto foldOf = [&](unsigned char c) {
        unsigned char fold = 0;
        for (int x = 0; x < 256; ++x) {
            if (x == c || map[x] != c)
                continue;
            if ((x & ~c) != 0)
                form.vector = false;
            fold |= c & ~x;
        }
        return fold;
    };
    // Only the first and last bytes of the form get OR masks, since the SSE prefilter compares
    // just those two positions.
    form.foldFirst = foldOf(uchar(form.bytes.front()));
    form.foldLast = foldOf(uchar(form.bytes.back()));
    m_maxLength = std::max(m_maxLength, size_t(form.bytes.size()));
    m_mapped.push_back(std::move(form));
}

void PhraseSearch::addFolded(const QString &phrase)
{
    auto form = std::make_unique<FoldedForm>();
    size_t maxLength = 0;
    // Each character becomes its list of UTF-8 spellings; a match must use one spelling for every
    // character, in order.
    for (const char32_t c : phrase.toUcs4()) {
        std::vector<QByteArray> forms;
        if (c < 0x80) {
            // an ASCII character keeps to ASCII, as in a phrase without other characters
            forms.push_back(QByteArray(1, char(c)));
            // An ASCII letter gets its other case by flipping bit 0x20; other ASCII characters
            // keep just themselves.
            if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
                forms.push_back(QByteArray(1, char(c ^ 0x20)));
        } else {
            // A non-ASCII character takes every code point that shares its folding, or only itself
            // when no other one does.
            const auto members = foldClasses().constFind(QChar::toCaseFolded(c));
            if (members == foldClasses().cend()) {
                forms.push_back(utf8Of(c));
            } else {
                for (const char32_t m : *members)
                    forms.push_back(utf8Of(m));
            }
        }
        size_t longest = 0, shortest = size_t(-1);
        for (const QByteArray &f : forms) {
            longest = std::max(longest, size_t(f.size()));
            shortest = std::min(shortest, size_t(f.size()));
        }
        // maxLength adds the longest spellings and sets how many bytes a start needs before it is
        // examined; minLength adds the shortest and bounds the last possible start.
        maxLength += longest;
        form->minLength += shortest;
        form->chars.push_back(std::move(forms));
    }
    // starts marks the possible first bytes, and startBytes lists each one once. When there is
    // just one, findFolded can jump with memchr.
    for (const QByteArray &f : form->chars.front()) {
        if (!form->starts[uchar(f[0])])
            form->startBytes.push_back(uchar(f[0]));
        form->starts[uchar(f[0])] = true;
    }
    m_maxLength = std::max(m_maxLength, maxLength);
    m_folded = std::move(form);
}

qint64 PhraseSearch::nextMapped(const MappedForm &form, const unsigned char *buf, size_t from, size_t last) const
{
    const size_t length = size_t(form.bytes.size());
    if (form.sameMap) {
        // Searches last + length - from bytes, enough for a hit to start at any position up to
        // last. findMapped has already clamped last so that this stays inside avail.
        const void *hit = ::memmem(buf + from, last + length - from, form.bytes.constData(), length);
        return hit ? static_cast<const unsigned char *>(hit) - buf : -1;
    }
    const auto *p = reinterpret_cast<const unsigned char *>(form.bytes.constData());
    const unsigned char *map = form.map;
    auto verify = [&](const unsigned char *at) {
        for (size_t k = 0; k < length; ++k) {
            if (map[at[k]] != p[k])
                return false;
        }
        return true;
    };
    const unsigned char first = p[0];
    size_t i = from;
#ifdef __SSE2__
    // A small letter also accepts its capital: byte | fold brings both onto it. Other bytes must
    // be equal. verify() sorts out the few false candidates.
    if (form.vector) {
        const __m128i vFirst = _mm_set1_epi8(char(first));
        const __m128i vLast = _mm_set1_epi8(char(p[length - 1]));
        const __m128i fFirst = _mm_set1_epi8(char(form.foldFirst));
        const __m128i fLast = _mm_set1_epi8(char(form.foldLast));
        // Runs while all 16 starts i..i+15 are at or before last. The load for the last byte then
        // ends at last + length - 1, still inside the buffer.
        for (; i + 16 <= last + 1; i += 16) {
            const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + i)), fFirst);
            const __m128i b = _mm_or_si128(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + i + length - 1)), fLast);
            // One bit for each start whose first and last bytes both fit after the OR; the checks
            // below are taken lowest start first.
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, vFirst),
                                                                     _mm_cmpeq_epi8(b, vLast))));
            while (mask) {
                const size_t q = i + size_t(__builtin_ctz(mask));
                if (verify(buf + q))
                    return qint64(q);
                // Clears the lowest set bit to move to the next candidate in this block.
                mask &= mask - 1;
            }
        }
    }
#endif
    // Also handles the starts left after the vector loop and every form that can't use the
    // prefilter.
    for (; i <= last; ++i) {
        if (map[buf[i]] == first && verify(buf + i))
            return qint64(i);
    }
    return -1;
}

size_t PhraseSearch::matchFolded(const unsigned char *at, size_t avail) const
{
    // UTF-8 forms never begin one another, so at most one form of a character fits here
    size_t k = 0;
    for (const std::vector<QByteArray> &forms : m_folded->chars) {
        bool hit = false;
        for (const QByteArray &f : forms) {
            const size_t n = size_t(f.size());
            // Takes the first spelling that fits and matches; if no spelling of a character fits,
            // this start fails as a whole.
            if (k + n <= avail && std::memcmp(at + k, f.constData(), n) == 0) {
                k += n;
                hit = true;
                break;
            }
        }
        if (!hit)
            return 0;
    }
    return k;
}

bool PhraseSearch::wordAround(const unsigned char *buf, size_t avail, size_t p, size_t length, bool fileStart,
                              bool eof) const
{
    const bool *breaks = WordBreakSet();
    // A start counts as a word start at the file's first byte or behind a break byte. At buf[0]
    // after the buffer has shifted, it is never one, because the byte before was not kept.
    const bool before = (p == 0 && fileStart) || (p > 0 && breaks[buf[p - 1]]);
    const size_t end = p + length;
    // At the end of the buffer, the byte after is only known to be a break when the file ends
    // there.
    const bool after = end < avail ? breaks[buf[end]] : eof;
    return before && after;
}

bool PhraseSearch::findMapped(const MappedForm &form, const unsigned char *buf, size_t avail, size_t from,
                              size_t last, bool fileStart, bool eof) const
{
    const size_t length = size_t(form.bytes.size());
    if (avail < length)
        return false;
    // Keeps every tried start at a point where the whole form still fits inside avail.
    last = std::min(last, avail - length);
    while (from <= last) {
        const qint64 q = nextMapped(form, buf, from, last);
        if (q < 0)
            return false;
        const size_t p = size_t(q);
        if (!m_wholeWord || wordAround(buf, avail, p, length, fileStart, eof))
            return true;
        // Restarts one byte past a hit that failed the word test, so a later overlapping
        // occurrence can still be found.
        from = p + 1;
    }
    return false;
}

bool PhraseSearch::findFolded(const unsigned char *buf, size_t avail, size_t from, size_t last, bool fileStart,
                              bool eof) const
{
    const FoldedForm &form = *m_folded;
    if (avail < form.minLength)
        return false;
    // Clamps with the shortest possible length; matchFolded then checks each spelling against the
    // bytes that are really left.
    last = std::min(last, avail - form.minLength);
    const bool oneStart = form.startBytes.size() == 1;
    for (size_t p = from; p <= last; ++p) {
        if (oneStart) {
            // With only one possible first byte, memchr jumps straight to the next candidate; no
            // candidate means no match in this range.
            const void *hit = std::memchr(buf + p, form.startBytes[0], last + 1 - p);
            if (!hit)
                return false;
            p = size_t(static_cast<const unsigned char *>(hit) - buf);
        } else if (!form.starts[buf[p]]) {
            continue;
        }
        const size_t length = matchFolded(buf + p, avail - p);
        if (length && (!m_wholeWord || wordAround(buf, avail, p, length, fileStart, eof)))
            return true;
    }
    return false;
}

bool PhraseSearch::find(const unsigned char *buf, size_t avail, size_t from, size_t last, bool fileStart,
                        bool eof) const
{
    for (const MappedForm &form : m_mapped) {
        if (findMapped(form, buf, avail, from, last, fileStart, eof))
            return true;
    }
    return m_folded && findFolded(buf, avail, from, last, fileStart, eof);
}

bool PhraseSearch::containsPhrase(const char *data, size_t size) const
{
    // An empty buffer or an empty phrase never matches.
    if (!active() || size == 0)
        return false;
    return find(reinterpret_cast<const unsigned char *>(data), size, 0, size - 1, true, true);
}

bool PhraseSearch::containsPhrase(int fd, const JobControl *stop)
{
    if (!active())
        return false;
    // The buffer is made on first use and reused by later calls on the same object, which is why
    // this overload is not const.
    if (!m_buffer)
        m_buffer.reset(new unsigned char[m_capacity]);
    unsigned char *buf = m_buffer.get();
    size_t avail = 0;      // bytes in the buffer
    size_t first = 0;      // first candidate start not yet examined
    bool fileStart = true; // buf[0] is the file's first byte
    // With WholeWord a candidate needs the byte after it, unless the file ends there.
    const size_t need = m_maxLength + (m_wholeWord ? 1 : 0);
    for (;;) {
        const qint64 n = platform::ReadFd(fd, reinterpret_cast<char *>(buf + avail), qint64(m_capacity - avail));
        if (n < 0)
            return false;
        // At end of file, the starts left over are tried with eof set; find clamps each form to
        // the bytes that remain.
        if (n == 0)  // the end: every start left, each form as far as it fits
            return avail > first && find(buf, avail, first, avail - 1, fileStart, true);
        avail += size_t(n);
        if (avail >= need) {
            // For example, with need 5 and avail 100, starts 0 to 95 are tried here, and first
            // becomes 96.
            const size_t last = avail - need;
            if (last >= first && find(buf, avail, first, last, fileStart, false))
                return true;
            first = std::max(first, last + 1);
        }
        if (stop && stop->cancelled())
            return false;
        // Only a full buffer is shifted. With a capacity of 65536 and first at 65532, keepFrom is
        // 65531, five bytes stay, and first becomes 1.
        if (avail == m_capacity) {
            // keep the unexamined tail and the byte before it (the word-break test looks back)
            const size_t keepFrom = first > 0 ? first - 1 : 0;
            std::memmove(buf, buf + keepFrom, avail - keepFrom);
            avail -= keepFrom;
            first -= keepFrom;
            // Once the buffer has shifted, buf[0] is no longer the file's first byte, so a match
            // there is not a word start on that ground alone.
            fileStart = fileStart && keepFrom == 0;
        }
    }
}

} // namespace varnelle
