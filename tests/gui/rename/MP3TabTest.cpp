// The MP3 and TTF tabs of the rename tool: layer rules, tag editor, adjustments panel, bulk tag
// writer, naming and the sort by artist with its undo, on generated files.
#include "gui/rename/FileRenaming.h"

#include "core/rename/ID3Tag.h"
#include "core/rename/TagTestFiles.h"
#include "gui/rename/FileRenamingMP3.h"
#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace varnelle;
using varnelle::test::Audio;
using varnelle::test::FakeExplorerList;
using varnelle::test::MakeFont;
using varnelle::test::RawTag;
using varnelle::test::ScriptedMessageSink;
using varnelle::test::WriteBytes;

namespace {

// Looks up a child widget by object name and type. If it is missing, it records a non-fatal
// failure that names the widget and returns null.
template <typename T>
T *child(const QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Radio buttons are found by joining the group name and the item index, so radio(tool,
// "RadioGroupID3Version", 1) finds "RadioGroupID3Version1". Unlike child(), a missing button adds
// no expectation here.
QRadioButton *radio(const QWidget &w, const char *group, int item)
{
    return w.findChild<QRadioButton *>(QString::fromLatin1(group) + QString::number(item));
}

// If the file cannot be read, this returns default-constructed fields, so tag comparisons fail as
// mismatches instead of dereferencing an empty result.
ID3Fields tagOf(const QString &path)
{
    const auto read = TID3Tag::ReadFile(path);
    return read ? read->fields : ID3Fields();
}

// Each test gets a fresh temporary directory with "music" and "work" folders. The tool is wired to
// a scripted message sink, a fake explorer list and the adjustments panel.
class MP3TabTest : public ::testing::Test
{
protected:
    // The directory check comes first because every path() call depends on it. The panel shares
    // the tool's sink, so its own messages also show up in sink.LastText().
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path("music"));
        QDir().mkpath(path("work"));
        tool.setMessageSink(&sink);
        tool.setVirtualExplorerEasyListview(&list);
        tool.setWorkingDirectory(path("work"));
        tool.setMP3TagAdjustments(&panel);
        panel.setMessageSink(&sink);
        tool.resize(1000, 220);
        // The list's folder is the one mp3() writes into, so generated files appear where the tool
        // looks.
        list.SetCurrentFolder(path("music"));
    }
    QString path(const QString &rel) const { return dir.path() + u'/' + rel; }
    // Writes Audio() followed by the given tag bytes and returns the full path. With the default
    // empty tag the file is untagged, as c.mp3 is in the sort test.
    QString mp3(const QString &name, const QByteArray &tag = {})
    {
        const QString p = path("music/" + name);
        EXPECT_TRUE(WriteBytes(p, Audio() + tag));
        return p;
    }
    // Lists only files, sorted by name, so the artist folders created by the sort never show up in
    // the result.
    QStringList files(const QString &sub = QStringLiteral("music")) const
    {
        return QDir(path(sub)).entryList(QDir::Files, QDir::Name);
    }
    // Renaming, tag writing and sorting finish asynchronously. This waits up to ten seconds for
    // the tool to go idle, processing events meanwhile, and a timeout fails the test.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !tool.isWorking(); }, 10000));
    }
    QPushButton *toggle() const { return child<QPushButton>(tool, "ButtonShowAdjustments"); }

    // Members are built in declaration order and destroyed in reverse, so the tool goes before the
    // panel, list and sink it points to.
    QTemporaryDir dir;
    ScriptedMessageSink sink;
    FakeExplorerList list;
    TMP3TagAdjustments panel;
    TFileRename tool;
};

