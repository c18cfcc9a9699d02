#pragma once
// The content test: does a file contain the mapped phrase? Reads large blocks into one reusable
// buffer and keeps the tail of a block so that a match across a block border is found. The
// result equals a byte-by-byte scan through the byte map: a case-sensitive phrase is found with
// memmem, a case-blind one by comparing its first and last byte 16 positions at a time.

#include "core/common/ContentCriteria.h"

#include <memory>

namespace varnelle {

class JobControl;

class PhraseSearch
{
public:
    explicit PhraseSearch(const TContentCriteria &content, size_t blockSize = 256 * 1024);

    /// True when the phrase is not empty, i.e. there is a content test.
    bool active() const { return m_length > 0; }

    /// Reads the open file to its end (or the first match); a read error counts as not found.
    /// Polls stop between blocks and gives up (false) when it is set.
    bool containsPhrase(int fd, const JobControl *stop = nullptr);
    /// The same test over bytes in memory (whole file).
    bool containsPhrase(const char *data, size_t size) const;

private:
    /// The first candidate start in [from, last] that passes every test, or -1. fileStart: the
    /// buffer begins at the file's first byte; eof: the buffer ends at the file's end.
    qint64 find(const unsigned char *buf, size_t avail, size_t from, size_t last, bool fileStart,
                bool eof) const;
    qint64 nextMatch(const unsigned char *buf, size_t from, size_t last) const;
    bool verify(const unsigned char *at) const;

    QByteArray m_phrase;
    const unsigned char *m_map;
    size_t m_length;
    bool m_wholeWord;
    bool m_sameMap;
    size_t m_capacity;
    std::unique_ptr<unsigned char[]> m_buffer;
};

} // namespace varnelle
