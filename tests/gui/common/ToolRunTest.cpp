/*
 * Tests how ToolRun takes a run through its steps: plan on a worker, the question on the UI side,
 * apply on a worker only when the question's Decide callback says go, and then report and undo
 * entry. countingSteps builds a Steps bundle that logs each UI-side step into a shared Trace, and
 * each test compares that log with the order it expects. The tests require that finished() comes
 * exactly once, that an abort turns a later go into stop, that a busy run refuses a second start,
 * and that no busy cursor shows over a question.
 */
#include "gui/common/ToolRun.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

using namespace varnelle;

namespace {

/// What a run did, step by step, in the order it happened.
struct Trace
{
    // Filled by the question, report and undo-entry callbacks, so its order is the order in which
    // those callbacks ran.
    QStringList steps;
    // Atomic because apply writes it on a worker thread while the test thread polls it with
    // qWaitFor.
    std::atomic<bool> applyRan{false};
    // Copied from control.cancelled() after the loop, so it tells whether apply stopped because of
    // an abort.
    std::atomic<bool> applyCancelled{false};
};

/// A planned run over a counter: plan gives 3, apply counts up to it (or until cancelled).
ToolRun::Steps<int, int> countingSteps(Trace &trace, std::function<void(const int &, ToolRun::Decide)> question,
                                       bool endlessApply = false)
{
    // plan ignores its JobControl and always yields 3, which becomes the apply total and shows up
    // in the trace as "question 3".
    ToolRun::Steps<int, int> steps;
    steps.plan = [](JobControl &) { return 3; };
    // Captures trace by reference, so the Trace must stay alive while the run can still call back;
    // the step is logged before the test's own question callback sees the plan.
    steps.question = [&trace, question](const int &plan, ToolRun::Decide decide) {
        trace.steps << QStringLiteral("question %1").arg(plan);
        question(plan, decide);
    };
    // Counts done from 1 up to the plan, sleeping 1 ms per step so that an abort lands mid-loop;
    // with endlessApply it counts until cancelled and returns -1, which gives "report -1".
    // Example: plan 3 gives setDone(1), setDone(2), setDone(3) and a result of 3.
    steps.apply = [&trace, endlessApply](const int &plan, JobControl &control) {
        trace.applyRan = true;
        control.setTotal(plan);
        int done = 0;
        while (!control.cancelled() && (endlessApply || done < plan)) {
            control.setDone(++done);
            QThread::msleep(1);
        }
        trace.applyCancelled = control.cancelled();
        return endlessApply ? -1 : done;
    };
    steps.report = [&trace](const int &report) { trace.steps << QStringLiteral("report %1").arg(report); };
    steps.undoEntry = [&trace](const int &report) { trace.steps << QStringLiteral("undo entry %1").arg(report); };
    return steps;
}

// QSignalSpy::wait only sees new emissions, so a finished() that came before this call, as with an
// answer given at once, is taken from the count instead of timing out after 10 s.
bool waitFinished(QSignalSpy &finished)
{
    return finished.count() > 0 || finished.wait(10000);
}

} // namespace