TEST_F(MP3TabTest, LayerTabsSetFilterAndSourceBoxes)
{
    QSignalSpy changes(&tool, &TFileRename::OnPageControlChange);
    // The file list is switched on first so the test can show that selecting the MP3 layer turns
    // it off and disables its check box. That first selection emits exactly one filter change.
    tool.setUseFileList(true);
    tool.setActiveLayer(rlMP3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toString(), "*.mp3|*.mp+|*.flac|*.ogg|*.opus|*.m4a");
    EXPECT_FALSE(tool.UseFileList());
    EXPECT_FALSE(child<QCheckBox>(tool, "CheckFileList")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(tool, "CheckRecursive")->isEnabled());
    tool.setActiveLayer(rlTTF);
    EXPECT_EQ(changes.last().at(0).toString(), "*.ttf");
    tool.setActiveLayer(rlGeneral);
    EXPECT_EQ(changes.last().at(0).toString(), "*.*");
    EXPECT_TRUE(child<QCheckBox>(tool, "CheckFileList")->isEnabled());

    // leaving the MP3 tab releases the adjustments toggle first
    tool.setActiveLayer(rlMP3);
    // Pressing the toggle emits true. Leaving the MP3 layer emits false, which gives the two
    // recorded clicks.
    QSignalSpy clicks(&tool, &TFileRename::OnID3TagsClick);
    EXPECT_FALSE(child<QPushButton>(tool, "ButtonSetID3Tags")->isEnabled());
    toggle()->click();
    EXPECT_TRUE(tool.ID3TagsActive());
    EXPECT_TRUE(child<QPushButton>(tool, "ButtonSetID3Tags")->isEnabled());
    tool.setActiveLayer(rlTTF);
    EXPECT_FALSE(tool.ID3TagsActive());
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_TRUE(clicks.at(0).at(0).toBool());
    EXPECT_FALSE(clicks.at(1).at(0).toBool());
}

TEST_F(MP3TabTest, TagEditorShowsSavesAndRemoves)
{
    // The first file's tag carries a track number and is shown as version radio item 1. The
    // trackless second tag is shown as item 0.
    const QString a = mp3("a.mp3", RawTag("Song", "Band", "Album", "1999", "note", 4, 8));
    const QString b = mp3("b.mp3", RawTag("Old", "Band"));  // version 1.0
    ASSERT_TRUE(WriteBytes(path("music/c.txt"), "text"));
    tool.setActiveLayer(rlMP3);
    tool.SetCurrentFile(a);
    auto *title = child<QLineEdit>(tool, "EditTitle");
    auto *track = child<QSpinBox>(tool, "SpinEditTrack");
    auto *save = child<QPushButton>(tool, "ButtonSaveChanges");
    EXPECT_EQ(title->text(), "Song");
    EXPECT_EQ(child<QLineEdit>(tool, "EditYear")->text(), "1999");
    EXPECT_EQ(child<QComboBox>(tool, "ComboBoxGenre")->currentText(), "Jazz");
    EXPECT_EQ(track->value(), 4);
    EXPECT_TRUE(track->isEnabled());
    EXPECT_TRUE(radio(tool, "RadioGroupID3Version", 1)->isChecked());
    EXPECT_FALSE(save->isEnabled());

    // an edit enables saving; saving writes the tag
    QTest::keyClicks(title, "!");
    EXPECT_TRUE(save->isEnabled());
    save->click();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(tagOf(a).Title, "Song!");
    EXPECT_EQ(tagOf(a).Track, "4");

    // unsaved changes are offered for saving when another file is shown
    QTest::keyClicks(title, "?");
    // The answer is queued before the call that asks. Yes to the save question writes "Song!?"
    // into a.mp3 before b.mp3 is shown.
    sink.Answer(mrYes);
    tool.SetCurrentFile(b);
    EXPECT_EQ(sink.LastText(), "Möchten Sie die Änderungen speichern?");
    EXPECT_EQ(tagOf(a).Title, "Song!?");
    EXPECT_TRUE(radio(tool, "RadioGroupID3Version", 0)->isChecked());
    EXPECT_FALSE(track->isEnabled()) << "version 1.0 has no track";
    // Picking version item 1 by hand enables the track box again for a file whose tag had no
    // track.
    radio(tool, "RadioGroupID3Version", 1)->click();
    EXPECT_TRUE(track->isEnabled());

    // a file that is not an MP3 file empties and disables the editor
    tool.SetCurrentFile(path("music/c.txt"));
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(child<QPushButton>(tool, "ButtonRemoveTag")->isEnabled());
    EXPECT_FALSE(radio(tool, "RadioGroupID3Version", 0)->isChecked() || radio(tool, "RadioGroupID3Version", 1)->isChecked())
        << "no version without a file";

    // remove asks; No keeps, Yes cuts the tag off
    tool.SetCurrentFile(a);
    sink.Answer(mrNo);
    // The direct call and the button use the same question: No leaves the tag in place, and Yes
    // strips it and clears the editor.
    tool.RemoveTagOfCurrent();
    EXPECT_TRUE(TID3Tag::ReadFile(a)->hasTag);
    sink.Answer(mrYes);
    child<QPushButton>(tool, "ButtonRemoveTag")->click();
    EXPECT_EQ(sink.LastText(), "Soll der ID3-Tag wirklich entfernt werden?");
    EXPECT_FALSE(TID3Tag::ReadFile(a)->hasTag);
    EXPECT_TRUE(title->text().isEmpty());
}

