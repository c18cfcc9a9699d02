// JPEG tester: the tail test, numbered names, copy and move runs, and the undo of a move.
#include "CleanupTestFiles.h"
#include "core/cleanup/FileJpegTester.h"
#include "core/cleanup/JpegSegments.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/common/RecordLock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// size bytes of filler with FF D9 starting at pos (or none for pos < 0)
QByteArray withEoiAt(qint64 size, qint64 pos)
{
    // Filler of 'j' bytes with FF D9 at pos and pos + 1, so pos must leave room for both bytes.
    QByteArray d(size, 'j');
    if (pos >= 0) {
        d[pos] = char(0xFF);
        d[pos + 1] = char(0xD9);
    }
    return d;
}

} // namespace

TEST(JpegTester, ThreeQuartersRoundsHalvesToEven)
{
    // Size and expected result: 26 gives 19.5, rounded to 20; 30 gives 22.5, rounded to 22; 34
    // gives 25.5, rounded to 26. Also 27 gives 20.25, rounded to 20, and 101 gives 75.75, rounded
    // to 76.
    const qint64 cases[][2] = {{26, 20}, {27, 20}, {28, 21}, {29, 22}, {30, 22}, {34, 26}, {100, 75}, {101, 76}};
    for (const auto &c : cases)
        EXPECT_EQ(ThreeQuarters(c[0]), c[1]) << c[0];
}

TEST(JpegTester, CompletenessTest)
{
    QTemporaryDir dir;
    // For 400 bytes R is ThreeQuarters(400) = 300, and only a pair starting after 300 passes. At
    // 26 bytes R is 20 and a pair at 24 passes, while 25 bytes fail even with the pair at 23 past
    // R = 19. For 1 MiB R is 786432, so a pair at 524288 is too early, and a pair at size - 4097
    // straddles the start of the last 4096 bytes.
    const struct
    {
        const char *name;
        QByteArray data;
        bool complete;
    } cases[] = {
        {"twenty bytes ending in FF D9", withEoiAt(20, 18), false},
        {"26 bytes, the limit", withEoiAt(26, 24), true},
        {"25 bytes", withEoiAt(25, 23), false},
        {"no marker", withEoiAt(400, -1), false},
        {"marker only in the first three quarters", withEoiAt(400, 200), false},
        {"marker at R is not enough", withEoiAt(400, 300), false},
        {"marker at R + 1", withEoiAt(400, 301), true},
        {"data after the marker", withEoiAt(400, 350), true},
        {"large, at the end", withEoiAt(1 << 20, (1 << 20) - 2), true},
        {"large, found by the second read", withEoiAt(1 << 20, (1 << 20) - 200000), true},
        {"large, pair across the seam of the reads", withEoiAt(1 << 20, (1 << 20) - 4097), true},
        {"large, just inside the first read", withEoiAt(1 << 20, (1 << 20) - 4096), true},
        {"large, deep in the last quarter", withEoiAt(1 << 20, (1 << 20) - 65537), true},
        {"large, too early", withEoiAt(1 << 20, (1 << 19)), false},
    };
    for (const auto &c : cases) {
        const QString path = writeFile(dir.path() + "/f.jpg", c.data);
        const Expected<bool, QString> r = IsJpegComplete(path);
        // Every case can be read, so the result is always a value.
        ASSERT_TRUE(r.hasValue()) << c.name;
        EXPECT_EQ(*r, c.complete) << c.name;
        // The in-memory test agrees with the file test on every case.
        EXPECT_EQ(IsJpegCompleteData(c.data), c.complete) << c.name;
        QFile::remove(path);
    }
    // A missing file gives an error rather than false.
    EXPECT_FALSE(IsJpegComplete(dir.path() + "/missing.jpg").hasValue());
    EXPECT_FALSE(IsJpegComplete(dir.path()).hasValue());  // a folder is not read as a file
}

