// varnelle-cli id3, rename --rule mp3 and mp3-sort on real music files: the untagged fixtures of
// tests/fixtures/music get their tags from TagLib here.
#include "core/rename/TagTestFiles.h"

#include "cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace varnelle {
namespace {

using test::RawTag;
using test::ReadBytes;
using test::WriteBytes;
using Result = test::CliResult;

// TagLib strings are built from UTF-8 so the Cyrillic and accented literals keep their characters.
TagLib::String T(const char *utf8)
{
    return TagLib::String(utf8, TagLib::String::UTF8);
}

class MusicTagCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path("music"));
        QDir().mkpath(path("work"));
    }
    QString path(const QString &rel) const { return dir.path() + u'/' + rel; }

    /// A fixture copy with title, artist and track; MP3 files get an ID3v2 tag of that version
    /// (0: none).
    QString song(const QString &name, const char *title, const char *artist, unsigned track, int id3Version = 4)
    {
        const QString p = path("music/" + name);
        const QString ext = name.section(u'.', -1).toLower();
        // The untagged fixture is picked by the file's lower-cased extension, e.g. "a.flac" copies
        // plain.flac.
        EXPECT_TRUE(QFile::copy(QStringLiteral(VARNELLE_FIXTURES "/music/plain.") + ext, p));
        // The copy is made owner-writable so the saves below can write it whatever the fixture's
        // own permissions are.
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray local = QFile::encodeName(p);
        if (ext == u"mp3") {
            if (id3Version == 0)
                return p;
            // false tells TagLib not to read audio properties, which only tag editing does not
            // need.
            TagLib::MPEG::File f(local.constData(), false);
            // true creates an ID3v2 tag when the file has none.
            TagLib::ID3v2::Tag *tag = f.ID3v2Tag(true);
            tag->setTitle(T(title));
            tag->setArtist(T(artist));
            tag->setTrack(track);
            // StripOthers removes every tag but ID3v2, so the file carries exactly one tag, saved
            // as version 2.3 when id3Version is 3 and as 2.4 otherwise.
            EXPECT_TRUE(f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                               id3Version == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4));
            return p;
        }
        // Formats other than MP3 are written through TagLib's generic tag interface.
        TagLib::FileRef f(local.constData(), false);
        EXPECT_FALSE(f.isNull());
        f.tag()->setTitle(T(title));
        f.tag()->setArtist(T(artist));
        f.tag()->setTrack(track);
        EXPECT_TRUE(f.save());
        return p;
    }
    Result cli(QStringList args) const
    {
        args << "--working-dir" << path("work");
        return test::RunCliProcess(args);
    }
    // Each show line is tab-separated fields with the track number and, last, the kind of tag
    // read.
    static Result show(const QString &file) { return test::RunCliProcess({"id3", "show", file}); }
    QStringList files(const QString &sub) const
    {
        // Folders and hidden entries are included, so sort folders and stray dot-files show up in
        // the comparisons.
        return QDir(path(sub)).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(MusicTagCli, ShowNamesTheTagItRead)
{
    const QString v1 = song("v1.mp3", "v2 title", "v2 artist", 1);
    // A version 1.1 block with track 2 is appended after the ID3v2 tag. The expected line shows
    // that show reports the version 1 values when both are present.
    ASSERT_TRUE(WriteBytes(v1, ReadBytes(v1) + RawTag("v1 title", "v1 artist", {}, {}, {}, 2)));
    const struct
    {
        QString file;
        const char *line;
    } cases[] = {
        {song("none.mp3", "", "", 0, 0), "\t\t\t\t\t0\t\tnone\n"},
        {song("v23.mp3", "Zima", "Дельфин", 3, 3), "Zima\tДельфин\t\t\t\t3\t\t2.3\n"},
        {song("v24.mp3", "Zima", "Дельфин", 3, 4), "Zima\tДельфин\t\t\t\t3\t\t2.4\n"},
        {v1, "v1 title\tv1 artist\t\t\t\t2\t\t1.1\n"},
        {song("a.flac", "Starálfur", "Sigur Rós", 4), "Starálfur\tSigur Rós\t\t\t\t4\t\tflac\n"},
        {song("a.ogg", "T", "A", 5), "T\tA\t\t\t\t5\t\tvorbis\n"},
        {song("a.opus", "T", "A", 6), "T\tA\t\t\t\t6\t\tvorbis\n"},
        {song("a.m4a", "T", "A", 7), "T\tA\t\t\t\t7\t\tmp4\n"},
    };
    for (const auto &c : cases) {
        const Result r = show(c.file);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.line)) << c.file.toStdString();
    }
    const QString garbage = path("music/garbage.flac");
    // 5000 bytes of 'x' named .flac hold no readable tag and show as the empty "none" line.
    ASSERT_TRUE(WriteBytes(garbage, QByteArray(5000, 'x')));
    EXPECT_EQ(show(garbage).out, "\t\t\t\t\t0\t\tnone\n");
}