TEST(ToolRun, QuestionDecidesWhetherApplyRunsAndFinishedComesOnce)
{
    // Each case answers through Decide, and its expected trace is applied for a go or stopped for
    // a stop.
    struct Case
    {
        const char *name;
        std::function<void(ToolRun &, const int &, ToolRun::Decide)> answer;
        QStringList steps;
    };
    const QStringList applied = {QStringLiteral("question 3"), QStringLiteral("report 3"),
                                 QStringLiteral("undo entry 3")};
    const QStringList stopped = {QStringLiteral("question 3")};
    const std::vector<Case> cases = {
        {"go at once", [](ToolRun &, const int &, ToolRun::Decide d) { d(true); }, applied},
        {"stop at once", [](ToolRun &, const int &, ToolRun::Decide d) { d(false); }, stopped},
        // a dialog that does not block answers later; a second answer is ignored
        {"go later, then stop", [](ToolRun &, const int &, ToolRun::Decide d) {
             // The timer answers after the question callback has returned, so the run must wait
             // for a deferred Decide; only the first of the two calls decides.
             QTimer::singleShot(20, [d] { d(true); d(false); });
         }, applied},
        {"stop later, then go", [](ToolRun &, const int &, ToolRun::Decide d) {
             QTimer::singleShot(20, [d] { d(false); d(true); });
         }, stopped},
        // Abort while the question is open: its go counts as stop
        {"abort, then go", [](ToolRun &run, const int &, ToolRun::Decide d) {
             run.abort();
             d(true);
         }, stopped},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run, trace and set of spies for each case keeps the counts of one case out of
        // the next.
        ToolRun run;
        Trace trace;
        QSignalSpy finished(&run, &ToolRun::finished);
        QSignalSpy started(&run, &ToolRun::started);
        // The wrapper checks the cursor first and then passes the run to the case's answer, so the
        // abort case can call abort() on it.
        ASSERT_TRUE(run.start(countingSteps(trace, [&run, &c](const int &plan, ToolRun::Decide d) {
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // no busy cursor over a question
            c.answer(run, plan, d);
        })));
        // start() returns before any step is done, yet the run is already busy and started() has
        // already fired once.
        EXPECT_TRUE(run.isBusy());
        EXPECT_EQ(started.count(), 1);
        ASSERT_TRUE(waitFinished(finished));
        QTest::qWait(50);  // a second finished() would come by now
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(trace.steps, c.steps);
        // apply may only have run in the cases that expect the applied trace.
        EXPECT_EQ(trace.applyRan.load(), c.steps == applied);
        EXPECT_FALSE(run.isBusy());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(ToolRun, AbortDuringApplyStopsTheJobAndStillReports)
{
    ToolRun run;
    Trace trace;
    QSignalSpy finished(&run, &ToolRun::finished);
    QSignalSpy progress(&run, &ToolRun::progress);
    // endlessApply keeps apply looping until cancelled, so the checks below run while the worker
    // is mid-job.
    ASSERT_TRUE(run.start(countingSteps(trace, [](const int &, ToolRun::Decide d) { d(true); }, true)));
    // Waits until apply has begun; only then must the busy cursor be set and control() be
    // non-null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return trace.applyRan.load(); }, 10000));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);  // a worker works
    // control() is non-null while a job runs and goes back to null once the run ends, as checked
    // at the end.
    ASSERT_NE(run.control(), nullptr);
    // The refused start's steps never run: the final trace holds only the first run's question.
    EXPECT_FALSE(run.start(countingSteps(trace, [](const int &, ToolRun::Decide d) { d(true); })));  // busy
    // The aborted apply still returns -1, which is then passed to report and to the undo entry.
    run.abort();
    EXPECT_TRUE(run.aborted());
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_TRUE(trace.applyCancelled.load());
    EXPECT_EQ(trace.steps, (QStringList{QStringLiteral("question 3"), QStringLiteral("report -1"),
                                        QStringLiteral("undo entry -1")}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_GE(progress.count(), 1);
    // The second signal argument is the total, and the last one seen must be apply's setTotal(3).
    EXPECT_EQ(progress.last().at(1).toLongLong(), 3);  // the total of the apply step
    EXPECT_EQ(run.control(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ToolRun, AbortDuringPlanStillShowsThePlanButAppliesNothing)
{
    ToolRun run;
    Trace trace;
    QSignalSpy finished(&run, &ToolRun::finished);
    std::atomic<bool> planning{false};
    auto steps = countingSteps(trace, [&run](const int &, ToolRun::Decide d) {
        EXPECT_TRUE(run.aborted());
        d(true);
    });
    // This plan never ends by itself: it spins until cancelled and then returns 0, so the question
    // logs "question 0".
    steps.plan = [&planning](JobControl &control) {
        planning = true;
        while (!control.cancelled())
            QThread::msleep(1);
        return 0;
    };
    ASSERT_TRUE(run.start(std::move(steps)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return planning.load(); }, 10000));
    // The abort lands during plan; the question still shows with the plan and sees aborted() true,
    // and its go counts as stop, so apply, report and undo entry never run.
    run.abort();
    ASSERT_TRUE(waitFinished(finished));
    EXPECT_EQ(trace.steps, QStringList{QStringLiteral("question 0")});
    EXPECT_FALSE(trace.applyRan.load());
    EXPECT_EQ(finished.count(), 1);
}

TEST(ToolRun, OneStepRunHandsItsReportOverThenFinishesAndTakesTheNextRun)
{
    ToolRun run;
    // This run asks for no busy cursor, which is checked right after start.
    run.setBusyCursor(false);
    QSignalSpy finished(&run, &ToolRun::finished);
    QStringList seen;
    for (int round = 1; round <= 2; ++round) {
        // The two-argument start takes a job and a report callback; round goes into the report
        // text to tell the two runs apart.
        ASSERT_TRUE(run.start<QString>(
            [round](JobControl &control) {
                control.setTotal(1);
                control.setDone(1);
                control.setStep(QStringLiteral("item"));
                return QStringLiteral("report %1").arg(round);
            },
            [&](const QString &report) {
                EXPECT_TRUE(run.isBusy());  // finished() comes after the report
                seen << report;
            }));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // this run asked for none
        // Waits for this round's finished() before the next start, because start refuses while the
        // run is busy.
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == round; }, 10000));
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("report 1"), QStringLiteral("report 2")}));
    // A short wait that would catch a late extra finished().
    QTest::qWait(20);
    EXPECT_EQ(finished.count(), 2);
}
