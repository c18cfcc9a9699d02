/*
 * Tests the ID3v1 support: the static parser and builder of the 128-byte block, the genre table
 * lookup, the TID3Tag object, and the static ReadFile, WriteFile and RemoveTag calls. The TID3Tag
 * object loads a file's trailing block, keeps edits as dirty until Save, and writes them back.
 * Fixture files are built from helper audio bytes and raw tag blocks, written into a temporary
 * folder per test. The cases check what a round trip keeps and which inputs are refused with which
 * status. They also check that a refused or failed write leaves the file's bytes unchanged,
 * including for links, a FIFO and a full disk.
 */
#include "TagTestFiles.h"

#include "core/platform/ScratchMount.h"
#include "core/rename/ID3Genres.h"
#include "core/rename/ID3Tag.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle {
namespace {

using test::Audio;
using test::RawTag;
using test::ReadBytes;
using test::WriteBytes;

// Converts to std::string so that gtest can print the value on failure.
std::string S(const QString &s) { return s.toStdString(); }

class ID3TagTest : public ::testing::Test
{
protected:
    // Writes the bytes into the fixture's temporary folder. A write failure is reported as a test
    // failure, but the path is returned anyway.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString p = dir.path() + u'/' + name;
        EXPECT_TRUE(WriteBytes(p, bytes));
        return p;
    }
    QTemporaryDir dir;
};

