// Gathering, the folder rename run, its write-ahead record and its undo, on real temporary trees.
#include "core/common/Job.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/folders/FolderGather.h"
#include "core/folders/FolderNames.h"
#include "core/folders/FolderRenameRun.h"
#include "core/folders/FolderRenameTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnelle;

namespace {

// Each test gets a fresh temporary directory: tree/ holds the folders being renamed and work/
// holds the undo record, so the record lies outside the renamed tree unless a test moves it there.
class FolderRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // root keeps its trailing slash; the expected scanRoot and the relative paths in Tree rely
        // on it, and Selected drops it for currentFolder.
        root = dir.path() + "/tree/";
        work = dir.path() + "/work/";
        QDir().mkpath(root);
        QDir().mkpath(work);
        record = work + "Protokoll.txt";
    }

    void Make(std::initializer_list<const char *> folders)
    {
        for (const char *f : folders)
            ASSERT_TRUE(QDir().mkpath(root + QString::fromUtf8(f)));
    }

    bool Exists(const QString &relative) const { return QFileInfo(root + relative).isDir(); }

    // Every folder below root, hidden ones included, as sorted relative paths, so one comparison
    // checks the whole tree; QString sorting puts capitals before small letters ("B" before "b").
    QStringList Tree() const
    {
        QStringList all;
        const QDir base(root);
        QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories;
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, flags);
        while (it.hasNext())
            all << base.relativeFilePath(it.next());
        all.sort();
        return all;
    }

    // The record read back as lines; the tests expect them in pairs of old path followed by new
    // path.
    QStringList RecordLines() const
    {
        QStringList lines;
        ProtocolFile::Read(record, &lines);
        return lines;
    }

    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros only work in functions
    // returning void.
    FolderRenamePlan Plan(const FolderRenameParams &params, const FolderSource &source)
    {
        const auto folders = GatherFolders(source, params.recursive);
        EXPECT_TRUE(folders);
        const auto plan = ComputeFolderNames(params, *folders);
        EXPECT_TRUE(plan);
        return *plan;
    }

    // Every selected entry gets its full path under root and its plain name; folder marks it as a
    // folder or a file.
    FolderSource Selected(std::initializer_list<const char *> names, bool folder = true)
    {
        FolderSource source;
        source.currentFolder = root.chopped(1);
        for (const char *n : names)
            source.selection.append({root + n, QString::fromUtf8(n), true, folder});
        return source;
    }

    QTemporaryDir dir;
    QString root, work, record;
    // One JobControl shared by a test's runs and undos; nothing here asks it to stop.
    JobControl control;
};

// b.zip is a real folder but is left out like the file f.txt; only a and c are gathered, with
// scanRoot the folder the list shows.
TEST_F(FolderRun, GatherSelectionSkipsFilesAndZipFoldersAndNeedsOne)
{
    Make({"a", "b.zip", "c"});
    FolderSource source = Selected({"a", "b.zip", "c"});
    source.selection.append({root + "f.txt", "f.txt", true, false});
    const auto list = GatherFolders(source, false);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->scanRoot, root);
    EXPECT_EQ(list->paths, (QStringList{root + "a", root + "c"}));

    // A selection with nothing renamable left gives NoFolderMarked, and that code has its own user
    // text.
    const auto none = GatherFolders(Selected({"b.zip"}), false);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().code, FolderCheckCode::NoFolderMarked);
    EXPECT_EQ(FolderCheckText(none.error(), lgEnglish), "No folder marked yet !");
}

TEST_F(FolderRun, GatherTreeListsParentsFirstWithoutDotFoldersAndTheRoot)
{
    // top/.git and its subfolder must not be gathered, and top itself, the scan root, is never in
    // the list.
    Make({"top/a/b", "top/.git/x", "top/c"});
    FolderSource source = Selected({"top"});
    const auto list = GatherFolders(source, true);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->scanRoot, root + "top/");
    QStringList sorted = list->paths;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{root + "top/a", root + "top/a/b", root + "top/c"}));
    // Parents come before their subfolders, so a parent's entry is always ahead of its children.
    EXPECT_LT(list->paths.indexOf(root + "top/a"), list->paths.indexOf(root + "top/a/b"));

    // Nothing selected: the tree of the folder the list shows.
    source.selection.clear();
    // With no selection the tree of currentFolder is gathered: top, top/a, top/a/b and top/c make
    // 4, with .git again left out.
    EXPECT_EQ(GatherFolders(source, true)->paths.size(), 4);
}

