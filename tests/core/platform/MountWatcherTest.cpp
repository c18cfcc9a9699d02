/*
 * Checks that the single process-wide MountWatcher emits changed when a scratch tmpfs is mounted,
 * and again when it is unmounted. waitForChange runs a local event loop so the signal can be
 * delivered. The test skips when no tmpfs can be mounted, for example when not running as root.
 */
#include "ScratchMount.h"

#include "core/platform/MountWatcher.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

// Runs the event loop until the watcher signals or the time is up; true when it signalled.
bool waitForChange(MountWatcher *w, int msecs)
{
    QEventLoop loop;
    bool seen = false;
    // The lambda writes to the local seen, so the connection is removed before returning and no
    // later signal can reach the finished frame.
    const auto c = QObject::connect(w, &MountWatcher::changed, &loop, [&] {
        seen = true;
        loop.quit();
    });
    // Whichever comes first, the signal or this timeout, ends exec(), so a missed signal fails
    // after 3000 ms instead of hanging.
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return seen;
}

} // namespace

TEST(MountWatcherTest, OneWatcherSignalsMountAndUnmount)
{
    MountWatcher *w = MountWatcher::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MountWatcher::instance(), w) << "one watcher per process";
    ASSERT_TRUE(w->isWatching());

    ScratchMount mount;
    if (!mount.ok())
        GTEST_SKIP() << mount.reason();
    EXPECT_TRUE(waitForChange(w, 3000)) << "mounting a tmpfs signals";
    ASSERT_TRUE(mount.unmount());
    EXPECT_TRUE(waitForChange(w, 3000)) << "unmounting signals";
}
