/*
 * Checks the MP3 tag writer from its parameters to the bytes on disk. Parameter checks report the
 * first problem found, and questions are asked only once the checks pass. Plan turns parameters
 * and a file list into either a check code or one entry per file, and Apply writes that plan under
 * a JobControl and reports an outcome and reason for each item. The fixture writes tagged files
 * into a temporary folder, runs Plan and Apply inside a Job, and reads the tags back. The texts
 * tests pin the English and German messages, which use \r as the line break.
 */
#include "TagTestFiles.h"

#include "core/common/Job.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/MP3TagWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace varnelle {
namespace {

using test::Audio;
using test::RawTag;
using test::WriteBytes;

// Filename mode with the given fields in cut order. Genre and comment are preset, so the genre and
// comment questions stay quiet unless a case clears them.
MP3TagParams NameParams(std::initializer_list<TagField> fields, const QString &sign = "-")
{
    MP3TagParams p;
    p.Mode = MP3TagMode::Filename;
    p.FieldCount = int(fields.size());
    int i = 0;
    for (TagField f : fields)
        p.Fields[size_t(i++)] = f;
    p.CutOffSign = sign;
    p.NameGenre = "Rock";
    p.NameComment = "ripped";
    return p;
}

TEST(MP3TagWriter, ChecksAndQuestionsInTheirOrder)
{
    using F = TagField;
    struct Case
    {
        const char *name;
        MP3TagParams params;
        std::optional<MP3TagCheck> check;
        std::vector<MP3TagCheck> questions;
    };
    MP3TagParams noSign = NameParams({F::Track, F::Title}, "");
    MP3TagParams emptyField = NameParams({F::Track, F::None});
    MP3TagParams noSignNoContent = NameParams({F::Track, F::None}, "");
    MP3TagParams bare = NameParams({F::Title}, "");
    bare.NameGenre.clear();
    bare.NameComment.clear();
    MP3TagParams noComment = NameParams({F::Artist, F::Title});
    noComment.NameComment.clear();
    MP3TagParams album;
    album.Mode = MP3TagMode::Album;
    // The cut-off sign is checked before empty fields, so a case failing both reports
    // NoCutOffSign. A single field needs no sign. The questions come genre first, then comment.
    const Case cases[] = {
        {"B1 first", noSignNoContent, MP3TagCheck::NoCutOffSign, {}},
        {"B1", noSign, MP3TagCheck::NoCutOffSign, {}},
        {"B2", emptyField, MP3TagCheck::FieldWithoutContent, {}},
        {"one field needs no sign; B3 then B4", bare, std::nullopt, {MP3TagCheck::NoGenre, MP3TagCheck::NoComment}},
        {"B4 alone", noComment, std::nullopt, {MP3TagCheck::NoComment}},
        {"a field used twice", NameParams({F::Title, F::Title}), MP3TagCheck::FieldUsedTwice, {}},
        {"album mode asks nothing here", album, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP3TagWriter::CheckParams(c.params), c.check);
        // Questions are compared only when the checks pass, matching the order a caller must keep.
        if (!c.check) {
            EXPECT_EQ(MP3TagWriter::Questions(c.params), c.questions);
        }
    }
}

TEST(MP3TagWriter, AlbumModeNeedsEnoughTitlesAndArtists)
{
    MP3TagParams p;
    p.Titles = {"One", "Two"};
    const QStringList three = {"/a.mp3", "/b.mp3", "/c.mp3"};
    // Three files need three titles. Once UseArtistList is set they also need three artists, and
    // file 3 then gets the third artist, "Z", and track "3" from its 1-based list position. An
    // empty file list gives NoFiles.
    EXPECT_EQ(MP3TagWriter::Plan(p, three).error(), MP3TagCheck::TooFewTitles);  // B5
    p.Titles.append("Three");
    p.UseArtistList = true;
    p.Artists = {"X", "Y"};
    EXPECT_EQ(MP3TagWriter::Plan(p, three).error(), MP3TagCheck::TooFewArtists);  // B6
    p.Artists.append("Z");
    const MP3TagPlan plan = *MP3TagWriter::Plan(p, three);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[2].fields.Artist, "Z");
    EXPECT_EQ(plan[2].fields.Track, "3");
    EXPECT_TRUE(plan[2].setTrack);
    EXPECT_EQ(MP3TagWriter::Plan(p, {}).error(), MP3TagCheck::NoFiles);
}

