/*
 * Checks TNameFilter, which turns a '|'-separated mask into extensions and stores only its three
 * flags. Once Active is set, it accepts file names by extension, by case-sensitive substring, or
 * by both. FirstNumber keys a path by the first digit run in its file name, and
 * SortPathsByFirstNumber orders paths by that key.
 */
#include "core/common/Allgemein.h"
#include "core/common/fktFilters.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace varnelle;

// Each extension is taken from the last dot of its pattern, so '*.tar.gz' gives '.gz' and a
// pattern without a dot gives an empty extension.
TEST(NameFilter, MaskSplitsIntoExtensions)
{
    struct Case { const char *mask; QStringList extensions; };
    const Case cases[] = {
        {"*.jpg|*.jpeg", {".jpg", ".jpeg"}},
        {"*.*", {".*"}},
        {"*.mp3|*.mp+", {".mp3", ".mp+"}},
        {"*.tar.gz", {".gz"}},
        {"README", {""}},
    };
    for (const Case &c : cases) {
        TNameFilter f;
        f.SetMask(c.mask);
        EXPECT_EQ(f.Extensions(), c.extensions) << c.mask;
        EXPECT_EQ(f.Mask(), QString(c.mask));
    }
}

// A mask that differs only in letter case keeps the stored spelling; a different mask replaces it.
TEST(NameFilter, SameMaskInOtherCaseChangesNothing)
{
    TNameFilter f;
    f.SetMask("*.jpg");
    f.SetMask("*.JPG");
    EXPECT_EQ(f.Mask(), "*.jpg");
    EXPECT_EQ(f.Extensions(), QStringList{".jpg"});
    f.SetMask("*.png");
    EXPECT_EQ(f.Extensions(), QStringList{".png"});
}

TEST(NameFilter, Accept)
{
    // The file name is lower-cased before the extension test but the mask is not, so an upper-case
    // mask matches nothing. The substring is tested against the unchanged name, and with both
    // tests on, both must pass.
    struct Case { const char *mask; bool active, ext, sub; const char *substring; const char *name; bool accepted; };
    const Case cases[] = {
        {"*.jpg", false, true, false, "", "a.txt", true},          // inactive accepts all
        {"*.jpg|*.jpeg", true, true, false, "", "Photo.JPEG", true}, // names are lower-cased
        {"*.jpg", true, true, false, "", "a.txt", false},
        {"*.jpg", true, true, false, "", "jpg", false},
        {"*.JPG", true, true, false, "", "photo.jpg", false},     // upper-case mask never matches
        {"*.JPG", true, true, false, "", "PHOTO.JPG", false},
        {"*.jpg", true, true, true, "Hol", "Holiday.jpg", true},
        {"*.jpg", true, true, true, "hol", "Holiday.jpg", false},  // substring is case-sensitive
        {"*.jpg", true, true, true, "Hol", "Holiday.png", false},
        {"*.jpg", true, false, true, "day", "Holiday.png", true},  // substring alone
        {"*.jpg", true, false, false, "", "anything", true},
    };
    for (const Case &c : cases) {
        TNameFilter f;
        f.SetMask(c.mask);
        f.Active = c.active;
        f.ExtensionTest = c.ext;
        f.SubstringTest = c.sub;
        f.Substring = c.substring;
        EXPECT_EQ(f.Accept(c.name), c.accepted) << c.mask << " " << c.name;
    }
}

// The stream gets Active, ExtensionTest and SubstringTest as one byte each, in that order; the
// mask is not written.
TEST(NameFilter, StreamHoldsThreeFlagBytes)
{
    TNameFilter f;
    f.Active = true;
    f.ExtensionTest = false;
    f.SubstringTest = true;
    f.SetMask("*.bmp");  // not stored
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(f.WriteToStream(buffer));
    EXPECT_EQ(buffer.data(), QByteArray("\x01\x00\x01", 3));

    buffer.seek(0);
    TNameFilter g;
    g.ExtensionTest = true;
    ASSERT_TRUE(g.ReadFromStream(buffer));
    EXPECT_TRUE(g.Active);
    EXPECT_FALSE(g.ExtensionTest);
    EXPECT_TRUE(g.SubstringTest);
    EXPECT_TRUE(g.Mask().isEmpty());

    // Two bytes are too few: the read fails and Active reads false afterwards.
    QBuffer shortStream;
    shortStream.setData(QByteArray("\x01\x01", 2));
    shortStream.open(QIODevice::ReadOnly);
    TNameFilter h;
    EXPECT_FALSE(h.ReadFromStream(shortStream));
    EXPECT_FALSE(h.Active);
}

TEST(FirstNumber, KeysAndSort)
{
    EXPECT_EQ(FirstNumber("/m/Track 10.mp3"), 10);
    EXPECT_EQ(FirstNumber("/m/CD2/Intro.mp3"), 0);      // folder digits do not count
    EXPECT_EQ(FirstNumber("/m/song.mp3"), 0);           // nor extension digits
    EXPECT_EQ(FirstNumber("/m/a007b12.txt"), 7);
    // A digit run too long for qint64 saturates at its maximum.
    EXPECT_EQ(FirstNumber("/m/99999999999999999999999.txt"),
              std::numeric_limits<qint64>::max());

    QStringList paths = {"/m/Track 10.mp3", "/m/Track 2.mp3", "/m/Intro.mp3"};
    SortPathsByFirstNumber(paths);
    EXPECT_EQ(paths, (QStringList{"/m/Intro.mp3", "/m/Track 2.mp3", "/m/Track 10.mp3"}));

    // 200 names with repeated numbers (i % 37) check that the sorted order never decreases by key.
    QStringList many;
    for (int i = 200; i > 0; --i)
        many << QString("/x/f%1.txt").arg(i % 37);
    SortPathsByFirstNumber(many);
    for (int i = 1; i < many.size(); ++i)
        EXPECT_LE(FirstNumber(many[i - 1]), FirstNumber(many[i]));
}
