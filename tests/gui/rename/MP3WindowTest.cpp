// The typical MP3 request in the main window: tag a folder from its file names, rename by artist
// and title, sort by artist, undo the sort.
#include "core/rename/ID3Tag.h"
#include "core/rename/TagTestFiles.h"
#include "core/shell/Settings.h"
#include "gui/common/UndoController.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/rename/FileRenaming.h"
#include "gui/rename/FileRenamingMP3.h"
#include "gui/shell/frmHaupt.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace varnelle;

namespace {

class MP3WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleting the stored settings first means each run starts from the defaults, not from
        // whatever an earlier test wrote.
        TSettings::DeleteKey();
        music = root.path() + "/Musik";
        work = root.path() + "/work";
        QDir().mkpath(music);
        QDir().mkpath(work);
        // Each name has the form track-artist-title with "-" between the parts, which the tag
        // parameters below split into three fields.
        for (const char *n : {"01-Queen-One.mp3", "02-Abba-Two.mp3"})
            ASSERT_TRUE(test::WriteBytes(music + "/" + n, test::Audio()));
        // This non-audio file sits in the same folder. The MP3 filter must hide it from the list,
        // and renaming and sorting must leave it where it is.
        ASSERT_TRUE(test::WriteBytes(music + "/notes.txt", "text"));
        TSettings s = TSettings::Read();
        // The settings are written before the window is created. The left start folder is the
        // music folder whose files SelectShownFiles later counts.
        s.leftStartFolder = music + "/";
        s.rightStartFolder = root.path() + "/";
        s.workingFolder = work + "/";
        ASSERT_TRUE(s.Write());
        ASSERT_TRUE(TSettings::WriteLanguage(0, false));
        w = std::make_unique<TFormHaupt>();
        // With yes as the default answer, every question the window asks through the sink goes
        // ahead without waiting for a person.
        sink.SetDefaultAnswer(mrYes);
        w->setMessageSink(&sink);
        w->resize(1400, 900);
        w->show();
        // Waiting until the window is exposed makes sure it is shown and laid out before children
        // are looked up and clicked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // the program starts on File Info; the MP3 tab lives on Files
        w->findChild<QTabWidget *>("PageControlHaupt")->setCurrentWidget(w->findChild<QWidget *>("TabSheetDateien"));
    }
    void TearDown() override { w.reset(); }

    template <class T> T *Child(const char *name) const
    {
        // The lookup is by object name anywhere under the window. A missing child is a non-fatal
        // failure that prints the name and hands back null.
        T *child = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TFileRename *Rename() const { return Child<TFileRename>("FileRename01"); }
    TExplorerPane *Left() const { return w->explorer(PaneSide::Left); }
    // Waits up to ten seconds for the rename tool to go idle. Call it after every action that
    // starts work and before reading file names.
    void Settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !Rename()->isWorking(); }, 10000)); }
    // Only plain files are returned, sorted by name. The sort's artist subfolders never appear,
    // and the expected lists have a fixed order.
    QStringList Names(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    /// Selects every file the left list shows (after its folder was read again).
    void SelectShownFiles(int expected)
    {
        // Earlier steps renamed or moved files, so the list is read again before counting. The
        // wait gives it five seconds to reach the expected number.
        Left()->Refresh();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Left()->ItemCount() == expected; }, 5000)) << Left()->ItemCount();
        Left()->SelectAll();
        ASSERT_EQ(Left()->SelectedCount(), expected);
    }

    QTemporaryDir root;
    QString music, work;
    test::ScriptedMessageSink sink;
    std::unique_ptr<TFormHaupt> w;
};

} // namespace

