// The run and the undo as reports: an outcome per file, the owner beside the record, refusals.
#include "RenameTestSupport.h"

#include "core/common/MoveRunTexts.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/rename/RenameTask.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLockFile>
#include <QTimer>

using namespace varnelle;
using namespace varnelle::test;

namespace {

using RenameReport = RenameFixture;

// Builds a plan from the two name lists alone; every other plan field stays default-constructed.
RenamePlan PlanOf(const QStringList &oldNames, const QStringList &newNames)
{
    RenamePlan plan;
    plan.oldNames = oldNames;
    plan.newNames = newNames;
    return plan;
}

TEST_F(RenameReport, OutcomePerFileInRunOrderAndTheOwnerBesideTheRecord)
{
    MakeFiles({"a.txt", "same.txt", "taken-src.txt", "taken.txt"});
    const TRenameSettings &s = tool.Settings();
    // a.txt moves into a subfolder that does not exist yet. same.txt keeps its name and is
    // skipped. taken-src.txt would land on the existing taken.txt and fails. gone.txt does not
    // exist and fails too.
    const RenamePlan plan = PlanOf({root + "a.txt", root + "same.txt", root + "taken-src.txt", root + "gone.txt"},
                                   {root + "new/a2.txt", root + "same.txt", root + "taken.txt", root + "g.txt"});
    JobControl control;
    const RenameRunReport report = ApplyRename(s, plan, control);
    ASSERT_EQ(report.items.items.size(), 4u);
    const auto &items = report.items.items;
    EXPECT_EQ(items[0].outcome, ItemOutcome::Done);
    EXPECT_EQ(items[0].target, root + "new/a2.txt");
    EXPECT_EQ(items[1].outcome, ItemOutcome::Skipped);
    EXPECT_EQ(items[2].outcome, ItemOutcome::Failed);
    EXPECT_EQ(items[2].reason, RenameFailure::MoveFailed);
    EXPECT_EQ(items[3].reason, RenameFailure::MoveFailed);
    // In a move run, a failed move counts as a reported failure; the copy run below shows the
    // opposite.
    EXPECT_TRUE(IsReportedFailure(items[2]));
    EXPECT_EQ(report.items.failed(), 2);
    // One completed move is enough to make an undo possible, even with two failures.
    EXPECT_TRUE(report.undoPossible);
    // done() counts every handled item, including the skipped and failed ones, not only the
    // successful moves.
    EXPECT_EQ(control.done(), 4);
    EXPECT_TRUE(Exists("new/a2.txt") && Exists("taken-src.txt"));
    // The run writes its owner tag beside the record, and undo checks that tag.
    EXPECT_EQ(ReadProtocolOwner(tool.ProtocolPath()), RenameProtocolOwner);

    // Undo reads the record this run wrote and moves new/a2.txt back to a.txt.
    const RenameUndoReport undo = UndoRename(tool.ProtocolPath(), control);
    EXPECT_FALSE(undo.refused);
    ASSERT_EQ(undo.items.items.size(), 1u);  // failed moves were taken back out of the record
    EXPECT_EQ(undo.items.done(), 1);
    EXPECT_TRUE(Exists("a.txt"));
}

TEST_F(RenameReport, ACopyRunIsNotUndoableAndItsFailuresAreNotReported)
{
    MakeFiles({"a.txt", "b.txt", "b-copy.txt"});
    // The record starts out owned by another tool. b-copy.txt already exists, so the second copy
    // fails.
    ASSERT_TRUE(WriteProtocolOwner(tool.ProtocolPath(), "FileSort"));
    TRenameSettings s = tool.Settings();
    s.Target = rtCopy;
    JobControl control;
    const RenameRunReport report = ApplyRename(
        s, PlanOf({root + "a.txt", root + "b.txt"}, {root + "a-copy.txt", root + "b-copy.txt"}), control);
    // A copy leaves the originals where they are, so there is nothing to undo.
    EXPECT_FALSE(report.undoPossible);
    ASSERT_EQ(report.items.items.size(), 2u);
    EXPECT_EQ(report.items.items[0].outcome, ItemOutcome::Done);
    EXPECT_EQ(report.items.items[1].reason, RenameFailure::CopyFailed);
    // The copy failure stays in the report with its reason but is not counted as a reported
    // failure.
    EXPECT_FALSE(IsReportedFailure(report.items.items[1]));
    EXPECT_TRUE(Exists("a.txt") && Exists("a-copy.txt"));
    // the emptied record belongs to no tool any more
    EXPECT_TRUE(ReadProtocolOwner(tool.ProtocolPath()).isEmpty());
}

TEST_F(RenameReport, UndoRefusesAnotherToolsRecordAndUnsafePaths)
{
    MakeFiles({"n1", "n2"});
    const QString record = tool.ProtocolPath();
    // Three old/new pairs: an absolute one, one whose old path is relative, and one whose old path
    // holds a .. segment. Both of the last two pairs name n2 as the new file.
    ASSERT_TRUE(ProtocolFile::Write(record, {root + "o1", root + "n1", "relative/o2", root + "n2",
                                             root + "x/../o3", root + "n2"}));
    ASSERT_TRUE(WriteProtocolOwner(record, "FileSort"));
    JobControl control;
    RenameUndoReport undo = UndoRename(record, control);
    // The other tool's owner tag refuses the undo before any pair is tried, so n1 stays where it
    // is.
    ASSERT_TRUE(undo.refused);
    EXPECT_EQ(undo.refused->code, RenameCheckCode::RecordOfOtherTool);
    EXPECT_EQ(undo.refused->detail, "FileSort");
    EXPECT_TRUE(undo.items.items.empty());
    EXPECT_TRUE(Exists("n1"));

    ASSERT_TRUE(WriteProtocolOwner(record, RenameProtocolOwner));
    undo = UndoRename(record, control);
    ASSERT_FALSE(undo.refused);
    ASSERT_EQ(undo.items.items.size(), 3u);  // last pair first
    // Pairs are undone from the last one. x/../o3 and relative/o2 are refused as unsafe, only n1
    // goes back to o1, and n2 stays.
    EXPECT_EQ(undo.items.items[0].reason, RenameUndoFailure::UnsafePath);
    EXPECT_EQ(undo.items.items[1].reason, RenameUndoFailure::UnsafePath);
    EXPECT_EQ(undo.items.items[2].outcome, ItemOutcome::Done);
    EXPECT_TRUE(Exists("o1") && Exists("n2"));

    // the facade shows the refusal through the sink
    ASSERT_TRUE(WriteProtocolOwner(record, "FileSort"));
    // Undo through the tool shows the refusal as a warning that names the other owner.
    tool.Undo();
    EXPECT_EQ(sink.Messages().last().type, mtWarning);
    EXPECT_TRUE(sink.LastText().contains("FileSort"));
}

TEST_F(RenameReport, PlanAndRunAsJobsOffTheCallingThread)
{
    Select({"b.txt", "a.txt"});
    TRenameSettings s = tool.Settings();
    s.MainName = "n";
    const RenameSource source = RenameSource::FromSelection(explorer);
    // The plan is computed inside a Job. The loop waits for finished, with a ten-second timer so
    // that a stuck job cannot hang the test.
    Job<Expected<RenamePlan, RenameCheck>> planJob([&](JobControl &c) { return PlanRename(s, source, c); });
    QEventLoop loop;
    QObject::connect(&planJob, &JobBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    planJob.start();
    loop.exec();
    // hasReport tells a finished job from a loop that ended on the timer. The report is an
    // Expected that must hold a plan.
    ASSERT_TRUE(planJob.hasReport());
    ASSERT_TRUE(planJob.report());
    const RenamePlan plan = *planJob.report();
    // The selection order b.txt, a.txt together with the default counter gives n0.txt and n1.txt.
    EXPECT_EQ(NewRelativeOf(plan.newNames), (QStringList{"n0.txt", "n1.txt"}));

    Job<RenameRunReport> runJob([&](JobControl &c) { return ApplyRename(s, plan, c); });
    const RenameRunReport report = runJob.run();
    EXPECT_EQ(report.items.done(), 2);
    EXPECT_TRUE(Exists("n0.txt") && Exists("n1.txt"));

    // cancelled before the first file: nothing moves, the report says so
    Select({"c.txt"});
    JobControl cancelled;
    // Cancelling before the call means ApplyRename returns a report marked cancelled with no
    // items, and c.txt is not touched.
    cancelled.cancel();
    const RenameRunReport none = ApplyRename(s, PlanOf({root + "c.txt"}, {root + "d.txt"}), cancelled);
    EXPECT_TRUE(none.items.cancelled);
    EXPECT_TRUE(none.items.items.empty());
    EXPECT_TRUE(Exists("c.txt"));
}

} // namespace

namespace {

TEST_F(RenameReport, OneRunAtATimeAndNoNameThroughALinkedSubfolder)
{
    MakeFiles({"a.txt", "b.txt", "real/x"});
    ASSERT_TRUE(QFile::link(root + "real", root + "linked"));
    const TRenameSettings &s = tool.Settings();
    {
        QLockFile held(tool.ProtocolPath() + ".lock");
        // tryLock(0) takes the record's lock without waiting. While it is held, a run stops with
        // RecordBusy before any file moves, and an undo is refused the same way.
        ASSERT_TRUE(held.tryLock(0));
        JobControl control;
        const RenameRunReport busy = ApplyRename(s, PlanOf({root + "a.txt"}, {root + "c.txt"}), control);
        ASSERT_TRUE(busy.stopped);
        EXPECT_EQ(busy.stopped->code, RenameCheckCode::RecordBusy);
        EXPECT_TRUE(busy.items.items.empty());
        EXPECT_TRUE(Exists("a.txt"));
        EXPECT_EQ(UndoRename(tool.ProtocolPath(), control).refused->code, RenameCheckCode::RecordBusy);
    }
    JobControl control;
    const RenameRunReport report = ApplyRename(
        s, PlanOf({root + "a.txt", root + "b.txt"}, {root + "linked/a.txt", root + "sub/b.txt"}), control);
    ASSERT_FALSE(report.stopped);
    ASSERT_EQ(report.items.items.size(), 2u);
    EXPECT_EQ(report.items.items[0].reason, RenameFailure::LinkedFolder);
    EXPECT_TRUE(IsReportedFailure(report.items.items[0]));
    EXPECT_EQ(report.items.items[1].outcome, ItemOutcome::Done);  // a real new subfolder is fine
    EXPECT_TRUE(Exists("a.txt") && !Exists("real/a.txt") && Exists("sub/b.txt"));

    // a run never moves its own record
    const QString record = tool.ProtocolPath();
    ASSERT_TRUE(ProtocolFile::Write(record, {}));
    // Planning the record file itself as a source is refused for that item with OwnRecord, and the
    // record stays.
    const RenameRunReport own = ApplyRename(s, PlanOf({record}, {record + ".moved"}), control);
    ASSERT_EQ(own.items.items.size(), 1u);
    EXPECT_EQ(own.items.items[0].reason, RenameFailure::OwnRecord);
    EXPECT_TRUE(QFile::exists(record));
}

// A run that starts but moves nothing (every name stays, or every move fails) replaces the record
// of the run before with its own empty one: an undo then reverts nothing, neither as this tool's
// nor as the earlier tool's.
TEST_F(RenameReport, ARunThatMovesNothingReplacesTheRecordOfTheRunBefore)
{
    MakeFiles({"sorted/x.txt", "a.txt", "b.txt", "b-taken.txt"});
    const QString record = tool.ProtocolPath();
    struct Case { const char *name; RenamePlan plan; };
    const Case cases[] = {
        {"every name stays", PlanOf({root + "a.txt"}, {root + "a.txt"})},
        {"every move fails", PlanOf({root + "b.txt"}, {root + "b-taken.txt"})},
    };
    for (const Case &c : cases) {
        // the run before: a sort that moved x.txt into sorted/
        ASSERT_TRUE(ProtocolFile::Write(record, {root + "x.txt", root + "sorted/x.txt"}));
        ASSERT_TRUE(WriteProtocolOwner(record, "FileSort"));
        JobControl control;
        const RenameRunReport report = ApplyRename(tool.Settings(), c.plan, control);
        EXPECT_FALSE(report.stopped) << c.name;
        EXPECT_EQ(report.items.done(), 0) << c.name;
        // lines starts out non-empty, so the empty check only passes if Read really cleared it.
        QStringList lines{"x"};
        ASSERT_TRUE(ProtocolFile::Read(record, &lines));
        EXPECT_TRUE(lines.isEmpty()) << c.name;
        EXPECT_EQ(ReadProtocolOwner(record), RenameProtocolOwner) << c.name;
        // The emptied record, now owned by this tool, gives an undo with no items, and
        // sorted/x.txt stays sorted.
        EXPECT_TRUE(UndoRename(record, control).items.items.empty()) << c.name;
        EXPECT_TRUE(Exists("sorted/x.txt") && !Exists("x.txt")) << c.name;
    }
}

} // namespace

// The sorting tools show the move run's record checks through the shared texts: they must read
// exactly as the rename tool's.
TEST(MoveRunTexts, RecordChecksReadAsTheRenameToolsAndOthersAreNotTheirs)
{
    // Builds a check with an optional detail and reason, the two fields a record text can show.
    auto check = [](RenameCheckCode code, const QString &detail = {}, const QString &reason = {}) {
        RenameCheck c = MakeRenameCheck(code);
        c.detail = detail;
        c.reason = reason;
        return c;
    };
    const RenameCheck record[] = {
        check(RenameCheckCode::RecordBusy, QStringLiteral("/work/Protokoll.txt")),
        check(RenameCheckCode::RecordOfOtherTool, QStringLiteral("FileSort")),
        check(RenameCheckCode::RecordNotWritten, QStringLiteral("/work/Protokoll.txt"), QStringLiteral("No space left")),
        check(RenameCheckCode::RecordUnreadable, QStringLiteral("/work/Protokoll.txt")),
        check(RenameCheckCode::NoOwnRecord),
    };
    // For both languages, each record check must read exactly as the rename tool's text. Codes
    // outside the record group must give an empty text even when they carry a detail.
    for (const TLanguage language : {lgEnglish, lgGerman}) {
        for (const RenameCheck &c : record) {
            SCOPED_TRACE(int(c.code));
            const QString text = MoveRunCheckText(c, language);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, RenameCheckText(c, language));
        }
        for (const RenameCheckCode code : {RenameCheckCode::Cancelled, RenameCheckCode::NoFileMarked,
                                           RenameCheckCode::FontUnreadable})
            EXPECT_TRUE(MoveRunCheckText(check(code, QStringLiteral("x")), language).isEmpty());
    }
}