TEST_F(MP3TabTest, SaveFailureNamesTheFileAndLanguageKeepsVersion)
{
    const QString a = mp3("a.mp3", RawTag("Song", "Band"));
    tool.setActiveLayer(rlMP3);
    tool.SetCurrentFile(a);
    // Changing the language after loading a file relabels the controls without resetting the
    // version choice.
    tool.setLanguage(lgEnglish);
    EXPECT_TRUE(radio(tool, "RadioGroupID3Version", 0)->isChecked()) << "the version keeps its selection";
    EXPECT_EQ(child<QPushButton>(tool, "ButtonSaveChanges")->text(), "Save Changes");
    // Deleting the file makes the save fail. The message embeds the full path between "\r" line
    // breaks.
    QFile::remove(a);
    QTest::keyClicks(child<QLineEdit>(tool, "EditArtist"), "x");
    tool.SaveTagChanges();
    EXPECT_EQ(sink.LastText(), "Data couldn`t be changed.\rMaybe the file " + a + "\ris write protected or in use.");
}

TEST_F(MP3TabTest, AnArtistTheTagCannotHoldIsNamedAndTheFileKept)
{
    const QString a = mp3("a.mp3", RawTag("Song", "Band"));
    const QByteArray before = test::ReadBytes(a);
    tool.setActiveLayer(rlMP3);
    tool.setLanguage(lgEnglish);
    tool.SetCurrentFile(a);
    // The Cyrillic artist cannot be stored in the tag, so the save is refused. The file's bytes
    // are compared against the copy taken before.
    child<QLineEdit>(tool, "EditArtist")->setText(QString::fromUtf8("Дельфин"));
    tool.SaveTagChanges();
    EXPECT_EQ(sink.LastText(), "The artist for the file " + a
                                   + "\rholds characters an ID3 tag cannot store.\rThe file was left unchanged.");
    EXPECT_EQ(test::ReadBytes(a), before);
}

TEST_F(MP3TabTest, TTFTabShowsTheNamesOfTheCurrentFont)
{
    const QString font = path("music/f.ttf");
    ASSERT_TRUE(WriteBytes(font, MakeFont({{1, 0, 0, 0, "(c) Someone"}, {1, 0, 0, 1, "Fam"}, {1, 0, 0, 2, "Bold"},
                                           {1, 0, 0, 4, "Fam Bold"}})));
    tool.SetCurrentFile(font);
    // The font is made current before the TTF layer is selected, and its names still appear. Each
    // value label ends with a trailing space.
    tool.setActiveLayer(rlTTF);
    EXPECT_EQ(child<QLabel>(tool, "LabelCompleteNameValue")->text(), "Fam Bold ");
    EXPECT_EQ(child<QLabel>(tool, "LabelCopyrightValue")->text(), "(c) Someone ");
    EXPECT_EQ(child<QLabel>(tool, "LabelStyle")->text(), "Name des Stils");
    EXPECT_EQ(child<QLabel>(tool, "LabelWarning")->text(), "Warnung !");
    // Showing a file that is not a font clears the name labels.
    tool.SetCurrentFile(mp3("a.mp3"));
    EXPECT_TRUE(child<QLabel>(tool, "LabelNameValue")->text().isEmpty());
}

