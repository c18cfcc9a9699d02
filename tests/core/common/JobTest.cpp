/*
 * Checks Job<T>, which runs a callable with a JobControl either on a worker thread after start()
 * or inline through run(). The callable's progress and step text come out through progress(), the
 * end through finished(), and its return value is kept as report(). Cancellation goes through
 * JobControl, which the callable polls.
 */
#include "core/common/Job.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Spins the event loop until the job's finished() arrives (or 10 s pass).
bool WaitFinished(JobBase &job)
{
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &JobBase::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    // The timer bounds the wait: on timeout the loop quits with done still false, so the caller's
    // assertion fails instead of hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (job.isRunning())
        loop.exec();
    return done;
}

} // namespace

TEST(Job, WorkerRunsOffTheCallingThreadAndDeliversReportAndProgress)
{
    const QThread *caller = QThread::currentThread();
    Job<int> job([caller](JobControl &c) {
        EXPECT_NE(QThread::currentThread(), caller);
        c.setTotal(3);
        for (int i = 0; i < 3; ++i)
            c.advance();
        c.setStep(QStringLiteral("last"));
        return 42;
    });
    qint64 lastDone = -1, lastTotal = -1;
    QString lastStep;
    QObject::connect(&job, &JobBase::progress, [&](qint64 d, qint64 t, const QString &s) {
        lastDone = d;
        lastTotal = t;
        lastStep = s;
    });
    job.start();
    ASSERT_TRUE(WaitFinished(job));
    EXPECT_FALSE(job.isRunning());
    EXPECT_EQ(job.report(), 42);
    EXPECT_EQ(lastDone, 3);
    EXPECT_EQ(lastTotal, 3);
    EXPECT_EQ(lastStep, QStringLiteral("last"));
}

TEST(Job, CancelStopsTheWorkAndFinishedStillFires)
{
    Job<int> job([](JobControl &c) {
        int n = 0;
        // Polls about once per millisecond until cancel() is seen; the comma operator keeps the
        // sleep and the count in one statement.
        while (!c.cancelled())
            QThread::msleep(1), ++n;
        return -1;
    });
    job.start();
    // Cancels from the calling thread 20 ms in, while WaitFinished runs the loop; finished() must
    // still arrive.
    QTimer::singleShot(20, &job, [&] { job.cancel(); });
    ASSERT_TRUE(WaitFinished(job));
    EXPECT_EQ(job.report(), -1);
}

TEST(Job, InlineRunAndDestroyWhileRunning)
{
    Job<QString> inlineJob([](JobControl &) { return QStringLiteral("here"); });
    // run() executes the callable on the calling thread and returns its result directly.
    EXPECT_EQ(inlineJob.run(), QStringLiteral("here"));

    // Destroying a running job cancels it and waits; the queued end is dropped with the job.
    auto job = std::make_unique<Job<int>>([](JobControl &c) {
        while (!c.cancelled())
            QThread::msleep(1);
        return 0;
    });
    job->start();
    job.reset();
    QCoreApplication::processEvents();
}
