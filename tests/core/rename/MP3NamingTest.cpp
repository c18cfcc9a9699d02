/*
 * Checks the path from MP3 tags to new file names and sort targets. Tags are read from small files
 * written into a QTemporaryDir, or built in memory with Tag. They are then turned into names for
 * one file or a whole list, or into artist-folder targets under a destination. Clashes are
 * resolved against a set of paths that stands in for the disk, so the planning cases touch no real
 * files. Tags read for naming come back as plain fields, while tags read for sorting come back as
 * optionals so that unreadable files stay distinct.
 */
#include "TagTestFiles.h"

#include "core/common/Job.h"
#include "core/rename/MP3Naming.h"
#include "core/rename/MP3SortPlan.h"
#include "core/rename/UniqueNamePlan.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

// Sets only artist, title, track and the version flag; every other field keeps its default, so
// comparisons against ID3Fields() stay exact.
ID3Fields Tag(const QString &artist, const QString &title, const QString &track = "0", bool v10 = false)
{
    ID3Fields f;
    f.Artist = artist;
    f.Title = title;
    f.Track = track;
    f.Version10 = v10;
    return f;
}

TEST(MP3Naming, FormsAndFallbacks)
{
    struct Case
    {
        TMP3NameForm form;
        ID3Fields tag;
        const char *expected;  // "" keeps the old name
    };
    // An empty title falls back to a number, and an empty artist to the fixed fallback text. Both
    // empty, or a track form with a Version10 tag, gives "" and the old name is kept; an
    // artist-title form still works for a Version10 tag.
    const Case cases[] = {
        {nfArtistTitle, Tag("Queen", "Bohemian Rhapsody"), "Queen - Bohemian Rhapsody.mp3"},
        {nfArtistTitle, Tag("", "Intro"), "Unbekannt - Intro.mp3"},
        {nfArtistTitle, Tag("Queen", ""), "Queen - 1.mp3"},
        {nfTitleArtist, Tag("Queen", "Bohemian Rhapsody"), "Bohemian Rhapsody - Queen.mp3"},
        {nfTitleArtist, Tag("", "Intro"), "Intro - Unbekannt.mp3"},
        {nfTitleArtist, Tag("Queen", ""), "1 - Queen.mp3"},
        {nfTrackArtistTitle, Tag("Queen", "Intro", "7"), "7 - Queen - Intro.mp3"},
        {nfTrackArtistTitle, Tag("", "Intro", "7"), "7 - Unbekannt - Intro.mp3"},
        {nfTrackArtistTitle, Tag("Queen", "", "7"), "7 - Queen - 1.mp3"},
        {nfTrackTitleArtist, Tag("Queen", "Intro", "7"), "7 - Intro - Queen.mp3"},
        {nfTrackTitleArtist, Tag("", "Intro", "7"), "7 - Intro - Unbekannt.mp3"},
        {nfTrackTitleArtist, Tag("Queen", "", "7"), "7 - 1 - Queen.mp3"},
        {nfTrackArtistTitle, Tag("Queen", "Intro", "0", true), ""},
        {nfArtistTitle, Tag("Queen", "Intro", "0", true), "Queen - Intro.mp3"},
        {nfArtistTitle, Tag("", ""), ""},
        {nfTrackArtistTitle, ID3Fields(), ""},
    };
    for (const Case &c : cases) {
        // The counter is reset for each case, so every title fallback reads 1; starting from 0, it
        // is advanced before use.
        int k = 0;
        EXPECT_EQ(MP3FileName(c.tag, c.form, k).toStdString(), c.expected);
    }
}

