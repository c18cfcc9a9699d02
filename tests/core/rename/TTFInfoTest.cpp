/*
 * Tests the font name reader on fonts built in memory, on a block source that counts its reads, on
 * temporary files and on installed system fonts. It also tests the step that turns full names into
 * file names. ReadNames parses bytes or a TTFSource and returns either the names or a TTFOutcome.
 * SetFilename fills a TTTFInfo object from a file and clears its names first. ReadFullNames reads
 * a list of files and stops at the first one that cannot be opened. TTFNewNames builds each new
 * path from the old path, a folder prefix and a full name.
 */
#include "TagTestFiles.h"

#include "core/common/TTFInfo.h"
#include "core/rename/TTFNaming.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::MakeFont;
using test::NameRecord;
using test::Utf16BE;
using test::WriteBytes;

QList<NameRecord> MacRecords(const QByteArray &full = "My Font Bold")
{
    return {{1, 0, 0, 0, "(c) 2024 Someone  "}, {1, 0, 0, 1, "My Font"}, {1, 0, 0, 2, "Bold"},
            {1, 0, 0, 3, "unique id"}, {1, 0, 0, 4, full}};
}

TEST(TTFInfo, ReadsTheFirstFiveRecords)
{
    struct Case
    {
        const char *name;
        QByteArray font;
        TTFNames expected;
    };
    QList<NameRecord> unicode;
    for (quint16 id : {0, 1, 2, 3, 4})
        unicode.append({3, 1, 0x409, id, Utf16BE(id == 4 ? "Wide Full" : id == 1 ? "Wide" : "Regular")});
    // Full name moved to ID 5 and an ID 4 record appended sixth; the reader looks only at the
    // first five, so no full name is found.
    QList<NameRecord> sixth = MacRecords();
    sixth[4].nameId = 5;  // the full name only as the sixth record: never looked at
    sixth.append({1, 0, 0, 4, "Too Late"});
    // The unique-id slot becomes an earlier full name, so the later "My Font Bold" record must
    // overwrite it.
    QList<NameRecord> twice = MacRecords();
    twice[3] = {1, 0, 0, 4, "Earlier"};
    const Case cases[] = {
        {"Macintosh Roman records 0 to 4", MakeFont(MacRecords()),
         {"(c) 2024 Someone", "My Font", "Bold", "My Font Bold"}},
        {"UTF-16 records: zero bytes dropped, copyright ends at the first zero", MakeFont(unicode),
         {"", "Wide", "Regular", "Wide Full"}},
        {"colon, slash and other reserved bytes leave the full name",
         MakeFont(MacRecords("A:B/C*D?E\"F<G>H|I\\J;K=L[M]N^O\x7F" "P")),
         {"(c) 2024 Someone", "My Font", "Bold", "ABCDEFGHIJKLMNOP"}},
        {"a full name of 100 characters is cut to 80", MakeFont(MacRecords(QByteArray(100, 'n'))),
         {"(c) 2024 Someone", "My Font", "Bold", QString(80, u'n')}},
        {"no name ID 4 among the first five", MakeFont(sixth), {"(c) 2024 Someone", "My Font", "Bold", ""}},
        {"a later record with the same ID wins", MakeFont(twice),
         {"(c) 2024 Someone", "My Font", "Bold", "My Font Bold"}},
        {"OpenType with CFF outlines", MakeFont(MacRecords(), 0x4F54544F),
         {"(c) 2024 Someone", "My Font", "Bold", "My Font Bold"}},
        {"Latin-1 bytes above 159 stay", MakeFont(MacRecords("Caf\xE9 \x85X")),
         {"(c) 2024 Someone", "My Font", "Bold", QString::fromUtf8("Café X")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadNames(c.font);
        ASSERT_TRUE(names);
        EXPECT_EQ(*names, c.expected) << names->FullName.toStdString();
    }
}

TEST(TTFInfo, RefusesWhatIsNoFont)
{
    // Renaming the table tag leaves no name table. Empty input, a bare tag and 2000 junk bytes all
    // give the same NoNameTable status.
    const QByteArray noName = MakeFont(MacRecords()).replace("name", "nome");
    for (const QByteArray &bytes : {QByteArray(), QByteArray("name"), QByteArray(2000, 'x'), noName})
        EXPECT_EQ(TTTFInfo::ReadNames(bytes).error().status, TTFStatus::NoNameTable);
    QByteArray cut = MakeFont(MacRecords());
    cut.truncate(cut.size() - 20);  // strings cut off at the end: what is there is read
    EXPECT_TRUE(TTTFInfo::ReadNames(cut));
}

TEST(TTFInfo, ReadsACollectionThroughItsFirstFont)
{
    const QByteArray font = MakeFont(MacRecords());
    // The collection header, then the font shifted behind it: table offsets move by 16.
    QByteArray shifted = font;
    // The offset table takes 12 bytes and each table record 16, with its offset 8 bytes in. Adding
    // 16 to each offset keeps it pointing at the same table once the collection header is put in
    // front.
    for (int entry = 0; entry < 2; ++entry) {
        const int at = 12 + entry * 16 + 8;
        const quint32 offset = qFromBigEndian<quint32>(shifted.constData() + at) + 16;
        qToBigEndian(offset, shifted.data() + at);
    }
    // The 16-byte collection header prepended here is why each table offset grew by 16.
    QByteArray ttc("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16);
    const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadNames(ttc + shifted);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->FullName, "My Font Bold");
}

TEST(TTFInfo, FileReaderUsesFewBlockReads)
{
    QTemporaryDir dir;
    const QString p = dir.path() + "/font.TTF";
    ASSERT_TRUE(WriteBytes(p, MakeFont(MacRecords())));
    TTTFInfo info;
    EXPECT_EQ(info.SetFilename(p).status, TTFStatus::Ok);
    EXPECT_EQ(info.FullName(), "My Font Bold");
    EXPECT_EQ(info.StyleName(), "Bold");

    int reads = 0;
    const QByteArray big = MakeFont(MacRecords()) + QByteArray(1 << 20, '\0');
    // The source serves slices of a font followed by 1 MiB of zeros and counts its calls; at most
    // four reads means the reader fetches blocks instead of scanning the file.
    TTFSource counted;
    counted.size = big.size();
    counted.read = [&](qint64 offset, qint64 length, QByteArray *out) {
        ++reads;
        *out = big.mid(offset, length);
        return true;
    };
    EXPECT_TRUE(TTTFInfo::ReadNames(counted));
    EXPECT_LE(reads, 4);

    const QString txt = dir.path() + "/font.txt";
    ASSERT_TRUE(WriteBytes(txt, MakeFont(MacRecords())));
    // The same bytes under a .txt name give NotFont, and the names read before are already
    // cleared.
    EXPECT_EQ(info.SetFilename(txt).status, TTFStatus::NotFont);
    EXPECT_EQ(info.FullName(), "") << "a new file name empties the names first";
    EXPECT_EQ(info.SetFilename(dir.path() + "/gone.ttf").status, TTFStatus::OpenFailed);
}

TEST(TTFInfo, ReadsTheSystemsDejaVuFonts)
{
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    const QStringList files = fonts.entryList({"DejaVuSans*.ttf"}, QDir::Files);
    // The test skips when the fixed system font folder holds no matching files.
    if (files.isEmpty())
        GTEST_SKIP() << "no DejaVu fonts installed";
    for (const QString &f : files) {
        const Expected<TTFNames, TTFOutcome> names = TTTFInfo::ReadFile(fonts.filePath(f));
        ASSERT_TRUE(names) << f.toStdString();
        EXPECT_TRUE(names->FamilyName.startsWith("DejaVu Sans")) << f.toStdString();
        EXPECT_TRUE(names->FullName.startsWith("DejaVu Sans")) << f.toStdString();
        EXPECT_FALSE(names->Copyright.isEmpty());
    }
}

TEST(TTFNaming, FullNamesBecomeFileNamesInTheirFolder)
{
    const QStringList old = {"/f/a.ttf", "/f/b.TTF", "/f/c.ttf", "/f/d.otf", "/f/readme.txt"};
    const QStringList prefixes = {"/f/", "/f/", "/out/", "/f/", "/f/"};
    const QStringList full = {"Sans Bold", "Sans Bold", "", "..", "Text"};
    const QStringList expected = {"/f/Sans Bold.ttf", "/f/Sans Bold.ttf", "/f/c.ttf", "/f/...otf", "/f/readme.txt"};
    // b.TTF gets a lowercase .ttf and may take the same name as a.ttf. The empty name keeps c.ttf
    // in its old folder despite the /out/ prefix. ".." becomes "...otf", and readme.txt keeps its
    // name although a full name was given.
    EXPECT_EQ(TTFNewNames(old, prefixes, full), expected);
}

// The reader's byte filter decides what a full name keeps; the name cleaner of other layers
// must not drop more (parentheses, "&", "+") nor leave a double blank behind.
TEST(TTFNaming, TheFullNameKeepsWhatTheReadersFilterKept)
{
    QTemporaryDir dir;
    const std::pair<QByteArray, QString> cases[] = {
        {"Foo (TT) Bold & More+1", "Foo (TT) Bold & More+1.ttf"},
        {"Sans: Bold/Italic", "Sans BoldItalic.ttf"},
        {"a%b$c!d,e'f", "a%b$c!d,e'f.ttf"},
    };
    for (const auto &[full, expected] : cases) {
        SCOPED_TRACE(full.toStdString());
        const QString font = dir.path() + "/font.ttf";
        ASSERT_TRUE(WriteBytes(font, MakeFont(MacRecords(full))));
        // Each case writes a font with that full name, reads it back and builds the new name.
        // Colon and slash are dropped and the blank left behind collapses, while parentheses, &,
        // +, %, $, !, comma and apostrophe stay.
        const Expected<QStringList, TTFReadFailure> names = ReadFullNames({font});
        ASSERT_TRUE(names);
        EXPECT_EQ(TTFNewNames({font}, {dir.path() + "/"}, *names), QStringList{dir.path() + "/" + expected});
    }
    // Slashes are removed, so "x/../y" stays a plain name in its folder. A name made only of "/"
    // ends up empty and keeps the old name.
    EXPECT_EQ(TTFNewNames({"/f/a.ttf"}, {"/f/"}, {"x/../y"}), QStringList{"/f/x..y.ttf"}) << "never leaves its folder";
    EXPECT_EQ(TTFNewNames({"/f/a.ttf"}, {"/f/"}, {"/"}), QStringList{"/f/a.ttf"});
}

TEST(TTFNaming, AFontThatCannotBeOpenedEndsTheLayer)
{
    QTemporaryDir dir;
    const QString good = dir.path() + "/good.ttf";
    ASSERT_TRUE(WriteBytes(good, MakeFont(MacRecords())));
    const QString text = dir.path() + "/notes.txt";
    ASSERT_TRUE(WriteBytes(text, "name"));
    const Expected<QStringList, TTFReadFailure> names = ReadFullNames({good, text});
    ASSERT_TRUE(names);
    // A file with no name table gives an empty name without failing the layer.
    EXPECT_EQ(*names, QStringList({"My Font Bold", ""}));
    const QString gone = dir.path() + "/gone.ttf";
    const Expected<QStringList, TTFReadFailure> failed = ReadFullNames({good, gone});
    ASSERT_FALSE(failed);
    // A missing file fails the whole read; the failure names that path and its OpenFailed status.
    EXPECT_EQ(failed.error().path, gone);
    EXPECT_EQ(failed.error().outcome.status, TTFStatus::OpenFailed);
}

} // namespace
} // namespace varnelle
