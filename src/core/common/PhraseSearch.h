#pragma once
// The content test: does a file contain the phrase? Reads large blocks into one reusable buffer
// and keeps the tail of a block so that a match across a block border is found.
//
// The phrase is looked for in its UTF-8 bytes and, when it has characters beyond ASCII that
// Windows-1252 holds, in those bytes too. Ignoring case, an ASCII phrase compares through
// LowerMap (A-Z only in UTF-8 text, as it always did) and is found by comparing its first and
// last byte 16 positions at a time; the Windows-1252 form compares through LowerMap as well; the
// UTF-8 form of a phrase beyond ASCII accepts every case form of each of its letters (simple
// Unicode case folding: Latin, Greek, Cyrillic and the rest), byte by byte, so that text that is
// not valid UTF-8 is no problem. A case-sensitive form is found with memmem.

#include "core/common/ContentCriteria.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <vector>

namespace varnelle {

class JobControl;

class PhraseSearch
{
public:
    explicit PhraseSearch(const TContentCriteria &content, size_t blockSize = 256 * 1024);

    /// True when the phrase is not empty, i.e. there is a content test.
    bool active() const { return m_maxLength > 0; }

    /// Reads the open file to its end (or the first match); a read error counts as not found.
    /// Polls stop between blocks and gives up (false) when it is set.
    bool containsPhrase(int fd, const JobControl *stop = nullptr);
    /// The same test over bytes in memory (whole file).
    bool containsPhrase(const char *data, size_t size) const;

private:
    /// The phrase as bytes compared one to one through a byte map.
    struct MappedForm
    {
        QByteArray bytes;  ///< taken through map
        const unsigned char *map = nullptr;
        bool sameMap = false;
        bool vector = false;  ///< the 16-at-a-time scan applies (see foldFirst)
        unsigned char foldFirst = 0, foldLast = 0;  ///< OR-ed in, a byte's capital meets its small letter
    };
    /// The phrase in UTF-8 with every case form of each character.
    struct FoldedForm
    {
        std::vector<std::vector<QByteArray>> chars;  ///< per character its UTF-8 forms
        std::array<bool, 256> starts{};              ///< first bytes of the first character's forms
        std::vector<unsigned char> startBytes;
        size_t minLength = 0;
    };

    /// Whether a candidate start in [from, last] passes every test. fileStart: the buffer begins
    /// at the file's first byte; eof: the buffer ends at the file's end.
    void addMapped(const QByteArray &bytes, const unsigned char *map);
    void addFolded(const QString &phrase);
    bool find(const unsigned char *buf, size_t avail, size_t from, size_t last, bool fileStart, bool eof) const;
    bool findMapped(const MappedForm &form, const unsigned char *buf, size_t avail, size_t from, size_t last,
                    bool fileStart, bool eof) const;
    bool findFolded(const unsigned char *buf, size_t avail, size_t from, size_t last, bool fileStart,
                    bool eof) const;
    qint64 nextMapped(const MappedForm &form, const unsigned char *buf, size_t from, size_t last) const;
    /// The length of the folded form's match at `at` (avail bytes readable there), or 0.
    size_t matchFolded(const unsigned char *at, size_t avail) const;
    bool wordAround(const unsigned char *buf, size_t avail, size_t p, size_t length, bool fileStart,
                    bool eof) const;

    std::vector<MappedForm> m_mapped;
    std::unique_ptr<FoldedForm> m_folded;
    bool m_wholeWord;
    size_t m_maxLength = 0;  ///< of the longest match of any form
    size_t m_capacity;
    std::unique_ptr<unsigned char[]> m_buffer;
};

} // namespace varnelle
