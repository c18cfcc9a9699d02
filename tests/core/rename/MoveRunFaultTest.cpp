// The move run and its undo under faults: duplicates, a full or missing record, its own record,
// chains, hostile records and folders swapped behind the run's back.
#include "RenameTestSupport.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/common/MoveRun.h"
#include "core/rename/RenameStrings.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

using MoveFaults = RenameFixture;

QByteArray Content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList RecordLines(const QString &path)
{
    QStringList lines;
    ProtocolFile::Read(path, &lines);
    return lines;
}

MoveRunOptions RenameOptions(const QString &record)
{
    MoveRunOptions o;
    o.protocolPath = record;
    o.owner = QString::fromLatin1(RenameProtocolOwner);
    return o;
}

/// A tmpfs of `size` at `path` (root only); unmounted with the object.
class SmallMount
{
public:
    SmallMount(const QString &path, const char *options)
        : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallMount()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// A file listed twice: the gathering keeps it once, and a run given it twice takes the failed
// pair back out, so undo never moves the foreign file that blocked it.
TEST_F(MoveFaults, AFileListedTwiceIsMovedOnceAndUndoLeavesForeignFilesAlone)
{
    MakeFiles({"A.txt"}, "a");
    MakeFiles({"n1.txt"}, "foreign");
    JobControl control;
    // a sorting tool may hand in duplicates: a -> n1 fails (taken), a -> n2 works
    const RenameRunReport report = ApplyMoves(RenameOptions(tool.ProtocolPath()), {root + "A.txt", root + "A.txt"},
                                              {root + "n1.txt", root + "n2.txt"}, control);
    ASSERT_EQ(report.items.items.size(), 2u);
    EXPECT_EQ(report.items.items[0].reason, RenameFailure::MoveFailed);
    EXPECT_EQ(report.items.items[1].outcome, ItemOutcome::Done);
    EXPECT_EQ(RecordLines(tool.ProtocolPath()), (QStringList{root + "A.txt", root + "n2.txt"}));
    const RenameUndoReport undo = UndoRename(tool.ProtocolPath(), control);
    EXPECT_EQ(undo.items.failed(), 0);
    EXPECT_EQ(Content(root + "A.txt"), "a");
    EXPECT_EQ(Content(root + "n1.txt"), "foreign");

    // the gathering lists each file once: the same path twice, or a file matching two masks
    struct Case { const char *name; bool recursive; QString filter; };
    const Case cases[] = {{"same path twice", false, "*.*"}, {"two masks", true, "*.txt|*.TXT"}};
    for (const Case &c : cases) {
        TRenameSettings &s = tool.Settings();
        s.Recursive = c.recursive;
        s.FileExtFilter = c.filter;
        s.Option = roInsert;
        s.InsertText = "x_";
        explorer.SelectFiles({root + "A.txt", root + "A.txt"});
        explorer.SetCurrentFolder(root);
        ASSERT_TRUE(tool.Preview()) << c.name;
        EXPECT_EQ(tool.OldNames().count(root + "A.txt"), 1) << c.name;
        EXPECT_EQ(QStringList(tool.OldNames()).removeDuplicates(), 0) << c.name;
    }
}

// A chain a->b, c->a comes back with one undo: the pairs are reverted last first.
TEST_F(MoveFaults, UndoOfAChainRevertsInTheReverseOrder)
{
    MakeFiles({"a"}, "first");
    MakeFiles({"c"}, "third");
    JobControl control;
    const RenameRunReport run = ApplyMoves(RenameOptions(tool.ProtocolPath()), {root + "a", root + "c"},
                                           {root + "b", root + "a"}, control);
    ASSERT_EQ(run.items.done(), 2);
    const RenameUndoReport undo = UndoRename(tool.ProtocolPath(), control);
    EXPECT_EQ(undo.items.failed(), 0);
    EXPECT_EQ(Content(root + "a"), "first");
    EXPECT_EQ(Content(root + "c"), "third");
    EXPECT_FALSE(Exists("b"));
}

// The record that cannot be written ends the run at once, with one message naming it.
TEST_F(MoveFaults, ARecordThatCannotBeWrittenStopsTheRunWithOneMessage)
{
    const QStringList files = Select({"a.txt", "b.txt", "c.txt"});
    MakeFiles({"blocker"});
    SmallMount readOnly(root + "ro", "size=64k,mode=0755,ro");
    struct Case { const char *name; QString workingDirectory; bool needsRoot; };
    const Case cases[] = {
        {"missing folder", root + "gone/", false},
        {"a file in the way", root + "blocker/", false},
        {"read-only file system", root + "ro/", true},
    };
    for (const Case &c : cases) {
        if (c.needsRoot && !readOnly.mounted())
            continue;  // only root can mount; the other cases still run
        TRenameSettings &s = tool.Settings();
        s.WorkingDirectory = c.workingDirectory;
        s.MainName = "n";
        sink.Clear();
        tool.RenameFiles();
        for (const QString &f : files)
            EXPECT_TRUE(QFile::exists(f)) << c.name;
        ASSERT_EQ(sink.Count(), 2) << c.name << ": the question, then one message";
        const QString text = sink.LastText();
        EXPECT_TRUE(text.contains(tool.ProtocolPath())) << c.name << text.toStdString();
        EXPECT_TRUE(text.startsWith(LangStr(RenameStrings::RecordNotWritten, lgEnglish).section(u'%', 0, 0)))
            << text.toStdString();
    }
}

// Disk full in the middle of a run: the record is cut back to its last whole pair, the run ends
// there, and undo brings every moved file back.
TEST_F(MoveFaults, DiskFullCutsTheRecordBackAndEndsTheRun)
{
    SmallMount full(root + "full", "size=64k,mode=0755");
    if (!full.mounted())
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names.append(QStringLiteral("%1-a-rather-long-file-name-so-that-the-record-fills-the-disk-soon.dat")
                         .arg(i, 4, 10, QChar(u'0')));
    const QStringList paths = MakeFiles(names, "");
    explorer.SelectFiles(paths);
    TRenameSettings &s = tool.Settings();
    s.WorkingDirectory = root + "full/";
    s.Option = roInsert;
    s.InsertText = "moved_";
    JobControl control;
    const auto plan = PlanRename(s, RenameSource::FromSelection(explorer), control);
    ASSERT_TRUE(plan);
    const RenameRunReport report = ApplyRename(s, *plan, control);
    ASSERT_TRUE(report.stopped);
    EXPECT_EQ(report.stopped->code, RenameCheckCode::RecordNotWritten);
    EXPECT_EQ(report.stopped->detail, tool.ProtocolPath());

    const QStringList lines = RecordLines(tool.ProtocolPath());
    ASSERT_EQ(lines.size() % 2, 0);
    int moved = 0;
    for (int i = 0; i < names.size(); ++i)
        moved += Exists("moved_" + names[i]) ? 1 : 0;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, names.size());
    EXPECT_EQ(lines.size() / 2, moved);  // every recorded pair moved, nothing moved unrecorded
    for (int k = 0; k < lines.size(); k += 2)
        EXPECT_EQ(lines[k + 1], root + "moved_" + lines[k].mid(root.size())) << k;