TEST(ID3Block, ParsesFieldsAndVersions)
{
    struct Case
    {
        const char *name;
        QByteArray block;
        ID3Fields expected;
    };
    // v1.1 is marked by a zero at byte 125 with the track at byte 126. Putting a space there lets
    // the comment run on, so the track reads as "0" and Version10 as true.
    QByteArray v10 = RawTag("Title", "Artist", "Album", "1999", "abc", 7, 8);
    v10[125] = ' ';  // the same bytes with a space before the track byte
    // Trailing spaces, the tab and the control byte are trimmed from the title, and the artist
    // ends at its zero byte. Genre 200 lies past the table, so it reads as empty.
    QByteArray padded = RawTag("Padded   \t\x01", QByteArray("A\0hidden", 8), "", "2001", "", -1, 200);
    const Case cases[] = {
        {"v1.1 with track", RawTag("Title", "Artist", "Album", "1999", "abc", 7, 8),
         {"Title", "Artist", "Album", "1999", "abc", "7", "Jazz", false}},
        {"byte 125 not zero is v1.0", v10, {"Title", "Artist", "Album", "1999", "abc", "0", "Jazz", true}},
        {"trailing blanks and controls go, text ends at zero; genre beyond table is empty", padded,
         {"Padded", "A", "", "2001", "", "0", "", true}},
        {"track 0 with zero before it is v1.0", RawTag("T", "A", "", "", "", 0, 0),
         {"T", "A", "", "", "", "0", "Blues", true}},
        {"Latin-1 bytes", RawTag("Caf\xE9", "\xC4rzte", "", "", "", 1, 125),
         {QString::fromUtf8("Café"), QString::fromUtf8("Ärzte"), "", "", "", "1", "Dance Hall", false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ID3Fields> f = TID3Tag::ParseBlock(c.block);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(*f, c.expected) << S(f->Title) << "|" << S(f->Artist) << "|" << S(f->Track) << "|" << S(f->Genre);
    }
    // The three refusals are 128 bytes without the identifier, a block one byte short, and an
    // identifier in lower case.
    EXPECT_FALSE(TID3Tag::ParseBlock(QByteArray(128, 'x')).has_value());
    EXPECT_FALSE(TID3Tag::ParseBlock(RawTag("T", "A").left(127)).has_value());
    QByteArray lower = RawTag("T", "A");
    lower[0] = 't';
    EXPECT_FALSE(TID3Tag::ParseBlock(lower).has_value()) << "the identifier is compared exactly";
}

TEST(ID3Block, BuildsPaddedFieldsTrackAndGenre)
{
    ID3Fields f;
    f.Title = QString(40, u'x');
    f.Artist = "Queen";
    f.Comment = QString(30, u'c');
    // Only the low byte is written: 300 & 0xFF is 44.
    f.Track = "300";  // written as its low byte
    f.Genre = "jazz";
    const QByteArray b = *TID3Tag::BuildBlock(f);
    ASSERT_EQ(b.size(), 128);
    EXPECT_EQ(b.mid(3, 30), QByteArray(30, 'x'));
    EXPECT_EQ(b.mid(33, 30), QByteArray("Queen") + QByteArray(25, ' '));
    // In v1.1 the comment gets 28 bytes because byte 125 holds the zero and byte 126 the track.
    // The genre "jazz" matches case-insensitively and is written as index 8.
    EXPECT_EQ(b.mid(97, 28), QByteArray(28, 'c')) << "v1.1 keeps 28 comment characters";
    EXPECT_EQ(b[125], '\0');
    EXPECT_EQ(quint8(b[126]), 300 & 0xFF);
    EXPECT_EQ(b[127], char(8));

    // A v1.0 block gives the comment all 30 bytes. An unknown genre name and an empty one are both
    // written as 127.
    f.Version10 = true;
    f.Genre = "Unknown";
    const QByteArray v10 = *TID3Tag::BuildBlock(f);
    EXPECT_EQ(v10.mid(97, 30), QByteArray(30, 'c'));
    EXPECT_EQ(v10[127], char(127)) << "a name outside the table is written as 127";
    f.Genre.clear();
    EXPECT_EQ(TID3Tag::BuildBlock(f)->at(127), char(127));

    f.Version10 = false;
    // A track that is not a number is refused with BadTrack. A title the code page cannot hold is
    // refused with its own status, not written with substitutes.
    f.Track = "seven";
    EXPECT_EQ(TID3Tag::BuildBlock(f).error(), ID3Status::BadTrack);
    f.Title = QString::fromUtf8("日本 Café");
    f.Track = "1";
    EXPECT_EQ(TID3Tag::BuildBlock(f).error(), ID3Status::TitleNotEncodable) << "never written as \"?\"";
}

// Tag bytes are Windows-1252 both ways: 0x80-0x9F are typographic characters, not controls, and a
// character the code page lacks is refused by field instead of becoming "?".
TEST(ID3Block, TextIsWindows1252BothWays)
{
    const QString typographic = QString::fromUtf8("Don’t Stop – Live €");
    const QByteArray typographicBytes("Don\x92t Stop \x96 Live \x80");
    const std::optional<ID3Fields> read = TID3Tag::ParseBlock(RawTag(typographicBytes, "\x93Hi\x94 \x85", "", "", "\x8A\x9F", 2));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Title, typographic);
    EXPECT_EQ(read->Artist, QString::fromUtf8("“Hi” …"));
    EXPECT_EQ(read->Comment, QString::fromUtf8("ŠŸ"));

    ID3Fields f;
    f.Title = typographic;
    f.Artist = QString::fromUtf8("Café Ärzte");
    const QByteArray block = *TID3Tag::BuildBlock(f);
    EXPECT_EQ(block.mid(3, typographicBytes.size()), typographicBytes);
    EXPECT_EQ(block.mid(33, 10), QByteArray("Caf\xE9 \xC4rzte"));

    // Every byte a field may hold reads and writes back as itself, the five unassigned ones too.
    QByteArray all;
    // The bytes 0x21 to 0xFF are 223 values, tested in title-sized chunks of 30: 8 blocks, the
    // last holding 13 bytes.
    for (int b = 0x21; b <= 0xFF; ++b)
        all += char(b);
    for (qsizetype at = 0; at < all.size(); at += 30) {
        const QByteArray bytes = all.mid(at, 30);
        const std::optional<ID3Fields> back = TID3Tag::ParseBlock(RawTag(bytes, ""));
        ASSERT_TRUE(back);
        EXPECT_EQ(TID3Tag::BuildBlock(*back)->mid(3, bytes.size()), bytes) << at;
    }

    struct Case
    {
        const char *name;
        // A pointer to member lets one loop set a different field in each case.
        QString ID3Fields::*field;
        QString text;
        bool version10;
        ID3Status expected;
    };
    const QString cyrillic = QString::fromUtf8("Дельфин");
    const Case cases[] = {
        {"title", &ID3Fields::Title, cyrillic, false, ID3Status::TitleNotEncodable},
        {"artist", &ID3Fields::Artist, cyrillic, false, ID3Status::ArtistNotEncodable},
        {"album", &ID3Fields::Album, QString::fromUtf8("Émoji 🎵"), false, ID3Status::AlbumNotEncodable},
        {"year", &ID3Fields::Year, QString::fromUtf8("２０２０"), false, ID3Status::YearNotEncodable},
        {"comment", &ID3Fields::Comment, QString::fromUtf8("Ω"), true, ID3Status::CommentNotEncodable},
        {"a character past the 30 written is cut off, not refused", &ID3Fields::Title,
         QString(30, u'x') + cyrillic, false, ID3Status::Ok},
        {"version 1.1 writes 28 comment characters", &ID3Fields::Comment, QString(28, u'c') + u'Ω', false,
         ID3Status::Ok},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ID3Fields fields;
        fields.*c.field = c.text;
        fields.Version10 = c.version10;
        const Expected<QByteArray, ID3Status> built = TID3Tag::BuildBlock(fields);
        // Success is mapped to Ok so that one comparison covers both the built and the refused
        // cases.
        EXPECT_EQ(built ? ID3Status::Ok : built.error(), c.expected);
    }
}

TEST(ID3Genres, TableAndLookup)
{
    // The table has 126 names, indices 0 to 125. Lookup ignores case but not extra characters, so
    // "Jazz " is not found. A name that is not found, or is empty, gives 255. An out-of-range
    // index names nothing.
    EXPECT_EQ(ID3GenreNames().size(), 126);
    const std::pair<const char *, int> cases[] = {
        {"Blues", 0},     {"JAZZ", 8},        {"jazz", 8},       {"Psychadelic", 67}, {"Bebob", 85},
        {"Dance Hall", 125}, {"Unknown", 255}, {"", 255},        {"Jazz ", 255},      {"r&b", 14},
    };
    for (const auto &[name, index] : cases)
        EXPECT_EQ(ID3GenreIndex(name), index) << name;
    EXPECT_EQ(ID3GenreName(67), "Psychadelic");
    EXPECT_EQ(ID3GenreName(126), "");
    EXPECT_EQ(ID3GenreName(-1), "");
}

// An untagged file reports its length, 1000, as the tag position, where a new block would be
// appended. Saving a clean tag writes nothing; after SetTitle the file grows to 1000 + 128 = 1128
// bytes.
TEST_F(ID3TagTest, UntaggedFileReadsEmptyAndSavingAppendsOneBlock)
{
    const QByteArray audio = Audio(1000);
    const QString p = file("plain.mp3", audio);
    TID3Tag tag;
    ASSERT_TRUE(tag.SetFileName(p).ok());
    EXPECT_FALSE(tag.HasTag());
    EXPECT_EQ(tag.Fields(), ID3Fields());
    EXPECT_EQ(tag.Track(), "0");
    EXPECT_FALSE(tag.Version10());
    EXPECT_EQ(tag.TagPosition(), 1000);
    EXPECT_FALSE(tag.Dirty());

    EXPECT_TRUE(tag.Save().ok());
    EXPECT_EQ(ReadBytes(p).size(), 1000) << "nothing changed, nothing written";

    tag.SetTitle("Intro");
    EXPECT_TRUE(tag.Dirty());
    ASSERT_TRUE(tag.Save().ok());
    const QByteArray after = ReadBytes(p);
    ASSERT_EQ(after.size(), 1128);
    EXPECT_EQ(after.left(1000), audio);
    EXPECT_EQ(TID3Tag::ParseBlock(after.right(128))->Title, "Intro");

    tag.SetArtist("Queen");
    ASSERT_TRUE(tag.Save().ok());
    // The second save finds the block at 1000 and overwrites it instead of appending another one.
    EXPECT_EQ(ReadBytes(p).size(), 1128) << "a second save rewrites the block in place";
    ASSERT_TRUE(tag.ReRead().ok());
    EXPECT_EQ(tag.Title(), "Intro");
    EXPECT_EQ(tag.Artist(), "Queen");
    EXPECT_EQ(tag.TagPosition(), 1000);
}

// Fields beyond what the format holds are cut on save: title 35 to 30 characters, comment 30 to 28
// in v1.1, year "19999" to its first four characters. The genre keeps its typed spelling until
// saved. It reads back as "Jazz", the table's spelling, and the unset artist stays "Old".
TEST_F(ID3TagTest, RoundTripKeepsWhatTheFormatHolds)
{
    const QString p = file("song.mp3", Audio() + RawTag("Old", "Old", "", "", "", 1));
    TID3Tag tag;
    tag.SetFileName(p);
    tag.SetTitle(QString(35, u't'));
    tag.SetComment(QString(30, u'c'));
    tag.SetTrack("7");
    tag.SetGenre("jazz");
    EXPECT_EQ(tag.Genre(), "jazz") << "stored as typed";
    tag.SetYear("19999");
    ASSERT_TRUE(tag.Save().ok());

    TID3Tag again;
    again.SetFileName(p);
    EXPECT_EQ(again.Title(), QString(30, u't'));
    EXPECT_EQ(again.Comment(), QString(28, u'c'));
    EXPECT_EQ(again.Track(), "7");
    EXPECT_EQ(again.Genre(), "Jazz");
    EXPECT_EQ(again.Year(), "1999");
    EXPECT_EQ(again.Artist(), "Old");

    // An unknown genre name is stored as "Unknown". A v1.0 save writes it as 127, which reads back
    // as empty, and the track is lost because v1.0 has no track byte.
    again.SetGenre("Polka Punk");
    EXPECT_EQ(again.Genre(), "Unknown");
    again.SetVersion10(true);
    ASSERT_TRUE(again.Save().ok());
    TID3Tag third;
    third.SetFileName(p);
    EXPECT_EQ(third.Genre(), "") << "127 reads back as no genre";
    EXPECT_TRUE(third.Version10());
    EXPECT_EQ(third.Track(), "0");
}

TEST_F(ID3TagTest, SameFileNameReadsOnce)
{
    const QString p = file("a.mp3", Audio() + RawTag("First", "A"));
    TID3Tag tag;
    // Setting the same path again keeps the values already loaded. Only ReRead picks up the file's
    // new content.
    tag.SetFileName(p);
    WriteBytes(p, Audio() + RawTag("Second", "A"));
    tag.SetFileName(p);
    EXPECT_EQ(tag.Title(), "First");
    tag.ReRead();
    EXPECT_EQ(tag.Title(), "Second");
}

TEST_F(ID3TagTest, RefusedFilesStayUntouched)
{
    struct Case
    {
        const char *name;
        QString file;
        QByteArray bytes;
        ID3Status write, remove;
    };
    // A name without .mp3 and a file under 128 bytes are refused for both writing and removal. A
    // bare MP3 has no tag to remove but takes a new one, so its bytes are compared only where the
    // write is refused.
    const Case cases[] = {
        {"not an MP3 name", "song.wav", Audio() + RawTag("T", "A"), ID3Status::NotMP3, ID3Status::NotMP3},
        {"shorter than a block", "tiny.mp3", QByteArray(100, 'x'), ID3Status::TooShort, ID3Status::TooShort},
        {"no tag to remove", "bare.mp3", Audio(), ID3Status::Ok, ID3Status::NoTag},
    };
    ID3Fields f;
    f.Title = "New";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = file(c.file, c.bytes);
        EXPECT_EQ(TID3Tag::RemoveTag(p).status, c.remove);
        EXPECT_EQ(ReadBytes(p), c.bytes);
        EXPECT_EQ(TID3Tag::WriteFile(p, f).status, c.write);
        if (c.write != ID3Status::Ok) {
            EXPECT_EQ(ReadBytes(p), c.bytes);
        }
    }
    const QString missing = dir.path() + "/missing.mp3";
    // A missing file fails with a nonzero OS error and is not created. A folder passed to ReadFile
    // fails the same way.
    const ID3Outcome open = TID3Tag::WriteFile(missing, f);
    EXPECT_EQ(open.status, ID3Status::OpenFailed);
    EXPECT_NE(open.osError, 0);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(TID3Tag::ReadFile(dir.path()).error().status, ID3Status::OpenFailed) << "a folder";

    const QString p = file("track.mp3", Audio() + RawTag("T", "A"));
    // A write refused for its track leaves the existing tag readable as it was.
    f.Track = "x";
    EXPECT_EQ(TID3Tag::WriteFile(p, f).status, ID3Status::BadTrack);
    EXPECT_EQ(TID3Tag::ReadFile(p)->fields.Title, "T");
}