TEST(MP3Naming, ListKeepsFoldersCountsArtistOnlyFilesAndCleans)
{
    // Across a list the counter runs on, but only for artist-only files: files 1, 3 and 7 get 1, 2
    // and 3, while the untagged file 2 keeps its name. "3.MP+" gets ".mp3" and the wav is left
    // alone. Slashes, colons and question marks are dropped, so "../.." becomes "...." and the
    // name cannot leave its prefix, which per file picks /out/ for file 5.
    const QStringList old = {"/m/1.mp3", "/m/2.mp3", "/m/3.MP+", "/m/4.mp3", "/m/5.mp3", "/m/6.wav", "/m/7.mp3"};
    const QStringList prefixes = {"/m/", "/m/", "/m/", "/m/", "/out/", "/m/", "/m/"};
    const std::vector<ID3Fields> tags = {Tag("Queen", ""), Tag("", ""), Tag("Queen", ""), Tag("AC/DC", "T: 1?"),
                                         Tag("../..", "x"), Tag("Queen", "Wav"), Tag("..", "")};
    const QStringList expected = {"/m/Queen - 1.mp3", "/m/2.mp3", "/m/Queen - 2.mp3", "/m/ACDC - T 1.mp3",
                                  "/out/.... - x.mp3", "/m/6.wav", "/m/.. - 3.mp3"};
    EXPECT_EQ(MP3NewNames(old, prefixes, tags, nfArtistTitle), expected);
}

TEST(MP3Naming, ReadingCountsUnreadableAndForeignFilesAsUntagged)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.mp3", b = dir.path() + "/b.mp3", c = dir.path() + "/c.txt";
    ASSERT_TRUE(test::WriteBytes(a, test::Audio() + test::RawTag("Title", "Queen")));
    ASSERT_TRUE(test::WriteBytes(c, test::Audio() + test::RawTag("Text", "Someone")));
    // The result is aligned with the input by index: the missing b and the tagged .txt both give
    // empty fields and not the previous file's.
    const std::vector<ID3Fields> tags = ReadTagsForNaming({a, b, c});
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].Artist, "Queen");
    EXPECT_EQ(tags[1], ID3Fields()) << "missing file: no tag, not the previous file's";
    EXPECT_EQ(tags[2], ID3Fields());
}

// Tags written on Windows hold Windows-1252 bytes: the names get ’ – € …, never control characters.
TEST(MP3Naming, WindowsTagBytesBecomeTheirCharactersInNames)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.mp3";
    ASSERT_TRUE(test::WriteBytes(a, test::Audio() + test::RawTag("Don\x92t Stop \x96 Live \x80", "Queen\x85")));
    const std::vector<ID3Fields> tags = ReadTagsForNaming({a});
    ASSERT_EQ(tags.size(), 1u);
    const QStringList names = MP3NewNames({a}, {dir.path() + "/"}, tags, nfArtistTitle);
    EXPECT_EQ(names, QStringList{dir.path() + QString::fromUtf8("/Queen… - Don’t Stop – Live €.mp3")});
}

TEST(MP3SortPlan, TagsForTheSortKeepUnreadableApart)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.mp3", gone = dir.path() + "/gone.mp3";
    ASSERT_TRUE(test::WriteBytes(a, test::Audio() + test::RawTag("T", "Queen")));
    // An unreadable file gives an empty optional rather than empty fields, so the sort can tell it
    // apart from an untagged file.
    const std::vector<std::optional<ID3Fields>> tags = ReadTagsForSort({a, gone});
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]->Artist, "Queen");
    EXPECT_FALSE(tags[1].has_value());

    JobControl stopped;
    stopped.cancel();
    // After a cancel the result still holds one entry per file, but none of them is read.
    EXPECT_FALSE(ReadTagsForSort({a}, &stopped)[0].has_value()) << "not reached after a cancel";
    JobControl counted;
    // Every file counts toward done, the missing one included, so three files give 3.
    ReadTagsForNaming({a, gone, a}, &counted);
    EXPECT_EQ(counted.done(), 3);
}