TEST_F(MP3TabTest, AdjustmentsPanelFieldsAndDeleteEntries)
{
    panel.setLanguage(lgEnglish);
    auto *count = child<QSpinBox>(panel, "SpinEditFieldCount");
    auto *sign = child<QLineEdit>(panel, "EditCutOffSign");
    panel.show();
    // Tab 1 is the "file name to tag" page. With the default field count the cut-off sign is
    // disabled and the second field combo is hidden.
    child<QTabWidget>(panel, "PageControlMP3")->setCurrentIndex(1);
    EXPECT_FALSE(sign->isEnabled());
    EXPECT_FALSE(child<QComboBox>(panel, "ComboBoxField2")->isVisible());
    count->setValue(3);
    EXPECT_TRUE(sign->isEnabled());
    EXPECT_TRUE(child<QComboBox>(panel, "ComboBoxField3")->isVisible());
    child<QComboBox>(panel, "ComboBoxField1")->setCurrentIndex(4);  // Track
    child<QComboBox>(panel, "ComboBoxField2")->setCurrentIndex(2);  // Artist
    // Choosing a field already used at another position shows a message and resets this combo to
    // index 0.
    child<QComboBox>(panel, "ComboBoxField3")->setCurrentIndex(2);  // Artist again
    EXPECT_EQ(sink.LastText(), "This field is already used in a diffrent position.");
    EXPECT_EQ(child<QComboBox>(panel, "ComboBoxField3")->currentIndex(), 0);
    child<QComboBox>(panel, "ComboBoxField3")->setCurrentIndex(3);  // Title
    // "-x" is typed, but only "-" ends up as the cut-off sign.
    QTest::keyClicks(sign, "-x");
    MP3TagParams p = panel.Params();
    EXPECT_EQ(p.Mode, MP3TagMode::Filename);
    EXPECT_EQ(p.FieldCount, 3);
    EXPECT_EQ(p.Fields, (std::array<TagField, 5>{TagField::Track, TagField::Artist, TagField::Title, TagField::None,
                                                 TagField::None}));
    EXPECT_EQ(p.CutOffSign, "-");
    // When the count is reduced, fields beyond it are reported as None even though their combos
    // keep a selection.
    count->setValue(2);
    EXPECT_EQ(panel.Params().Fields[2], TagField::None) << "hidden fields have no content";

    // Delete resets the count to 1, the first field to None and the sign to empty.
    child<QPushButton>(panel, "ButtonDeleteName")->click();
    p = panel.Params();
    EXPECT_EQ(p.FieldCount, 1);
    EXPECT_EQ(p.Fields[0], TagField::None);
    EXPECT_TRUE(p.CutOffSign.isEmpty());

    // album tab: the artist list replaces the artist field; the version defaults to 1.1
    child<QTabWidget>(panel, "PageControlMP3")->setCurrentIndex(0);
    // Ticking the artist list swaps the single artist edit for the artist memo.
    child<QCheckBox>(panel, "CheckBoxArtistList")->setChecked(true);
    EXPECT_TRUE(child<QWidget>(panel, "MemoArtists")->isVisible());
    EXPECT_FALSE(child<QWidget>(panel, "EditArtist")->isVisible());
    EXPECT_FALSE(panel.Params().Version10);
    panel.setLanguage(lgGerman);
    EXPECT_EQ(child<QTabWidget>(panel, "PageControlMP3")->tabText(1), "Dateiname -> ID3 Tag");
}

TEST_F(MP3TabTest, BulkWriterChecksAndWritesFromNamesAndAlbums)
{
    // With sign "-" and fields Track, Artist, Title, "07-Queen-Live - Wembley" splits into "07",
    // "Queen" and "Live - Wembley". The last field keeps its remaining dashes, and track "07" is
    // stored as "7". "08-Queen" fills only track and artist.
    const QStringList songs = {mp3("07-Queen-Live - Wembley.mp3", RawTag("x", "y")), mp3("08-Queen.mp3")};
    list.SelectFiles(songs);
    tool.setActiveLayer(rlMP3);
    MP3TagParams p;
    p.Mode = MP3TagMode::Filename;
    p.FieldCount = 3;
    p.Fields = {TagField::Track, TagField::Artist, TagField::Title, TagField::None, TagField::None};
    panel.setParams(p);
    // Without a cut-off sign, nothing is written and the run ends with a message.
    tool.WriteID3Tags();
    settle();
    EXPECT_EQ(sink.LastText(), "Es wurde noch kein Trennzeichen angegeben !");  // B1

    p.CutOffSign = "-";
    panel.setParams(p);
    // Yes to the genre question stops the run, so the old title "x" survives.
    sink.Answer(mrYes);  // B3: the user goes back to choose a genre
    tool.WriteID3Tags();
    settle();
    EXPECT_TRUE(sink.LastText().startsWith("Sie haben noch kein Genre ausgewählt."));
    EXPECT_EQ(tagOf(songs.at(0)).Title, "x");

    // Two No answers are queued, one per question asked in this run, and the tags are then
    // written.
    sink.Answer(mrNo);  // B3
    sink.Answer(mrNo);  // B4
    tool.WriteID3Tags();
    settle();
    ID3Fields f = tagOf(songs.at(0));
    EXPECT_EQ(f.Track, "7");
    EXPECT_EQ(f.Artist, "Queen");
    EXPECT_EQ(f.Title, "Live - Wembley");
    EXPECT_EQ(tagOf(songs.at(1)).Artist, "Queen");

    // album mode: too few titles, then tracks in list order
    MP3TagParams album;
    album.Album = "Live";
    album.Artist = "Queen";
    album.Titles = {"Only one"};
    panel.setParams(album);
    tool.WriteID3Tags();
    settle();
    EXPECT_EQ(sink.LastText(), "Es wurden zu wenige Titel\rin die Titelliste eingetragen !");  // B5
    album.Titles = {"First", "Second"};
    panel.setParams(album);
    tool.WriteID3Tags();
    settle();
    EXPECT_EQ(tagOf(songs.at(1)).Title, "Second");
    EXPECT_EQ(tagOf(songs.at(1)).Track, "2");
    EXPECT_EQ(tagOf(songs.at(0)).Album, "Live");
}

