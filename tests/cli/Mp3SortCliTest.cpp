// varnelle-cli rename --rule mp3|ttf, mp3-sort and the undo of a sort, end to end.
#include "core/rename/TagTestFiles.h"

#include "cli/CliRunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::Audio;
using test::MakeFont;
using test::RawTag;
using test::WriteBytes;
using Result = test::CliResult;

// Each test gets a fresh temporary folder with "music" for inputs and "work" for the tool's
// working state.
class TagRenameCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path("music"));
        QDir().mkpath(path("work"));
    }
    QString path(const QString &rel) const { return dir.path() + u'/' + rel; }
    // The tag bytes are appended after the audio bytes. The default empty tag leaves the file
    // untagged.
    QString mp3(const QString &name, const QByteArray &tag = {})
    {
        const QString p = path("music/" + name);
        EXPECT_TRUE(WriteBytes(p, Audio() + tag));
        return p;
    }
    // --working-dir is appended to every call, so mp3-sort and a later undo use the same work
    // folder and the undo finds the sort's record.
    Result cli(QStringList args) const
    {
        args << "--working-dir" << path("work");
        return test::RunCliProcess(args);
    }
    // Only files are listed, sorted by name, so the expected lists do not depend on directory
    // order.
    QStringList files(const QString &sub) const { return QDir(path(sub)).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
};

TEST_F(TagRenameCli, RenameByTagFormsAndFonts)
{
    // The tag has title "Song", artist "Band" and track 3, as the expected names below show.
    const QString a = mp3("a.mp3", RawTag("Song", "Band", "", "", "", 3));
    const struct { const char *form; QString name; } cases[] = {
        {"artist-title", "Band - Song.mp3"},
        {"title-artist", "Song - Band.mp3"},
        {"track-artist-title", "3 - Band - Song.mp3"},
        {"track-title-artist", "3 - Song - Band.mp3"},
    };
    for (const auto &c : cases) {
        // A dry run prints "old<TAB>new" and renames nothing, so the same file serves all four
        // forms.
        const Result r = cli({"rename", "--dry-run", "--rule", "mp3", "--form", c.form, a});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, a + '\t' + path("music/") + c.name + '\n') << c.form;
    }
    EXPECT_EQ(cli({"rename", "--rule", "mp3", "--form", "sideways", a}).code, 64);
    // Without --form the artist-title form is used, giving "Band - Song.mp3".
    Result r = cli({"rename", "--yes", "--rule", "mp3", a});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files("music"), QStringList{"Band - Song.mp3"});

    ASSERT_TRUE(WriteBytes(path("music/f.ttf"), MakeFont({{1, 0, 0, 4, "Font Full"}})));
    r = cli({"rename", "--yes", "--rule", "ttf", path("music/f.ttf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The ttf rule takes the new name from the font's full name, "Font Full", and keeps the .ttf
    // extension.
    EXPECT_TRUE(QFile::exists(path("music/Font Full.ttf")));
}

TEST_F(TagRenameCli, SortByArtistAndUndo)
{
    const QString a = mp3("a.mp3", RawTag("One", "Queen"));
    const QString b = mp3("b.mp3");
    // b has no tag, so only a appears, moved into a folder named after its artist.
    Result r = cli({"mp3-sort", "--dry-run", "--dest", path("sorted"), a, b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, a + '\t' + path("sorted/Queen/a.mp3") + '\n');
    EXPECT_EQ(cli({"mp3-sort", "--dest", path("sorted"), a}).code, 1) << "no terminal: the question is declined";
    // mp3-sort without --dest is a usage error.
    EXPECT_EQ(cli({"mp3-sort", a}).code, 64);

    r = cli({"mp3-sort", "--yes", "--dest", path("sorted"), a, b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files("sorted/Queen"), QStringList{"a.mp3"});
    EXPECT_EQ(files("music"), QStringList{"b.mp3"});

    r = cli({"undo"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files("music"), (QStringList{"a.mp3", "b.mp3"}));

    // --copy leaves the source in place, so the undo above must have restored a first.
    r = cli({"mp3-sort", "--yes", "--copy", "--dest", path("copies"), a});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files("copies/Queen"), QStringList{"a.mp3"});
    EXPECT_TRUE(QFile::exists(a));
}

} // namespace
} // namespace varnelle