TEST_F(MP3WindowTest, TagFromNamesRenameSortAndUndoTheSort)
{
    // Sort is off on the general layer and is only enabled once the MP3 layer is active. The end
    // of the test checks that it turns off again.
    EXPECT_FALSE(w->Action("Sort")->isEnabled());
    Rename()->setActiveLayer(rlMP3);
    // the MP3 tab filters both lists and locks the filter boxes
    for (auto *box : w->findChildren<QComboBox *>("FilterBox")) {
        EXPECT_EQ(box->currentText(), "*.mp3|*.mp+|*.flac|*.ogg|*.opus|*.m4a");
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_TRUE(w->Action("Sort")->isEnabled());
    // Two files and not three, because the text file is filtered out of the list.
    SelectShownFiles(2);

    // the adjustments panel in the right pane; tags from the names
    Child<QPushButton>("ButtonShowAdjustments")->click();
    EXPECT_EQ(w->panePage(PaneSide::Right), "MP3ID3Tags");
    MP3TagParams p;
    // Filename mode with three fields splits "01-Queen-One" at "-" into "01", "Queen" and "One"
    // for track, artist and title. The two trailing None entries fill the unused slots.
    p.Mode = MP3TagMode::Filename;
    p.FieldCount = 3;
    p.Fields = {TagField::Track, TagField::Artist, TagField::Title, TagField::None, TagField::None};
    p.CutOffSign = "-";
    p.NameGenre = "Pop";
    p.NameComment = "from names";
    Child<TMP3TagAdjustments>("MP3TagAdjustments")->setParams(p);
    Child<QPushButton>("ButtonSetID3Tags")->click();
    Settle();
    const auto tag = TID3Tag::ReadFile(music + "/01-Queen-One.mp3");
    ASSERT_TRUE(tag && tag->hasTag);
    EXPECT_EQ(tag->fields.Artist, "Queen");
    EXPECT_EQ(tag->fields.Title, "One");
    // The leading zero of "01" does not survive: the stored track is "1".
    EXPECT_EQ(tag->fields.Track, "1");
    // A second click on the same button hides the adjustments panel again.
    Child<QPushButton>("ButtonShowAdjustments")->click();
    EXPECT_NE(w->panePage(PaneSide::Right), "MP3ID3Tags");

    // rename by artist + title
    w->Action("Rename")->trigger();
    Settle();
    // The new names are built as "artist - title" from the tags just written, and notes.txt keeps
    // its name. In name order Abba comes before Queen.
    EXPECT_EQ(Names(music), (QStringList{"Abba - Two.mp3", "Queen - One.mp3", "notes.txt"}));

    // sort by artist through the window's command, then undo it through the window's entry
    Rename()->findChild<QLineEdit *>("EditDestination")->setText(root.path() + "/Sortiert");  // the rename tool's own
    SelectShownFiles(2);
    // The sort moves each selected file into a subfolder, named after its artist, under the
    // destination just set in the rename tool.
    w->Action("Sort")->trigger();
    Settle();
    // Queen's file lands in its own artist folder, so the music folder is left with only the text
    // file.
    EXPECT_EQ(Names(root.path() + "/Sortiert/Queen"), QStringList{"Queen - One.mp3"});
    EXPECT_EQ(Names(music), QStringList{"notes.txt"});
    QAction *undo = w->Action("Undo");
    EXPECT_TRUE(undo->isEnabled());
    // The undo entry is labelled with the sort. After triggering it, the files come back with
    // their renamed names, so only the sort is reverted.
    EXPECT_TRUE(undo->text().contains("Sortieren"));
    undo->trigger();
    // The undo runs through the window's undo controller, not the rename tool, so the wait polls
    // the controller.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->undoController().isRunning(); }, 10000));
    EXPECT_EQ(Names(music), (QStringList{"Abba - Two.mp3", "Queen - One.mp3", "notes.txt"}));
    // Once the sort is undone, the undo action has nothing left to offer and is disabled.
    EXPECT_FALSE(undo->isEnabled());

    // Going back to the general layer must reverse what the MP3 layer did: Sort turns off and the
    // filter boxes unlock.
    Rename()->setActiveLayer(rlGeneral);
    EXPECT_FALSE(w->Action("Sort")->isEnabled());
    for (auto *box : w->findChildren<QComboBox *>("FilterBox"))
        EXPECT_TRUE(box->isEnabled());
}
