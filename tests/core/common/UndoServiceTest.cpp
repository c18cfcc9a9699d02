// The one undo: the registry routes a record to the undo of the tool named beside it, and the start
// of a run replaces the record before it names its owner.
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/common/RecordLock.h"
#include "core/common/UndoService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Which registered undo ran, and on which record.
QStringList g_calls;

UndoReport UndoA(const QString &record, JobControl &, TLanguage)
{
    g_calls << "A " + QFileInfo(record).fileName();
    return {};
}

UndoReport UndoB(const QString &, JobControl &, TLanguage)
{
    g_calls << "B";
    UndoReport report;
    report.outcome = UndoOutcome::Failed;
    report.messages.append({QStringLiteral("one stayed"), mtWarning});
    return report;
}

class UndoServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoService::registerUndo("TestOwnerA", UndoA, true);
        UndoService::registerUndo("TestOwnerB", UndoB);
        g_calls.clear();
    }
    QTemporaryDir tmp;
    QString record = tmp.path() + "/Protokoll.txt";
};

} // namespace

TEST_F(UndoServiceTest, TheRecordsOwnerUndoesItAndNoOneElse)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        const char *owner;  // nullptr: no side file
        std::function<void()> meanwhile;
        UndoOutcome outcome;
        QStringList calls;
        const char *text;  // part of the one message, or nullptr for none
    };
    const Case cases[] = {
        {"its own owner", {"/o", "/n"}, "TestOwnerA", {}, UndoOutcome::Done, {"A Protokoll.txt"}, nullptr},
        {"another registered owner", {"/o", "/n"}, "TestOwnerB", {}, UndoOutcome::Failed, {"B"}, "one stayed"},
        {"an older record without owner", {"/o", "/n"}, nullptr, {}, UndoOutcome::Done, {"A Protokoll.txt"}, nullptr},
        {"an owner without an undo", {"/o", "/n"}, "FolderSeries", {}, UndoOutcome::Refused, {},
         "The undo record was written by another tool (FolderSeries)."},
        {"an empty record", {}, "TestOwnerB", {}, UndoOutcome::NothingToUndo, {}, "There is nothing to undo."},
        {"a record another run holds", {"/o", "/n"}, "TestOwnerA", {}, UndoOutcome::Refused, {},
         "is in use by another run. Nothing was changed."},
    };
    for (const Case &c : cases) {
        g_calls.clear();
        ASSERT_TRUE(ProtocolFile::Write(record, c.lines));
        ASSERT_TRUE(c.owner ? WriteProtocolOwner(record, c.owner) : ClearProtocolOwner(record));
        RecordLock otherRun(record);
        if (QString(c.name).contains("holds")) {
            ASSERT_TRUE(otherRun.take());
        }
        JobControl control;
        const UndoReport report = UndoService::undo(record, control, lgEnglish);
        EXPECT_EQ(report.outcome, c.outcome) << c.name;
        EXPECT_EQ(g_calls, c.calls) << c.name;
        if (c.text) {
            ASSERT_EQ(report.messages.size(), 1) << c.name;
            EXPECT_TRUE(report.messages[0].text.contains(QString::fromUtf8(c.text)))
                << c.name << ": " << report.messages[0].text.toStdString();
        } else {
            EXPECT_TRUE(report.messages.isEmpty()) << c.name;
        }
    }
    // the owner query answers the same way the undo routes
    ClearProtocolOwner(record);
    EXPECT_EQ(UndoService::ownerOf(record), "TestOwnerA");
    EXPECT_TRUE(UndoService::storedOwner(record).isEmpty());
    WriteProtocolOwner(record, "FolderSeries");
    EXPECT_FALSE(UndoService::canUndo(record));
    WriteProtocolOwner(record, "TestOwnerB");
    EXPECT_TRUE(UndoService::canUndo(record));
}

// A run's start replaces the old record before it names the new owner: the old entries never pass
// for the new tool's, nor the new owner's entries for the old tool's.
TEST_F(UndoServiceTest, BeginRecordReplacesTheRecordThenNamesItsOwner)
{
    ASSERT_TRUE(ProtocolFile::Write(record, {"/old", "/pair"}));
    ASSERT_TRUE(WriteProtocolOwner(record, "TestOwnerB"));
    {
        ProtocolFile run(record);
        ASSERT_TRUE(UndoService::beginRecord(run, "TestOwnerA"));
        EXPECT_EQ(QFileInfo(record).size(), 0);
        EXPECT_EQ(UndoService::storedOwner(record), "TestOwnerA");
        ASSERT_TRUE(run.AppendPair("/o", "/n"));
        run.Finish();
    }
    // a run that cannot be undone leaves an empty record of no one
    {
        ProtocolFile copy(record);
        ASSERT_TRUE(UndoService::beginRecord(copy, QString()));
        copy.Finish();
        EXPECT_EQ(QFileInfo(record).size(), 0);
        EXPECT_FALSE(QFile::exists(ProtocolOwnerPath(record)));
    }
    // an owner that cannot be named fails the start; the old entries are gone all the same
    ASSERT_TRUE(ProtocolFile::Write(record, {"/old", "/pair"}));
    ASSERT_TRUE(QDir().mkpath(ProtocolOwnerPath(record)));
    ProtocolFile blocked(record);
    QString error;
    EXPECT_FALSE(UndoService::beginRecord(blocked, "TestOwnerA", &error));
    EXPECT_EQ(error, ProtocolOwnerPath(record));
    EXPECT_EQ(QFileInfo(record).size(), 0);
}
