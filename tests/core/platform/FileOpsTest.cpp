/*
 * Exercises MoveNoReplace, CopyNoReplace, ForceDirectories and the existence checks through their
 * visible results. A move or copy never replaces an existing name and keeps data, mode, write time
 * and extended attributes. On failure or cancellation it leaves the source whole and no partial
 * output at the target. Scratch mounts put the target on another device, where a move copies and
 * then removes; there, progress and cancellation through CopyMonitor come into play, as does the
 * CopiedSet that limits removal to what was copied. Paths pass through EncodePath and DecodePath,
 * so names that are not UTF-8 round-trip byte for byte.
 */
#include "PlatformTestUtil.h"
#include "ScratchMount.h"

#include "core/platform/FileOps.h"
#include "core/platform/PathNames.h"
#include "core/platform/PosixSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <sys/stat.h>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

struct FileOpsTest : ::testing::Test
{
    QTemporaryDir tmp;
    QString dir;
    void SetUp() override
    {
        // A failed temporary folder aborts SetUp, so no test runs with an empty dir.
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path();
    }
    // Builds a path inside the temporary folder; name may contain slashes for nested entries.
    QString p(const QString &name) const { return dir + "/" + name; }
};

struct stat statOf(const QString &path)
{
    // lstat describes a symbolic link itself rather than its target; the zeroed struct gives
    // all-zero fields for a missing path.
    struct stat st = {};
    ::lstat(EncodePath(path).constData(), &st);
    return st;
}

void setMtime(const QString &path, time_t sec, long nsec)
{
    // The same value for access and modification time; the nanoseconds let tests check that copies
    // keep sub-second precision.
    const struct timespec t[2] = {{sec, nsec}, {sec, nsec}};
    // AT_SYMLINK_NOFOLLOW sets a link's own times; an ASSERT failure here returns from this helper
    // only.
    ASSERT_EQ(::utimensat(AT_FDCWD, EncodePath(path).constData(), t, AT_SYMLINK_NOFOLLOW), 0);
}