TEST_F(FolderRun, SelectionRunRecordsEachMoveAndUndoRestores)
{
    Make({"Fotos", "abc"});
    FolderRenameParams p;
    p.rule = FolderRule::Insert;
    p.insertText = "_old";
    // Position 10 lies past both names, so the text is appended: "Fotos" becomes "Fotos_old" and
    // "abc" becomes "abc_old".
    p.insertPosition = 10;
    const FolderRenamePlan plan = Plan(p, Selected({"Fotos", "abc"}));
    const FolderRenameReport report = ApplyFolderRename(plan, record, control);
    EXPECT_FALSE(report.stopped);
    EXPECT_TRUE(report.recordWritten);
    EXPECT_EQ(report.items.done(), 2);
    EXPECT_EQ(Tree(), (QStringList{"Fotos_old", "abc_old"}));
    // One old/new pair per move, in plan order.
    EXPECT_EQ(RecordLines(), (QStringList{root + "Fotos", root + "Fotos_old", root + "abc", root + "abc_old"}));
    // The owner tag is what lets undo refuse records written by other tools.
    EXPECT_EQ(ReadProtocolOwner(record), FolderRenameOwner);

    // Undo moves each new path back to its old one; the whole tree comes back.
    const FolderRenameReport undo = UndoFolderRename(record, control);
    EXPECT_FALSE(undo.stopped);
    EXPECT_EQ(undo.items.failed(), 0);
    EXPECT_EQ(Tree(), (QStringList{"Fotos", "abc"}));
}

TEST_F(FolderRun, RecursiveRunRenamesEveryFolderOfTheTreeAndUndoRestoresIt)
{
    Make({"top/a/b/c", "top/a/d", "top/e"});
    // Two identical passes: the second runs and undoes again on the restored tree, with the record
    // left behind by the first pass still in place.
    for (FolderRenameParams p : {FolderRenameParams{}, FolderRenameParams{}}) {
        p.rule = FolderRule::Case;
        p.caseMode = cmUpperCase;
        p.recursive = true;
        const FolderRenameReport report = ApplyFolderRename(Plan(p, Selected({"top"})), record, control);
        EXPECT_EQ(report.items.failed(), 0);
        // Every level below top is upper-cased; top, the scan root, keeps its name.
        EXPECT_EQ(Tree(), (QStringList{"top", "top/A", "top/A/B", "top/A/B/C", "top/A/D", "top/E"}));
        // Undo walks the pairs backwards: parents get their old names before their subfolders.
        EXPECT_EQ(UndoFolderRename(record, control).items.failed(), 0);
        EXPECT_EQ(Tree(), (QStringList{"top", "top/a", "top/a/b", "top/a/b/c", "top/a/d", "top/e"}));
    }
}

TEST_F(FolderRun, FailedMovesStayOutOfTheRecordAndTheRunGoesOn)
{
    // "B" already exists beside "b", so renaming b to B cannot succeed, while a and c around it
    // still can.
    Make({"a", "b", "B", "c"});
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    const FolderRenameReport report = ApplyFolderRename(Plan(p, Selected({"a", "b", "c"})), record, control);
    ASSERT_EQ(report.items.items.size(), 3u);
    EXPECT_EQ(report.items.items[1].outcome, ItemOutcome::Failed);
    EXPECT_EQ(report.items.items[1].reason, FolderRenameFailure::MoveFailed);
    // The MoveFailed text names the folder's old path, with \r separating its lines.
    EXPECT_EQ(FolderFailureText(report.items.items[1], false, lgEnglish),
              "Folder couldn`t be renamed.\rMaybe the folder " + root + "b\ris write protected or in use.");
    // The failed move leaves no pair, so undo never touches b or the B that was already there.
    EXPECT_EQ(RecordLines(), (QStringList{root + "a", root + "A", root + "c", root + "C"}));
    EXPECT_EQ(Tree(), (QStringList{"A", "B", "C", "b"}));
}

