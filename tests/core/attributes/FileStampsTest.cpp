// The one-call read of attributes and times that the run uses, against the two separate reads,
// the time setter that trusts the creation time it was given, and their folder-relative forms.
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"
#include "core/platform/FileTimesAt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>

using namespace varnelle::platform;

// The combined GetFileStamps read is checked against the separate attribute and time reads for
// five kinds of entry: a plain file with a stored creation time, a dot-named file, a read-only
// file, a file with system and archive flags, and a folder; a missing path must fail with a
// message.
TEST(FileStamps, OneReadGivesWhatTheTwoReadsGive)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/";
    QDir().mkpath(base + "folder");
    // Each name becomes an empty file: opening for writing creates it, and the QFile closes when
    // the loop body ends.
    for (const char *name : {"plain.txt", ".dotted", "ro.txt", "sys.txt"}) {
        QFile f(base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(base + "ro.txt").constData(), 0444);
    // The system and archive flags give the combined read a non-default attribute set to match.
    ASSERT_TRUE(SetFileAttributes(base + "sys.txt", faSystem | faArchive));
    // Only the creation time is given, with milliseconds; the invalid write and access times leave
    // those times as they are.
    ASSERT_TRUE(SetFileTimes(base + "plain.txt", {QDateTime(QDate(2003, 4, 5), QTime(6, 7, 8, 9), Qt::UTC), {}, {}}));
    for (const char *name : {"plain.txt", ".dotted", "ro.txt", "sys.txt", "folder"}) {
        const QString path = base + name;
        const auto stamps = GetFileStamps(path);
        ASSERT_TRUE(stamps.has_value()) << name;
        // If the separate read fails, value() throws bad_optional_access, so a failure there also
        // fails the test.
        EXPECT_EQ(stamps->attributes, GetFileAttributes(path).value()) << name;
        const FileTimes t = GetFileTimes(path).value();
        EXPECT_EQ(stamps->times.creation, t.creation) << name;
        EXPECT_EQ(stamps->times.lastWrite, t.lastWrite) << name;
        EXPECT_EQ(stamps->times.lastAccess, t.lastAccess) << name;
    }
    QString error;
    // The optional is empty for a missing path, and the error text is filled in.
    EXPECT_FALSE(GetFileStamps(base + "missing", &error));
    EXPECT_FALSE(error.isEmpty());
}

// SetFileTimesKnown takes the creation time the caller already has as its last argument; when the
// new creation equals it, nothing is stored, and a different creation is stored and read back.
TEST(FileStamps, KnownCreationIsNotStoredAgain)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray p = QFile::encodeName(path);
    // The fresh file's reported creation is passed both as the new value and as the known one.
    const FileTimes now = GetFileTimes(path).value();
    const QDateTime write(QDate(2010, 1, 2), QTime(3, 4, 5), Qt::UTC);
    ASSERT_TRUE(SetFileTimesKnown(path, {now.creation, write, write}, now.creation));
    char buf[64];
    // getxattr returns -1 when the attribute does not exist, so a negative result means no
    // creation was written.
    EXPECT_LT(::getxattr(p.constData(), "user.varnelle.crtime", buf, sizeof buf), 0);  // nothing stored
    EXPECT_EQ(GetFileTimes(path)->lastWrite, write);
    const QDateTime created(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // The creation now differs from the known one, and the write and access times are invalid.
    ASSERT_TRUE(SetFileTimesKnown(path, {created, {}, {}}, now.creation));
    EXPECT_EQ(GetFileTimes(path)->creation, created);
    EXPECT_EQ(GetFileTimes(path)->lastWrite, write);  // an invalid time is left alone
    // A missing file fails even when every time is invalid and nothing would change.
    EXPECT_FALSE(SetFileTimesKnown(dir.path() + "/missing", {{}, write, write}, {}));
}