TEST_F(ID3TagTest, RemoveCutsTheBlockOnly)
{
    const QByteArray audio = Audio(500);
    const QString p = file("x.mp3", audio + RawTag("T", "A"));
    ASSERT_TRUE(TID3Tag::RemoveTag(p).ok());
    EXPECT_EQ(ReadBytes(p), audio);
    EXPECT_EQ(TID3Tag::RemoveTag(p).status, ID3Status::NoTag);
}

TEST_F(ID3TagTest, WritesWhereTheBlockIsNowAndNeverBlocksOnAFifo)
{
    const QByteArray audio = Audio(700);
    const QString p = file("changed.mp3", audio + RawTag("T", "A", "", "", "", 1));
    TID3Tag tag;
    tag.SetFileName(p);
    // Another program replaced the file meanwhile: more audio, no tag.
    const QByteArray longer = audio + Audio(300);
    ASSERT_TRUE(WriteBytes(p, longer));
    // Save looks at the file as it is now rather than reusing the position found when it was read:
    // the file grew to 1000 bytes with no tag, so the block is appended at 1000.
    tag.SetTitle("New");
    ASSERT_TRUE(tag.Save().ok());
    const QByteArray after = ReadBytes(p);
    EXPECT_EQ(after.left(1000), longer) << "the position of the old read would overwrite audio";
    EXPECT_EQ(after.size(), 1128);

    // Opening a FIFO for reading could wait for a writer. Both calls return OpenFailed, and the
    // test finishing at all shows that they did not wait.
    const QString fifo = dir.path() + "/pipe.mp3";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(TID3Tag::ReadFile(fifo).error().status, ID3Status::OpenFailed);
    EXPECT_EQ(TID3Tag::RemoveTag(fifo).status, ID3Status::OpenFailed);
}

