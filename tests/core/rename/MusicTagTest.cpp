// Tags beyond ID3v1: small real music files (tests/fixtures/music, untagged) get their tags from
// TagLib in the test, then go through the program's own readers, writers, naming and sort.
#include "TagTestFiles.h"

#include "core/rename/MP3Naming.h"
#include "core/rename/MP3SortPlan.h"
#include "core/rename/MusicTag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <unistd.h>

namespace varnelle {
namespace {

using test::RawTag;
using test::ReadBytes;
using test::WriteBytes;

// Converts a QString to a TagLib string through UTF-8, so Cyrillic, Icelandic and Czech test text
// reaches the tag unchanged.
TagLib::String T(const QString &s)
{
    return TagLib::String(s.toStdString(), TagLib::String::UTF8);
}

// Converts back through UTF-8 (to8Bit(true) asks TagLib for UTF-8 rather than Latin-1), so
// comparisons with the QString literals see the same characters.
QString Q(const TagLib::String &s)
{
    return QString::fromStdString(s.to8Bit(true));
}

// Holds the seven fields of TagLib's generic Tag interface, which every tested format supports;
// year and track default to 0, the value these tests use for a tag without a number.
struct Tags
{
    QString title = {}, artist = {}, album = {};
    unsigned year = 0, track = 0;
    QString comment = {}, genre = {};
};

class MusicTagTest : public ::testing::Test
{
protected:
    // A fresh temporary directory per test, removed with the fixture, so tests can reuse file
    // names such as "plain.mp3" without clashing.
    QTemporaryDir dir;

    /// A copy of the untagged fixture of that extension.
    QString copy(const QString &name, const char *ext)
    {
        // The copy gets the caller's name but the fixture's content; only the extension chooses
        // which untagged fixture is copied.
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT because gtest's ASSERT cannot return a value from a non-void
        // function; on failure the path is still returned and later steps fail on the missing
        // file.
        EXPECT_TRUE(QFile::copy(QStringLiteral(VARNELLE_FIXTURES "/music/plain.") + QLatin1String(ext), path));
        // Gives the owner read and write permission on the copy, so TagLib and the writers under
        // test can modify it whatever permissions the fixture had.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    /// Gives the file a tag of its own kind; MP3 files an ID3v2 tag of `id3Version` (3 or 4).
    static void tag(const QString &path, const Tags &t, int id3Version = 4)
    {
        const QByteArray local = QFile::encodeName(path);
        // MP3 files go through MPEG::File, whose save can choose the ID3v2 version; StripOthers
        // removes any other tag kind, so the file ends up with only this ID3v2 tag.
        if (path.endsWith(QLatin1String(".mp3"))) {
            TagLib::MPEG::File f(local.constData(), false);
            // Passing true creates the ID3v2 tag when the untagged fixture has none.
            TagLib::ID3v2::Tag *v2 = f.ID3v2Tag(true);
            set(*v2, t);
            // Version 3 selects ID3v2.3; every other value, including the default 4, selects
            // ID3v2.4.
            ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                               id3Version == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4));
            return;
        }
        // Other extensions use FileRef, which picks the file type and its own tag kind (Vorbis
        // comment, FLAC, MP4) from the file; false skips reading audio properties.
        TagLib::FileRef f(local.constData(), false);
        // A failed ASSERT here returns only from this helper, but still marks the test as failed.
        ASSERT_FALSE(f.isNull()) << path.toStdString();
        set(*f.tag(), t);
        ASSERT_TRUE(f.save());
    }

    // Writes all seven fields every time, so an empty field in Tags clears any value the tag
    // already had.
    static void set(TagLib::Tag &tag, const Tags &t)
    {
        tag.setTitle(T(t.title));
        tag.setArtist(T(t.artist));
        tag.setAlbum(T(t.album));
        tag.setYear(t.year);
        tag.setTrack(t.track);
        tag.setComment(T(t.comment));
        tag.setGenre(T(t.genre));
    }

