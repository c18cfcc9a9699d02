// The MP3 and TTF layers and the sort by artist through the real plan, run and undo, on
// generated files.
#include "core/rename/TagTestFiles.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/rename/MP3SortRun.h"
#include "core/rename/RenameTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::Audio;
using test::MakeFont;
using test::NameRecord;
using test::RawTag;
using test::WriteBytes;

// Fixture: a temporary tree with "music" for the inputs and "work" as the working directory, where
// the run writes the protocol record that record() finds and the undo tests read back.
class TagLayersRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp ends the test early if no temporary directory could be made, so no
        // step writes outside it.
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path("music"));
        QDir().mkpath(path("work"));
        // The working directory keeps its trailing slash, and record() derives the protocol path
        // from the same settings value.
        settings.WorkingDirectory = path("work/");
    }
    QString path(const QString &rel) const { return dir.path() + u'/' + rel; }
    // Writes fake audio followed by the given tag bytes. With the default empty tag the file ends
    // in audio only and has no tag block. EXPECT is used rather than ASSERT because this helper
    // returns a value.
    QString mp3(const QString &name, const QByteArray &tag = {})
    {
        const QString p = path("music/" + name);
        EXPECT_TRUE(WriteBytes(p, Audio() + tag));
        return p;
    }
    // Builds the selection as if every file were picked in the music folder. Each item's name is
    // the text after the last slash.
    RenameSource select(const QStringList &files) const
    {
        RenameSource source;
        source.currentFolder = path("music");
        for (const QString &f : files) {
            ExplorerItem item;
            item.path = f;
            item.name = f.mid(f.lastIndexOf(u'/') + 1);
            item.selected = true;
            source.selection.append(item);
        }
        return source;
    }
    // Only files are listed, not folders, and they are sorted by name so each comparison does not
    // depend on directory order.
    QStringList music(const QString &sub = QStringLiteral("music")) const
    {
        return QDir(path(sub)).entryList(QDir::Files, QDir::Name);
    }
    QString record() const { return ProtocolFile::PathFor(settings.WorkingDirectory, settings.ProtocolFile); }

    // Removed with all its contents when the fixture ends, including the moved files and the
    // protocol record.
    QTemporaryDir dir;
    TRenameSettings settings;
    // One job control is shared by the plan and run calls of a test. Undo gets its own.
    JobControl control;
};

TEST_F(TagLayersRun, MP3NamesFromTagsThroughPlanAndRun)
{
    settings.Layer = rlMP3;
    // One case per file: a full tag; an empty artist, which becomes "Unbekannt"; two empty titles,
    // numbered 1 and 2 per artist; the odd extension "d.mp+"; a title whose colon is dropped so it
    // equals f's title; and g with no tag at all.
    const QStringList files = {
        mp3("a.mp3", RawTag("Bohemian Rhapsody", "Queen")),
        mp3("b.mp3", RawTag("Intro", "")),
        mp3("c.mp3", RawTag("", "Queen")),
        mp3("d.mp+", RawTag("", "Queen")),
        mp3("e.mp3", RawTag("Live: Wembley", "Queen")),
        mp3("f.mp3", RawTag("Live Wembley", "Queen")),
        mp3("g.mp3"),
    };
    const auto plan = PlanRename(settings, select(files), control);
    ASSERT_TRUE(plan);
    const QString m = path("music/");
    // The plan still holds the same name twice for e and f, and d's new name ends in ".mp3".
    // Collisions are resolved only by ApplyRename, as the next check shows. g's planned name is
    // its own path.
    EXPECT_EQ(plan->newNames, (QStringList{m + "Queen - Bohemian Rhapsody.mp3", m + "Unbekannt - Intro.mp3",
                                           m + "Queen - 1.mp3", m + "Queen - 2.mp3", m + "Queen - Live Wembley.mp3",
                                           m + "Queen - Live Wembley.mp3", files.last()}));
    const RenameRunReport report = ApplyRename(settings, *plan, control);
    // the run makes the names unique: the colon-less title and the plain one meet; the untagged
    // file keeps its name (it does not collide with itself)
    EXPECT_EQ(music(), (QStringList{"Queen - 1.mp3", "Queen - 2.mp3", "Queen - Bohemian Rhapsody.mp3",
                                    "Queen - Live Wembley.mp3", "Queen - Live Wembley_1.mp3",
                                    "Unbekannt - Intro.mp3", "g.mp3"}));
    EXPECT_TRUE(report.undoPossible);
    JobControl undo;
    // refused is false when the undo accepts a record written by the rename run. The listing then
    // shows every original name back, including "d.mp+".
    EXPECT_FALSE(UndoRename(record(), undo).refused);
    EXPECT_EQ(music(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp+", "e.mp3", "f.mp3", "g.mp3"}));
}

TEST_F(TagLayersRun, MP3TrackFormsAndDestination)
{
    settings.Layer = rlMP3;
    // With rtMove and a destination, new names are built under "out/" rather than the music
    // folder.
    settings.Target = rtMove;
    settings.Destination = path("out");
    // a's tag carries track 7, so it is a version 1.1 tag. b is passed no track, which gives the
    // version 1.0 form with a space at byte 125.
    const QStringList files = {mp3("a.mp3", RawTag("One", "Band", "", "", "", 7)),
                               mp3("b.mp3", RawTag("Two", "Band"))};  // version 1.0: no track
    struct Case { TMP3NameForm form; QString first; };
    const Case cases[] = {{nfTrackArtistTitle, "7 - Band - One.mp3"}, {nfTrackTitleArtist, "7 - One - Band.mp3"},
                          {nfTitleArtist, "One - Band.mp3"}};
    for (const Case &c : cases) {
        settings.MP3NameForm = c.form;
        const auto plan = PlanRename(settings, select(files), control);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->newNames.at(0), path("out/") + c.first) << int(c.form);
        // Only the forms that start with the track leave b's name unchanged. For nfTitleArtist,
        // b's name is not checked.
        if (c.form != nfTitleArtist) {
            EXPECT_EQ(plan->newNames.at(1), files.at(1)) << "a version 1.0 tag keeps its name";
        }
    }
    settings.Destination.clear();
    // The same move plan without a destination is refused before anything happens, with the
    // NoDestination code.
    const auto refused = PlanRename(settings, select(files), control);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, RenameCheckCode::NoDestination);
}

