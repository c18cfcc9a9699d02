/*
 * Exercises TFileList, a widget holding an ordered list of file paths, through its buttons and
 * public calls. Entries come from a FakeExplorerList. The tests reorder, delete and sort them,
 * then read the result back through Files() and through the grid cells gathered by the column
 * helper. Confirmation questions go to a ScriptedMessageSink, whose scripted answer decides
 * whether a delete goes ahead. The last test creates real files in a temporary folder so
 * FollowRenames can check the disk for entries whose file is missing.
 */
#include "gui/rename/FileList.h"

#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace varnelle;
using varnelle::test::FakeExplorerList;
using varnelle::test::ScriptedMessageSink;

namespace {

// The display name is the text after the last slash: for "/m/b.mp3" lastIndexOf gives 2, so the
// name is "b.mp3". A path with no slash gives -1 + 1 = 0 and keeps the whole path as the name.
ExplorerItem item(const QString &path, bool selected, bool folder = false)
{
    return {path, path.mid(path.lastIndexOf('/') + 1), selected, folder};
}

// Gathers the text of column c from every row, top to bottom, so a whole column can be compared in
// one expectation.
QStringList column(const TFileList &list, int c)
{
    QStringList out;
    for (int r = 0; r < list.RowCount(); ++r)
        out << list.CellText(r, c);
    return out;
}

} // namespace

TEST(FileList, AddTakesSelectedFilesOnceInDisplayOrder)
{
    FakeExplorerList explorer;
    // Of the six entries, c.mp3 is not selected and Sub is a folder, so four are expected. The two
    // archives are flagged as folders, yet both are expected to be taken, whatever the case of
    // their extension.
    explorer.SetItems({item("/m/b.mp3", true), item("/m/Sub", true, true), item("/m/a.mp3", true),
                       item("/m/c.mp3", false), item("/m/Pack.zip", true, true),
                       item("/m/OLD.ZIP", true, true)});
    TFileList list;
    list.addButton()->click();  // nothing attached: nothing happens
    EXPECT_TRUE(list.Files().isEmpty());

    list.setVirtualExplorerEasyListview(&explorer);
    list.addButton()->click();
    const QStringList expected = {"/m/b.mp3", "/m/a.mp3", "/m/Pack.zip", "/m/OLD.ZIP"};
    EXPECT_EQ(list.Files(), expected);
    // Column 0 holds the bare names and column 1 the full paths; column 1 stays hidden.
    EXPECT_EQ(column(list, 0), (QStringList{"b.mp3", "a.mp3", "Pack.zip", "OLD.ZIP"}));
    EXPECT_EQ(column(list, 1), expected);
    EXPECT_TRUE(list.grid()->isColumnHidden(1));

    list.AddMarkedFiles();  // the same selection again adds nothing
    EXPECT_EQ(list.Files(), expected);

    explorer.SetItems({item("/other/a.mp3", true), item("/m/A.mp3", true), item("/m/a.mp3", true)});
    list.AddMarkedFiles();  // same name elsewhere, or other case: new entries
    // mid(4) skips the four earlier entries. "/m/a.mp3" is already listed and is not added again,
    // while "/m/A.mp3" differs only by case and is added, so the duplicate check compares
    // case-sensitively.
    EXPECT_EQ(list.Files().mid(4), (QStringList{"/other/a.mp3", "/m/A.mp3"}));
}

TEST(FileList, UpAndDownMoveTheCurrentEntry)
{
    TFileList list;
    list.setFiles({"/x/1", "/x/2", "/x/3"});
    list.setCurrentRow(0);
    list.upButton()->click();  // top row: nothing
    EXPECT_EQ(list.Files(), (QStringList{"/x/1", "/x/2", "/x/3"}));
    // Moving swaps the current entry with its neighbour, and the current row follows the entry.
    // Traced from row 0: one down gives 2,1,3 at row 1, and the next down gives 2,3,1 at row 2.
    list.downButton()->click();
    EXPECT_EQ(list.Files(), (QStringList{"/x/2", "/x/1", "/x/3"}));
    EXPECT_EQ(list.CurrentRow(), 1);
    list.downButton()->click();
    EXPECT_EQ(list.CurrentRow(), 2);
    list.downButton()->click();  // bottom row: nothing
    EXPECT_EQ(list.Files(), (QStringList{"/x/2", "/x/3", "/x/1"}));
    list.upButton()->click();
    EXPECT_EQ(list.Files(), (QStringList{"/x/2", "/x/1", "/x/3"}));
    // The hidden path column is expected to be reordered along with the names.
    EXPECT_EQ(column(list, 1), list.Files());
    EXPECT_EQ(list.CurrentRow(), 1);
}