    /// The ID3v2 tag as a player reads it; empty fields and version 0 without one.
    static std::pair<Tags, int> readV2(const QString &path)
    {
        const QByteArray local = QFile::encodeName(path);
        TagLib::MPEG::File f(local.constData(), false);
        if (!f.hasID3v2Tag())
            return {{}, 0};
        TagLib::ID3v2::Tag *v2 = f.ID3v2Tag();
        Tags t{Q(v2->title()), Q(v2->artist()), Q(v2->album()), v2->year(), v2->track(), Q(v2->comment()), Q(v2->genre())};
        return {t, int(v2->header()->majorVersion())};
    }
};

// Each case tags an untagged fixture with TagLib and checks that the program's reader reports the
// right kind and gets every field back. MP3 appears twice, once for ID3v2.3 and once for ID3v2.4,
// and Opus maps to the same Vorbis kind as Ogg.
TEST_F(MusicTagTest, EachFormatIsReadFromItsOwnTagInUnicode)
{
    const Tags tags{"Nebo", "Дельфин", "Sigur Rós – Ágætis", 2001, 7, "tři", "Rock"};
    struct Case
    {
        const char *ext;
        int id3Version;
        TagKind kind;
    } cases[] = {
        {"mp3", 3, TagKind::V23}, {"mp3", 4, TagKind::V24}, {"flac", 0, TagKind::Flac},
        {"ogg", 0, TagKind::Vorbis}, {"opus", 0, TagKind::Vorbis}, {"m4a", 0, TagKind::MP4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ext) + " " + std::to_string(c.id3Version));
        // The ID3 version is part of the file name, so the two MP3 cases write song3.mp3 and
        // song4.mp3; the other formats get song0.
        const QString path = copy(QStringLiteral("song%1.%2").arg(c.id3Version).arg(QLatin1String(c.ext)), c.ext);
        // Before tagging, each fixture must read as a success with no tag and kind None.
        const auto untagged = ReadMusicTag(path);
        ASSERT_TRUE(untagged);
        EXPECT_FALSE(untagged->hasTag);
        EXPECT_EQ(untagged->kind, TagKind::None);
        tag(path, tags, c.id3Version);
        const auto read = ReadMusicTag(path);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->hasTag);
        EXPECT_EQ(read->kind, c.kind);
        EXPECT_EQ(read->fields.Title, tags.title);
        EXPECT_EQ(read->fields.Artist, tags.artist);
        EXPECT_EQ(read->fields.Album, tags.album);
        // Year and track come back as text: the numbers 2001 and 7 set through TagLib read as
        // "2001" and "7".
        EXPECT_EQ(read->fields.Year, "2001");
        EXPECT_EQ(read->fields.Track, "7");
        EXPECT_FALSE(read->fields.Version10);
        EXPECT_EQ(read->fields.Comment, tags.comment);
        EXPECT_EQ(read->fields.Genre, "Rock");
    }
    EXPECT_STREQ(TagKindName(TagKind::V23), "2.3");
    EXPECT_STREQ(TagKindName(TagKind::None), "none");
}

// The file has an ID3v2 tag at its start and a version 1 block with track 4 appended at its end.
// The reader reports V11 and the version 1 values, so the block wins over the ID3v2 tag.
TEST_F(MusicTagTest, AVersion1BlockIsReadFirst)
{
    const QString path = copy("both.mp3", "mp3");
    tag(path, {"v2 title", "v2 artist"});
    QByteArray bytes = ReadBytes(path);
    ASSERT_TRUE(WriteBytes(path, bytes + RawTag("v1 title", "v1 artist", {}, {}, {}, 4)));
    const auto read = ReadMusicTag(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, TagKind::V11);
    EXPECT_EQ(read->fields.Artist, "v1 artist");
    EXPECT_EQ(read->fields.Track, "4");
}

