// varnelle-cli id3 and ttf end to end on generated files: output lines, messages, exit statuses.
#include "core/rename/TagTestFiles.h"

#include "cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::Audio;
using test::RawTag;
using test::ReadBytes;
using test::WriteBytes;
using Result = test::CliResult;

// Runs the CLI with the arguments as given; each call names its subcommand.
Result Cli(const QStringList &args)
{
    return test::RunCliProcess(args);
}

class Id3Cli : public ::testing::Test
{
protected:
    // Writes the test audio bytes followed by an optional raw tag. EXPECT is used rather than
    // ASSERT, so the path is still returned if the write fails.
    QString mp3(const QString &name, const QByteArray &tag = {})
    {
        const QString p = dir.path() + u'/' + name;
        EXPECT_TRUE(WriteBytes(p, Audio() + tag));
        return p;
    }
    QString text(const QString &name, const QByteArray &content)
    {
        const QString p = dir.path() + u'/' + name;
        EXPECT_TRUE(WriteBytes(p, content));
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(Id3Cli, ShowSetRemove)
{
    // RawTag takes title, artist, album, year, comment, track and genre; track 7 with genre 8 is
    // shown as 7 and "Jazz", version 1.1.
    const QString a = mp3("a.mp3", RawTag("Title", "Artist", "Album", "1999", "abc", 7, 8));
    const QString b = mp3("b.mp3");
    // Track -1 and genre 255 read back as track 0, no genre and version 1.0. The tab in the artist
    // is shown as a space so the columns stay aligned.
    const QString c = mp3("c.mp3", RawTag("Old", "Tab\there", "", "", "", -1, 255));
    Result r = Cli({"id3", "show", a, b, c});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The columns are title, artist, album, year, comment, track, genre name and version; a file
    // with no tag shows "none".
    EXPECT_EQ(r.out, "Title\tArtist\tAlbum\t1999\tabc\t7\tJazz\t1.1\n"
                     "\t\t\t\t\t0\t\tnone\n"
                     "Old\tTab here\t\t\t\t0\t\t1.0\n");

    // "rock" is matched to the table entry "Rock". A file without a tag gets a new 1.1 tag.
    r = Cli({"id3", "set", "--title", "New", "--track", "9", "--genre", "rock", "--version", "1.1", b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Cli({"id3", "show", b}).out, "New\t\t\t\t\t9\tRock\t1.1\n");

    r = Cli({"id3", "remove", a, b});
    EXPECT_EQ(r.code, 0);
    // Removing the tag restores exactly the original audio bytes.
    EXPECT_EQ(ReadBytes(a), Audio());
    r = Cli({"id3", "remove", a});
    EXPECT_EQ(r.code, 0) << "nothing to remove is no failure";
    EXPECT_TRUE(r.err.contains("has no ID3 tag"));

    // A .wav file and a one-byte .mp3 are both refused with exit 1, and their bytes stay as they
    // were.
    const QString wav = text("song.wav", Audio() + RawTag("T", "A"));
    const QString tiny = text("tiny.mp3", "x");
    for (const QString &refused : {wav, tiny}) {
        const QByteArray before = ReadBytes(refused);
        EXPECT_EQ(Cli({"id3", "set", "--title", "X", refused}).code, 1);
        EXPECT_EQ(Cli({"id3", "remove", refused}).code, 1);
        EXPECT_EQ(ReadBytes(refused), before);
    }
    EXPECT_EQ(Cli({"id3", "show", dir.path() + "/gone.mp3"}).code, 1);
}

TEST_F(Id3Cli, FromNamesAndFromAlbumWithFileLists)
{
    const QString a = mp3("07-Queen-Bohemian Rhapsody.mp3");
    const QString b = mp3("08-Queen-Live - Wembley.mp3");
    const QString list = text("list.txt", (a + "\n" + b + "\n").toUtf8());
    // The name is cut at "-" into track, artist and title. The title keeps "Live - Wembley" whole,
    // so the last field takes the rest of the name.
    Result r = Cli({"id3", "from-names", "--fields", "track,artist,title", "--sign", "-", "--genre", "Rock",
                    "--comment", "c", "--from-file", list});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Cli({"id3", "show", "--from-file", list}).out,
              "Bohemian Rhapsody\tQueen\t\t\tc\t7\tRock\t1.1\nLive - Wembley\tQueen\t\t\tc\t8\tRock\t1.1\n");

    const QString titles = text("titles.txt", "One\r\nTwo\r\n");
    const QString artists = text("artists.txt", "X\nY\n");
    // The title list uses CRLF and the artist list LF; both are read line by line. Tracks count 1
    // and 2 in file order.
    r = Cli({"id3", "from-album", "--titles", titles, "--artists", artists, "--album", "Live", "--year", "1986", a, b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Cli({"id3", "show", a, b}).out, "One\tX\tLive\t1986\t\t1\t\t1.1\nTwo\tY\tLive\t1986\t\t2\t\t1.1\n");
}

TEST_F(Id3Cli, FileListsKeepNamesThatAreNotUtf8)
{
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    // the same name once with a byte that is not UTF-8, once in its U+FFFD spelling
    const QByteArray d = QFile::encodeName(dir.path());
    // stdio with byte paths writes names that a QString could not hold.
    auto put = [](const QByteArray &path, const QByteArray &bytes) {
        std::FILE *f = std::fopen(path.constData(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
    };
    // Reads up to 64 KiB; a file that cannot be opened gives an empty result.
    auto get = [](const QByteArray &path) {
        QByteArray out(1 << 16, '\0');
        std::FILE *f = std::fopen(path.constData(), "rb");
        out.truncate(f ? qsizetype(std::fread(out.data(), 1, size_t(out.size()), f)) : 0);
        if (f)
            std::fclose(f);
        return out;
    };
    put(d + "/s\xff.mp3", Audio());
    put(d + "/s\xef\xbf\xbd.mp3", Audio());
    // The list names only the file with the raw byte, ending with CRLF.
    put(d + "/list.txt", d + "/s\xff.mp3\r\n");
    const QString list = dir.path() + "/list.txt";
    const Result r = Cli({"id3", "set", "--title", "Raw", "--from-file", list});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(Cli({"id3", "show", "--from-file", list}).out.startsWith("Raw\t"));
    // An ID3v1 tag starts with "TAG", so "TAGRaw" shows the title was written to the raw-named
    // file. The U+FFFD twin keeps only its audio bytes.
    EXPECT_TRUE(get(d + "/s\xff.mp3").contains("TAGRaw"));
    EXPECT_EQ(get(d + "/s\xef\xbf\xbd.mp3"), Audio());
}

TEST_F(Id3Cli, ChecksPrintTheirMessages)
{
    const QString a = mp3("a.mp3");
    const QString one = text("one.txt", "Only\n");
    struct Case
    {
        QStringList args;
        int code;
        const char *err;
    };
    // Rule checks exit 2 with a message, in the language chosen; usage errors exit 64. One title
    // and one artist suffice for one file. A missing genre prints its question, yet the run still
    // ends with 0.
    const Case cases[] = {
        {{"from-names", "--fields", "track,title", "--language", "en", a}, 2, "message: You haven`t entered a cut-off sign yet !"},
        {{"from-names", "--fields", "track,none", "--sign", "-", "--language", "de", a}, 2,
         "message: Sie haben noch nicht für alle Datenfelder den Inhalt definiert !"},
        {{"from-names", "--fields", "title,title", "--sign", "-", "--language", "en", a}, 2,
         "message: This field is already used in a diffrent position."},
        {{"from-album", "--titles", one, "--language", "en", a, a}, 2, "message: There are not enough titles in the title list !"},
        {{"from-album", "--titles", one, "--artists", one, "--language", "en", a}, 0, ""},
        {{"from-album", "--titles", one, "--artists", text("none.txt", ""), "--language", "en", a}, 2,
         "message: There are not enough artists in the artist list !"},
        {{"from-names", "--fields", "title", "--language", "en", a}, 0,
         "message: You haven`t selected a genre yet ! Do you want to retrieve that now ?"},
        {{"set", "--track", "256", a}, 64, "--track must be a number"},
        {{"set", "--genre", "Polka Punk", a}, 64, "not in the genre table"},
        {{"show"}, 64, "no FILE given"},
        {{"show", "--bogus", "1", a}, 64, "option --bogus does not belong here"},
    };
    for (const Case &c : cases) {
        const Result r = Cli(QStringList{"id3"} + c.args);
        // Standard error is printed as well, to show which message came instead.
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
    }
}

// Tag text is Windows-1252: ’ – € are written as such, a character it lacks is one message that
// names file and field, exit 1, and that file keeps its bytes (the other files are written).
TEST_F(Id3Cli, TextOutsideTheCodePageIsReportedNotWrittenAsQuestionMarks)
{
    const QString a = mp3("a.mp3", RawTag("Old", "Old"));
    const QString b = mp3("b.mp3");
    // ’, – and € exist in Windows-1252, so this write succeeds.
    Result r = Cli({"id3", "set", "--title", QString::fromUtf8("Don’t Stop – Live €"), a});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Cli({"id3", "show", a}).out, QString::fromUtf8("Don’t Stop – Live €\tOld\t\t\t\t0\t\t1.0\n"));
    // The title is stored as single Windows-1252 bytes, not as UTF-8.
    EXPECT_EQ(ReadBytes(a).mid(1000 + 3, 19), QByteArray("Don\x92t Stop \x96 Live \x80"));

    const QByteArray aBefore = ReadBytes(a), bBefore = ReadBytes(b);
    // Cyrillic cannot be stored. There is one message per file (two in total), no '?' stands in
    // for the letters, and neither file changes.
    r = Cli({"id3", "set", "--artist", QString::fromUtf8("Дельфин"), "--language", "en", a, b});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count("message: "), 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("message: The artist for the file " + a + " holds characters an ID3 tag cannot store."))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains('?'));
    EXPECT_EQ(ReadBytes(a), aBefore);
    EXPECT_EQ(ReadBytes(b), bBefore) << "no tag appended either";

    const QString c = mp3(QString::fromUtf8("03-Дельфин-Spring.mp3"));
    // The artist part of c's name cannot be stored: c is left as it was, but a is still written.
    r = Cli({"id3", "from-names", "--fields", "track,artist,title", "--sign", "-", "--genre", "Rock", "--comment",
             "x", "--language", "de", c, a});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("message: Das Feld Interpret für die Datei ") + c)) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(c), Audio());
    // the run went on with the next file (track 0 reads back as version 1.0)
    EXPECT_EQ(Cli({"id3", "show", a}).out, "\t\t\t\tx\t0\tRock\t1.0\n");
}