// A selection naming a folder and, after it, one of its subfolders: once the parent has its new
// name the subfolder's listed path is gone, so its move fails (it is never reached through the
// renamed parent) and the record stays exact.
TEST_F(FolderRun, AFolderRenamedEarlierInTheRunIsNotFollowedToItsSubfolders)
{
    Make({"p/c", "q"});
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    // The parent p is renamed before p/c is reached, so the listed path root + "p/c" no longer
    // exists when its turn comes.
    const FolderRenameReport report = ApplyFolderRename(Plan(p, Selected({"q", "p", "p/c"})), record, control);
    ASSERT_EQ(report.items.items.size(), 3u);
    EXPECT_EQ(report.items.items[2].reason, FolderRenameFailure::MoveFailed);
    EXPECT_EQ(Tree(), (QStringList{"P", "P/c", "Q"}));
    // Only the two real moves are recorded; undoing P restores p/c under its old parent, as the
    // next tree check shows.
    EXPECT_EQ(RecordLines(), (QStringList{root + "q", root + "Q", root + "p", root + "P"}));
    EXPECT_EQ(UndoFolderRename(record, control).items.failed(), 0);
    EXPECT_EQ(Tree(), (QStringList{"p", "p/c", "q"}));
}

TEST_F(FolderRun, NamesThatCannotBeFolderNamesFailWithoutARecordedPair)
{
    Make({"Documents", "x"});
    FolderRenameParams shorten;
    shorten.rule = FolderRule::Shorten;
    // shortenTo 0 gives an empty name, and "../y" contains a slash; neither is a usable folder
    // name, so both fail before any move and leave no pair.
    shorten.shortenTo = 0;
    FolderRenameParams slash;
    slash.series = "x";
    slash.replaceBy = "../y";
    for (const auto &[params, name] : {std::pair{shorten, "Documents"}, std::pair{slash, "x"}}) {
        const FolderRenameReport report = ApplyFolderRename(Plan(params, Selected({name})), record, control);
        ASSERT_EQ(report.items.items.size(), 1u) << name;
        EXPECT_EQ(report.items.items[0].reason, FolderRenameFailure::InvalidName) << name;
        EXPECT_TRUE(RecordLines().isEmpty()) << name;
    }
    EXPECT_EQ(Tree(), (QStringList{"Documents", "x"}));
}

// An invalid new name gets the tool's one failure text, naming the whole intended name.
TEST_F(FolderRun, AnInvalidNewNameIsReportedWithTheFailureTextAndTheWholeName)
{
    Make({"x"});
    FolderRenameParams slash;
    slash.series = "x";
    slash.replaceBy = "a/b";
    const FolderRenameReport report = ApplyFolderRename(Plan(slash, Selected({"x"})), record, control);
    ASSERT_EQ(report.items.items.size(), 1u);
    // Unlike the MoveFailed text above, which names the old folder, this text names the intended
    // path root + "a/b".
    EXPECT_EQ(FolderFailureText(report.items.items[0], false, lgEnglish),
              "Folder couldn`t be renamed.\rMaybe the folder " + root + "a/b\ris write protected or in use.");
    EXPECT_EQ(FolderFailureText(report.items.items[0], false, lgGerman),
              QString::fromUtf8("Verzeichnis konnte nicht umbenannt werden.\rMöglicherweise ist das Verzeichnis ") + root
                  + QString::fromUtf8("a/b\rschreibgeschützt oder in Gebrauch."));
}