TEST_F(ID3TagTest, AFieldTheTagCannotHoldLeavesTheFileUnchanged)
{
    const QByteArray tagged = Audio() + RawTag("Old", "Old");
    const QByteArray bare = Audio();
    // Both a tagged and a bare file keep their bytes when one field cannot be encoded. The tag
    // stays dirty, since nothing was written.
    for (const QByteArray &bytes : {tagged, bare}) {
        const QString p = file("song.mp3", bytes);
        TID3Tag tag;
        ASSERT_TRUE(tag.SetFileName(p).ok());
        tag.SetTitle("New");
        tag.SetArtist(QString::fromUtf8("Дельфин"));
        EXPECT_EQ(tag.Save().status, ID3Status::ArtistNotEncodable);
        EXPECT_EQ(ReadBytes(p), bytes);
        EXPECT_TRUE(tag.Dirty()) << "nothing was written";
    }
}

// A symbolic link is written through (it stays a link); hard links keep sharing the one file.
TEST_F(ID3TagTest, LinksAreWrittenThroughTheirOneFile)
{
    const QString real = file("real.mp3", Audio());
    const QString symlink = dir.path() + "/link.mp3";
    const QString hard = dir.path() + "/hard.mp3";
    // The hard link shares the inode. Same inode and a link count of 2 afterwards show the write
    // changed the file in place rather than replacing it, and the symlink is still a link.
    ASSERT_TRUE(QFile::link(real, symlink));
    ASSERT_EQ(::link(QFile::encodeName(real).constData(), QFile::encodeName(hard).constData()), 0);
    ID3Fields f;
    f.Title = "Through";
    ASSERT_TRUE(TID3Tag::WriteFile(symlink, f).ok());
    EXPECT_TRUE(QFileInfo(symlink).isSymLink());
    EXPECT_EQ(TID3Tag::ReadFile(real)->fields.Title, "Through");
    f.Title = "Hard";
    ASSERT_TRUE(TID3Tag::WriteFile(hard, f).ok());
    EXPECT_EQ(ReadBytes(real), ReadBytes(hard));
    EXPECT_EQ(TID3Tag::ReadFile(symlink)->fields.Title, "Hard");
    struct stat a, b;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(hard).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    ASSERT_TRUE(TID3Tag::RemoveTag(symlink).ok());
    EXPECT_EQ(ReadBytes(hard), Audio());
    EXPECT_TRUE(QFileInfo(symlink).isSymLink());
}