TEST_F(MusicTagCli, SetKeepsID3v2InStepAndReportsWhatVersion1CannotHold)
{
    const QString file = song("s.mp3", "Old", "Old", 1);
    // Version 1 cannot hold the Cyrillic artist, so the command exits with 1 and names the field,
    // the file and ID3v2. The ID3v2 tag is still updated, and it stays at 2.4.
    Result r = test::RunCliProcess({"id3", "set", "--language", "en", "--title", "Zima", "--artist", "Дельфин",
                                    "--version", "1.1", "--track", "2", file});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("artist")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(file)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("ID3v2")) << r.err.toStdString();
    EXPECT_EQ(show(file).out, "Zima\tДельфин\t\t\t\t2\t\t2.4\n");  // no version 1 block was added

    // An artist that version 1 can hold succeeds. A version 1.1 block now exists and is what show
    // reports, while the ID3v2 tag is checked below to match.
    r = test::RunCliProcess({"id3", "set", "--artist", "Sigur Ros", file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(show(file).out, "Zima\tSigur Ros\t\t\t\t2\t\t1.1\n");
    {
        const QByteArray local = QFile::encodeName(file);
        TagLib::MPEG::File f(local.constData(), false);
        ASSERT_TRUE(f.hasID3v2Tag());
        EXPECT_EQ(f.ID3v2Tag()->artist(), T("Sigur Ros"));
        EXPECT_EQ(f.ID3v2Tag()->header()->majorVersion(), 4u);
    }
    ASSERT_EQ(test::RunCliProcess({"id3", "remove", file}).code, 0);
    EXPECT_EQ(show(file).out, "\t\t\t\t\t0\t\tnone\n");  // the ID3v2 tag held nothing else

    // no ID3v2 tag: none is added
    const QString plain = song("p.mp3", "", "", 0, 0);
    // The file has no ID3v2 tag, so set writes only a version 1 block and no "ID3" header is
    // prepended.
    ASSERT_EQ(test::RunCliProcess({"id3", "set", "--title", "T", plain}).code, 0);
    EXPECT_EQ(show(plain).out, "T\t\t\t\t\t0\t\t1.0\n");  // track 0 reads as version 1.0
    EXPECT_FALSE(ReadBytes(plain).startsWith("ID3"));
    // other music files are shown, not written
    const QString flac = song("f.flac", "T", "A", 1);
    const QByteArray before = ReadBytes(flac);
    // A FLAC file is refused with exit code 1 and its bytes stay exactly as before.
    EXPECT_EQ(test::RunCliProcess({"id3", "set", "--title", "X", flac}).code, 1);
    EXPECT_EQ(ReadBytes(flac), before);
}

TEST_F(MusicTagCli, RenameAndSortByHostileTagsStayInTheirFolders)
{
    const QString a = song("a.flac", "Svefn-g-englar", "Sigur Rós", 4);
    // The tags hold path separators, "..", and a line break in the title.
    const QString b = song("b.ogg", "x/../../y", "../..", 2);
    const QString c = song("c.mp3", "Line\nbreak", "Дельфин", 1, 3);
    Result r = cli({"rename", "--yes", "--rule", "mp3", "--form", "track-artist-title", a, b, c});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The slashes and the line break are dropped, so "x/../../y" becomes "x....y" and "../.."
    // becomes "....". Each file keeps its own extension.
    EXPECT_EQ(files("music"), (QStringList{"1 - Дельфин - Linebreak.mp3", "2 - .... - x....y.ogg",
                                           "4 - Sigur Rós - Svefn-g-englar.flac"}));
    // Nothing was written into the temporary root, so no name escaped the music folder.
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files).size(), 0);

    QStringList moved;
    for (const QString &name : files("music"))
        moved << path("music/" + name);
    r = cli({"mp3-sort", "--yes", "--dest", path("sorted"), moved[0], moved[1], moved[2]});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The artist "../.." yields the folder "....", inside the destination.
    EXPECT_EQ(files("sorted"), (QStringList{"....", "Sigur Rós", "Дельфин"}));
    EXPECT_TRUE(QFile::exists(path("sorted/Sigur Rós/4 - Sigur Rós - Svefn-g-englar.flac")));
}

} // namespace
} // namespace varnelle