TEST_F(Id3Cli, TrackOnVersion10EmptyFieldsAndFailedRemoval)
{
    const QString v10 = mp3("v10.mp3", RawTag("T", "A"));
    const QByteArray before = ReadBytes(v10);
    // A 1.0 tag has no track field. Without --version the set is refused with exit 1; asking for
    // 1.0 explicitly is a usage error (64); --version 1.1 upgrades the tag and stores the track.
    Result r = Cli({"id3", "set", "--track", "7", v10});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("version 1.0, which has no track")) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(v10), before);
    r = Cli({"id3", "set", "--track", "7", "--version", "1.0", v10});
    EXPECT_EQ(r.code, 64);
    EXPECT_TRUE(r.err.contains("version 1.0 has no track")) << r.err.toStdString();
    r = Cli({"id3", "set", "--track", "7", "--version", "1.1", v10});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Cli({"id3", "show", v10}).out, "T\tA\t\t\t\t7\t\t1.1\n");

    const QString named = mp3("07-Queen-Intro.mp3");
    // An empty entry in --fields, at the start, middle or end, is a rule error (exit 2), and the
    // file is not written.
    for (const char *fields : {"track,,title", "track,artist,", ",artist"}) {
        r = Cli({"id3", "from-names", "--fields", fields, "--sign", "-", "--language", "en", named});
        EXPECT_EQ(r.code, 2) << fields;
        EXPECT_TRUE(r.err.contains("message: You haven`t selected the content for all data fields yet !")) << fields;
        EXPECT_EQ(ReadBytes(named), Audio()) << fields;
    }

    // a folder named like an MP3 cannot be opened for writing
    const QString folder = dir.path() + "/folder.mp3";
    // A folder named *.mp3 makes remove fail with the German removal message only.
    ASSERT_TRUE(QDir().mkdir(folder));
    r = Cli({"id3", "remove", "--language", "de", folder});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("message: ID3 Tag konnte nicht entfernt werden.")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QString::fromUtf8("übertragen"))) << r.err.toStdString();
}

TEST_F(Id3Cli, TtfShow)
{
    const QString font = text("f.ttf", test::MakeFont({{1, 0, 0, 0, "(c) me"}, {1, 0, 0, 1, "Fam"}, {1, 0, 0, 2, "Bold"},
                                                        {1, 0, 0, 3, "id"}, {1, 0, 0, 4, "Fam: Bold"}}));
    const QString empty = text("e.ttf", "no font here");
    const Result r = Cli({"ttf", "show", font, empty});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // A file that is not a font prints four empty columns and still exits 0 when shown with a
    // font. A .txt file alone exits 1.
    EXPECT_EQ(r.out, "(c) me\tFam\tBold\tFam Bold\n\t\t\t\n");
    EXPECT_EQ(Cli({"ttf", "show", text("n.txt", "x")}).code, 1);
}

} // namespace
} // namespace varnelle