    const RenameUndoReport undo = UndoRename(tool.ProtocolPath(), control);
    EXPECT_EQ(undo.items.failed(), 0);
    for (const QString &p : paths)
        ASSERT_TRUE(QFile::exists(p)) << p.toStdString();
}

// The run never moves its record: not by its name, not through another spelling of the working
// folder, not as part of a folder that holds it.
TEST_F(MoveFaults, ARunNeverMovesItsOwnRecord)
{
    const QString record = tool.ProtocolPath();
    ASSERT_TRUE(ProtocolFile::Write(record, {root + "x", root + "y"}));
    ASSERT_TRUE(QFile::link(root + "work", root + "worklink"));
    struct Case { const char *name; QString workingDirectory; QString old, target; };
    const Case cases[] = {
        {"the record by name", root + "work/", record, root + "work/moved.txt"},
        {"through a linked working folder", root + "worklink/", record, root + "work/moved.txt"},
        {"the folder holding it", root + "work/", root + "work", root + "elsewhere"},
    };
    for (const Case &c : cases) {
        MoveRunOptions o = RenameOptions(ProtocolFile::PathFor(c.workingDirectory, "Protokoll.txt"));
        JobControl control;
        const RenameRunReport r = ApplyMoves(o, {c.old}, {c.target}, control);
        ASSERT_EQ(r.items.items.size(), 1u) << c.name;
        EXPECT_EQ(r.items.items[0].reason, RenameFailure::OwnRecord) << c.name;
        EXPECT_TRUE(QFile::exists(record)) << c.name;
        // the run started, so its own (empty) record replaced the last one in place
        EXPECT_TRUE(RecordLines(record).isEmpty()) << c.name;
    }
}

