/*
 * Tests GetFileTimes and SetFileTimes, which exchange creation, last-write and last-access times
 * as UTC QDateTime values with millisecond precision. Invalid fields are left unchanged, and a
 * creation time that differs from the birth time needs an extended attribute. It also tests the
 * conversions between QDateTime and TDateTime day counts, and between UTC and local time.
 */
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/FileTimes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    // Builds a UTC QDateTime; ms defaults to 0.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

struct FileTimesTest : ::testing::Test
{
    QTemporaryDir tmp;
    QString p(const QString &name) const { return tmp.path() + "/" + name; }
};

TEST_F(FileTimesTest, SetAndReadBackAllThreeOnFilesAndFolders)
{
    ASSERT_TRUE(writeFile(p("f"), "x"));
    ASSERT_TRUE(QDir().mkdir(p("d")));
    for (const QString &path : {p("f"), p("d")}) {
        FileTimes set;
        // Each value carries milliseconds to check they survive.
        set.creation = utc(1999, 12, 31, 23, 59, 58, 125);
        set.lastWrite = utc(2021, 3, 4, 5, 6, 7, 890);
        set.lastAccess = utc(1965, 1, 2, 3, 4, 5, 678);  // before 1970
        QString err;
        ASSERT_TRUE(SetFileTimes(path, set, &err)) << err.toStdString();
        const auto got = GetFileTimes(path, &err);
        ASSERT_TRUE(got) << err.toStdString();
        EXPECT_EQ(got->creation, set.creation);
        EXPECT_EQ(got->lastWrite, set.lastWrite);
        EXPECT_EQ(got->lastAccess, set.lastAccess);
        // Results come back in UTC.
        EXPECT_EQ(got->lastWrite.timeSpec(), Qt::UTC);
    }
}

TEST_F(FileTimesTest, InvalidTimesStayAndBirthTimeIsTheDefaultCreation)
{
    // Two seconds of slack on each side of the birth-time check.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    ASSERT_TRUE(writeFile(p("f"), "x"));
    const auto fresh = GetFileTimes(p("f"));
    ASSERT_TRUE(fresh);
    if (fresh->creation.isValid()) {  // ext4 reports a birth time
        EXPECT_GE(fresh->creation, before);
        EXPECT_LE(fresh->creation, QDateTime::currentDateTimeUtc().addSecs(2));
    }
    // Only lastWrite is valid, so the other two stay as they were.
    FileTimes onlyWrite;
    onlyWrite.lastWrite = utc(2010, 6, 1, 12, 0, 0);
    ASSERT_TRUE(SetFileTimes(p("f"), onlyWrite));
    const auto got = GetFileTimes(p("f"));
    EXPECT_EQ(got->lastWrite, onlyWrite.lastWrite);
    EXPECT_EQ(got->lastAccess, fresh->lastAccess);
    EXPECT_EQ(got->creation, fresh->creation);
    EXPECT_EQ(getXattr(p("f"), "user.varnelle.crtime"), "<none>") << "nothing stored when unchanged";
}

TEST_F(FileTimesTest, MissingPathAndBadInputAreErrors)
{
    QString err;
    EXPECT_FALSE(GetFileTimes(p("missing"), &err));
    EXPECT_TRUE(err.contains("missing")) << err.toStdString();
    FileTimes t;
    t.lastWrite = utc(2000, 1, 1, 0, 0, 0);
    err.clear();
    EXPECT_FALSE(SetFileTimes(p("missing"), t, &err));
    EXPECT_FALSE(err.isEmpty());
    // An empty path is an error too.
    EXPECT_FALSE(GetFileTimes(QString(), &err));
}

