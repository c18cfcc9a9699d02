/*
 * Tests TFilenamePreview, a grid of old and new file names side by side. ShowNames fills it from
 * the two lists set before, ClearPreview empties both the grid and the lists, setLanguage relabels
 * it, and a spin box sets the width of both columns. A check that ends after ShowNames returns
 * marks rows whose new name cannot be used and reports them through MarksShown.
 */
#include "gui/common/FileRenamingPreview.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(FilenamePreview, ShowsFileNamesWithoutFolders)
{
    // A bare preview; no show() is needed to fill or read the grid.
    TFilenamePreview preview;
    // Move mode: the new paths lie in another folder; only the names show.
    preview.setFileNamesOld({"/src/a.jpg", "/src/b.jpg", "/src/c.jpg"});
    preview.setFileNamesNew({"/dest/Photo 1.jpg", "/dest/Photo 2.jpg", "/dest/Photo 3.jpg"});
    preview.ShowNames();
    ASSERT_EQ(preview.RowCount(), 3);
    EXPECT_EQ(preview.grid()->model()->rowCount(), 3);
    EXPECT_EQ(preview.CellText(0, 0), "a.jpg");
    EXPECT_EQ(preview.CellText(2, 1), "Photo 3.jpg");
    EXPECT_EQ(preview.grid()->model()->index(1, 1).data().toString(), "Photo 2.jpg");
    EXPECT_EQ(preview.grid()->verticalHeader()->defaultSectionSize(), 16);

    // Lists of different lengths leave the grid as it was.
    preview.setFileNamesNew({"/dest/x.jpg"});
    preview.ShowNames();
    EXPECT_EQ(preview.RowCount(), 3);
    EXPECT_EQ(preview.CellText(0, 1), "Photo 1.jpg");

    // Two empty lists: header and one empty row.
    preview.setFileNamesOld({});
    preview.setFileNamesNew({});
    preview.ShowNames();
    EXPECT_EQ(preview.RowCount(), 1);
    EXPECT_EQ(preview.CellText(0, 0), "");
}

TEST(FilenamePreview, ClearPreviewEmptiesGridAndLists)
{
    TFilenamePreview preview;
    preview.setFileNamesOld({"/a/1", "/a/2"});
    preview.setFileNamesNew({"/a/3", "/a/4"});
    preview.ShowNames();
    // Clearing returns to the empty state: one blank row, with both name lists emptied.
    preview.ClearPreview();
    EXPECT_EQ(preview.RowCount(), 1);
    EXPECT_EQ(preview.CellText(0, 0), "");
    EXPECT_TRUE(preview.FileNamesOld().isEmpty());
    EXPECT_TRUE(preview.FileNamesNew().isEmpty());
}

TEST(FilenamePreview, GermanAndEnglishCaptionsOthersKeepTheLast)
{
    TFilenamePreview preview;
    // A new preview starts in German.
    EXPECT_EQ(preview.Language(), lgGerman);
    EXPECT_EQ(preview.Title(), "Vorschau");
    EXPECT_EQ(preview.ColumnCaption(0), "Alter Dateiname");
    EXPECT_EQ(preview.ColumnCaption(1), "Neuer Dateiname");
    preview.setLanguage(lgEnglish);
    EXPECT_EQ(preview.Title(), "Preview");
    EXPECT_EQ(preview.grid()->model()->headerData(1, Qt::Horizontal).toString(), "New Filename");
    // A language without captions of its own keeps the English texts set last, while Language
    // reports the new value.
    preview.setLanguage(lgFrench);
    EXPECT_EQ(preview.Language(), lgFrench);
    EXPECT_EQ(preview.Title(), "Preview");
    EXPECT_EQ(preview.ColumnCaption(0), "Old Filename");
}

TEST(FilenamePreview, ColumnWidthBoxAndResizing)
{
    TFilenamePreview preview;
    preview.show();
    preview.resize(400, 300);
    // Both columns start at the same width, which is also the spin box's minimum and value; it
    // tracks the widget: 400 wide gives 189, and 301 gives 139.
    EXPECT_EQ(preview.ColumnWidth(0), 189);
    EXPECT_EQ(preview.ColumnWidth(1), 189);
    EXPECT_EQ(preview.columnWidthBox()->minimum(), 189);
    EXPECT_EQ(preview.columnWidthBox()->value(), 189);
    EXPECT_EQ(preview.columnWidthBox()->maximum(), 2048);

    // One step of the box widens both columns together.
    preview.columnWidthBox()->stepUp();
    EXPECT_EQ(preview.ColumnWidth(0), 190);
    EXPECT_EQ(preview.ColumnWidth(1), 190);
    preview.columnWidthBox()->stepDown();
    preview.columnWidthBox()->stepDown();  // not below the minimum
    EXPECT_EQ(preview.ColumnWidth(0), 189);

    preview.resize(301, 300);
    EXPECT_EQ(preview.ColumnWidth(1), 139);
    EXPECT_EQ(preview.columnWidthBox()->value(), 139);
}

TEST(FilenamePreview, BackButtonFiresTheEvent)
{
    TFilenamePreview preview;
    QSignalSpy spy(&preview, &TFilenamePreview::OnBackBtnClick);
    preview.backButton()->click();
    EXPECT_EQ(spy.count(), 1);
}

// Rows whose new name will not work are marked before the run: colour, a reason, a count.
TEST(FilenamePreview, MarksConflictsBeforeTheRun)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + u'/';
    for (const char *name : {"a.txt", "b.txt", "c.txt", "taken.txt"}) {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TFilenamePreview preview;
    preview.setLanguage(lgEnglish);
    // The conflict marks arrive after ShowNames returns and are announced with MarksShown, so the
    // test waits for that signal.
    QSignalSpy marked(&preview, &TFilenamePreview::MarksShown);
    preview.setFileNamesOld({root + "a.txt", root + "b.txt", root + "c.txt"});
    preview.setFileNamesNew({root + "n.txt", root + "n.txt", root + "taken.txt"});
    preview.ShowNames();
    ASSERT_TRUE(marked.wait(5000));
    // Rows 0 and 1 share n.txt and row 2 targets the existing taken.txt, which makes three
    // conflicts, each with its reason in column 2.
    EXPECT_EQ(preview.ConflictCount(), 3);
    EXPECT_EQ(preview.ConflictText(), "3 conflict(s)");
    EXPECT_EQ(preview.Conflict(2), RenameConflict::TargetExists);
    EXPECT_EQ(preview.CellText(0, 2), "same new name twice");
    EXPECT_EQ(preview.CellText(2, 2), "name already taken");
    EXPECT_EQ(preview.ColumnCaption(2), "Problem");
    EXPECT_FALSE(preview.grid()->isColumnHidden(2));
    // Conflicting rows get a light red background in the old-name column.
    EXPECT_EQ(preview.grid()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 214, 214));
    auto *count = preview.findChild<QLabel *>("ConflictCount");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "3 conflict(s)");

    // names that work: no marks, no count, the reason column hides
    preview.setFileNamesNew({root + "x.txt", root + "y.txt", root + "c.txt"});
    // Row 2 renames c.txt to itself, which counts as no conflict although the file exists.
    preview.ShowNames();
    ASSERT_TRUE(marked.wait(5000));
    EXPECT_EQ(preview.ConflictCount(), 0);
    EXPECT_TRUE(preview.grid()->isColumnHidden(2));
    EXPECT_FALSE(preview.grid()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(count->isHidden());
}