TEST(MP3TagWriter, CutsNamesIntoFields)
{
    struct Case
    {
        const char *name;
        int count;
        std::array<QString, 5> parts;
    };
    // The name is cut at most count-1 times and the rest stays in the last part, as with "Live -
    // Wembley" and "e-f". Missing parts stay empty, count 1 keeps the whole name, and a leading
    // sign gives an empty first part.
    const Case cases[] = {
        {"07-Queen-Bohemian Rhapsody", 3, {"07", "Queen", "Bohemian Rhapsody"}},
        {"07-Queen-Live - Wembley", 3, {"07", "Queen", "Live - Wembley"}},
        {"07-Queen", 3, {"07", "Queen", ""}},
        {"Queen", 3, {"Queen", "", ""}},
        {"07-", 2, {"07", ""}},
        {"07-Queen-Intro", 1, {"07-Queen-Intro"}},
        {"a-b-c-d-e-f", 5, {"a", "b", "c", "d", "e-f"}},
        {"-x", 2, {"", "x"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP3TagWriter::CutName(c.name, "-", c.count), c.parts) << c.name;
    // Only the digits are kept, so "CD1 track 12" gives 112. No digits or all zeros give "0", and
    // anything above 255, even one too long for an int, gives 255.
    const std::pair<const char *, const char *> tracks[] = {
        {"07", "7"}, {"CD1 track 12", "112"}, {"none", "0"}, {"300", "255"}, {"99999999999", "255"}, {"000", "0"}};
    for (const auto &[text, track] : tracks)
        EXPECT_EQ(MP3TagWriter::TrackFromText(text), track) << text;
}

class MP3TagWriterFiles : public ::testing::Test
{
protected:
    // Without a tag argument the file gets a full set of old fields, so each test can see which
    // ones are overwritten or cleared.
    QString mp3(const QString &name, const QByteArray &tag = RawTag("Old Title", "Old Artist", "Old Album", "1980", "old", 3, 17))
    {
        const QString p = dir.path() + u'/' + name;
        EXPECT_TRUE(WriteBytes(p, Audio() + tag));
        return p;
    }
    MP3TagReport run(const MP3TagParams &p, const QStringList &files)
    {
        // Plan's result is dereferenced unchecked, so callers must pass parameters and files that
        // plan without error.
        Job<MP3TagReport> job([&](JobControl &c) { return MP3TagWriter::Apply(*MP3TagWriter::Plan(p, files), c); });
        return job.run();
    }
    QTemporaryDir dir;
};

TEST_F(MP3TagWriterFiles, FileNameModeWritesTheFields)
{
    const QString a = mp3("07-Queen-Bohemian Rhapsody.mp3");
    // An empty tag argument leaves b as bare audio, so the writer must add a tag rather than
    // change one.
    const QString b = mp3("08- Queen -Live - Wembley.mp3", {});
    const MP3TagReport r = run(NameParams({TagField::Track, TagField::Artist, TagField::Title}), {a, b});
    ASSERT_EQ(r.done(), 2);
    const ID3Fields fa = TID3Tag::ReadFile(a)->fields;
    // Album and year are cleared although the old tag held them. Genre and comment come from
    // NameGenre and NameComment, and "07" is stored as "7".
    EXPECT_EQ(fa, (ID3Fields{"Bohemian Rhapsody", "Queen", "", "", "ripped", "7", "Rock", false}));
    const ID3Fields fb = TID3Tag::ReadFile(b)->fields;
    EXPECT_EQ(fb.Title, "Live - Wembley");
    EXPECT_EQ(fb.Artist, "Queen") << "spaces around fields are trimmed";
    EXPECT_EQ(fb.Track, "8");
}

TEST_F(MP3TagWriterFiles, AlbumModeNumbersTracksInListOrder)
{
    const QStringList files = {mp3("x.mp3"), mp3("y.mp3"), mp3("z.mp3")};
    MP3TagParams p;
    p.Album = "Night";
    p.Artist = "Queen";
    p.Titles = {"One", "Two", "Three"};
    p.Year = "1975";
    p.Genre = "Rock";
    ASSERT_EQ(run(p, files).done(), 3);
    for (int i = 0; i < 3; ++i) {
        const ID3Fields f = TID3Tag::ReadFile(files.at(i))->fields;
        EXPECT_EQ(f, (ID3Fields{p.Titles.at(i), "Queen", "Night", "1975", "", QString::number(i + 1), "Rock", false}));
    }
    // After a rewrite as Version10 the track reads back as "0", even though album mode numbered
    // it.
    p.Version10 = true;
    ASSERT_EQ(run(p, files).done(), 3);
    EXPECT_TRUE(TID3Tag::ReadFile(files.at(2))->fields.Version10);
    EXPECT_EQ(TID3Tag::ReadFile(files.at(2))->fields.Track, "0");
}

TEST_F(MP3TagWriterFiles, UnreadableFilesAreSkippedAndTheRunGoesOn)
{
    const QString good = mp3("good.mp3");
    const QString gone = dir.path() + "/gone.mp3";
    const QString wav = dir.path() + "/song.wav";
    ASSERT_TRUE(WriteBytes(wav, Audio()));
    const QString tiny = dir.path() + "/tiny.mp3";
    ASSERT_TRUE(WriteBytes(tiny, "xx"));
    MP3TagParams p;
    p.Titles = {"A", "B", "C", "D"};
    // The titles follow list position, so good.mp3 gets "D". The missing, wav and two-byte files
    // are each skipped with their own reason, and the run goes on to the end.
    const MP3TagReport r = run(p, {gone, wav, tiny, good});
    ASSERT_EQ(r.items.size(), 4u);
    EXPECT_EQ(r.items[0].outcome, ItemOutcome::Skipped);
    EXPECT_EQ(r.items[0].reason, ID3Status::OpenFailed);
    EXPECT_EQ(r.items[1].reason, ID3Status::NotMP3);
    EXPECT_EQ(r.items[2].reason, ID3Status::TooShort);
    EXPECT_EQ(r.items[3].outcome, ItemOutcome::Done);
    EXPECT_EQ(test::ReadBytes(wav), Audio());
    EXPECT_EQ(TID3Tag::ReadFile(good)->fields.Title, "D");

    // A cancel before Apply marks the report as cancelled.
    Job<MP3TagReport> cancelled([&](JobControl &c) {
        c.cancel();
        return MP3TagWriter::Apply(*MP3TagWriter::Plan(p, {good, good, good, good}), c);
    });
    EXPECT_TRUE(cancelled.run().cancelled);
}

TEST_F(MP3TagWriterFiles, AFieldTheTagCannotHoldFailsThatFileOnly)
{
    // The Cyrillic artist cannot be stored, so only that file fails and its bytes stay as they
    // were. The typographic characters in the second name can be stored.
    const QString russian = mp3(QString::fromUtf8("01-Дельфин-Spring.mp3"));
    const QString typographic = mp3(QString::fromUtf8("02-Queen-Don’t Stop – Live €.mp3"));
    const QByteArray before = test::ReadBytes(russian);
    const MP3TagReport r = run(NameParams({TagField::Track, TagField::Artist, TagField::Title}), {russian, typographic});
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].outcome, ItemOutcome::Failed);
    EXPECT_EQ(r.items[0].reason, ID3Status::ArtistNotEncodable);
    EXPECT_EQ(test::ReadBytes(russian), before);
    EXPECT_EQ(r.items[1].outcome, ItemOutcome::Done);
    EXPECT_EQ(TID3Tag::ReadFile(typographic)->fields.Title, QString::fromUtf8("Don’t Stop – Live €"));

    using MP3TagTexts::WriteFailureText;
    // Failure texts name the file and the rejected field in the chosen language, while a write
    // failure gives the write-protection text.
    EXPECT_EQ(WriteFailureText("/m/a.mp3", ID3Status::ArtistNotEncodable, false, lgEnglish),
              "The artist for the file /m/a.mp3\rholds characters an ID3 tag cannot store.\rThe file was left unchanged.");
    EXPECT_EQ(WriteFailureText("/m/a.mp3", ID3Status::CommentNotEncodable, true, lgGerman),
              QString::fromUtf8("Das Feld Kommentar für die Datei /m/a.mp3\renthält Zeichen, die ein ID3-Tag nicht "
                                "speichern kann.\rDie Datei wurde nicht geändert."));
    EXPECT_EQ(WriteFailureText("/m/a.mp3", ID3Status::WriteFailed, true, lgEnglish),
              "Data couldn`t be changed.\rMaybe the file /m/a.mp3\ris write protected or in use.");
}

