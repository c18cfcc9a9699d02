/*
 * Checks ProtocolFile, the undo record of path lines. The static Write and Read handle a whole
 * list as UTF-8 lines ending in CRLF. An instance opened on a path leaves the old record alone
 * until its first append; it then replaces the record and puts each appended pair on disk at once,
 * until Finish closes it. Failures are provoked by a missing folder, a killed child process, a
 * small tmpfs mount and injected write faults; each must leave only whole pairs plus the system's
 * error text.
 */
#include "core/common/ProtocolFile.h"
#include "core/platform/PathNames.h"
#include "core/platform/ScratchMount.h"
#include "core/platform/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnelle;

namespace {

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    // Returns a marker instead of an empty array, so a missing file never passes for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ProtocolFileTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString path() const { return tmp.path() + "/Protokoll.txt"; }
    QStringList folderEntries() const
    {
        // Hidden files are listed too, so a leftover temporary file would show up beside the
        // record.
        return QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(ProtocolFileTest, WritesCrLfUtf8AndReadsItBack)
{
    const QStringList lines = {"/m/Müller.mp3", "/m/Mueller.mp3", "", "/m/日本.txt"};
    ASSERT_TRUE(ProtocolFile::Write(path(), lines));
    // Every line ends in CRLF, the empty one and the last included.
    EXPECT_EQ(Bytes(path()), QString("/m/Müller.mp3\r\n/m/Mueller.mp3\r\n\r\n/m/日本.txt\r\n").toUtf8());
    QStringList read;
    ASSERT_TRUE(ProtocolFile::Read(path(), &read));
    EXPECT_EQ(read, lines);
    EXPECT_EQ(folderEntries(), QStringList{"Protokoll.txt"});  // no temporary file left behind
}

TEST_F(ProtocolFileTest, NamesThatAreNotUtf8KeepTheirBytes)
{
    // A byte that is not valid UTF-8 must survive the round trip unchanged.
    const QString odd = platform::DecodePath("/m/caf\xe9.mp3");
    ASSERT_TRUE(ProtocolFile::Write(path(), {odd, "/m/cafe.mp3"}));
    EXPECT_EQ(Bytes(path()), QByteArray("/m/caf\xe9.mp3\r\n/m/cafe.mp3\r\n"));
    QStringList read;
    ASSERT_TRUE(ProtocolFile::Read(path(), &read));
    EXPECT_EQ(read, (QStringList{odd, "/m/cafe.mp3"}));
}

TEST_F(ProtocolFileTest, ReadAcceptsLfMissingLastBreakAndBom)
{
    struct Case { QByteArray bytes; QStringList lines; };
    // LF endings, a missing final break and a UTF-8 BOM are all accepted. An empty file reads as
    // no lines, and a blank line in the middle is kept.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\xEF\xBB\xBF" "a\r\n", {"a"}},
        {"", {}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
    };
    for (const Case &c : cases) {
        Put(path(), c.bytes);
        // The stale entry shows that Read replaces the list rather than appending to it.
        QStringList read = {"stale"};
        ASSERT_TRUE(ProtocolFile::Read(path(), &read));
        EXPECT_EQ(read, c.lines) << c.bytes.toStdString();
    }
    QStringList read;
    EXPECT_FALSE(ProtocolFile::Read(tmp.path() + "/missing.txt", &read));
}

TEST_F(ProtocolFileTest, OldRecordStaysUntilTheFirstWriteThenEachPairIsOnDisk)
{
    Put(path(), "old\r\nrecord\r\n");
    ProtocolFile record(path());
    EXPECT_EQ(Bytes(path()), "old\r\nrecord\r\n");  // a declined run keeps the last undo
    ASSERT_TRUE(record.AppendPair("/a/1.txt", "/a/2.txt"));
    EXPECT_TRUE(record.Started());
    EXPECT_EQ(Bytes(path()), "/a/1.txt\r\n/a/2.txt\r\n");  // visible before the writer finishes
    ASSERT_TRUE(record.AppendLines({"x", "y", "z"}));
    EXPECT_EQ(Bytes(path()), "/a/1.txt\r\n/a/2.txt\r\nx\r\ny\r\nz\r\n");
    ASSERT_TRUE(record.Finish());
    // After Finish, appends fail and leave the file as it was.
    EXPECT_FALSE(record.AppendPair("late", "pair"));
    EXPECT_EQ(Bytes(path()), "/a/1.txt\r\n/a/2.txt\r\nx\r\ny\r\nz\r\n");
    EXPECT_EQ(folderEntries(), QStringList{"Protokoll.txt"});
}

TEST_F(ProtocolFileTest, RunWithoutLinesLeavesEmptyRecord)
{
    Put(path(), "old\r\n");
    {
        ProtocolFile untouched(path());
    }
    EXPECT_EQ(Bytes(path()), "old\r\n");
    ProtocolFile record(path());
    // Empty() truncates the old record to zero bytes, which Read turns into an empty list.
    ASSERT_TRUE(record.Empty());
    EXPECT_EQ(Bytes(path()), "");
    QStringList read = {"stale"};
    ASSERT_TRUE(ProtocolFile::Read(path(), &read));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(ProtocolFileTest, LineBreakInsideEntryIsRefusedWithoutShiftingPairs)
{
    Put(path(), "old\r\nrecord\r\n");
    ProtocolFile record(path());
    // An entry with a line break is refused with an error text, since it would split into two
    // lines and shift every later pair. The next pair still starts the record.
    EXPECT_FALSE(record.AppendPair("/a/evil\nname", "/a/new"));
    EXPECT_FALSE(record.ErrorString().isEmpty());
    ASSERT_TRUE(record.AppendPair("/a/b", "/a/c"));
    ASSERT_TRUE(record.Finish());
    // The old record is gone (it must not be undone as this run's) and the pairs stay aligned.
    EXPECT_EQ(Bytes(path()), "/a/b\r\n/a/c\r\n");
}

TEST_F(ProtocolFileTest, MissingFolderFails)
{
    ProtocolFile record(tmp.path() + "/no-such-folder/Protokoll.txt");
    EXPECT_FALSE(record.AppendPair("a", "b"));
    EXPECT_FALSE(record.ErrorString().isEmpty());
    EXPECT_FALSE(record.Finish());
    // PathFor joins folder and name with exactly one slash, whether or not the folder ends in one.
    EXPECT_EQ(ProtocolFile::PathFor("/w", "p.txt"), "/w/p.txt");
    EXPECT_EQ(ProtocolFile::PathFor("/w/", "p.txt"), "/w/p.txt");
}

TEST_F(ProtocolFileTest, KilledProcessLosesNoWrittenPair)
{
    Put(path(), "old\r\n");
    // The child writes three pairs and is killed before Finish or any destructor runs, so the
    // parent sees only what each append put on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProtocolFile record(path());
        for (int i = 0; i < 3; ++i)
            record.AppendPair(QString("/o/%1").arg(i), QString("/n/%1").arg(i));
        ::raise(SIGKILL);  // dies mid-run: no Finish, no destructor
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    QStringList read;
    ASSERT_TRUE(ProtocolFile::Read(path(), &read));
    EXPECT_EQ(read, (QStringList{"/o/0", "/n/0", "/o/1", "/n/1", "/o/2", "/n/2"}));
}

// A record cut short by a full disk says why (the system's reason, not "Unknown error") and keeps
// only its whole lines.
TEST(ProtocolFileFull, AShortWriteNamesTheSystemsReason)
{
    // A 64 KiB tmpfs gives a real full disk; where it cannot be mounted, the test is skipped with
    // the reason.
    test::ScratchMount full("tmpfs", "size=64k");
    if (!full.ok())
        GTEST_SKIP() << full.reason();
    ProtocolFile record(full.path() + "/Protokoll.txt");
    const QByteArray first = ProtocolFile::EncodeLine("/a") + ProtocolFile::EncodeLine("/b");
    ASSERT_TRUE(record.AppendEncoded(first));
    // more than the file system holds: the first part goes in, the rest fails
    EXPECT_FALSE(record.AppendEncoded(QByteArray(256 * 1024, 'x') + "\r\n"));
    EXPECT_EQ(record.ErrorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // Size and file both stay at the first append: no partial bytes of the failed one remain.
    EXPECT_EQ(record.Size(), first.size());
    EXPECT_EQ(Bytes(full.path() + "/Protokoll.txt"), first);
}

// A pair that fails at its first, a middle or its last byte (full disk or short write, no root
// needed) leaves the record with its whole pairs before it, says why, and the run can go on.
TEST_F(ProtocolFileTest, AFailedPairLeavesTheWholePairsBeforeIt)
{
    const QByteArray first = ProtocolFile::EncodeLine("/a/1") + ProtocolFile::EncodeLine("/b/1");
    const QByteArray failing = ProtocolFile::EncodeLine("/a/2") + ProtocolFile::EncodeLine("/b/2");
    const QByteArray third = ProtocolFile::EncodeLine("/a/3") + ProtocolFile::EncodeLine("/b/3");
    // Each fault kind strikes at the first, middle or last byte of the second pair, six runs in
    // all, and both kinds report ENOSPC's text.
    for (const test::WriteFault::Kind kind : {test::WriteFault::NoSpace, test::WriteFault::ShortWrite}) {
        for (const qint64 failAt : {qint64(0), qint64(failing.size() / 2), qint64(failing.size() - 1)}) {
            const std::string what = (kind == test::WriteFault::NoSpace ? "no space" : "short write") + std::string(" at byte ")
                                     + std::to_string(failAt);
            ProtocolFile record(path());
            ASSERT_TRUE(record.AppendPair("/a/1", "/b/1")) << what;
            {
                // The fault is armed only inside this block, and struck() confirms it actually hit
                // the append.
                test::WriteFault fault(failAt, kind);
                EXPECT_FALSE(record.AppendPair("/a/2", "/b/2")) << what;
                EXPECT_TRUE(fault.struck()) << what;
            }
            EXPECT_EQ(record.ErrorString(), QString::fromLocal8Bit(std::strerror(ENOSPC))) << what;
            EXPECT_EQ(record.Size(), first.size()) << what;
            EXPECT_EQ(Bytes(path()), first) << what;
            // The run goes on after the failure, and the final file holds the first and third
            // pairs with nothing of the second.
            ASSERT_TRUE(record.AppendPair("/a/3", "/b/3")) << what;
            ASSERT_TRUE(record.Finish()) << what;
            EXPECT_EQ(Bytes(path()), first + third) << what;
            EXPECT_EQ(folderEntries(), QStringList{"Protokoll.txt"}) << what;
        }
    }
}
