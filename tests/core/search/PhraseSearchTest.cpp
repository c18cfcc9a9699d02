// The content test against a byte-by-byte reference of the same rules, in memory and from files
// read in small and large blocks.
#include "core/common/ByteMaps.h"
#include "core/common/PhraseSearch.h"
#include "core/common/Windows1252.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <string_view>
#include <unistd.h>

using namespace varnelle;

namespace {

// Builds the criteria from a UTF-8 phrase and the two switches, so PhraseSearch and both reference
// checkers in each test see exactly the same settings.
TContentCriteria content(const char *phrase, bool ignoreCase, bool wholeWord)
{
    TContentCriteria c;
    c.setPhrase(QString::fromUtf8(phrase));
    c.setIgnoreCase(ignoreCase);
    c.setWholeWord(wholeWord);
    return c;
}

// Every position, every byte through the map: the rules with nothing clever (ASCII phrases).
bool reference(const QByteArray &data, const TContentCriteria &c)
{
    // The phrase is passed once through the same byte map as the data, so each comparison is
    // map[data byte] == mapped phrase byte. This byte-for-byte model only fits ASCII phrases,
    // which is why the caller filters on that.
    const unsigned char *map = c.ignoreCase() ? LowerMap() : SameMap();
    QByteArray p = c.phrase().toUtf8();
    for (char &ch : p)
        ch = char(map[uchar(ch)]);
    const bool *breaks = WordBreakSet();
    // Every start position from which the whole phrase still fits is tried. For example, 5 data
    // bytes and a 3-byte phrase give i = 0, 1, 2.
    for (qsizetype i = 0; i + p.size() <= data.size(); ++i) {
        qsizetype k = 0;
        // k counts matching bytes; a mismatch leaves k short and the scan moves on by one byte, so
        // overlapping candidates are found: in "aaab" the phrase "aab" fails at 0 and matches at
        // 1.
        while (k < p.size() && map[uchar(data[i + k])] == uchar(p[k]))
            ++k;
        if (k < p.size())
            continue;
        if (!c.wholeWord())
            return true;
        // The start and end of the data count as word breaks; otherwise the neighbouring byte is
        // looked up in WordBreakSet. A failed whole-word candidate does not stop the scan: in
        // "abcd abc" the hit at 0 fails on 'd', and the one at 5 succeeds.
        const bool before = i == 0 || breaks[uchar(data[i - 1])];
        const bool after = i + p.size() == data.size() || breaks[uchar(data[i + p.size()])];
        if (before && after)
            return true;
    }
    return false;
}

// Runs the descriptor-based search over the same bytes, read in blocks of the given size, so
// phrases crossing block borders are tested. The static folder lasts for the whole run, and the
// serial number gives every call its own file.
bool fromFile(const QByteArray &data, const TContentCriteria &c, size_t block)
{
    // a new file each time: rewriting one makes ext4 flush it
    static QTemporaryDir dir;
    static int serial = 0;
    const QString path = dir.filePath(QString::number(++serial));
    QFile f(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void and this one returns bool.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // The file is reopened by the POSIX call because containsPhrase takes a raw descriptor.
    // QFile::encodeName yields the same on-disk name that QFile wrote.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    PhraseSearch search(c, block);
    const bool found = search.containsPhrase(fd);
    ::close(fd);
    return found;
}

} // namespace

TEST(SearchPhrase, Cases)
{
    // The data is a string_view so a row can carry an embedded zero byte, as the "a\0abc" row does
    // with an explicit length of 5; a plain char pointer would stop at the zero.
    struct Case { std::string_view data; const char *phrase; bool ignoreCase, wholeWord, found; };
    const Case cases[] = {
        {"xx abc yy", "ABC", true, false, true},
        {"xx Abc yy", "ABC", true, false, true},
        {"xx abc yy", "ABC", false, false, false},
        {"xx ABC yy", "ABC", false, false, true},
        {"xabc", "ABC", true, true, false},
        {"abc, more", "ABC", true, true, true},
        {"more abc", "ABC", true, true, true},         // the match ends the file
        {"abc", "ABC", true, true, true},              // the start of the file is a break
        {"abcd abc", "abc", true, true, true},         // the scan goes on after a failed candidate
        {"ab", "abc", true, false, false},             // shorter than the phrase
        {"report", "report", true, false, true},
        {"REPORT", "report", true, false, true},
        {"über", "ber", false, true, false},           // UTF-8 letters are word characters
        {std::string_view("a\0abc", 5), "abc", true, true, true},           // byte 0 breaks words
        {"ÄÖÜ", "aou", true, false, false},            // an ASCII phrase keeps to ASCII
        {"aaab", "aab", false, false, true},
    };
    for (const Case &c : cases) {
        // Built from pointer and length, so the embedded zero survives into the QByteArray.
        const QByteArray data(c.data.data(), qsizetype(c.data.size()));
        const TContentCriteria cc = content(c.phrase, c.ignoreCase, c.wholeWord);
        // Each row is checked in memory, against the reference and from a file read 4 bytes at a
        // time. A 3-byte phrase like "abc" therefore often spans two reads.
        EXPECT_EQ(PhraseSearch(cc).containsPhrase(data.constData(), size_t(data.size())), c.found)
            << data.constData() << " / " << c.phrase;
        const std::string_view phrase(c.phrase);
        // The byte reference only models ASCII phrases, so any other phrase skips it.
        if (std::all_of(phrase.begin(), phrase.end(), [](char ch) { return uchar(ch) < 0x80; })) {
            EXPECT_EQ(reference(data, cc), c.found) << data.constData() << " / " << c.phrase;
        }
        // A 4-byte block is smaller than "report", so that phrase can never fit inside one read.
        EXPECT_EQ(fromFile(data, cc, 4), c.found) << data.constData() << " / " << c.phrase << " in 4-byte blocks";
    }
}

TEST(SearchPhrase, AcrossBlockBorders)
{
    // the phrase straddles the 61440-byte border, and every smaller block border we try
    QByteArray data(61440 - 3, ' ');
    data += "Needle";
    data += QByteArray(1000, ' ');
    for (size_t block : {size_t(7), size_t(64), size_t(4096), size_t(61440), size_t(256 * 1024)}) {
        // Ignoring case finds "Needle" as a whole word. The case-sensitive "needle" must not match
        // it, and the exact spelling must match with word borders.
        EXPECT_TRUE(fromFile(data, content("needle", true, true), block)) << block;
        EXPECT_FALSE(fromFile(data, content("needle", false, false), block)) << block;
        EXPECT_TRUE(fromFile(data, content("Needle", false, true), block)) << block;
    }
}

TEST(SearchPhrase, AgreesWithReferenceOnRandomData)
{
    // A fixed seed makes every round repeatable, so the round, phrase and mode printed on failure
    // pin down the case.
    std::mt19937 rng(7);
    // sizeof alphabet - 1 drops only the terminating zero, leaving 14 characters; the explicit
    // zero among them still ends up in the data as a word break.
    const char alphabet[] = "aAbB ,.\n\0xyzAB";
    const char *phrases[] = {"ab", "AB a", "b", "aab", ",", "ba ba"};
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 199, so empty data and data shorter than every phrase are covered.
        QByteArray data(int(rng() % 200), '\0');
        for (char &ch : data)
            ch = alphabet[rng() % (sizeof alphabet - 1)];
        for (const char *p : phrases) {
            // Bit 0 of mode switches ignoreCase and bit 1 wholeWord, so the four values cover
            // every combination.
            for (int mode = 0; mode < 4; ++mode) {
                const TContentCriteria c = content(p, mode & 1, mode & 2);
                const bool expected = reference(data, c);
                ASSERT_EQ(PhraseSearch(c).containsPhrase(data.constData(), size_t(data.size())), expected)
                    << round << " " << p << " " << mode;
                // Block sizes from 1 to 40 include reads shorter than every phrase, e.g. "ba ba"
                // (5 bytes) read one byte at a time.
                ASSERT_EQ(fromFile(data, c, 1 + rng() % 40), expected) << round << " " << p << " " << mode;
            }
        }
    }
}