TEST_F(FileTimesTest, FileSystemWithoutXattrsRefusesCreationAndChangesNothing)
{
    VARNELLE_SCRATCH_MOUNT(ram, "ramfs", "");
    const QString f = ram.path() + "/f";
    ASSERT_TRUE(writeFile(f, "x"));
    const auto before = GetFileTimes(f);
    ASSERT_TRUE(before);
    FileTimes t;
    t.creation = utc(2001, 1, 1, 0, 0, 0);
    t.lastWrite = utc(2002, 2, 2, 0, 0, 0);
    QString err;
    EXPECT_FALSE(SetFileTimes(f, t, &err));
    // Storing a creation time needs an extended attribute, which ramfs lacks, so the call fails
    // before changing the write time.
    EXPECT_TRUE(err.contains("creation time")) << err.toStdString();
    EXPECT_EQ(GetFileTimes(f)->lastWrite, before->lastWrite);
    // Without a creation time the same call succeeds.
    t.creation = QDateTime();
    EXPECT_TRUE(SetFileTimes(f, t, &err)) << err.toStdString();
    EXPECT_EQ(GetFileTimes(f)->lastWrite, t.lastWrite);
}

TEST_F(FileTimesTest, OwnerSetsTimesOfReadOnlyFile)
{
    // 0777 lets nobody create the file in the root-owned folder.
    ASSERT_EQ(::chmod(tmp.path().toUtf8().constData(), 0777), 0);
    const QString f = p("ro");
    const QDateTime created = utc(1990, 5, 6, 7, 8, 9);
    bool ran = false;
    const bool ok = runAsNobody([&] {
        FileTimes t;
        t.creation = created;
        t.lastWrite = created;
        // nobody creates the file read-only and as its owner must still be able to set all times
        // on it.
        return writeFile(f, "x", 0444) && SetFileTimes(f, t) && GetFileTimes(f)->creation == created;
    }, &ran);
    if (!ran)
        GTEST_SKIP() << "cannot switch to user nobody (tests not run as root)";
    EXPECT_TRUE(ok);
    struct stat st;
    ASSERT_EQ(::stat(f.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u) << "write permission only lent";
}

TEST(TDateTimeTest, ConversionTable)
{
    struct Case { QDateTime dt; double value; };
    // Days since 1899-12-30, with the fraction as time of day, so 2000-01-01 12:00 is 36526.5.
    // Before that day the sign belongs to the day and the fraction still runs forward: 1899-12-29
    // 06:00 is day -1 with 0.25, written -1.25.
    const Case cases[] = {
        {utc(1899, 12, 30, 0, 0, 0), 0.0},
        {utc(1900, 1, 1, 0, 0, 0), 2.0},
        {utc(2000, 1, 1, 12, 0, 0), 36526.5},
        {utc(1899, 12, 29, 6, 0, 0), -1.25},
        {utc(1800, 1, 1, 18, 0, 0), -36522.75},
        {utc(2024, 2, 29, 23, 59, 59, 999), 45351.0 + 86399999.0 / 86400000.0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(ToTDateTime(c.dt), c.value) << c.dt.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(FromTDateTime(c.value, Qt::UTC), c.dt) << c.value;
    }
    // Less than a millisecond before midnight rounds to it: 1.9999999999 gives 1900-01-01, and
    // -1.9999999999 is day -1 at 24:00, that is 1899-12-30.
    EXPECT_EQ(FromTDateTime(1.9999999999, Qt::UTC), utc(1900, 1, 1, 0, 0, 0));
    EXPECT_EQ(FromTDateTime(-1.9999999999, Qt::UTC), utc(1899, 12, 30, 0, 0, 0));
    // Without a time spec the result is local time.
    EXPECT_EQ(FromTDateTime(1.5).timeSpec(), Qt::LocalTime);
    // NaN, infinity and values beyond the supported range give an invalid result.
    for (double bad : {std::nan(""), HUGE_VAL, 1e300, -1e7})
        EXPECT_FALSE(FromTDateTime(bad).isValid()) << bad;
}

TEST(TDateTimeTest, UtcAndLocalConversion)
{
    // The old value is kept for restoring, and a null value is told apart from an empty one so an
    // unset TZ is unset again.
    const QByteArray oldTz = qgetenv("TZ");
    // A POSIX TZ rule one hour east of UTC in winter and two in summer, as the expectations below
    // show; tzset makes the C library read it.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
    const QDateTime summer = UtcToLocal(utc(2024, 7, 1, 10, 0, 0));
    EXPECT_EQ(summer.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(summer.time(), QTime(12, 0));
    const QDateTime winter = LocalToUtc(QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::LocalTime));
    EXPECT_EQ(winter, utc(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(winter.timeSpec(), Qt::UTC);
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    ::tzset();
}

} // namespace