TEST_F(TagLayersRun, TTFNamesFromFonts)
{
    settings.Layer = rlTTF;
    // Writes a generated sfnt file into the music folder. Each record is platform, encoding,
    // language, name ID and text.
    auto font = [this](const QString &name, const QList<NameRecord> &records) {
        const QString p = path("music/" + name);
        EXPECT_TRUE(WriteBytes(p, MakeFont(records)));
        return p;
    };
    // a has name IDs 1 and 4 and is named from ID 4: "Sans: Bold/Wide" loses its colon and slash,
    // and ".TTF" becomes ".ttf". b has no ID 4 and keeps its path. The MP3 file is not a font and
    // keeps its path too.
    const QStringList files = {
        font("a.TTF", {{1, 0, 0, 1, "Sans"}, {1, 0, 0, 4, "Sans: Bold/Wide"}}),
        font("b.ttf", {{1, 0, 0, 1, "No full name"}}),
        mp3("c.mp3", RawTag("x", "y")),
    };
    auto plan = PlanRename(settings, select(files), control);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->newNames, (QStringList{path("music/Sans BoldWide.ttf"), files.at(1), files.at(2)}));

    // a font that cannot be opened ends the command and names it
    ASSERT_TRUE(QFile::link(path("missing.ttf"), path("music/broken.ttf")));
    plan = PlanRename(settings, select(files + QStringList{path("music/broken.ttf")}), control);
    ASSERT_FALSE(plan);
    EXPECT_EQ(plan.error().code, RenameCheckCode::FontUnreadable);
    EXPECT_TRUE(RenameCheckText(plan.error(), lgEnglish).contains("broken.ttf"));
}