namespace {

// The rules on characters: the same letter in any case (simple case folding; an ASCII letter of
// the phrase only ASCII), words broken by ASCII characters that are no letters or digits.
bool referenceText(const QList<char32_t> &text, const QList<char32_t> &phrase, bool ignoreCase, bool wholeWord)
{
    // Without ignoreCase, code points must be equal. An ASCII phrase character only matches an
    // ASCII text character with the same lower case. Any other character is compared by simple
    // case folding, under which σ, Σ and ς all match, as do ß and ẞ.
    auto same = [&](char32_t t, char32_t p) {
        if (!ignoreCase)
            return t == p;
        if (p < 0x80)
            return t < 0x80 && QChar::toLower(t) == QChar::toLower(p);
        return QChar::toCaseFolded(t) == QChar::toCaseFolded(p);
    };
    // Only ASCII characters that are neither letters nor digits break words. Every non-ASCII
    // character, letter or not, counts as part of a word, so "ber" is no whole word inside "über".
    auto breaks = [](char32_t c) { return c < 0x80 && !QChar::isLetterOrNumber(c); };
    for (qsizetype i = 0; i + phrase.size() <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < phrase.size() && same(text[i + k], phrase[k]))
            ++k;
        if (k < phrase.size())
            continue;
        // end is one past the match and is checked against the text length before text[end] is
        // read.
        const qsizetype end = i + phrase.size();
        if (!wholeWord || ((i == 0 || breaks(text[i - 1])) && (end == text.size() || breaks(text[end]))))
            return true;
    }
    return false;
}

QByteArray Ansi(const char *utf8)
{
    QByteArray out;
    // The returned flag is checked so that a test string the code page cannot hold fails loudly
    // instead of feeding unchecked bytes to the search.
    EXPECT_TRUE(EncodeWindows1252(QString::fromUtf8(utf8), &out)) << utf8;
    return out;
}

} // namespace