TEST(MP3TagTexts, MessagesInBothLanguages)
{
    using namespace MP3TagTexts;
    EXPECT_EQ(CheckText(MP3TagCheck::NoCutOffSign, lgEnglish), "You haven`t entered a cut-off sign yet !");
    EXPECT_EQ(CheckText(MP3TagCheck::TooFewArtists, lgGerman),
              QString::fromUtf8("Es wurden zu wenige Interpreten\rin die Interpretenliste eingetragen !"));
    // French has no text for this check, so it returns empty.
    EXPECT_EQ(CheckText(MP3TagCheck::NoGenre, lgFrench), "");
    // This overload takes no status and gives the text for a tag that could not be inserted.
    EXPECT_EQ(WriteFailureText("/m/a.mp3", false, lgEnglish),
              "ID3 Tag couldn`t be inserted.\rMaybe the file /m/a.mp3\ris write protected or in use.");
    // Every check code must have non-empty text in both English and German.
    for (auto c : {MP3TagCheck::NoCutOffSign, MP3TagCheck::FieldWithoutContent, MP3TagCheck::NoGenre,
                   MP3TagCheck::NoComment, MP3TagCheck::TooFewTitles, MP3TagCheck::TooFewArtists,
                   MP3TagCheck::FieldUsedTwice, MP3TagCheck::NoFiles})
        for (TLanguage l : {lgEnglish, lgGerman})
            EXPECT_FALSE(CheckText(c, l).isEmpty());
}

} // namespace
} // namespace varnelle