TEST(FileList, DeleteEntryAsksAndDeleteListDoesNot)
{
    ScriptedMessageSink sink;
    TFileList list;
    list.setMessageSink(&sink);
    list.setLanguage(lgEnglish);

    list.deleteEntryButton()->click();  // empty list: no question
    EXPECT_EQ(sink.Count(), 0);

    list.setFiles({"/x/1", "/x/2"});
    list.setCurrentRow(1);
    // The sink returns No to the next question, so the entry must survive even though the question
    // was asked.
    sink.Answer(mrNo);
    list.deleteEntryButton()->click();
    ASSERT_EQ(sink.Count(), 1);
    EXPECT_EQ(sink.LastText(), "Do you really want to delete this entry ?");
    EXPECT_EQ(sink.Messages().last().type, mtConfirmation);
    EXPECT_EQ(sink.Messages().last().buttons, mbYes | mbNo);
    EXPECT_EQ(list.Files().size(), 2);

    sink.Answer(mrYes);
    list.DeleteEntry();
    EXPECT_EQ(list.Files(), QStringList{"/x/1"});
    sink.Answer(mrYes);
    list.DeleteEntry();  // the only entry: the list becomes empty
    EXPECT_TRUE(list.Files().isEmpty());
    // Once the last entry is gone, Files() is empty but the grid still shows one blank row.
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(column(list, 0), QStringList{""});

    list.setFiles({"/x/1", "/x/2"});
    const int asked = sink.Count();
    list.deleteListButton()->click();
    EXPECT_TRUE(list.Files().isEmpty());
    // The question count is unchanged, so clearing the whole list never asks.
    EXPECT_EQ(sink.Count(), asked);
}

TEST(FileList, SortByFirstNumber)
{
    TFileList list;
    list.setFiles({"/m/Track 10.mp3", "/m/Track 2.mp3", "/m/Intro.mp3"});
    list.sortButton()->click();
    // Intro.mp3 has no number and comes first. Then 2 sorts before 10 by value, whereas plain text
    // order would put "Track 10" first.
    EXPECT_EQ(list.Files(), (QStringList{"/m/Intro.mp3", "/m/Track 2.mp3", "/m/Track 10.mp3"}));
    EXPECT_EQ(column(list, 0), (QStringList{"Intro.mp3", "Track 2.mp3", "Track 10.mp3"}));
}

TEST(FileList, CaptionsHintsAndLayout)
{
    TFileList list;
    EXPECT_GE(list.width(), 394);
    EXPECT_EQ(list.minimumWidth(), 394);
    // German is the default language until setLanguage switches it.
    EXPECT_EQ(list.Title(), "Datei-Liste");
    EXPECT_EQ(list.deleteListButton()->text(), "&Liste löschen");
    EXPECT_EQ(list.downButton()->text(), "A&bwärts");
    EXPECT_EQ(list.addButton()->toolTip(), "Markierte Dateien in Liste eintragen");
    list.setLanguage(lgEnglish);
    EXPECT_EQ(list.Title(), "File List");
    EXPECT_EQ(list.deleteEntryButton()->text(), "Delete &Entry");
    EXPECT_EQ(list.upButton()->toolTip(), "Move entry one row upwards");
    EXPECT_EQ(list.sortButton()->toolTip(), "Logical sorting after the first number within the file name");

    // Showing and resizing give the buttons real geometry before their x positions are compared.
    list.show();
    list.resize(500, 250);
    EXPECT_EQ(list.Layout(), flRight);
    EXPECT_LT(list.addButton()->x(), list.sortButton()->x());
    list.setLayout(flLeft);
    // With flLeft the buttons swap sides, and at 500 pixels wide the add button sits right of x =
    // 400.
    EXPECT_GT(list.addButton()->x(), list.sortButton()->x());
    EXPECT_GT(list.addButton()->x(), 400);
}

// After a run each entry takes the new name of its own file only, also along a chain of moves
// (a → b after b → c); what is not on the disk then is marked missing.
TEST(FileList, FollowRenamesTakesEachFilesNewNameAndMarksTheMissing)
{
    // On disk exist c, b and x; neither a nor gone exists.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path() + "/";
    for (const char *name : {"c", "b", "x"})
        ASSERT_TRUE(QFile(d + name).open(QIODevice::WriteOnly));
    TFileList list;
    list.setFiles({d + "a", d + "b", d + "gone", d + "x"});
    list.FollowRenames({{d + "b", d + "c"}, {d + "a", d + "b"}});
    // Each entry is renamed at most once, along its own move only: the a entry becomes b, and the
    // b entry becomes c. The a entry is not carried on to c.
    EXPECT_EQ(list.Files(), (QStringList{d + "b", d + "c", d + "gone", d + "x"}));
    EXPECT_EQ(column(list, 0), (QStringList{"b", "c", "gone", "x"}));
    const bool missing[] = {false, false, true, false};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list.Missing(row), missing[row]) << row;
    list.setFiles({d + "gone"});  // a new list says nothing of the last run
    EXPECT_FALSE(list.Missing(0));
}