TEST_F(FileOpsTest, MoveRenamesFilesAndFoldersOnOneFileSystem)
{
    ASSERT_TRUE(writeFile(p("a.txt"), "alpha"));
    QString err;
    ASSERT_TRUE(MoveNoReplace(p("a.txt"), p("b.txt"), &err)) << err.toStdString();
    EXPECT_FALSE(exists(p("a.txt")));
    EXPECT_EQ(readFile(p("b.txt")), "alpha");

    ASSERT_TRUE(ForceDirectories(p("f/g")));
    ASSERT_TRUE(writeFile(p("f/g/x"), "x"));
    ASSERT_TRUE(MoveNoReplace(p("f"), p("h"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(p("h/g/x")), "x");
}

TEST_F(FileOpsTest, MoveOntoExistingTargetFailsAndKeepsBoth)
{
    ASSERT_TRUE(writeFile(p("a"), "source"));
    ASSERT_TRUE(writeFile(p("b"), "target"));
    ASSERT_TRUE(ForceDirectories(p("d1")));
    ASSERT_TRUE(ForceDirectories(p("d2")));  // an empty folder plain rename() would replace
    QString err;
    EXPECT_FALSE(MoveNoReplace(p("a"), p("b"), &err));
    EXPECT_TRUE(err.contains("already exists")) << err.toStdString();
    EXPECT_EQ(readFile(p("a")), "source");
    EXPECT_EQ(readFile(p("b")), "target");
    // Folder onto an empty folder must fail as well.
    EXPECT_FALSE(MoveNoReplace(p("d1"), p("d2"), &err));
    // A file onto a folder is refused too.
    EXPECT_FALSE(MoveNoReplace(p("a"), p("d2"), &err));
    EXPECT_TRUE(DirectoryExists(p("d1")));
    EXPECT_TRUE(FileExists(p("a")));

    // a second name of the same file is still another name
    ASSERT_EQ(::link(EncodePath(p("a")).constData(), EncodePath(p("hard")).constData()), 0);
    // rename(2) on two links of one file succeeds without doing anything, so this checks that the
    // call reports the name as taken instead.
    EXPECT_FALSE(MoveNoReplace(p("a"), p("hard"), &err));
    EXPECT_TRUE(FileExists(p("a")));
    // moving a name onto itself changes nothing and is no error
    EXPECT_TRUE(MoveNoReplace(p("b"), p("b"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(p("b")), "target");
}

TEST_F(FileOpsTest, BadInputGivesErrorTexts)
{
    ASSERT_TRUE(writeFile(p("a"), "a"));
    ASSERT_TRUE(ForceDirectories(p("d/sub")));
    // A QString may hold U+0000; as a C string the path would end there and name an existing file.
    const QString withNul = p("a") + QChar(u'\0') + "x";
    struct Case { const char *name; QString from, to; };
    // Each case must fail for both move and copy with an error text and leave "a" unchanged;
    // moving d to d/sub/d would place a tree inside itself.
    const Case cases[] = {
        {"missing source", p("nope"), p("x")},
        {"missing target folder", p("a"), p("no/such/x")},
        {"empty source", QString(), p("x")},
        {"empty target", p("a"), QString()},
        {"NUL in target", p("a"), withNul},
        {"folder into itself", p("d"), p("d/sub/d")},
    };
    for (const Case &c : cases) {
        QString err;
        EXPECT_FALSE(MoveNoReplace(c.from, c.to, &err)) << c.name;
        EXPECT_FALSE(err.isEmpty()) << c.name;
        err.clear();
        EXPECT_FALSE(CopyNoReplace(c.from, c.to, &err)) << c.name;
        EXPECT_FALSE(err.isEmpty()) << c.name;
    }
    EXPECT_EQ(readFile(p("a")), "a");
    EXPECT_FALSE(exists(p("a") + "x")) << "a NUL must not cut the name short";
}

TEST_F(FileOpsTest, CopyKeepsDataModeAndWriteTimeAndNeverReplaces)
{
    // 3 MiB plus 17 bytes is no multiple of usual buffer sizes, and char(i * 7) makes shifted or
    // repeated chunks show in the comparison.
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    ASSERT_TRUE(writeFile(p("src"), big, 0640));
    // An odd nanosecond value shows whether the copy keeps sub-second write time.
    setMtime(p("src"), 1000000000, 123456789);
    ASSERT_TRUE(setXattr(p("src"), "user.DOSATTRIB", "0x20"));

    QString err;
    ASSERT_TRUE(CopyNoReplace(p("src"), p("dst"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(p("dst")), big);
    const struct stat st = statOf(p("dst"));
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Write time must match to the nanosecond, not just the second.
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
    EXPECT_EQ(getXattr(p("dst"), "user.DOSATTRIB"), "0x20");

    ASSERT_TRUE(writeFile(p("other"), "keep me"));
    // Copy onto an existing file fails and its content stays.
    EXPECT_FALSE(CopyNoReplace(p("src"), p("other"), &err));
    EXPECT_TRUE(err.contains("already exists"));
    EXPECT_EQ(readFile(p("other")), "keep me");

    ASSERT_TRUE(ForceDirectories(p("folder")));
    // A folder source is refused and no target is created.
    EXPECT_FALSE(CopyNoReplace(p("folder"), p("folder2"), &err));
    EXPECT_FALSE(exists(p("folder2")));
}

TEST_F(FileOpsTest, ForceDirectoriesCreatesAllLevels)
{
    QString err;
    // The trailing slash is accepted and all three levels are created.
    EXPECT_TRUE(ForceDirectories(p("a/b/c/"), &err)) << err.toStdString();
    EXPECT_TRUE(DirectoryExists(p("a/b/c")));
    EXPECT_TRUE(ForceDirectories(p("a/b")));  // already there
    ASSERT_TRUE(writeFile(p("file"), ""));
    // A file in the middle of the path stops creation with a "not a folder" text.
    EXPECT_FALSE(ForceDirectories(p("file/sub"), &err));
    EXPECT_TRUE(err.contains("not a folder")) << err.toStdString();
    // A path that names an existing file is not a folder either, and an empty path fails.
    EXPECT_FALSE(ForceDirectories(p("file"), &err));
    EXPECT_FALSE(ForceDirectories(QString(), &err));
}

TEST_F(FileOpsTest, ExistenceChecks)
{
    ASSERT_TRUE(writeFile(p("f"), ""));
    ASSERT_TRUE(ForceDirectories(p("d")));
    ASSERT_EQ(::symlink("nowhere", EncodePath(p("dangling")).constData()), 0);
    ASSERT_EQ(::symlink("d", EncodePath(p("dirlink")).constData()), 0);
    struct Case { QString path; bool file, folder; };
    // FileExists counts a dangling link as a file but a link to a folder as no file, and
    // DirectoryExists follows the link to the folder, so link targets are followed where they
    // exist.
    const Case cases[] = {
        {p("f"), true, false},     {p("d"), false, true},         {p("d/"), false, true},
        {p("missing"), false, false}, {p("dangling"), true, false}, {p("dirlink"), false, true},
        {QString(), false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(DirectoryExists(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(FileOpsTest, NamesThatAreNotUtf8)
{
    // Bytes that are not valid UTF-8 appended to the encoded folder path.
    const QByteArray raw = EncodePath(dir) + "/bad\xff\xfe name.txt";
    ASSERT_TRUE(writeBytes(raw, "raw"));
    // DecodePath keeps the undecodable bytes recoverable, so EncodePath gives back the very same
    // bytes.
    const QString name = DecodePath(raw);
    EXPECT_TRUE(HasUndecodableBytes(name));
    EXPECT_EQ(EncodePath(name), raw);
    // DisplayPath is only for showing: there the bad bytes appear as U+FFFD.
    EXPECT_TRUE(DisplayPath(name).contains(QChar(QChar::ReplacementCharacter)));

    EXPECT_TRUE(FileExists(name));
    QString err;
    // Moved away and back, so the raw name works both as source and as target.
    ASSERT_TRUE(MoveNoReplace(name, p("good.txt"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(p("good.txt")), "raw");
    ASSERT_TRUE(MoveNoReplace(p("good.txt"), name, &err)) << err.toStdString();
    EXPECT_EQ(readBytes(raw), "raw");

    // the lossy form a plain UTF-8 decoder gives names no file: a clean error, nothing touched
    const QString lossy = QString::fromUtf8(raw);
    EXPECT_FALSE(FileExists(lossy));
    EXPECT_FALSE(MoveNoReplace(lossy, p("x"), &err));
    // The error names the path as given, replacement characters included.
    EXPECT_TRUE(err.contains(QChar(QChar::ReplacementCharacter))) << err.toStdString();
    EXPECT_EQ(readBytes(raw), "raw");

    // valid UTF-8 names, including characters outside the BMP, come through unchanged
    const QByteArray utf8 = "Grüße \xF0\x9F\x98\x80.txt";
    EXPECT_EQ(DecodePath(utf8), QString::fromUtf8(utf8));
    EXPECT_EQ(EncodePath(QString::fromUtf8(utf8)), utf8);
    // an overlong encoding of "/" must not decode to a separator
    EXPECT_FALSE(DecodePath("a\xC0\xAF" "b").contains('/'));
    // and encodes back to the same bytes, so the round trip is exact.
    EXPECT_EQ(EncodePath(DecodePath("a\xC0\xAF" "b")), QByteArray("a\xC0\xAF" "b"));
    ::unlink(raw.constData());  // QTemporaryDir cannot see it
}

TEST_F(FileOpsTest, NoPermissionIsAnError)
{
    // Lets nobody enter the root-owned folder while writing in it stays denied.
    ASSERT_EQ(::chmod(EncodePath(dir).constData(), 0755), 0);
    ASSERT_TRUE(writeFile(p("locked"), "data"));
    bool ran = false;
    // runAsNobody leaves ran false when it cannot switch users, and the test then skips.
    const bool moved = runAsNobody([&] { return MoveNoReplace(p("locked"), p("moved")); }, &ran);
    if (!ran)
        GTEST_SKIP() << "cannot switch to user nobody (tests not run as root)";
    EXPECT_FALSE(moved);
    const bool reported = runAsNobody([&] {
        QString err;
        // Requires both a failure and an error text that names the folder.
        return !ForceDirectories(p("x/y"), &err) && err.contains("x");
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(readFile(p("locked")), "data");
    EXPECT_FALSE(exists(p("moved")));
}

TEST_F(FileOpsTest, RemovingTheMovedSourceSparesWhatWasNotCopied)
{
    // what a move does after its copy, with files arriving or changing in between
    ASSERT_TRUE(ForceDirectories(p("src/sub")));
    ASSERT_TRUE(writeFile(p("src/copied"), "1"));
    ASSERT_TRUE(writeFile(p("src/sub/changed"), "2"));
    // copyTree records what it copied in copied; removeTree then deletes only those entries and
    // reports an error for what it had to spare.
    posix::CopiedSet copied;
    QString err;
    ASSERT_TRUE(posix::copyTree(EncodePath(p("src")), EncodePath(p("dst")), {}, &err, &copied)) << err.toStdString();
    // Changed after the copy: its new content exists nowhere else, so it must not be deleted.
    ASSERT_TRUE(writeFile(p("src/sub/changed"), "2 and more"));
    ASSERT_TRUE(writeFile(p("src/new"), "3"));
    // Fails because src cannot go entirely, yet the entries copied unchanged are still deleted.
    EXPECT_FALSE(posix::removeTree(EncodePath(p("src")), &err, &copied));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(exists(p("src/copied")));
    EXPECT_EQ(readFile(p("src/sub/changed")), "2 and more");
    EXPECT_EQ(readFile(p("src/new")), "3");
    EXPECT_EQ(readFile(p("dst/copied")), "1");
}

TEST_F(FileOpsTest, CopyReportsProgressAndCanBeCancelled)
{
    // 20 MiB plus 3 bytes, large enough for several progress reports.
    const QByteArray data(20 * 1024 * 1024 + 3, 'c');
    ASSERT_TRUE(writeFile(p("big"), data));
    QList<quint64> steps;
    CopyMonitor watch;
    watch.progress = [&](quint64 done) { steps.append(done); };
    QString err;
    ASSERT_TRUE(CopyNoReplace(p("big"), p("copy"), &err, &watch)) << err.toStdString();
    // At least three reports that never go down and end at the full size.
    ASSERT_GE(steps.size(), 3);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.last(), quint64(data.size()));

    std::atomic<bool> abort{false};
    CopyMonitor stop;
    // The first progress report sets the abort flag, so the next check of the flag stops the copy.
    stop.progress = [&](quint64) { abort = true; };
    stop.abort = &abort;
    EXPECT_FALSE(CopyNoReplace(p("big"), p("copy2"), &err, &stop));
    EXPECT_EQ(err, "Cancelled");
    // A cancelled copy removes its partial target.
    EXPECT_FALSE(exists(p("copy2")));
    EXPECT_EQ(readFile(p("big")).size(), data.size());
}

// --- across file systems -------------------------------------------------------------------

TEST_F(FileOpsTest, MoveFileAcrossFileSystemsKeepsEverything)
{
    // The scratch mount puts the target on another device, as the st_dev check below confirms.
    VARNELLE_SCRATCH_MOUNT(other);
    // Mode 0604 and an odd nanosecond value make it plain whether mode and time survive the
    // crossing.
    ASSERT_TRUE(writeFile(p("song.mp3"), QByteArray(100000, 'm'), 0604));
    setMtime(p("song.mp3"), 1234567890, 5000);
    ASSERT_TRUE(setXattr(p("song.mp3"), "user.DOSATTRIB", "0x24"));
    const struct stat before = statOf(p("song.mp3"));

    QString err;
    const QString target = other.path() + "/song.mp3";
    ASSERT_TRUE(MoveNoReplace(p("song.mp3"), target, &err)) << err.toStdString();
    EXPECT_FALSE(exists(p("song.mp3")));
    EXPECT_EQ(readFile(target), QByteArray(100000, 'm'));
    const struct stat after = statOf(target);
    EXPECT_NE(after.st_dev, before.st_dev);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_EQ(after.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(after.st_mtim.tv_nsec, 5000);
    EXPECT_EQ(getXattr(target, "user.DOSATTRIB"), "0x24");
    EXPECT_NE(getXattr(target, "user.varnelle.crtime"), "<none>") << "creation time carried over";
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"song.mp3"})
        << "no temporary left behind";
}

TEST_F(FileOpsTest, MoveFolderTreeAcrossFileSystems)
{
    VARNELLE_SCRATCH_MOUNT(other);
    ASSERT_TRUE(ForceDirectories(p("tree/sub/deeper")));
    ASSERT_TRUE(writeFile(p("tree/a.txt"), "a"));
    ASSERT_TRUE(writeFile(p("tree/sub/deeper/b.txt"), "b"));
    // A non-UTF-8 name and a relative symlink inside the tree must arrive unchanged.
    ASSERT_TRUE(writeBytes(EncodePath(p("tree/sub")) + "/raw\xff", "raw"));
    ASSERT_EQ(::symlink("../a.txt", EncodePath(p("tree/sub/link")).constData()), 0);
    // Writing entries into a folder changes its write time, so the check below passes only if the
    // copied time is set after the folder's contents.
    ASSERT_EQ(::chmod(EncodePath(p("tree/sub")).constData(), 0750), 0);
    setMtime(p("tree/sub"), 1500000000, 0);

    QString err;
    const QString target = other.path() + "/moved";
    ASSERT_TRUE(MoveNoReplace(p("tree"), target, &err)) << err.toStdString();
    EXPECT_FALSE(exists(p("tree")));
    EXPECT_EQ(readFile(target + "/a.txt"), "a");
    EXPECT_EQ(readFile(target + "/sub/deeper/b.txt"), "b");
    EXPECT_EQ(readBytes(EncodePath(QString(target + "/sub")) + "/raw\xff"), "raw");
    char link[64] = {};
    // readlink does not terminate the text, so the buffer is zeroed and one byte is kept back.
    ASSERT_GT(::readlink(EncodePath(QString(target + "/sub/link")).constData(), link, sizeof link - 1), 0);
    EXPECT_STREQ(link, "../a.txt");
    const struct stat sub = statOf(target + "/sub");
    EXPECT_EQ(sub.st_mode & 07777, 0750u);
    EXPECT_EQ(sub.st_mtim.tv_sec, 1500000000);
}

TEST_F(FileOpsTest, CancelledMoveAcrossFileSystemsKeepsTheSource)
{
    // 64 MiB holds both 12 MiB files, so only the cancellation can stop this move.
    VARNELLE_SCRATCH_MOUNT(other, "tmpfs", "size=64m");
    ASSERT_TRUE(ForceDirectories(p("tree")));
    ASSERT_TRUE(writeFile(p("tree/a"), QByteArray(12 * 1024 * 1024, 'a')));
    ASSERT_TRUE(writeFile(p("tree/b"), QByteArray(12 * 1024 * 1024, 'b')));
    std::atomic<bool> abort{false};
    quint64 last = 0;
    CopyMonitor stop;
    // done is a running total across files: with 12 MiB per file, 16 MiB lies 4 MiB into whichever
    // file is copied second.
    stop.progress = [&](quint64 done) {
        last = done;
        if (done > 16 * 1024 * 1024)  // inside the second file
            abort = true;
    };
    stop.abort = &abort;
    QString err;
    EXPECT_FALSE(MoveNoReplace(p("tree"), other.path() + "/tree", &err, &stop));
    EXPECT_EQ(err, "Cancelled");
    EXPECT_GT(last, quint64(12 * 1024 * 1024)) << "progress counts across files";
    EXPECT_EQ(readFile(p("tree/a")).size(), 12 * 1024 * 1024);
    EXPECT_EQ(readFile(p("tree/b")).size(), 12 * 1024 * 1024);
    // The partly copied tree is removed from the target, and the source files keep their full
    // size.
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(FileOpsTest, MoveAcrossFileSystemsOntoExistingTargetKeepsBoth)
{
    VARNELLE_SCRATCH_MOUNT(other);
    ASSERT_TRUE(writeFile(p("a"), "source"));
    const QString target = other.path() + "/a";
    ASSERT_TRUE(writeFile(target, "target"));
    QString err;
    EXPECT_FALSE(MoveNoReplace(p("a"), target, &err));
    EXPECT_TRUE(err.contains("already exists")) << err.toStdString();
    EXPECT_EQ(readFile(p("a")), "source");
    EXPECT_EQ(readFile(target), "target");
}

TEST_F(FileOpsTest, FailedCopyAcrossFileSystemsLeavesSourceAndNoDebris)
{
    // 256 KiB cannot hold both 200 KiB files, so the copy runs out of space partway.
    VARNELLE_SCRATCH_MOUNT(small, "tmpfs", "size=256k");
    ASSERT_TRUE(ForceDirectories(p("big")));
    ASSERT_TRUE(writeFile(p("big/1"), QByteArray(200 * 1024, '1')));
    ASSERT_TRUE(writeFile(p("big/2"), QByteArray(200 * 1024, '2')));
    QString err;
    // The move fails on the full target, the source stays intact, and the partly filled target
    // folder goes away.
    EXPECT_FALSE(MoveNoReplace(p("big"), small.path() + "/big", &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(readFile(p("big/1")), QByteArray(200 * 1024, '1'));
    EXPECT_EQ(readFile(p("big/2")), QByteArray(200 * 1024, '2'));
    EXPECT_TRUE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(FileOpsTest, MoveOntoFileSystemWithoutXattrsStillMovesTheFile)
{
    // ramfs stores no extended attributes.
    VARNELLE_SCRATCH_MOUNT(ram, "ramfs", "");
    ASSERT_TRUE(writeFile(p("a"), "data"));
    ASSERT_TRUE(setXattr(p("a"), "user.DOSATTRIB", "0x20"));
    QString err;
    // The attribute cannot follow, yet the move still succeeds.
    ASSERT_TRUE(MoveNoReplace(p("a"), ram.path() + "/a", &err)) << err.toStdString();
    EXPECT_EQ(readFile(ram.path() + "/a"), "data");
    // Copying back from a file without attributes works too.
    ASSERT_TRUE(CopyNoReplace(ram.path() + "/a", p("back"), &err)) << err.toStdString();
    EXPECT_EQ(readFile(p("back")), "data");
}

} // namespace