TEST(JpegTester, MoveRunNamesAndUndo)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src", dest = dir.path() + "/dest";
    const QString record = dir.path() + "/work/protocol.txt";
    QDir().mkpath(dir.path() + "/work");
    QStringList files, invalid;
    for (int i = 0; i < 120; ++i) {
        const bool bad = i % 40 == 7;
        // Files p000 to p119; i % 40 == 7 marks p007, p047 and p087 as bad, with the pair at 10 of
        // 100, before R = 75. Good files have it at 98.
        files << writeFile(QStringLiteral("%1/p%2.jpg").arg(src).arg(i, 3, 10, QLatin1Char('0')),
                           bad ? withEoiAt(100, 10) : withEoiAt(100, 98));
        if (bad)
            invalid << files.back();
    }
    JobControl control;
    // The fields are files, destination, record, action, language, and a last field left empty.
    JpegTestParams params{files, dest, record, InvalidFileAction::Move, lgEnglish, {}};
    const JpegTestReport r = SearchInvalidJpegs(params, control);
    EXPECT_EQ(r.tested, 120);
    EXPECT_EQ(r.invalid, 3);
    EXPECT_EQ(r.invalidFolder, dest + "/Invalid/");
    ASSERT_EQ(r.items.size(), 3u);
    // The third invalid file, p087, gets number 003: counting runs over invalid files and is
    // padded to three digits here, while the runs over one or two files below use 1 and 2.
    EXPECT_EQ(r.items[2].target, dest + "/Invalid/Invalid003_p087.jpg");
    EXPECT_TRUE(QFile::exists(r.items[2].target));
    EXPECT_FALSE(QFile::exists(invalid[2]));
    // The record's owner marks it as the tester's move.
    EXPECT_EQ(ReadProtocolOwner(record), "JpegMove");
    QStringList lines;
    ASSERT_TRUE(ProtocolFile::Read(record, &lines));
    // Six lines: the source and the target of each of the three moves.
    EXPECT_EQ(lines.size(), 6);

    const auto undo = UndoJpegMove(record, control);
    ASSERT_TRUE(undo.hasValue());
    // All three moves are reverted, and the Invalid folder is empty again.
    EXPECT_EQ(undo->done(), 3);
    for (const QString &f : invalid)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    EXPECT_TRUE(QDir(dest + "/Invalid").isEmpty());
}

TEST(JpegTester, MoveNeverReplacesAndTheRecordKeepsOnlyMovedFiles)
{
    QTemporaryDir dir;
    const QString record = dir.path() + "/protocol.txt";
    const QString a = writeFile(dir.path() + "/s/a.jpg", "broken");
    const QString b = writeFile(dir.path() + "/s/b.jpg", "broken too");
    // the German name of b is taken already
    writeFile(dir.path() + "/d/Defekt/Defekt2_b.jpg", "in the way");
    JobControl control;
    const JpegTestReport r =
        SearchInvalidJpegs({{a, b}, dir.path() + "/d", record, InvalidFileAction::Move, lgGerman, {}}, control);
    // a moves to Defekt1_a. b's name Defekt2_b is taken, so its move fails instead of replacing
    // the file there.
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].outcome, ItemOutcome::Done);
    EXPECT_EQ(r.items[1].reason, JpegTestReason::MoveFailed);
    // The file in the way keeps its content.
    EXPECT_EQ(readFile(dir.path() + "/d/Defekt/Defekt2_b.jpg"), "in the way");
    QStringList lines;
    ASSERT_TRUE(ProtocolFile::Read(record, &lines));
    // Only a's pair is recorded; a failed move adds no lines.
    EXPECT_EQ(lines, (QStringList{a, dir.path() + "/d/Defekt/Defekt1_a.jpg"}));
}