TEST_F(MP3TabTest, RenameByTagsThenSortByArtistAndUndo)
{
    const QStringList songs = {mp3("a.mp3", RawTag("One", "Queen")), mp3("b.mp3", RawTag("Two", "Abba")),
                               mp3("c.mp3")};
    list.SelectFiles(songs);
    tool.setActiveLayer(rlMP3);
    // Item 1 is stored as nfTitleArtist. Going back to item 0 produces the "Artist - Title" names
    // seen below, and the untagged c.mp3 keeps its name.
    radio(tool, "RadioGroupRenameTo", 1)->click();  // Title + Artist
    EXPECT_EQ(tool.Settings().MP3NameForm, nfTitleArtist);
    radio(tool, "RadioGroupRenameTo", 0)->click();
    sink.Answer(mrYes);
    tool.RenameFiles();
    settle();
    EXPECT_EQ(files(), (QStringList{"Abba - Two.mp3", "Queen - One.mp3", "c.mp3"}));

    // the sort needs a destination; then "rename in place" becomes "move" while the sort runs
    // and is back once it ended, so the next rename does not move the files
    list.Clear();
    list.SelectFiles({path("music/Queen - One.mp3"), path("music/Abba - Two.mp3"), path("music/c.mp3")});
    // Without a destination the sort stops with a message and emits no OnSort.
    tool.SortByArtist();
    settle();
    EXPECT_EQ(sink.LastText(), "Es wurde noch kein Zielverzeichnis angegeben !");
    child<QLineEdit>(tool, "EditDestination")->setText(path("sorted"));
    QSignalSpy sorted(&tool, &TFileRename::OnSort);
    // No to the confirmation leaves the rename mode on item 0 and emits nothing.
    sink.Answer(mrNo);
    tool.SortByArtist();
    settle();
    EXPECT_TRUE(radio(tool, "RadioGroupRenameMode", 0)->isChecked());
    EXPECT_TRUE(sink.LastText().startsWith("Möchten Sie die Dateien wirklich sortieren lassen ?\r"));
    EXPECT_EQ(sorted.count(), 0);
    sink.Answer(mrYes);
    // Confirmed, the sort emits OnSort(true) once and moves each tagged file into a folder named
    // after its artist. The untagged file stays, and Target is back to rtRename afterwards.
    child<QPushButton>(tool, "ButtonSort")->click();
    settle();
    ASSERT_EQ(sorted.count(), 1);
    EXPECT_TRUE(sorted.at(0).at(0).toBool());
    EXPECT_EQ(files("sorted/Queen"), QStringList{"Queen - One.mp3"});
    EXPECT_EQ(files("sorted/Abba"), QStringList{"Abba - Two.mp3"});
    EXPECT_EQ(files(), QStringList{"c.mp3"}) << "an untagged file stays";
    EXPECT_EQ(tool.Settings().Target, rtRename);

    QSignalSpy undone(&tool, &TFileRename::OnUndo);
    // Both undo calls emit OnUndo, giving a count of 2, but only UndoSort brings the two files
    // back into "music".
    tool.Undo();  // the rename tool's undo refuses the sort's record
    settle();
    EXPECT_TRUE(files().size() == 1);
    tool.UndoSort();
    settle();
    EXPECT_EQ(undone.count(), 2);
    EXPECT_EQ(files(), (QStringList{"Abba - Two.mp3", "Queen - One.mp3", "c.mp3"}));
}

} // namespace
