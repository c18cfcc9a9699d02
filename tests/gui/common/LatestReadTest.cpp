#include "gui/common/LatestRead.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

using namespace varnelle;

namespace {

/// A read that holds its worker until it is cancelled or released, then gives its number.
struct HeldRead
{
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> release{false};

    LatestRead<int>::Work work(int n)
    {
        return [this, n](JobControl &control) {
            started = true;
            while (!control.cancelled() && !release)
                QThread::msleep(1);
            sawCancel = control.cancelled();
            return n;
        };
    }
};

} // namespace

TEST(LatestRead, ANewerRequestStopsTheRunningReadAtOnceAndOnlyTheNewestArrives)
{
    QList<int> seen;
    LatestRead<int> read([&](const int &n) { seen << n; });
    HeldRead first;
    read.request(first.work(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.started.load(); }, 5000));

    // Requests while one runs return at once: the user-interface thread never waits for a worker.
    QElapsedTimer clock;
    clock.start();
    read.request([] { return 2; });  // replaced before it started
    read.request([] { return 3; });
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(read.busy());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.busy(); }, 5000));
    EXPECT_TRUE(first.sawCancel.load());
    EXPECT_EQ(seen, QList<int>{3});
}

TEST(LatestRead, DropCancelsTheRunningReadAndDeliversNothing)
{
    QList<int> seen;
    LatestRead<int> read([&](const int &n) { seen << n; });
    HeldRead held;
    read.request(held.work(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started.load(); }, 5000));
    read.drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.busy(); }, 5000));
    EXPECT_TRUE(held.sawCancel.load());
    QTest::qWait(20);
    EXPECT_TRUE(seen.isEmpty());

    // A read left to its end is delivered.
    HeldRead next;
    next.release = true;
    read.request(next.work(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen == QList<int>{7}; }, 5000));
    EXPECT_FALSE(next.sawCancel.load());
}