// The record holds one path per line: a folder whose name has a line break is left with its own
// message, and the folders after it are still renamed and undone.
TEST_F(FolderRun, ANameWithALineBreakSkipsThatFolderOnly)
{
    // "b\nc" is a legal folder name on this file system but cannot be written as one line of the
    // record.
    Make({"a", "b\nc", "d"});
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    const FolderRenameReport report = ApplyFolderRename(Plan(p, Selected({"a", "b\nc", "d"})), record, control);
    EXPECT_FALSE(report.stopped);
    ASSERT_EQ(report.items.items.size(), 3u);
    EXPECT_EQ(report.items.items[1].outcome, ItemOutcome::Failed);
    EXPECT_EQ(report.items.items[1].reason, FolderRenameFailure::Unrecordable);
    EXPECT_EQ(FolderFailureText(report.items.items[1], false, lgEnglish),
              "The folder " + root + "b\nc\rwas not renamed: the undo record cannot hold a name with a line break.");
    EXPECT_FALSE(FolderFailureText(report.items.items[1], false, lgGerman).isEmpty());
    // Capitals sort before small letters, so "b\nc" comes last.
    EXPECT_EQ(Tree(), (QStringList{"A", "D", "b\nc"}));
    EXPECT_EQ(RecordLines(), (QStringList{root + "a", root + "A", root + "d", root + "D"}));
    EXPECT_EQ(UndoFolderRename(record, control).items.failed(), 0);
    EXPECT_EQ(Tree(), (QStringList{"a", "b\nc", "d"}));
}

TEST_F(FolderRun, ABusyRecordOrOneThatCannotBeWrittenStopsBeforeAnythingMoves)
{
    Make({"a"});
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    const FolderRenamePlan plan = Plan(p, Selected({"a"}));
    {
        // The test holds the record's lock file itself, so the run finds the record busy; the lock
        // is released at the end of this block, before the next run.
        QLockFile other(record + ".lock");
        ASSERT_TRUE(other.tryLock(0));
        const FolderRenameReport busy = ApplyFolderRename(plan, record, control);
        ASSERT_TRUE(busy.stopped);
        EXPECT_EQ(busy.stopped->code, FolderCheckCode::RecordBusy);
    }
    // The folder "missing" does not exist, so the record cannot be written; in both cases "a"
    // keeps its name.
    const FolderRenameReport unwritable = ApplyFolderRename(plan, work + "missing/Protokoll.txt", control);
    ASSERT_TRUE(unwritable.stopped);
    EXPECT_EQ(unwritable.stopped->code, FolderCheckCode::RecordNotWritten);
    EXPECT_TRUE(Exists("a"));
}

TEST_F(FolderRun, TheFolderHoldingTheRecordIsNeverRenamed)
{
    // The record now lies inside w; renaming w would move the record's own folder, so the run
    // refuses it with OwnRecord.
    record = root + "w/Protokoll.txt";
    Make({"w"});
    FolderRenameParams p;
    p.rule = FolderRule::Case;
    p.caseMode = cmUpperCase;
    const FolderRenameReport report = ApplyFolderRename(Plan(p, Selected({"w"})), record, control);
    ASSERT_EQ(report.items.items.size(), 1u);
    EXPECT_EQ(report.items.items[0].reason, FolderRenameFailure::OwnRecord);
    EXPECT_TRUE(Exists("w"));
}