// On a full file system the appended block may be cut short: the file gets its old length back.
TEST_F(ID3TagTest, AFullDiskLeavesNoTornTag)
{
    // A 64 KiB tmpfs is used. The audio is 4046 bytes, so 50 bytes of the 128-byte block fit in
    // its last page and the other 78 would need a new one.
    VARNELLE_SCRATCH_MOUNT(small, "tmpfs", "size=64k");
    // 50 bytes before a page end: the first part of the block still fits, the rest does not
    const QByteArray audio = Audio(4096 - 50);
    const QString p = small.path() + "/song.mp3";
    ASSERT_TRUE(WriteBytes(p, audio));
    QFile filler(small.path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    // Whole pages are written until one write comes back short, leaving no free page.
    while (filler.write(page) == page.size()) {
    }
    filler.close();
    TID3Tag tag;
    ASSERT_TRUE(tag.SetFileName(p).ok());
    tag.SetTitle("Torn?");
    const ID3Outcome outcome = tag.Save();
    // The append fails with ENOSPC, and the file is cut back to its 4046 audio bytes instead of
    // keeping 50 bytes of torn block.
    EXPECT_EQ(outcome.status, ID3Status::WriteFailed);
    EXPECT_EQ(outcome.osError, ENOSPC);
    EXPECT_EQ(ReadBytes(p), audio);
}

TEST_F(ID3TagTest, UnreadableFileNeverKeepsThePreviousValues)
{
    const QString good = file("good.mp3", Audio() + RawTag("Kept?", "Queen"));
    TID3Tag tag;
    tag.SetFileName(good);
    EXPECT_EQ(tag.Artist(), "Queen");
    // A failed SetFileName clears the fields and the tag flag rather than keeping those of the
    // previous file.
    EXPECT_EQ(tag.SetFileName(dir.path() + "/gone.mp3").status, ID3Status::OpenFailed);
    EXPECT_EQ(tag.Artist(), "");
    EXPECT_FALSE(tag.HasTag());
}

TEST_F(ID3TagTest, ReadsATagWrittenByAnEncoder)
{
    // The test is skipped when ffmpeg is missing or cannot encode MP3. The -write_id3v1 1 option
    // makes it append a v1 block holding the metadata given.
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString p = dir.path() + "/real.mp3";
    const int rc = QProcess::execute(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                              "sine=d=0.1", "-c:a", "libmp3lame", "-metadata", "title=Bohemian Rhapsody",
                                              "-metadata", "artist=Queen", "-metadata", "track=7", "-metadata",
                                              "genre=Rock", "-write_id3v1", "1", p});
    if (rc != 0)
        GTEST_SKIP() << "ffmpeg cannot encode MP3 here";
    const Expected<ID3Read, ID3Outcome> read = TID3Tag::ReadFile(p);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->hasTag);
    EXPECT_EQ(read->fields.Title, "Bohemian Rhapsody");
    EXPECT_EQ(read->fields.Artist, "Queen");
    EXPECT_EQ(read->fields.Track, "7");
    EXPECT_EQ(read->fields.Genre, "Rock");
}

} // namespace
} // namespace varnelle
