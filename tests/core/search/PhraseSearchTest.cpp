// The content test against a byte-by-byte reference of the same rules, in memory and from files
// read in small and large blocks.
#include "core/common/ByteMaps.h"
#include "core/common/PhraseSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <string_view>
#include <unistd.h>

using namespace varnelle;

namespace {

TContentCriteria content(const char *phrase, bool ignoreCase, bool wholeWord)
{
    TContentCriteria c;
    c.setPhrase(QString::fromUtf8(phrase));
    c.setIgnoreCase(ignoreCase);
    c.setWholeWord(wholeWord);
    return c;
}

// Every position, every byte through the map: the rules with nothing clever.
bool reference(const QByteArray &data, const TContentCriteria &c)
{
    const QByteArray &p = c.mappedPhrase();
    const unsigned char *map = c.byteMap();
    const bool *breaks = WordBreakSet();
    for (qsizetype i = 0; i + p.size() <= data.size(); ++i) {
        qsizetype k = 0;
        while (k < p.size() && map[uchar(data[i + k])] == uchar(p[k]))
            ++k;
        if (k < p.size())
            continue;
        if (!c.wholeWord())
            return true;
        const bool before = i == 0 || breaks[uchar(data[i - 1])];
        const bool after = i + p.size() == data.size() || breaks[uchar(data[i + p.size()])];
        if (before && after)
            return true;
    }
    return false;
}

bool fromFile(const QByteArray &data, const TContentCriteria &c, size_t block)
{
    // a new file each time: rewriting one makes ext4 flush it
    static QTemporaryDir dir;
    static int serial = 0;
    const QString path = dir.filePath(QString::number(++serial));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    PhraseSearch search(c, block);
    const bool found = search.containsPhrase(fd);
    ::close(fd);
    return found;
}

} // namespace

TEST(SearchPhrase, Cases)
{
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
        {"ÄÖÜ", "äöü", true, false, false},            // case folding is A-Z only
        {"aaab", "aab", false, false, true},
    };
    for (const Case &c : cases) {
        const QByteArray data(c.data.data(), qsizetype(c.data.size()));
        const TContentCriteria cc = content(c.phrase, c.ignoreCase, c.wholeWord);
        EXPECT_EQ(PhraseSearch(cc).containsPhrase(data.constData(), size_t(data.size())), c.found)
            << data.constData() << " / " << c.phrase;
        EXPECT_EQ(reference(data, cc), c.found) << data.constData() << " / " << c.phrase;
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
        EXPECT_TRUE(fromFile(data, content("needle", true, true), block)) << block;
        EXPECT_FALSE(fromFile(data, content("needle", false, false), block)) << block;
        EXPECT_TRUE(fromFile(data, content("Needle", false, true), block)) << block;
    }
}

TEST(SearchPhrase, AgreesWithReferenceOnRandomData)
{
    std::mt19937 rng(7);
    const char alphabet[] = "aAbB ,.\n\0xyzAB";
    const char *phrases[] = {"ab", "AB a", "b", "aab", ",", "ba ba"};
    for (int round = 0; round < 300; ++round) {
        QByteArray data(int(rng() % 200), '\0');
        for (char &ch : data)
            ch = alphabet[rng() % (sizeof alphabet - 1)];
        for (const char *p : phrases) {
            for (int mode = 0; mode < 4; ++mode) {
                const TContentCriteria c = content(p, mode & 1, mode & 2);
                const bool expected = reference(data, c);
                ASSERT_EQ(PhraseSearch(c).containsPhrase(data.constData(), size_t(data.size())), expected)
                    << round << " " << p << " " << mode;
                ASSERT_EQ(fromFile(data, c, 1 + rng() % 40), expected) << round << " " << p << " " << mode;
            }
        }
    }
}
