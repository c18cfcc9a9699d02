// The one-call read of attributes and times that the run uses, against the two separate reads,
// and the time setter that trusts the creation time it was given.
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>

using namespace varnelle::platform;

TEST(FileStamps, OneReadGivesWhatTheTwoReadsGive)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/";
    QDir().mkpath(base + "folder");
    for (const char *name : {"plain.txt", ".dotted", "ro.txt", "sys.txt"}) {
        QFile f(base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(base + "ro.txt").constData(), 0444);
    ASSERT_TRUE(SetFileAttributes(base + "sys.txt", faSystem | faArchive));
    ASSERT_TRUE(SetFileTimes(base + "plain.txt", {QDateTime(QDate(2003, 4, 5), QTime(6, 7, 8, 9), Qt::UTC), {}, {}}));
    for (const char *name : {"plain.txt", ".dotted", "ro.txt", "sys.txt", "folder"}) {
        const QString path = base + name;
        const auto stamps = GetFileStamps(path);
        ASSERT_TRUE(stamps.has_value()) << name;
        EXPECT_EQ(stamps->attributes, GetFileAttributes(path).value()) << name;
        const FileTimes t = GetFileTimes(path).value();
        EXPECT_EQ(stamps->times.creation, t.creation) << name;
        EXPECT_EQ(stamps->times.lastWrite, t.lastWrite) << name;
        EXPECT_EQ(stamps->times.lastAccess, t.lastAccess) << name;
    }
    QString error;
    EXPECT_FALSE(GetFileStamps(base + "missing", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileStamps, KnownCreationIsNotStoredAgain)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray p = QFile::encodeName(path);
    const FileTimes now = GetFileTimes(path).value();
    const QDateTime write(QDate(2010, 1, 2), QTime(3, 4, 5), Qt::UTC);
    ASSERT_TRUE(SetFileTimesKnown(path, {now.creation, write, write}, now.creation));
    char buf[64];
    EXPECT_LT(::getxattr(p.constData(), "user.varnelle.crtime", buf, sizeof buf), 0);  // nothing stored
    EXPECT_EQ(GetFileTimes(path)->lastWrite, write);
    const QDateTime created(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    ASSERT_TRUE(SetFileTimesKnown(path, {created, {}, {}}, now.creation));
    EXPECT_EQ(GetFileTimes(path)->creation, created);
    EXPECT_EQ(GetFileTimes(path)->lastWrite, write);  // an invalid time is left alone
    EXPECT_FALSE(SetFileTimesKnown(dir.path() + "/missing", {{}, write, write}, {}));
}