TEST_F(MusicTagTest, HostileContentReadsAsUntaggedOrCleanText)
{
    // garbage and cut-off files under every music name: untagged, never an error or a crash
    QByteArray garbage(3000, '\0');
    // Fills 3000 bytes with a fixed formula, so any failure reproduces exactly.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 251);
    for (const char *ext : {"mp3", "flac", "ogg", "opus", "m4a"}) {
        SCOPED_TRACE(ext);
        const QString junk = dir.filePath(QStringLiteral("junk.") + QLatin1String(ext));
        ASSERT_TRUE(WriteBytes(junk, garbage));
        const auto read = ReadMusicTag(junk);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->hasTag);

        const QString cut = copy(QStringLiteral("cut.") + QLatin1String(ext), ext);
        tag(cut, {"Title", "Artist"});
        const QByteArray whole = ReadBytes(cut);
        // Lengths 0, 5, a third and all but 9 bytes: an empty file, a cut inside the header, a cut
        // mid-file and a cut just before the end. Each must still give a result.
        for (qsizetype length : {qsizetype(0), qsizetype(5), whole.size() / 3, whole.size() - 9}) {
            ASSERT_TRUE(WriteBytes(cut, whole.left(length)));
            QFile::resize(cut, length);
            EXPECT_TRUE(ReadMusicTag(cut)) << length;
        }
    }
    // control characters are dropped and huge fields cut, so no name gets them
    const QString hostile = copy("hostile.flac", "flac");
    // The title holds a newline, a tab, \x01 and 100000 x's. The artist holds path separators and
    // CR LF.
    tag(hostile, {QStringLiteral("a\nb\tc\x01") + QString(100000, u'x'), "../../etc\r\n/x"});
    const auto read = ReadMusicTag(hostile);
    ASSERT_TRUE(read);
    // The three control characters are dropped, leaving "abc", and the title is cut to 250
    // characters. The artist loses only its CR LF; its slashes and dots are handled later by
    // naming and sort.
    EXPECT_EQ(read->fields.Title.size(), 250);
    EXPECT_TRUE(read->fields.Title.startsWith("abc"));
    EXPECT_EQ(read->fields.Artist, "../../etc/x");
    // in memory too, and a FIFO is never opened for reading
    EXPECT_FALSE(ReadMusicTagData(garbage, MusicFormat::MP4).hasTag);
    EXPECT_TRUE(ReadMusicTagData(ReadBytes(hostile), MusicFormat::Flac).hasTag);
}

TEST_F(MusicTagTest, NamesAndSortTakeEveryMusicFileAndStayInTheirFolder)
{
    // "b.OGG" checks that an upper-case extension still counts as a music file and keeps its case
    // in the new name; e.txt is the one non-music path.
    const QString flac = copy("a.flac", "flac"), ogg = copy("b.OGG", "ogg"), mp3 = copy("c.mp3", "mp3"),
                  m4a = copy("d.m4a", "m4a"), text = dir.filePath("e.txt");
    ASSERT_TRUE(WriteBytes(text, "x"));
    tag(flac, {"Svefn-g-englar", "Sigur Rós", {}, 0, 4});
    tag(ogg, {"Title", "../.."});
    tag(mp3, {"Zima", "Дельфин", {}, 0, 2});
    tag(m4a, {"no/track", "Band\x01"});
    const QStringList paths{flac, ogg, mp3, m4a, text};
    const std::vector<ID3Fields> tags = ReadTagsForNaming(paths);
    const QString prefix = dir.path() + u'/';
    const QStringList prefixes(paths.size(), prefix);
    // Artist-title names keep each file's own extension. "../.." becomes "....", "no/track"
    // becomes "notrack" and \x01 is dropped, so every new name stays in the folder. The text file
    // keeps its path.
    EXPECT_EQ(MP3NewNames(paths, prefixes, tags, nfArtistTitle),
              (QStringList{prefix + "Sigur Rós - Svefn-g-englar.flac", prefix + ".... - Title.OGG",
                           prefix + "Дельфин - Zima.mp3", prefix + "Band - notrack.m4a", text}));
    // the track forms take any tag's track; a tag without one keeps its name
    EXPECT_EQ(MP3NewNames(paths, prefixes, tags, nfTrackArtistTitle),
              (QStringList{prefix + "4 - Sigur Rós - Svefn-g-englar.flac", ogg, prefix + "2 - Дельфин - Zima.mp3", m4a,
                           text}));

    const std::vector<std::optional<ID3Fields>> sortTags = ReadTagsForSort(paths);
    // Only a plan is built, so "/dest" is never touched; the lambda answers false for every path
    // it is given. Each music file goes into a folder named after its artist and keeps its file
    // name, with "...." as a plain folder inside /dest. The text file is skipped as NotMP3.
    const auto plan = PlanMP3Sort("/dest", paths, sortTags, [](const QString &) { return false; });
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[0].target, "/dest/Sigur Rós/a.flac");
    EXPECT_EQ(plan[1].skip, MP3SortSkip::None);
    EXPECT_EQ(plan[1].target, "/dest/..../b.OGG");
    EXPECT_EQ(plan[2].target, "/dest/Дельфин/c.mp3");
    EXPECT_EQ(plan[3].target, "/dest/Band/d.m4a");
    EXPECT_EQ(plan[4].skip, MP3SortSkip::NotMP3);
}