TEST_F(FolderRun, UndoRevertsOnlyItsOwnRecordAndOnlySafeInPlacePairs)
{
    Make({"new", "keep"});
    ASSERT_TRUE(ProtocolFile::Write(record, {root + "old", root + "new"}));
    // An empty owner writes no tag at all; both the missing tag and another tool's tag are refused
    // before any move, so "new" is not moved back to "old".
    for (const char *owner : {"", "FileRename"}) {
        ClearProtocolOwner(record);
        if (*owner)
            WriteProtocolOwner(record, owner);
        const FolderRenameReport refused = UndoFolderRename(record, control);
        ASSERT_TRUE(refused.stopped) << owner;
        EXPECT_EQ(refused.stopped->code, FolderCheckCode::RecordOfOtherTool);
    }
    EXPECT_TRUE(Exists("new"));

    // Pairs this tool never writes: relative, "..", or a move into another folder.
    const QStringList unsafe = {"keep", "moved", root + "keep", root + "../keep2", root + "keep",
                                root + "new/keep"};
    // Three pairs, each old then new: a relative pair, one whose old path goes through "..", and
    // one whose old path lies in another folder; each is refused as UnsafePath and the tree stays
    // the same.
    ASSERT_TRUE(ProtocolFile::Write(record, QStringList{unsafe[1], unsafe[0]} + QStringList{unsafe[3], unsafe[2]}
                                                + QStringList{unsafe[5], unsafe[4]}));
    WriteProtocolOwner(record, FolderRenameOwner);
    const FolderRenameReport undo = UndoFolderRename(record, control);
    EXPECT_EQ(undo.items.failed(), 3);
    for (const FolderRenameResult &item : undo.items.items)
        EXPECT_EQ(item.reason, FolderRenameFailure::UnsafePath) << qPrintable(item.path);
    EXPECT_EQ(Tree(), (QStringList{"keep", "new"}));
}

// A run killed midway leaves a record of exactly the moves done; undo brings the tree back.
TEST_F(FolderRun, KilledRunLeavesAnExactRecord)
{
    // 400 folders make the run last long enough for the kill to land midway; three-digit
    // zero-padded names keep the sorted tree in numeric order.
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(QDir().mkpath(root + QString("d%1").arg(i, 3, 10, QChar('0'))));
    FolderRenameParams p;
    p.rule = FolderRule::Insert;
    p.insertText = "_x";
    p.insertPosition = 0;
    // Position 0 counted from the end appends, so d000 becomes d000_x.
    p.insertFrom = pfEnd;
    FolderSource source;
    source.currentFolder = root.chopped(1);
    for (int i = 0; i < 400; ++i) {
        const QString n = QString("d%1").arg(i, 3, 10, QChar('0'));
        source.selection.append({root + n, n, true, true});
    }
    const FolderRenamePlan plan = Plan(p, source);
    // The child runs with its own JobControl and leaves through _exit, which skips static
    // destructors and atexit handlers, so the child never runs the test framework's teardown.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JobControl own;
        ApplyFolderRename(plan, record, own);
        _exit(0);
    }
    // Kill once the run is under way.
    for (int spin = 0; spin < 20000 && !QFileInfo::exists(root + "d020_x"); ++spin)
        usleep(50);
    // SIGKILL ends the run with no chance to finish or tidy up the record; the wait above gives up
    // after 20000 × 50 µs, about one second.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const QStringList lines = RecordLines();
    // The record must hold whole pairs only.
    ASSERT_EQ(lines.size() % 2, 0);
    EXPECT_GE(lines.size(), 2);
    // The pairs of moves that happened come first; behind them at most the pairs written ahead of
    // moves that never happened, whose folders still have their old names.
    bool ahead = false;
    // Walking the pairs in order: while a pair's new path exists, its old path must be gone
    // (moved); once a pair's new path is missing, that pair and all later ones must still have
    // their old folder and no new one.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        ahead = ahead || !QFileInfo(lines[i + 1]).isDir();
        EXPECT_EQ(QFileInfo(lines[i]).isDir(), ahead) << qPrintable(lines[i]);
        EXPECT_NE(QFileInfo(lines[i + 1]).isDir(), ahead) << qPrintable(lines[i + 1]);
    }
    // No move happened without its pair.
    int moved = 0;
    for (int i = 0; i < 400; ++i)
        moved += QFileInfo::exists(root + QString("d%1_x").arg(i, 3, 10, QChar('0')));
    // Every move had its pair written first, so the moved folders can never outnumber the pairs.
    EXPECT_GE(lines.size() / 2, moved);
    EXPECT_EQ(UndoFolderRename(record, control).items.failed(), 0);  // pairs never moved are skipped
    QStringList expected;
    for (int i = 0; i < 400; ++i)
        expected << QString("d%1").arg(i, 3, 10, QChar('0'));
    EXPECT_EQ(Tree(), expected);
}

} // namespace
