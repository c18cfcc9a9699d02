// The icon tool's widget on generated programs and icon files: the grid, the messages, and saved
// files that an independent decoder (Qt's icon reader) shows with the same pixels.
#include "gui/icons/IconCell.h"
#include "gui/icons/IconExtraction.h"
#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace varnelle;
using varnelle::test::FakeExplorerList;
using varnelle::test::ScriptedMessageSink;

namespace {

// Fixture folder the generated programs and icon files are read from; the trailing slash lets
// Selected append a bare file name.
const QString Fixtures = QStringLiteral(VARNELLE_FIXTURES "/fuzz/icons/");

// Builds a list entry from a fixture name: full path, display name, true in the third field
// (entries with false there are left out of the search below) and the folder flag.
ExplorerItem Selected(const QString &name, bool folder = false)
{
    return {Fixtures + name, name, true, folder};
}

bool RunAndWait(TIconExtraction &w, void (TIconExtraction::*command)())
{
    // The spy is attached before the command runs, so a finished signal sent before the command
    // returns is already counted; otherwise the event loop runs for up to 20 s, and false means
    // the signal never came.
    QSignalSpy ended(&w, &TIconExtraction::finished);
    (w.*command)();
    return ended.count() > 0 || ended.wait(20000);
}

} // namespace

TEST(IconGrid, PlacesCellsRowByRow)
{
    struct Case { int index; int boxWidth; QPoint at; };
    // Expected points follow x = 2 + 34 × column and y = 2 + 34 × row: index 7 gives 2 + 7 × 34 =
    // 240, and index 16 in a 308-wide box is the first cell of the third row, at y = 2 + 2 × 34 =
    // 70.
    const Case cases[] = {
        {0, 308, {2, 2}},
        {1, 308, {36, 2}},
        {7, 308, {240, 2}},
        {8, 308, {2, 36}},     // x 274 would pass (308 − 26) div 34 × 34 = 272: a new row
        {9, 308, {36, 36}},
        {16, 308, {2, 70}},
        {2, 100, {2, 36}},     // a narrow box: two cells a row
    };
    for (const Case &c : cases)
        EXPECT_EQ(TIconExtraction::CellPosition(c.index, c.boxWidth), c.at) << c.index << " " << c.boxWidth;
}

TEST(IconExtractionWidget, SearchesShowsAndSaves)
{
    FakeExplorerList list;
    list.SetItems({Selected("twelve.exe"), Selected("text.txt"), Selected("three.ico"),
                   {Fixtures + "mono.exe", "mono.exe", false, false}});
    list.SetCurrentFolder(QDir::cleanPath(Fixtures));
    ScriptedMessageSink sink;
    TIconExtraction w;
    w.setLanguage(lgEnglish);
    w.setList(&list);
    w.setMessageSink(&sink);
    w.resize(900, 300);
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SearchIcons));
    EXPECT_FALSE(w.isBusy());
    ASSERT_EQ(w.cells().size(), 15);  // 12 + none + 3; mono.exe is not selected
    EXPECT_EQ(w.cells()[12]->drawRect(), QRect(QPoint(9, 9), QPoint(24, 24)));  // a 16-pixel icon
    // An icon at the full cell size fills the 32-pixel square from its corner.
    EXPECT_EQ(w.cells()[0]->drawRect(), QRect(0, 0, 32, 32));
    EXPECT_EQ(sink.Count(), 0);

    QTemporaryDir tmp;
    // Both save commands write into this folder, one file per cell named by its index, which is
    // how the loop below finds 0.ico and 0.bmp.
    w.setDestination(tmp.path());
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SaveIcons));
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SaveIconsAsBitmaps));
    const QDir out(tmp.path());
    EXPECT_EQ(out.entryList({"*.ico"}, QDir::Files).size(), 15);
    EXPECT_EQ(out.entryList({"*.bmp"}, QDir::Files).size(), 15);
    for (int i : {0, 12, 13, 14}) {  // 4-bit, 4-bit 16 px, 8-bit and 32-bit sources
        SCOPED_TRACE(i);
        const QImage shown = w.cells()[i]->image();
        // The saved .ico is decoded by Qt, not by the widget, and converted to ARGB32 so the
        // comparison with the shown image is by pixels.
        const QImage saved = QImage(out.filePath(QString::number(i) + ".ico")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved, shown);
        // Bitmaps are checked only for their size.
        const QImage bitmap(out.filePath(QString::number(i) + ".bmp"));
        EXPECT_EQ(bitmap.size(), shown.size());
    }
}

TEST(IconExtractionWidget, TellsWhenThereIsNothingToRead)
{
    FakeExplorerList list;
    // With the program left unchosen and only a folder chosen, the search reports that no file was
    // selected, here in German.
    list.SetItems({{Fixtures + "twelve.exe", "twelve.exe", false, false}, Selected("sub", true)});
    list.SetCurrentFolder(QDir::cleanPath(Fixtures));
    ScriptedMessageSink sink;
    TIconExtraction w;
    w.setLanguage(lgGerman);
    w.setList(&list);
    w.setMessageSink(&sink);
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SearchIcons));
    EXPECT_EQ(sink.LastText(), QStringLiteral("Es wurde noch keine Datei ausgewählt !"));

    w.setLanguage(lgEnglish);
    // A recursive search with a filter that nothing matches reaches the no-file message instead.
    w.setRecursive(true);
    w.setFileExtFilter("*.nothing");
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SearchIcons));
    EXPECT_EQ(sink.LastText(), QStringLiteral("No file found !"));
    // Patterns are separated by '|'; files matching either extension add to the total below.
    w.setFileExtFilter("*.exe|*.ico");
    ASSERT_TRUE(RunAndWait(w, &TIconExtraction::SearchIcons));
    // *.exe: twelve 12, mono 1 (truncated and loop none); *.ico: three 3, depth24 1, outside 2
    EXPECT_EQ(w.cells().size(), 19);
}
