// varnelle-cli attributes end to end, and `varnelle-cli undo` for its records.
#include "CliRunner.h"

#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileTimes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;
using test::RunCliProcess;
namespace fa = varnelle::platform;

namespace {

class AttributeCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // base ends in a slash, so relative names such as "tree/a.txt" can be appended to it; the
        // three files are created empty.
        base = dir.path() + "/";
        QDir().mkpath(base + "work");
        QDir().mkpath(base + "tree/sub");
        for (const char *n : {"tree/a.txt", "tree/b.txt", "tree/sub/c.txt"}) {
            QFile f(base + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Every run in this fixture answers questions with yes, writes its undo record
        // (Protokoll.txt) into work and prints English messages.
        common = {"--yes", "--working-dir", base + "work", "--language", "en"};
    }
    QDateTime LocalWrite(const char *name) const
    {
        // A file whose times cannot be read yields a default lastWrite, so the check fails instead
        // of reading an empty optional.
        return fa::GetFileTimes(base + name).value_or(fa::FileTimes{}).lastWrite.toLocalTime();
    }

    QTemporaryDir dir;
    QString base;
    QStringList common;
};

} // namespace

TEST_F(AttributeCli, DateTimeWithIncrementsThenUndo)
{
    const QDateTime before = LocalWrite("tree/a.txt");
    // The increment is added once for each following file: a.txt gets 23:30 on 31.12.2004, and
    // b.txt gets one hour more, which is 00:30 on 1.1.2005.
    const auto r = RunCliProcess(QStringList{"attributes", "--mode", "datetime", "--modified", "31.12.2004", "23:30:00",
                                             "--inc-modified", "1:0:0"} +
                                 common + QStringList{base + "tree/a.txt", base + "tree/b.txt"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(LocalWrite("tree/a.txt"), QDateTime(QDate(2004, 12, 31), QTime(23, 30), Qt::LocalTime));
    EXPECT_EQ(LocalWrite("tree/b.txt"), QDateTime(QDate(2005, 1, 1), QTime(0, 30), Qt::LocalTime));  // next day
    // The record names the tool that wrote it, and undo checks that name before it acts.
    EXPECT_EQ(ReadProtocolOwner(base + "work/Protokoll.txt"), "FileAttributes");

    const auto undo = RunCliProcess(QStringList{"undo", "--working-dir", base + "work"});
    ASSERT_EQ(undo.code, 0) << undo.err.toStdString();
    // Undo puts back the write time a.txt had before the run.
    EXPECT_EQ(LocalWrite("tree/a.txt").toMSecsSinceEpoch(), before.toMSecsSinceEpoch());
    // spent: a second undo puts nothing back over a newer change
    const QDateTime later(QDate(2020, 2, 2), QTime(2, 2, 2), Qt::LocalTime);
    ASSERT_TRUE(fa::SetFileTimes(base + "tree/a.txt", {{}, later.toUTC(), later.toUTC()}));
    RunCliProcess(QStringList{"undo", "--working-dir", base + "work"});
    // The second undo's exit status is not checked; the test checks only that a.txt keeps the
    // newer time.
    EXPECT_EQ(LocalWrite("tree/a.txt"), later);
}

TEST_F(AttributeCli, RecursiveFoldersAttributesAndChecks)
{
    // --folders with --recursive makes the folder tree/sub read-only and leaves the files in the
    // tree as they are.
    auto r = RunCliProcess(QStringList{"attributes", "--mode", "attributes", "--read-only", "--folders", "--recursive"} +
                           common + QStringList{base + "tree"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fa::GetFileAttributes(base + "tree/sub").value_or(0) & fa::faReadOnly);
    EXPECT_FALSE(fa::GetFileAttributes(base + "tree/a.txt").value_or(0) & fa::faReadOnly);
    // A run on folders is recorded under FolderAttributes, not FileAttributes.
    EXPECT_EQ(ReadProtocolOwner(base + "work/Protokoll.txt"), "FolderAttributes");
    ASSERT_EQ(RunCliProcess(QStringList{"undo", "--working-dir", base + "work"}).code, 0);
    // A failed read falls back to read-only, so it cannot pass this check by accident.
    EXPECT_FALSE(fa::GetFileAttributes(base + "tree/sub").value_or(fa::faReadOnly) & fa::faReadOnly);

    // a folder only: "No file marked yet !", nothing written
    r = RunCliProcess(QStringList{"attributes", "--mode", "attributes"} + common + QStringList{base + "tree/sub"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("No file marked yet !")) << r.err.toStdString();

    // without --yes and without a terminal the answer is No
    r = RunCliProcess({"attributes", "--mode", "attributes", "--hidden", "--working-dir", base + "work",
                       base + "tree/a.txt"});
    EXPECT_EQ(r.code, 1);
    // The refused run leaves the attributes at faNormal, so --hidden was not set.
    EXPECT_EQ(fa::GetFileAttributes(base + "tree/a.txt").value_or(0), quint32(fa::faNormal));

    // usage errors
    const QStringList bad[] = {{"attributes", "--mode", "colour", base + "tree/a.txt"},
                               {"attributes", "--mode", "date", "--created", "32.1.2005", base + "tree/a.txt"},
                               {"attributes", "--mode", "time", "--modified", "10:00:00", "--time-format", "12",
                                base + "tree/a.txt"},
                               {"attributes", "--mode", "date"}};
    // Each of these arguments is a usage error and ends with status 64: an unknown mode, day 32, a
    // time given with the 12-hour format, and a date mode with no file.
    for (const QStringList &args : bad)
        EXPECT_EQ(RunCliProcess(args).code, 64) << args.join(' ').toStdString();
}

// A link inside the folder leads outside it: the walk leaves the link and what it points at alone.
TEST_F(AttributeCli, RecursiveRunLeavesLinkedFilesAlone)
{
    QFile outside(base + "outside.txt");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    // Two links, one at each depth, point at a file outside the folder that is walked.
    ASSERT_TRUE(QFile::link(base + "outside.txt", base + "tree/link.txt"));
    ASSERT_TRUE(QFile::link(base + "outside.txt", base + "tree/sub/deeper-link.txt"));
    const QDateTime before = LocalWrite("outside.txt");
    const auto r = RunCliProcess(QStringList{"attributes", "--mode", "all", "--read-only", "--modified",
                                             "1.2.2003", "4:05:06", "--recursive"} +
                                 common + QStringList{base + "tree"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fa::GetFileAttributes(base + "tree/a.txt").value_or(0) & fa::faReadOnly);
    EXPECT_EQ(LocalWrite("tree/a.txt"), QDateTime(QDate(2003, 2, 1), QTime(4, 5, 6), Qt::LocalTime));
    // The outside file keeps its normal attributes and its write time, although the run set
    // read-only and a date on the tree's own files.
    EXPECT_EQ(fa::GetFileAttributes(base + "outside.txt").value_or(0), quint32(fa::faNormal));
    EXPECT_EQ(LocalWrite("outside.txt"), before);
    QStringList record;
    ASSERT_TRUE(ProtocolFile::Read(base + "work/Protokoll.txt", &record));
    // The undo record names neither link.
    EXPECT_FALSE(record.join('\n').contains("link")) << record.join('\n').toStdString();
}

// In a zone with summer time: a time the clocks skip is set an hour later, not left as it was.
TEST_F(AttributeCli, ATimeInTheSpringGapIsSetAnHourLater)
{
    // TZ is saved and then restored right after the run, so later tests in this process keep their
    // zone.
    const QByteArray oldZone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");  // the program inherits it
    // In Berlin on 29.03.2020 the clocks jump from 02:00 to 03:00, so 02:30 does not exist there;
    // it becomes 03:30 summer time, which is 01:30 UTC.
    const auto r = RunCliProcess(QStringList{"attributes", "--mode", "datetime", "--modified", "29.03.2020 02:30:00"} +
                                 common + QStringList{base + "tree/a.txt"});
    if (hadZone)
        qputenv("TZ", oldZone);
    else
        qunsetenv("TZ");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(fa::GetFileTimes(base + "tree/a.txt").value_or(fa::FileTimes{}).lastWrite,
              QDateTime(QDate(2020, 3, 29), QTime(1, 30), Qt::UTC));
}

TEST_F(AttributeCli, UndoLeavesARecordOfAnotherToolAlone)
{
    const QString record = base + "work/Protokoll.txt";
    // A hand-written record whose owner is then set to another tool.
    ASSERT_TRUE(ProtocolFile::Write(record, {"0", base + "tree/a.txt", "1"}));
    WriteProtocolOwner(record, "SomeOtherTool");
    // Undo refuses with status 2, and a.txt stays without read-only; a failed read counts as
    // read-only, so it cannot pass by accident.
    EXPECT_EQ(RunCliProcess(QStringList{"undo", "--working-dir", base + "work"}).code, 2);
    EXPECT_FALSE(fa::GetFileAttributes(base + "tree/a.txt").value_or(fa::faReadOnly) & fa::faReadOnly);
}
