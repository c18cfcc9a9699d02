#include "core/common/PhraseSearch.h"

#include "core/common/Job.h"
#include "core/platform/FastWalk.h"
#include "core/common/ByteMaps.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace varnelle {

PhraseSearch::PhraseSearch(const TContentCriteria &content, size_t blockSize)
    : m_phrase(content.mappedPhrase()),
      m_map(content.byteMap()),
      m_length(size_t(m_phrase.size())),
      m_wholeWord(content.wholeWord()),
      m_sameMap(m_map == SameMap()),
      // room for a block behind a carried partial match
      m_capacity(std::max(blockSize, 2 * (m_length + 2)))
{
}

bool PhraseSearch::verify(const unsigned char *at) const
{
    const auto *p = reinterpret_cast<const unsigned char *>(m_phrase.constData());
    for (size_t k = 0; k < m_length; ++k) {
        if (m_map[at[k]] != p[k])
            return false;
    }
    return true;
}

qint64 PhraseSearch::nextMatch(const unsigned char *buf, size_t from, size_t last) const
{
    if (m_sameMap) {
        const void *hit = ::memmem(buf + from, last + m_length - from, m_phrase.constData(), m_length);
        return hit ? static_cast<const unsigned char *>(hit) - buf : -1;
    }
    const auto *p = reinterpret_cast<const unsigned char *>(m_phrase.constData());
    const unsigned char first = p[0];
    const unsigned char lastByte = p[m_length - 1];
    size_t i = from;
#ifdef __SSE2__
    // A lower-case letter also accepts its upper case: byte | 0x20 folds both onto it. Other
    // bytes must be equal. verify() sorts out the few false candidates.
    const auto fold = [](unsigned char c) { return char(c >= 'a' && c <= 'z' ? 0x20 : 0); };
    const __m128i vFirst = _mm_set1_epi8(char(first));
    const __m128i vLast = _mm_set1_epi8(char(lastByte));
    const __m128i fFirst = _mm_set1_epi8(fold(first));
    const __m128i fLast = _mm_set1_epi8(fold(lastByte));
    for (; i + 16 <= last + 1; i += 16) {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + i)), fFirst);
        const __m128i b = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(buf + i + m_length - 1)), fLast);
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, vFirst),
                                                                 _mm_cmpeq_epi8(b, vLast))));
        while (mask) {
            const size_t q = i + size_t(__builtin_ctz(mask));
            if (verify(buf + q))
                return qint64(q);
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= last; ++i) {
        if (m_map[buf[i]] == first && verify(buf + i))
            return qint64(i);
    }
    return -1;
}

qint64 PhraseSearch::find(const unsigned char *buf, size_t avail, size_t from, size_t last,
                          bool fileStart, bool eof) const
{
    const bool *breaks = WordBreakSet();
    while (from <= last) {
        const qint64 q = nextMatch(buf, from, last);
        if (q < 0)
            return -1;
        const size_t p = size_t(q);
        if (!m_wholeWord)
            return q;
        const bool before = (p == 0 && fileStart) || (p > 0 && breaks[buf[p - 1]]);
        const size_t end = p + m_length;
        const bool after = end < avail ? breaks[buf[end]] : eof;
        if (before && after)
            return q;
        from = p + 1;
    }
    return -1;
}

bool PhraseSearch::containsPhrase(const char *data, size_t size) const
{
    if (!active() || size < m_length)
        return false;
    const auto *buf = reinterpret_cast<const unsigned char *>(data);
    return find(buf, size, 0, size - m_length, true, true) >= 0;
}

bool PhraseSearch::containsPhrase(int fd, const JobControl *stop)
{
    if (!active())
        return false;
    if (!m_buffer)
        m_buffer.reset(new unsigned char[m_capacity]);
    unsigned char *buf = m_buffer.get();
    size_t avail = 0;      // bytes in the buffer
    size_t first = 0;      // first candidate start not yet examined
    bool fileStart = true; // buf[0] is the file's first byte
    for (;;) {
        const qint64 n = platform::ReadFd(fd, reinterpret_cast<char *>(buf + avail), qint64(m_capacity - avail));
        if (n < 0)
            return false;
        const bool eof = n == 0;
        avail += size_t(n);
        // With WholeWord a candidate needs the byte after it, unless the file ends there.
        const size_t need = m_length + ((m_wholeWord && !eof) ? 1 : 0);
        if (avail >= need) {
            const size_t last = avail - need;
            if (last >= first && find(buf, avail, first, last, fileStart, eof) >= 0)
                return true;
            first = std::max(first, last + 1);
        }
        if (eof || (stop && stop->cancelled()))
            return false;
        if (avail == m_capacity) {
            // keep the unexamined tail and the byte before it (the word-break test looks back)
            const size_t keepFrom = first > 0 ? first - 1 : 0;
            std::memmove(buf, buf + keepFrom, avail - keepFrom);
            avail -= keepFrom;
            first -= keepFrom;
            fileStart = fileStart && keepFrom == 0;
        }
    }
}

} // namespace varnelle