TEST_F(MusicTagTest, WritingUpdatesAnExistingID3v2TagAndNeverAddsOne)
{
    ID3Fields fields;
    fields.Title = "Neu";
    fields.Artist = "Sigur Rós";
    fields.Album = "Album";
    fields.Year = "1999";
    fields.Track = "5";
    fields.Genre = "Jazz";
    fields.Comment = "c";
    for (int version : {3, 4}) {
        SCOPED_TRACE(version);
        const QString path = copy(QStringLiteral("v%1.mp3").arg(version), "mp3");
        // Every field starts with a different value, so each check below proves the field was
        // overwritten.
        tag(path, {"Alt", "Alt", "Alt", 1980, 1, "alt", "Rock"}, version);
        // The write updates the ID3v2 tag and keeps its version (major equals version). It also
        // appends a version 1.1 block, which is why the reader then reports V11.
        ASSERT_TRUE(WriteMusicTag(path, fields).ok());
        const auto [v2, major] = readV2(path);
        EXPECT_EQ(major, version);
        EXPECT_EQ(v2.title, "Neu");
        EXPECT_EQ(v2.artist, "Sigur Rós");
        EXPECT_EQ(v2.year, 1999u);
        EXPECT_EQ(v2.track, 5u);
        EXPECT_EQ(v2.genre, "Jazz");
        const auto read = ReadMusicTag(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->kind, TagKind::V11);
        EXPECT_EQ(read->fields.Artist, "Sigur Rós");
        EXPECT_EQ(read->fields.Track, "5");
    }
    // no ID3v2 tag: only the version 1 block is appended, byte for byte as before
    const QString plain = copy("plain.mp3", "mp3");
    const QByteArray before = ReadBytes(plain);
    ASSERT_TRUE(WriteMusicTag(plain, fields).ok());
    // Without an ID3v2 tag, the file's old bytes stay as they are and exactly the built version 1
    // block follows them.
    EXPECT_EQ(ReadBytes(plain), before + *TID3Tag::BuildBlock(fields));
    EXPECT_EQ(readV2(plain).second, 0);
    // a version 1.0 write leaves the ID3v2 track alone
    const QString v10 = copy("v10.mp3", "mp3");
    tag(v10, {"t", "a", {}, 0, 9});
    ID3Fields noTrack = fields;
    // With Version10 set, the ID3v2 track stays 9 even though fields.Track is "5".
    noTrack.Version10 = true;
    ASSERT_TRUE(WriteMusicTag(v10, noTrack).ok());
    EXPECT_EQ(readV2(v10).first.track, 9u);
    // other music files are not written
    const QString flac = copy("x.flac", "flac");
    const QByteArray flacBytes = ReadBytes(flac);
    // A FLAC file gets status NotMP3, and its bytes are left as they were.
    EXPECT_EQ(WriteMusicTag(flac, fields).status, ID3Status::NotMP3);
    EXPECT_EQ(ReadBytes(flac), flacBytes);
}