// A folder swapped for a link while the question was open: the run refuses it instead of renaming
// the files the link points to.
TEST_F(MoveFaults, AFolderSwappedAfterGatheringIsNotFollowed)
{
    MakeFiles({"photos/a.jpg"}, "mine");
    MakeFiles({"other/a.jpg"}, "not mine");
    explorer.SelectFiles({root + "photos/a.jpg"});
    TRenameSettings &s = tool.Settings();
    s.Option = roInsert;
    s.InsertText = "x_";
    JobControl control;
    const auto plan = PlanRename(s, RenameSource::FromSelection(explorer), control);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(QDir(root).rename("photos", "photos-real"));
    ASSERT_TRUE(QFile::link(root + "other", root + "photos"));
    const RenameRunReport report = ApplyRename(s, *plan, control);
    ASSERT_EQ(report.items.items.size(), 1u);
    EXPECT_EQ(report.items.items[0].reason, RenameFailure::FolderChanged);
    EXPECT_TRUE(Exists("other/a.jpg") && !Exists("other/x_a.jpg"));
    EXPECT_TRUE(Exists("photos-real/a.jpg"));
}

// Undo obeys only a sane record of its own tool, and says what it could not move back.
TEST_F(MoveFaults, UndoRefusesRecordsItCannotTrust)
{
    const QString record = tool.ProtocolPath();
    const QByteArray recordBytes = QFile::encodeName(record);
    struct Case { const char *name; std::function<void()> make; RenameCheckCode refused; };
    const Case cases[] = {
        {"no owner beside it", [&] { ProtocolFile::Write(record, {root + "o", root + "n"}); },
         RenameCheckCode::NoOwnRecord},
        {"another tool's", [&] { ProtocolFile::Write(record, {root + "o", root + "n"}); WriteProtocolOwner(record, "FileSort"); },
         RenameCheckCode::RecordOfOtherTool},
        {"a FIFO", [&] { ::mkfifo(recordBytes.constData(), 0600); WriteProtocolOwner(record, RenameProtocolOwner); },
         RenameCheckCode::RecordUnreadable},
        {"a link to /dev/zero", [&] { QFile::link("/dev/zero", record); WriteProtocolOwner(record, RenameProtocolOwner); },
         RenameCheckCode::RecordUnreadable},
        {"an endless line", [&] {
             QFile f(record);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(ProtocolFile::MaxLineBytes + 1, 'x'));
             f.close();
             WriteProtocolOwner(record, RenameProtocolOwner);
         }, RenameCheckCode::RecordUnreadable},
    };
    MakeFiles({"n"});
    for (const Case &c : cases) {
        QFile::remove(record);
        ClearProtocolOwner(record);
        c.make();
        JobControl control;
        const RenameUndoReport undo = UndoRename(record, control);
        ASSERT_TRUE(undo.refused) << c.name;
        EXPECT_EQ(undo.refused->code, c.refused) << c.name;
        EXPECT_TRUE(Exists("n")) << c.name;
    }

    // relative and ".." lines are never followed; what could not be reverted is told once
    QFile::remove(record);
    MakeFiles({"n2", "taken", "n3"});
    ProtocolFile::Write(record, {"relative/o", root + "n", root + "x/../o", root + "n2", root + "taken", root + "n3"});
    WriteProtocolOwner(record, RenameProtocolOwner);
    sink.Clear();
    tool.Undo();
    EXPECT_TRUE(Exists("n") && Exists("n2") && Exists("n3"));
    ASSERT_EQ(sink.Count(), 1);
    EXPECT_TRUE(sink.LastText().startsWith("3 file(s) could not be moved back")) << sink.LastText().toStdString();
    EXPECT_TRUE(sink.LastText().contains(root + "n3 -> " + root + "taken")) << sink.LastText().toStdString();
}

// A run that moves nothing (a missing library leaves every name as it is) still replaces the last
// record with its own empty one: an undo after it moves nothing of the run before back.
TEST_F(MoveFaults, ARunThatMovesNothingLeavesItsOwnEmptyRecord)
{
    Select({"a.txt"});
    MakeFiles({"n"});  // the last run renamed o to n
    const QString record = tool.ProtocolPath();
    ASSERT_TRUE(ProtocolFile::Write(record, {root + "o", root + "n"}));
    ASSERT_TRUE(WriteProtocolOwner(record, RenameProtocolOwner));
    TRenameSettings &s = tool.Settings();
    s.Option = roExternal;
    s.DllName = "/nonexistent/libnothing.so";
    tool.RenameFiles();
    EXPECT_TRUE(RecordLines(record).isEmpty());
    EXPECT_EQ(ReadProtocolOwner(record), RenameProtocolOwner);
    tool.Undo();
    EXPECT_TRUE(Exists("n") && !Exists("o"));
}

} // namespace