TEST(JpegTester, ARecordAnotherRunHoldsIsLeftAlone)
{
    QTemporaryDir dir;
    const QString record = dir.path() + "/protocol.txt", dest = dir.path() + "/d";
    const QString a = writeFile(dir.path() + "/s/a.jpg", "broken");
    const QString b = writeFile(dir.path() + "/s/b.jpg", "broken too");
    JobControl control;
    // The first run moves a and records its pair.
    ASSERT_EQ(SearchInvalidJpegs({{a}, dest, record, InvalidFileAction::Move, lgEnglish, {}}, control).done(), 1);
    QStringList before;
    ASSERT_TRUE(ProtocolFile::Read(record, &before));
    {
        // Another holder takes the record's lock for the rest of this block.
        RecordLock otherRun(record);
        ASSERT_TRUE(otherRun.take());
        // a move needs its pair in the record first; a copy needs no record and goes ahead
        const JpegTestReport moved = SearchInvalidJpegs({{b}, dest, record, InvalidFileAction::Move, lgEnglish, {}}, control);
        ASSERT_EQ(moved.items.size(), 1u);
        // The move of b is refused as RecordBusy and b stays where it is.
        EXPECT_EQ(moved.items[0].reason, JpegTestReason::RecordBusy);
        EXPECT_TRUE(QFile::exists(b));
        EXPECT_EQ(SearchInvalidJpegs({{b}, dest, record, InvalidFileAction::Copy, lgEnglish, {}}, control).done(), 1);
        // Undo refuses too while the lock is held.
        EXPECT_EQ(UndoJpegMove(record, control).error(), JpegUndoError::Busy);
        QStringList lines;
        ASSERT_TRUE(ProtocolFile::Read(record, &lines));
        // The record is unchanged and a is still moved.
        EXPECT_EQ(lines, before);
        EXPECT_FALSE(QFile::exists(a));
    }
    // the holder gone, the first run's undo comes through whole
    const auto undo = UndoJpegMove(record, control);
    ASSERT_TRUE(undo.hasValue());
    // a is back in its old place.
    EXPECT_EQ(undo->done(), 1);
    EXPECT_TRUE(QFile::exists(a));
}

TEST(JpegTester, CopyRunEmptiesTheRecordAndUndoRefusesOtherOwners)
{
    QTemporaryDir dir;
    const QString record = dir.path() + "/protocol.txt";
    // A record left by a run with another owner.
    ProtocolFile::Write(record, {"old", "new"});
    WriteProtocolOwner(record, "FileRename");
    JobControl control;
    // Undo refuses a record whose owner is not the tester.
    EXPECT_EQ(UndoJpegMove(record, control).error(), JpegUndoError::NotOurs);

    const QString a = writeFile(dir.path() + "/s/a.jpg", "broken");
    const JpegTestReport r =
        SearchInvalidJpegs({{a}, dir.path() + "/d", record, InvalidFileAction::Copy, lgEnglish, {}}, control);
    EXPECT_EQ(r.done(), 1);
    EXPECT_TRUE(QFile::exists(a));
    // The copy uses number 1 and the English folder name, and the source stays.
    EXPECT_TRUE(QFile::exists(dir.path() + "/d/Invalid/Invalid1_a.jpg"));
    // Starts with a line, so an empty result shows that Read replaced the list.
    QStringList lines{"x"};
    ASSERT_TRUE(ProtocolFile::Read(record, &lines));
    // A copy run leaves the record empty.
    EXPECT_TRUE(lines.isEmpty());
    const auto undo = UndoJpegMove(record, control);
    ASSERT_TRUE(undo.hasValue());
    // Undo on an empty record succeeds with nothing to do.
    EXPECT_TRUE(undo->items.empty());
}

TEST(JpegTester, UndoTouchesOnlyAbsolutePathsAndGoesLastMoveFirst)
{
    QTemporaryDir dir;
    const QString record = dir.path() + "/protocol.txt";
    const QString p = dir.path();
    writeFile(p + "/b.jpg", "first");
    writeFile(p + "/c.jpg", "second");
    writeFile(p + "/x.jpg", "foreign");
    // a run a -> b, then c -> a: only last-first undo brings both back
    ProtocolFile::Write(record, {p + "/a.jpg", p + "/b.jpg", p + "/c.jpg", p + "/a.jpg",
                                 "0", p + "/x.jpg", p + "/../y.jpg", p + "/x.jpg"});
    // c becomes a, so a now holds "second" while b holds "first".
    QFile::rename(p + "/c.jpg", p + "/a.jpg");
    WriteProtocolOwner(record, QLatin1String(JpegMoveOwner));
    JobControl control;
    const auto undo = UndoJpegMove(record, control);
    ASSERT_TRUE(undo.hasValue());
    // Two pairs are refused: the one whose original is the relative "0", and the one with "..".
    EXPECT_EQ(undo->count(ItemOutcome::Failed), 2);  // the relative and the ".." pair
    EXPECT_TRUE(QFile::exists(p + "/x.jpg"));        // never moved to "./0" or above the folder
    QFile b(p + "/b.jpg"), c(p + "/c.jpg"), a(p + "/a.jpg");
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // Last pair first puts a back to c, then b back to a. Going first pair first would find a
    // still taken by c's file.
    EXPECT_EQ(c.readAll(), QByteArray("second"));
    EXPECT_FALSE(b.exists());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("first"));
}

