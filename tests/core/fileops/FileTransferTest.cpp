/*
 * Checks RunTransfer and CreateFolderIn. RunTransfer copies, moves or links a list of sources into
 * a target folder under a JobControl. It returns a TransferReport with one TransferResult per
 * source in source order (outcome, reason, final target) plus platform detail texts.
 * CreateFolderIn makes a new folder. Where a name is taken, both pick the next free one by
 * appending _1, _2 and so on before the extension. The fixture runs transfers inline through
 * Job::run; the cancel test runs one on a worker.
 */
#include "core/common/Job.h"
#include "core/fileops/FileTransfer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::fileops;

namespace {

class FileTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Paths are relative to the fixture's temporary folder.
    QString p(const QString &rel) const { return m_dir.path() + u'/' + rel; }

    void write(const QString &rel, const QByteArray &data)
    {
        // Parent folders are created first, so nested test files can be written in one call.
        QDir().mkpath(QFileInfo(p(rel)).absolutePath());
        QFile f(p(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray read(const QString &rel) const
    {
        QFile f(p(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList names(const QString &rel) const
    {
        // Lists hidden and system entries as well, sorted by name, so leftover temporary files and
        // links are seen.
        return QDir(p(rel)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                                      QDir::Name);
    }

    TransferReport run(const QStringList &sources, const QString &target, TransferKind kind)
    {
        QStringList abs;
        for (const QString &s : sources)
            abs << p(s);
        // Capturing by reference works here because run() executes the callable before returning.
        Job<TransferReport> job([&](JobControl &c) { return RunTransfer({abs, p(target), kind}, c); });
        return job.run();
    }

    QTemporaryDir m_dir;
};

TEST_F(FileTransferTest, CopyNeverReplacesAndTakesTheNextFreeName)
{
    write("src/a.txt", "new a");
    write("src/Folder/inner/deep.txt", "deep");
    write("dst/a.txt", "old a");
    // With a.txt and a_1.txt taken, the new copy must land on a_2.txt.
    write("dst/a_1.txt", "old a1");
    ASSERT_TRUE(QFile::link("a.txt", p("src/link")));

    const TransferReport r = run({"src/a.txt", "src/Folder", "src/link"}, "dst", TransferKind::Copy);
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.done(), 3);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.items[0].target, p("dst/a_2.txt"));
    EXPECT_EQ(read("dst/a.txt"), "old a");
    EXPECT_EQ(read("dst/a_1.txt"), "old a1");
    EXPECT_EQ(read("dst/a_2.txt"), "new a");
    EXPECT_EQ(read("dst/Folder/inner/deep.txt"), "deep");
    EXPECT_EQ(QFileInfo(p("dst/link")).symLinkTarget(), p("dst/a.txt")) << "links are copied as links";
    EXPECT_EQ(read("src/a.txt"), "new a") << "a copy keeps its source";
    EXPECT_EQ(names("dst"), (QStringList{"Folder", "a.txt", "a_1.txt", "a_2.txt", "link"}))
        << "no temporary names left";
}

TEST_F(FileTransferTest, MoveRefusesAFolderIntoItselfAndSkipsItsOwnFolder)
{
    write("top/Folder/sub/x.txt", "x");
    write("top/b.txt", "b");
    write("other/keep.txt", "k");

    // Moving top/Folder into its own subfolder fails, yet the items after it are still moved.
    const TransferReport r =
        run({"top/Folder", "top/b.txt", "other/keep.txt"}, "top/Folder/sub", TransferKind::Move);
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[0].outcome, ItemOutcome::Failed);
    EXPECT_EQ(r.items[0].reason, TransferReason::IntoItself);
    EXPECT_EQ(r.items[1].outcome, ItemOutcome::Done);
    EXPECT_EQ(r.items[2].outcome, ItemOutcome::Done);
    EXPECT_EQ(names("top/Folder/sub"), (QStringList{"b.txt", "keep.txt", "x.txt"}));
    EXPECT_FALSE(QFileInfo::exists(p("top/b.txt")));

    // A file moved into the folder that already holds it is skipped and left unchanged.
    const TransferReport same = run({"top/Folder/sub/b.txt"}, "top/Folder/sub", TransferKind::Move);
    ASSERT_EQ(same.items.size(), 1u);
    EXPECT_EQ(same.items[0].outcome, ItemOutcome::Skipped);
    EXPECT_EQ(same.items[0].reason, TransferReason::SameFolder);
    EXPECT_EQ(read("top/Folder/sub/b.txt"), "b");

    const TransferReport self = run({"top"}, "top", TransferKind::Copy);
    EXPECT_EQ(self.items.at(0).reason, TransferReason::IntoItself) << "a copy of a folder into itself too";
}

TEST_F(FileTransferTest, FailureReasons)
{
    write("src/a.txt", "a");
    struct Case
    {
        const char *source;
        const char *target;
        TransferKind kind;
        TransferReason reason;
        bool detail;  // the platform's text comes along
    } cases[] = {
        {"src/gone.txt", "dst", TransferKind::Copy, TransferReason::SourceMissing, false},
        {"src/a.txt", "no/such/folder", TransferKind::Copy, TransferReason::CopyFailed, true},
        {"src/a.txt", "no/such/folder", TransferKind::Move, TransferReason::MoveFailed, true},
        {"src/a.txt", "no/such/folder", TransferKind::Link, TransferReason::LinkFailed, true},
    };
    QDir().mkpath(p("dst"));
    for (const Case &c : cases) {
        const TransferReport r = run({c.source}, c.target, c.kind);
        ASSERT_EQ(r.items.size(), 1u) << c.source;
        EXPECT_EQ(r.items[0].outcome, ItemOutcome::Failed) << c.target;
        EXPECT_EQ(r.items[0].reason, c.reason) << c.target;
        // value(0) gives an empty text when no detail was recorded; only the platform failures
        // carry one.
        EXPECT_EQ(!r.details.value(0).isEmpty(), c.detail) << c.target;
    }
    EXPECT_EQ(read("src/a.txt"), "a") << "failed moves keep the source";
}

TEST_F(FileTransferTest, LinksAndNewFoldersTakeFreeNames)
{
    write("src/a.txt", "a");
    write("dst/a.txt", "taken");
    // Links also take the next free name, and the link points at the source.
    const TransferReport r = run({"src/a.txt"}, "dst", TransferKind::Link);
    ASSERT_EQ(r.done(), 1);
    EXPECT_EQ(QFileInfo(p("dst/a_1.txt")).symLinkTarget(), p("src/a.txt"));

    const TransferResult f1 = CreateFolderIn(p("dst"), "New Folder");
    const TransferResult f2 = CreateFolderIn(p("dst"), "New Folder");
    EXPECT_EQ(f1.outcome, ItemOutcome::Done);
    EXPECT_EQ(f2.outcome, ItemOutcome::Done);
    EXPECT_EQ(f1.target, p("dst/New Folder"));
    // Without an extension, the suffix goes at the end of the name.
    EXPECT_EQ(f2.target, p("dst/New Folder_1"));
    EXPECT_TRUE(QFileInfo(f2.target).isDir());
    QString detail;
    // A folder cannot be made inside a file; the failure comes with a platform detail.
    const TransferResult bad = CreateFolderIn(p("dst/a.txt"), "x", &detail);
    EXPECT_EQ(bad.reason, TransferReason::CreateFailed);
    EXPECT_FALSE(detail.isEmpty());
}

TEST_F(FileTransferTest, CancelLeavesNoPartialCopy)
{
    // already cancelled: nothing is touched
    write("src/a.txt", "a");
    JobControl stopped;
    stopped.cancel();
    // A control that is already cancelled yields a cancelled report before any item is touched.
    const TransferReport none = RunTransfer({{p("src/a.txt")}, p("dst"), TransferKind::Copy}, stopped);
    EXPECT_TRUE(none.cancelled);
    EXPECT_TRUE(none.items.empty());

    // cancelled on a worker while big files are copied: every reported copy is whole, the rest is gone
    const QByteArray big(24 << 20, 'x');
    QStringList sources;
    for (int i = 0; i < 4; ++i) {
        write(QStringLiteral("src/big%1.bin").arg(i), big);
        sources << p(QStringLiteral("src/big%1.bin").arg(i));
    }
    QDir().mkpath(p("dst"));
    Job<TransferReport> job([&](JobControl &c) { return RunTransfer({sources, p("dst"), TransferKind::Copy}, c); });
    QEventLoop loop;
    QObject::connect(&job, &JobBase::finished, &loop, &QEventLoop::quit);
    job.start();
    job.cancel();  // the worker is before or inside its first copy by now
    loop.exec();
    // The worker must have produced a report even though it was cancelled.
    ASSERT_TRUE(job.hasReport());
    const TransferReport &r = job.report();
    EXPECT_TRUE(r.cancelled);
    EXPECT_LT(r.done(), 4);
    QStringList expected;
    // Only items reported Done may exist in dst, and each at full size.
    for (const TransferResult &item : r.items)
        if (item.outcome == ItemOutcome::Done) {
            expected << QFileInfo(item.target).fileName();
            EXPECT_EQ(QFileInfo(item.target).size(), big.size());
        }
    expected.sort();
    EXPECT_EQ(names("dst"), expected) << "no half copy and no temporary file";
    // a.txt from the first part plus the four big files.
    EXPECT_EQ(names("src").size(), 5) << "a copy keeps its sources";
}

} // namespace