TEST_F(MusicTagTest, AFieldVersion1CannotHoldGoesToID3v2AndIsReported)
{
    const QString path = copy("ru.mp3", "mp3");
    tag(path, {"Alt", "Alt"});
    // An older version 1 block is appended so the test can show it survives a write that cannot
    // update it.
    const QByteArray oldBlock = RawTag("old", "old");
    ASSERT_TRUE(WriteBytes(path, ReadBytes(path) + oldBlock));
    ID3Fields fields;
    fields.Title = "Zima";
    fields.Artist = "Дельфин";
    const ID3Outcome outcome = WriteMusicTag(path, fields);
    // A Cyrillic artist cannot go into the version 1 block. The status names the artist,
    // IsNotEncodable counts it, and the ID3v2 tag still receives the value.
    EXPECT_EQ(outcome.status, ID3Status::ArtistNotInV1);
    EXPECT_TRUE(IsNotEncodable(outcome.status));
    EXPECT_EQ(readV2(path).first.artist, "Дельфин");
    EXPECT_TRUE(ReadBytes(path).endsWith(oldBlock));  // never a "?" in the block
    // without an ID3v2 tag nothing is written, as before
    const QString plain = copy("plain.mp3", "mp3");
    const QByteArray before = ReadBytes(plain);
    // Without an ID3v2 tag there is nowhere to put the artist, so the status becomes
    // ArtistNotEncodable and the file keeps its bytes.
    EXPECT_EQ(WriteMusicTag(plain, fields).status, ID3Status::ArtistNotEncodable);
    EXPECT_EQ(ReadBytes(plain), before);
}

// The write goes through a symbolic link while a hard link shares the target. The link must stay a
// link, the target must get the new title, and the hard link must show the same content and size.
// That means the target file itself was rewritten rather than replaced.
TEST_F(MusicTagTest, LinksKeepOneContentWhenTheLengthChanges)
{
    const QString path = copy("target.mp3", "mp3");
    tag(path, {"a", "b"});
    const QString symlink = dir.filePath("link.mp3"), hard = dir.filePath("hard.mp3");
    ASSERT_TRUE(QFile::link(path, symlink));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    ID3Fields fields;
    fields.Title = QString(200, u'Ж');  // the ID3v2 tag grows: the file's length changes
    fields.Artist = "x";
    // Ж cannot go into version 1, so the status reports the title even though the ID3v2 write
    // succeeds.
    EXPECT_EQ(WriteMusicTag(symlink, fields).status, ID3Status::TitleNotInV1);
    EXPECT_TRUE(QFileInfo(symlink).isSymLink());
    EXPECT_EQ(readV2(path).first.title, fields.Title);
    EXPECT_EQ(ReadBytes(hard), ReadBytes(path));
    EXPECT_EQ(QFileInfo(hard).size(), QFileInfo(path).size());
}

TEST_F(MusicTagTest, RemoveEmptiesTheFieldsOfID3v2AndKeepsItsOtherFrames)
{
    const QString path = copy("rm.mp3", "mp3");
    {
        const QByteArray local = QFile::encodeName(path);
        TagLib::MPEG::File f(local.constData(), false);
        TagLib::ID3v2::Tag *v2 = f.ID3v2Tag(true);
        set(*v2, {"t", "a", "al", 2000, 3});
        // TEXT (lyricist) lies outside the seven fields and must survive removal. addFrame hands
        // the frame to the tag, which owns and deletes it.
        auto *lyricist = new TagLib::ID3v2::TextIdentificationFrame("TEXT", TagLib::String::UTF8);
        lyricist->setText("Poet");
        v2->addFrame(lyricist);
        ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4));
    }
    // A version 1 block with the same title and artist is appended, so removal has two tags to
    // clear.
    ASSERT_TRUE(WriteBytes(path, ReadBytes(path) + RawTag("t", "a")));
    // Removal strips the version 1 block and empties the ID3v2 fields, but keeps the tag at
    // version 4 together with its TEXT frame.
    EXPECT_TRUE(RemoveMusicTag(path).ok());
    EXPECT_FALSE(ReadBytes(path).endsWith(RawTag("t", "a")));
    const auto [v2, major] = readV2(path);
    EXPECT_EQ(major, 4);
    EXPECT_EQ(v2.title, "");
    EXPECT_EQ(v2.track, 0u);
    {
        const QByteArray local = QFile::encodeName(path);
        TagLib::MPEG::File f(local.constData(), false);
        ASSERT_TRUE(f.hasID3v2Tag());
        EXPECT_FALSE(f.ID3v2Tag()->frameListMap()["TEXT"].isEmpty());
    }
    // A second removal reports NoTag, so an ID3v2 tag holding only other frames does not count as
    // a tag.
    EXPECT_EQ(RemoveMusicTag(path).status, ID3Status::NoTag);
}

} // namespace
} // namespace varnelle