TEST(UniqueNamePlan, FollowsTheRunOrder)
{
    const QSet<QString> disk = {"/m/a.mp3", "/m/b.mp3", "/m/X.mp3", "/m/X_1.mp3"};
    const auto exists = [&](const QString &p) { return disk.contains(p); };
    struct Case
    {
        const char *name;
        QStringList sources, targets, expected;
    };
    // A shared target gets _1 for the second file. A file's own current name counts as taken,
    // since it is still on disk. X and X_1 both exist, so X_2 is used. Once a moves to c, its old
    // name a.mp3 is free for b.
    const Case cases[] = {
        {"two files computing one name", {"/m/a.mp3", "/m/b.mp3"}, {"/m/Y.mp3", "/m/Y.mp3"}, {"/m/Y.mp3", "/m/Y_1.mp3"}},
        {"the name a file already has gets _1", {"/m/a.mp3"}, {"/m/a.mp3"}, {"/m/a_1.mp3"}},
        {"existing names are skipped", {"/m/a.mp3"}, {"/m/X.mp3"}, {"/m/X_2.mp3"}},
        {"a name freed by an earlier move is free", {"/m/a.mp3", "/m/b.mp3"}, {"/m/c.mp3", "/m/a.mp3"},
         {"/m/c.mp3", "/m/a.mp3"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlanUniqueNames(c.sources, c.targets, exists), c.expected) << c.name;
}

TEST(MP3SortPlan, ArtistFoldersStayBelowTheDestination)
{
    const QStringList files = {"/in/1.mp3", "/in/2.mp3", "/in/3.mp3", "/in/4.mp3", "/in/5.mp3",
                               "/in/6.mp3", "/in/7.txt", "/in/8.mp3", "/in/9.mp3"};
    // "../x" and "a/b" lose their slashes. Empty, unreadable and ".." artists are skipped with
    // distinct reasons, and 7.txt is skipped for its extension despite its tag. 8.mp3 collides
    // with the file already in /out/Queen and becomes 8_1.
    const std::vector<std::optional<ID3Fields>> tags = {
        Tag("Queen", "a"), Tag("../x", "b"), Tag("a/b", "c"), Tag("", "d"), std::nullopt,
        Tag("..", "f"), Tag("Queen", "g"), Tag("Queen", "h"), Tag("What?", "i")};
    const QSet<QString> disk = {"/out/Queen/8.mp3"};
    const std::vector<MP3SortItem> plan =
        PlanMP3Sort("/out", files, tags, [&](const QString &p) { return disk.contains(p); });
    ASSERT_EQ(plan.size(), 9u);
    const std::pair<const char *, MP3SortSkip> expected[] = {
        {"/out/Queen/1.mp3", MP3SortSkip::None}, {"/out/..x/2.mp3", MP3SortSkip::None},
        {"/out/ab/3.mp3", MP3SortSkip::None},    {"", MP3SortSkip::NoArtist},
        {"", MP3SortSkip::TagUnreadable},        {"", MP3SortSkip::ArtistUnusable},
        {"", MP3SortSkip::NotMP3},               {"/out/Queen/8_1.mp3", MP3SortSkip::None},
        {"/out/What?/9.mp3", MP3SortSkip::None},
    };
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].source, files.at(qsizetype(i)));
        EXPECT_EQ(plan[i].target.toStdString(), expected[i].first) << i;
        EXPECT_EQ(plan[i].skip, expected[i].second) << i;
        if (!plan[i].target.isEmpty()) {
            // Every planned clean target stays below /out/ with no ".." component.
            EXPECT_TRUE(plan[i].cleanTarget.startsWith("/out/") && !plan[i].cleanTarget.contains("/../"));
        }
    }
    // The target keeps "What?" as written, while the clean target drops the question mark.
    EXPECT_EQ(plan[8].cleanTarget, "/out/What/9.mp3");
    // A lone "." yields no folder name, but "..." is kept.
    EXPECT_EQ(ArtistFolderName("."), "");
    EXPECT_EQ(ArtistFolderName("..."), "...");
}

} // namespace
} // namespace varnelle