// A move run that ends before its first move (nothing invalid, or cancelled at once) leaves its own
// empty record: the last run's record never passes for the tester's, and undo reverts nothing.
TEST(JpegTester, AMoveRunThatMovesNothingLeavesItsOwnEmptyRecord)
{
    QTemporaryDir dir;
    const QString record = dir.path() + "/protocol.txt";
    const QString good = writeFile(dir.path() + "/s/good.jpg", withEoiAt(100, 98));
    const QString bad = writeFile(dir.path() + "/s/bad.jpg", withEoiAt(100, 10));
    const QString renamed = writeFile(dir.path() + "/r/new.txt", "renamed");
    struct Case { const char *name; QString file; bool cancelled; };
    // One run has nothing invalid to move; the other is cancelled before its one bad file moves.
    const Case cases[] = {{"nothing invalid", good, false}, {"cancelled before the first move", bad, true}};
    for (const Case &c : cases) {
        // the run before: a rename of old.txt to new.txt
        ASSERT_TRUE(ProtocolFile::Write(record, {dir.path() + "/r/old.txt", renamed}));
        ASSERT_TRUE(WriteProtocolOwner(record, "FileRename"));
        JobControl control;
        // Cancelled before the run starts.
        if (c.cancelled)
            control.cancel();
        SearchInvalidJpegs({{c.file}, dir.path() + "/d", record, InvalidFileAction::Move, lgEnglish, {}}, control);
        EXPECT_TRUE(QFile::exists(c.file)) << c.name;
        QStringList lines{"x"};
        // Starts with a line, so an empty result shows that Read replaced the list.
        ASSERT_TRUE(ProtocolFile::Read(record, &lines));
        EXPECT_TRUE(lines.isEmpty()) << c.name;
        // The owner is now JpegMove although nothing moved.
        EXPECT_EQ(ReadProtocolOwner(record), "JpegMove") << c.name;
        JobControl undoControl;
        const auto undo = UndoJpegMove(record, undoControl);
        ASSERT_TRUE(undo.hasValue()) << c.name;
        EXPECT_TRUE(undo->items.empty()) << c.name;
        EXPECT_TRUE(QFile::exists(renamed)) << c.name;  // the rename stays done
    }
}

// Relative folders are resolved when the run starts: the record holds absolute paths, so the undo
// finds the files from any current folder.
TEST(JpegTester, RelativePathsAreRecordedAbsolute)
{
    QTemporaryDir dir;
    // The base is canonical, so the expected absolute paths match what the run records.
    const QString base = QDir(dir.path()).canonicalPath();
    const QString record = base + "/protocol.txt";
    writeFile(base + "/pics/a.jpg", withEoiAt(100, 10));
    const QString before = QDir::currentPath();
    // The run goes from inside base, with a relative file and the relative destination "bad".
    ASSERT_TRUE(QDir::setCurrent(base));
    JobControl control;
    const JpegTestReport r =
        SearchInvalidJpegs({{"pics/a.jpg"}, "bad", record, InvalidFileAction::Move, lgEnglish, {}}, control);
    QDir::setCurrent(before);  // the undo runs elsewhere
    ASSERT_EQ(r.done(), 1);
    QStringList lines;
    ASSERT_TRUE(ProtocolFile::Read(record, &lines));
    // Both names are recorded absolute, and the destination is resolved to base/bad.
    EXPECT_EQ(lines, (QStringList{base + "/pics/a.jpg", base + "/bad/Invalid/Invalid1_a.jpg"}));
    const auto undo = UndoJpegMove(record, control);
    ASSERT_TRUE(undo.hasValue());
    // Undo works from the earlier current folder and brings the file back.
    EXPECT_EQ(undo->done(), 1);
    EXPECT_TRUE(QFile::exists(base + "/pics/a.jpg"));
}