TEST_F(TagLayersRun, SortMovesIntoArtistFoldersAndUndoes)
{
    // Target is left at the settings default. MP3SortSettings turns a rename-in-place target into
    // a move, as the check below states.
    settings.Destination = path("sorted");
    // b's artist "../up" must not climb out of the destination and becomes the folder "..up". c
    // has an empty artist and d has no tag, so both stay put.
    const QStringList files = {
        mp3("a.mp3", RawTag("One", "Queen")), mp3("b.mp3", RawTag("Two", "../up")),
        mp3("c.mp3", RawTag("Three", "")),    mp3("d.mp3"),
        mp3("e.mp3", RawTag("Four", "Queen")),
    };
    // WriteBytes fails while "sorted/Queen" does not exist yet, so mkpath makes it. The next line
    // then occupies e.mp3, so the sorted e must become e_1.mp3.
    ASSERT_TRUE(WriteBytes(path("sorted/Queen/e.mp3"), QByteArray()) || QDir().mkpath(path("sorted/Queen")));
    ASSERT_TRUE(WriteBytes(path("sorted/Queen/e.mp3"), "taken"));
    EXPECT_EQ(MP3SortSettings(settings).Target, rtMove) << "a rename in place sorts by moving";
    const auto plan = PlanSortByArtist(settings, select(files), control);
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->copy);
    const RenameRunReport report = ApplySortByArtist(settings, *plan, control);
    ASSERT_FALSE(report.stopped);
    // Three items: a, b and e. c and d are not part of the run.
    EXPECT_EQ(report.items.items.size(), 3u);
    EXPECT_EQ(music("sorted/Queen"), (QStringList{"a.mp3", "e.mp3", "e_1.mp3"}));
    EXPECT_EQ(music("sorted/..up"), (QStringList{"b.mp3"})) << "the artist stays one folder below the destination";
    EXPECT_EQ(music(), (QStringList{"c.mp3", "d.mp3"})) << "files without artist stay";
    // The record is stamped as the sort's, which is what lets the two undo functions tell their
    // records apart.
    EXPECT_EQ(ReadProtocolOwner(record()), QLatin1String(MP3SortProtocolOwner));

    JobControl undo;
    const RenameUndoReport refused = UndoRename(record(), undo);
    ASSERT_TRUE(refused.refused) << "the rename tool's undo leaves a sort alone";
    // The sort's own undo moves a, b and e back. The pre-existing e.mp3 in "Queen" stays because
    // the run did not put it there.
    EXPECT_FALSE(UndoSortByArtist(record(), undo).refused);
    EXPECT_EQ(music(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}));
    EXPECT_EQ(music("sorted/Queen"), (QStringList{"e.mp3"}));
}

// An artist folder (and a destination) the run made but moved nothing into does not stay behind.
TEST_F(TagLayersRun, SortRemovesTheFoldersItMadeAndLeftEmpty)
{
    // Neither "new" nor "new/sorted" exists, so the run creates both levels, plus one folder per
    // artist.
    settings.Destination = path("new/sorted");
    const QStringList files = {mp3("a.mp3", RawTag("One", "Queen")), mp3("b.mp3", RawTag("Two", "Gone"))};
    const auto plan = PlanSortByArtist(settings, select(files), control);
    ASSERT_TRUE(plan);
    // The plan has already set up b's move into "Gone". Its file is now gone, so that move fails
    // and the run must remove the "Gone" folder it made for it.
    ASSERT_TRUE(QFile::remove(files.at(1)));  // vanished after the plan: its move fails
    const RenameRunReport report = ApplySortByArtist(settings, *plan, control);
    EXPECT_EQ(report.items.done(), 1);
    EXPECT_EQ(music("new/sorted/Queen"), (QStringList{"a.mp3"}));
    EXPECT_FALSE(QFileInfo::exists(path("new/sorted/Gone")));

    // nothing at all moves: every level the run made goes again
    settings.Destination = path("fresh/sorted");
    // Second round: a fresh destination and a single file that is deleted before the run, so no
    // move succeeds. "fresh", "fresh/sorted" and "Nobody" were all made by the run and must all be
    // removed.
    const QString c = mp3("c.mp3", RawTag("Three", "Nobody"));
    const auto none = PlanSortByArtist(settings, select({c}), control);
    ASSERT_TRUE(none);
    ASSERT_TRUE(QFile::remove(c));
    ApplySortByArtist(settings, *none, control);
    EXPECT_FALSE(QFileInfo::exists(path("fresh"))) << "the destination levels the run made go too";
}

TEST_F(TagLayersRun, SortCopiesWithoutRecordAndNeedsDestination)
{
    const QStringList files = {mp3("a.mp3", RawTag("One", "Queen"))};
    // Copying with no destination is refused with NoDestination, since a copy has no place to go.
    settings.Target = rtCopy;
    auto plan = PlanSortByArtist(settings, select(files), control);
    ASSERT_FALSE(plan);
    EXPECT_EQ(plan.error().code, RenameCheckCode::NoDestination);
    settings.Destination = path("copies");
    plan = PlanSortByArtist(settings, select(files), control);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->copy);
    const RenameRunReport report = ApplySortByArtist(settings, *plan, control);
    // A copy run writes no undo record. undoPossible is false and the record has no owner, while
    // the source file stays in the music folder.
    EXPECT_FALSE(report.undoPossible);
    EXPECT_EQ(music("copies/Queen"), (QStringList{"a.mp3"}));
    EXPECT_EQ(music(), (QStringList{"a.mp3"}));
    EXPECT_TRUE(ReadProtocolOwner(record()).isEmpty());
    // With true the English text contains "cannot be canceled". With false the German text starts
    // with the sort question.
    EXPECT_TRUE(MP3SortConfirmText(true, lgEnglish).contains("cannot be canceled"));
    EXPECT_TRUE(MP3SortConfirmText(false, lgGerman).startsWith("Möchten Sie die Dateien wirklich sortieren lassen ?"));
}

} // namespace
} // namespace varnelle