// Letters beyond ASCII in UTF-8 text and in Windows-1252 text.
TEST(SearchPhrase, IgnoringCaseFoldsLettersBeyondAscii)
{
    // data is a QByteArray so rows can hold Windows-1252 bytes made at run time by Ansi, and bytes
    // that are not valid UTF-8.
    struct Case { QByteArray data; const char *phrase; bool ignoreCase, wholeWord, found; };
    const Case cases[] = {
        {"Ein ÄPFEL fällt", "äpfel", true, false, true},
        {"Ein ÄPFEL fällt", "äpfel", false, false, false},
        {"Äpfel", "äpfel", true, false, true},
        {"Äpfel", "ÄPFEL", true, false, true},
        {"Apfel", "äpfel", true, false, false},
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς", true, false, true},        // final sigma too
        {"МОСКВА", "москва", true, false, true},
        {"Привет", "ПРИВЕТ", true, false, true},              // р and Р begin with other bytes
        {"STRAẞE", "straße", true, false, true},               // capital sharp s: three bytes for two
        {"straße", "STRAẞE", true, false, true},
        {"\xFF\xC3\x84pfel", "äpfel", true, false, true},      // not valid UTF-8 around it
        {"xÄpfel", "äpfel", true, true, false},
        {"Äpfel, Birnen", "äpfel", true, true, true},
        {"Äpfelbaum", "äpfel", true, true, false},
        {"ÜBER", "über", true, true, true},                    // the whole file
        {Ansi("Ein ÄPFEL fällt"), "äpfel", true, false, true},
        {Ansi("Ein ÄPFEL fällt"), "äpfel", false, false, false},
        {Ansi("Ein äpfel fällt"), "äpfel", false, false, true},
        {Ansi("ŠKODA"), "škoda", true, false, true},
        {Ansi("ŸES"), "ÿes", true, false, true},
        {Ansi("xÄpfel"), "äpfel", true, true, false},
        {Ansi("Äpfel."), "äpfel", true, true, true},
        {Ansi("÷"), "×", true, false, false},                 // signs, not letters
    };
    for (const Case &c : cases) {
        const TContentCriteria cc = content(c.phrase, c.ignoreCase, c.wholeWord);
        EXPECT_EQ(PhraseSearch(cc).containsPhrase(c.data.constData(), size_t(c.data.size())), c.found)
            << c.data.toHex().constData() << " / " << c.phrase;
        EXPECT_EQ(fromFile(c.data, cc, 4), c.found) << c.data.toHex().constData() << " / " << c.phrase << " in 4-byte blocks";
    }
}

TEST(SearchPhrase, FoldedAgreesWithReferenceOnRandomText)
{
    std::mt19937 rng(11);
    const QList<char32_t> alphabet = {U'a', U'A', U'ä', U'Ä', U'ö', U'Ö', U'ß', U'ẞ', U'σ', U'Σ', U'ς',
                                      U'я', U'Я', U' ', U','};
    // Odd rounds use only characters Windows-1252 can hold, so ẞ, the Greek letters and я are left
    // out there.
    const QList<char32_t> ansiAlphabet = {U'a', U'A', U'ä', U'Ä', U'ö', U'Ö', U'ß', U' ', U','};
    for (int round = 0; round < 300; ++round) {
        const bool ansi = round % 2;
        const QList<char32_t> &letters = ansi ? ansiAlphabet : alphabet;
        // Text runs from 0 to 59 characters and phrases from 1 to 3, drawn from the same letters
        // so matches are common.
        QList<char32_t> text(qsizetype(rng() % 60));
        for (char32_t &ch : text)
            ch = letters[qsizetype(rng() % letters.size())];
        const QString decoded = QString::fromUcs4(text.constData(), text.size());
        // The text goes through UTF-8 into Ansi, which expects UTF-8 input. The phrase stays UTF-8
        // in both encodings, while referenceText works on code points and is unaffected by the
        // data's encoding.
        const QByteArray data = ansi ? Ansi(decoded.toUtf8().constData()) : decoded.toUtf8();
        for (int p = 0; p < 6; ++p) {
            QList<char32_t> phrase(qsizetype(1 + rng() % 3));
            for (char32_t &ch : phrase)
                ch = letters[qsizetype(rng() % letters.size())];
            const QByteArray phraseUtf8 = QString::fromUcs4(phrase.constData(), phrase.size()).toUtf8();
            for (int mode = 0; mode < 4; ++mode) {
                const TContentCriteria c = content(phraseUtf8.constData(), mode & 1, mode & 2);
                const bool expected = referenceText(text, phrase, mode & 1, mode & 2);
                ASSERT_EQ(PhraseSearch(c).containsPhrase(data.constData(), size_t(data.size())), expected)
                    << round << " " << decoded.toStdString() << " / " << phraseUtf8.constData() << " " << mode;
                ASSERT_EQ(fromFile(data, c, 1 + rng() % 20), expected)
                    << round << " " << decoded.toStdString() << " / " << phraseUtf8.constData() << " " << mode;
            }
        }
    }
}