// The folder-relative reader and setter the run uses give and do what the path calls do.
TEST(FileStamps, FolderRelativeCallsMatchThePathCalls)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/";
    QDir().mkpath(base + "sub/folder");
    // Both folder spellings, with and without the trailing slash, must read alike, and the
    // repeated plain.txt makes its second pass start from the times set in the first pass.
    const QStringList names{"plain.txt", "sub/ro.txt", "sub/stored.txt", "sub/folder", "sub/folder/", "plain.txt"};
    for (const QString &name : names) {
        // Folders come from mkpath; opening one as a file would fail.
        if (name.contains("folder"))
            continue;
        QFile f(base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A creation before 1970 makes the raw millisecond value negative.
    ASSERT_TRUE(SetFileTimes(base + "sub/stored.txt", {QDateTime(QDate(1960, 4, 5), QTime(6, 7, 8, 9), Qt::UTC), {}, {}}));
    ::chmod(QFile::encodeName(base + "sub/ro.txt").constData(), 0444);

    // One FileTimesAt serves every path, so any state it keeps between calls is exercised as well.
    FileTimesAt at;
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(base + name);
        // The folder-relative reader takes encoded path bytes, not a QString.
        const auto raw = at.read(path);
        const auto stamps = GetFileStamps(base + name);
        ASSERT_TRUE(raw && stamps) << name.toStdString();
        // The raw form has only a read-only flag, which matches the faReadOnly bit of the
        // attribute set.
        EXPECT_EQ(raw->readOnly, bool(stamps->attributes & faReadOnly)) << name.toStdString();
        EXPECT_EQ(raw->hasCreation, stamps->times.creation.isValid()) << name.toStdString();
        if (raw->hasCreation) {
            EXPECT_EQ(raw->creation, stamps->times.creation.toMSecsSinceEpoch()) << name.toStdString();
        }
        EXPECT_EQ(raw->lastWrite, stamps->times.lastWrite.toMSecsSinceEpoch()) << name.toStdString();
        EXPECT_EQ(raw->lastAccess, stamps->times.lastAccess.toMSecsSinceEpoch()) << name.toStdString();

        // new times, the creation time one hour on; then the same creation again, which is not stored
        RawFileTimes next = *raw;
        // For stored.txt, 1960-04-05 06:07:08.009 UTC becomes 07:07:08.009. A file without a
        // creation time gets 0 + 3600000, which is 1970-01-01 01:00 UTC.
        next.creation = (raw->hasCreation ? raw->creation : 0) + 3600000;
        next.hasCreation = true;
        // -86400000 + 123 ms is 1969-12-31 00:00:00.123 UTC.
        next.lastWrite = -86400000 + 123;  // before 1970, with milliseconds
        next.lastAccess = 1700000000456;
        // The third argument is the file's current times, and its creation differs from the new
        // one, so the new creation is stored.
        ASSERT_TRUE(at.set(path, next, *raw)) << name.toStdString();
        const FileTimes now = GetFileTimes(base + name).value();
        EXPECT_EQ(now.creation.toMSecsSinceEpoch(), next.creation) << name.toStdString();
        EXPECT_EQ(now.lastWrite.toMSecsSinceEpoch(), next.lastWrite) << name.toStdString();
        EXPECT_EQ(now.lastAccess.toMSecsSinceEpoch(), next.lastAccess) << name.toStdString();
        ::removexattr(path.constData(), "user.varnelle.crtime");
        // Passing the new times also as the known ones makes the creation equal, so the check
        // below expects no attribute.
        ASSERT_TRUE(at.set(path, next, next)) << name.toStdString();
        char buf[64];
        EXPECT_LT(::getxattr(path.constData(), "user.varnelle.crtime", buf, sizeof buf), 0) << name.toStdString();
    }
    QString error;
    const QByteArray missing = QFile::encodeName(base + "sub/missing");
    EXPECT_FALSE(at.read(missing, &error));
    // The error text names the path that failed.
    EXPECT_TRUE(error.contains("missing"));
    error.clear();
    // Default-built times are enough here, because the set must fail on the path alone.
    EXPECT_FALSE(at.set(missing, RawFileTimes{}, RawFileTimes{}, &error));
    EXPECT_TRUE(error.contains("missing"));
}
