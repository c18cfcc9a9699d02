// The shared folder walk: masks, hidden and system rules, links and cancel, on a real tree.
#include "core/common/FolderWalk.h"

#include "core/common/Job.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"
#include "../platform/PlatformTestUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <vector>

using namespace varnelle;

namespace {

// Each test gets the same tree: files at several depths, a dot folder and a folder meant to carry
// the hidden attribute. It also holds links to a folder, a file and nowhere, a named pipe posing
// as a text file, and an empty folder.
class FolderWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body.
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        for (const char *f : {"a.txt", "b.JPG", "sub/c.txt", "sub/deep/d.jpg", ".dot/e.txt", "attr/f.txt",
                              "system.txt", "target/g.txt"})
            Touch(f);
        QDir().mkpath(root + "empty");
        // linked points at target, so g.txt is reachable twice only when linked folders are
        // followed.
        ASSERT_TRUE(QFile::link(root + "target", root + "linked"));
        ASSERT_TRUE(QFile::link(root + "a.txt", root + "a-link.txt"));
        // neither is a file to visit nor a folder to enter
        ASSERT_TRUE(QFile::link(root + "nowhere", root + "broken.txt"));
        // The FIFO carries a .txt name but is no regular file, and no expectation lists it, so the
        // walk must pass it over.
        ASSERT_EQ(::mkfifo((root + "pipe.txt").toUtf8().constData(), 0644), 0);
        // xattrs is true only when both attributes could be set. Otherwise system.txt and attr
        // behave as ordinary entries, and the rows' withoutXattrs lists take effect.
        xattrs = platform::SetFileAttributes(root + "system.txt", platform::faSystem) &&
                 platform::SetFileAttributes(root + "attr", platform::faHidden | platform::faDirectory);
    }

    void Touch(const QString &relative)
    {
        const QString p = root + relative;
        // root ends in '/', so the part before the last '/' is always a folder inside the
        // temporary tree.
        QDir().mkpath(p.left(p.lastIndexOf(u'/')));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Strips the root prefix so expectations read as relative names; folders keep their trailing
    // separator.
    QStringList Walk(const FolderWalk::Options &options) const
    {
        QStringList got;
        for (const QString &p : FolderWalk(options).collect(root))
            got.append(p.mid(root.size()));
        return got;
    }

    QTemporaryDir tmp;
    QString root;
    bool xattrs = false;
};

// Starts from default options and applies one change, so each table row states only what differs.
FolderWalk::Options With(std::function<void(FolderWalk::Options &)> change)
{
    FolderWalk::Options o;
    change(o);
    return o;
}

TEST_F(FolderWalkTest, CaseTable)
{
    struct Case
    {
        const char *name;
        FolderWalk::Options options;
        QStringList expected;   // sorted
        QStringList withoutXattrs;  // extra entries where the attributes could not be set
    };
    // In the default row a-link.txt, a link to a file, is listed. The linked folder, broken link,
    // pipe, .dot and empty folder contribute nothing.
    const Case cases[] = {
        {"all files, no dot folders, no links followed, system files skipped", {},
         {"a-link.txt", "a.txt", "attr/f.txt", "b.JPG", "sub/c.txt", "sub/deep/d.jpg", "target/g.txt"},
         {"system.txt"}},
        {"mask is case-insensitive", With([](auto &o) { o.mask = "*.jpg"; }), {"b.JPG", "sub/deep/d.jpg"}, {}},
        {"system files on request", With([](auto &o) { o.mask = "s*"; o.systemFiles = true; }), {"system.txt"}, {}},
        {"dot folders on request", With([](auto &o) { o.mask = "e.*"; o.dotFolders = true; }), {".dot/e.txt"}, {}},
        {"attribute-hidden folders left out", With([](auto &o) { o.mask = "f.txt"; o.attributeHiddenFolders = false; }),
         {}, {"attr/f.txt"}},
        {"linked folders on request", With([](auto &o) { o.mask = "g.txt"; o.linkedFolders = true; }),
         {"linked/g.txt", "target/g.txt"}, {}},
        {"folders only", With([](auto &o) { o.files = false; o.folders = true; }),
         {"attr/", "empty/", "sub/", "sub/deep/", "target/"}, {}},
    };
    for (const Case &c : cases) {
        QStringList expected = c.expected;
        // These entries are expected only when the attributes failed, because then the file or
        // folder is neither system nor hidden.
        if (!xattrs)
            expected += c.withoutXattrs;
        expected.sort();
        QStringList got = Walk(c.options);
        // Both sides are sorted because this test checks membership, not walk order.
        got.sort();
        EXPECT_EQ(got, expected) << c.name;
    }
}

TEST_F(FolderWalkTest, FilesOfAFolderComeBeforeItsSubfoldersAndEachFolderBeforeItsOwn)
{
    FolderWalk::Options o;
    o.folders = true;
    o.mask = "*.txt";
    // With folders reported, a.txt must precede sub/, which precedes sub/c.txt, which precedes
    // sub/deep/.
    const QStringList got = Walk(o);
    // Presence is asserted first because a missing entry's indexOf of -1 would make the order
    // checks meaningless.
    ASSERT_TRUE(got.contains("sub/") && got.contains("sub/c.txt") && got.contains("sub/deep/"));
    EXPECT_LT(got.indexOf("a.txt"), got.indexOf("sub/"));
    EXPECT_LT(got.indexOf("sub/"), got.indexOf("sub/c.txt"));
    EXPECT_LT(got.indexOf("sub/c.txt"), got.indexOf("sub/deep/"));
}

TEST_F(FolderWalkTest, CancelStopsTheWalkAndAMissingFolderIsEmpty)
{
    JobControl control;
    int visited = 0;
    // run returns false when cancelled. The callback cancels on its first call, so the count must
    // stay below the 7 files that a complete default walk reports.
    const bool complete = FolderWalk({}).run(root, &control, [&](const QString &, bool) {
        if (++visited == 1)
            control.cancel();
    });
    EXPECT_FALSE(complete);
    EXPECT_LT(visited, 7);
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(FolderWalk({}).collect(root + "no-such-folder").isEmpty());
}

TEST_F(FolderWalkTest, AnUnreadableFolderIsVisitedButNotListedAndTheWalkGoesOn)
{
    // The unprivileged child must be able to search root, or nothing at all could be listed.
    ASSERT_EQ(::chmod(root.toUtf8().constData(), 0755), 0);  // for the unprivileged child
    // Mode 0 makes sub unreadable: sub/ is still reported, but c.txt and deep/ below it are not,
    // and the walk goes on to target.
    ASSERT_EQ(::chmod((root + "sub").toUtf8().constData(), 0), 0);
    FolderWalk::Options o;
    o.folders = true;
    const QStringList expected{"a-link.txt", "a.txt", "attr/", "attr/f.txt", "b.JPG", "empty/", "sub/",
                               "target/", "target/g.txt"};
    const auto walk = [&] {
        QStringList got = Walk(o);
        got.removeAll("system.txt");  // there when the file system has no user attributes
        got.sort();
        return got == expected;
    };
    bool ran = false;
    // Permission bits do not stop root, so as root the check runs through test::runAsNobody; ran
    // must come back true for the result to count.
    const bool same = ::geteuid() == 0 ? test::runAsNobody(walk, &ran) : (ran = true, walk());
    ::chmod((root + "sub").toUtf8().constData(), 0755);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(same);
}

TEST_F(FolderWalkTest, DeepTreesKeepEveryRuleAndNamesKeepTheirBytes)
{
    // deeper than the walk keeps folders open; dot and attribute-hidden folders far down
    QString deep = root + "deep";
    // 90 levels of '/d' are added. At level 80 a dot folder and a folder given the hidden
    // attribute are created.
    for (int level = 0; level < 90; ++level) {
        deep += "/d";
        if (level == 80) {
            Touch(deep.mid(root.size()) + "/.dot/x.txt");
            Touch(deep.mid(root.size()) + "/hid/y.txt");
            platform::SetFileAttributes(deep + "/hid", platform::faHidden | platform::faDirectory);
        }
    }
    Touch(deep.mid(root.size()) + "/bottom.txt");
    const QByteArray odd = QByteArray("\xc3\xbc-\xff-name.txt");  // UTF-8, then a byte that is not
    ASSERT_TRUE(test::writeBytes(platform::EncodePath(root) + odd, {}));

    FolderWalk::Options o;
    o.mask = "*.txt";
    o.attributeHiddenFolders = false;
    const QStringList got = FolderWalk(o).collect(root);
    EXPECT_TRUE(got.contains(deep + "/bottom.txt"));
    // Each level adds two characters. The folder at level 80 has 81 levels, so dropping 9*2
    // characters from the 90-level path reaches it.
    EXPECT_FALSE(got.contains(deep.left(deep.size() - 9 * 2) + "/.dot/x.txt"));
    // hid/y.txt shows up only when its hidden attribute could not be set.
    EXPECT_EQ(got.contains(deep.left(deep.size() - 9 * 2) + "/hid/y.txt"), !xattrs);
    const auto named = std::find_if(got.begin(), got.end(), [](const QString &p) { return p.endsWith("-name.txt"); });
    ASSERT_NE(named, got.end());
    // Encoding the reported name again must give the exact bytes on disk, the invalid byte
    // included.
    EXPECT_EQ(platform::EncodePath(*named), platform::EncodePath(root) + odd);

    // With both folder kinds allowed, both files deep down must be found.
    o.attributeHiddenFolders = true;
    o.dotFolders = true;
    const QStringList all = FolderWalk(o).collect(root);
    EXPECT_TRUE(all.contains(deep.left(deep.size() - 9 * 2) + "/.dot/x.txt"));
    EXPECT_TRUE(all.contains(deep.left(deep.size() - 9 * 2) + "/hid/y.txt"));
    ::unlink(QByteArray(platform::EncodePath(root) + odd).constData());  // Qt cannot list it to remove it
}

TEST_F(FolderWalkTest, ALargeFolderGivesEachFileOnceByInodeWithoutItsSystemFiles)
{
    // large enough for the attribute reads to be shared out; system files in both halves
    const int count = 6000;
    QDir().mkpath(root + "large");
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        // Zero-padded to five digits, so 00000.dat to 05999.dat sort in creation order.
        const QString name = QString("large/%1.dat").arg(i, 5, 10, QChar(u'0'));
        Touch(name);
        // Files 7, 1007 and so on up to 5007, six in all, get the system attribute and are left
        // out of the expectation.
        if (i % 1000 == 7 && xattrs)
            ASSERT_TRUE(platform::SetFileAttributes(root + name, platform::faSystem));
        else
            expected.append(name);
    }
    FolderWalk::Options o;
    o.mask = "*.dat";
    QStringList got = Walk(o);
    std::vector<ino_t> inodes;
    for (const QString &name : got) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(root + name).constData(), &st), 0) << name.toStdString();
        inodes.push_back(st.st_ino);
    }
    // The walk reports a folder's files in ascending inode order.
    EXPECT_TRUE(std::is_sorted(inodes.begin(), inodes.end()));
    got.sort();
    EXPECT_EQ(got, expected);

    o.systemFiles = true;
    // With system files allowed, each of the 6000 files is reported.
    EXPECT_EQ(Walk(o).size(), count);
}

TEST_F(FolderWalkTest, LinkedFoldersInACycleEndTheWalk)
{
    // sub/loop points back at sub, so following links gives an endless chain sub/loop/loop/…
    ASSERT_TRUE(QFile::link(root + "sub", root + "sub/loop"));
    FolderWalk::Options o;
    o.mask = "c.txt";
    o.linkedFolders = true;
    const QStringList got = FolderWalk(o).collect(root);
    // More than the two plain matches shows the loop was entered; fewer than 300 shows the descent
    // stops.
    EXPECT_GT(got.size(), 2);  // followed round the loop, but not for ever
    EXPECT_LT(got.size(), 300);
}

// A kernel without relative attribute reads answers ENOSYS, and a sandbox's filter may answer EPERM;
// a seccomp filter makes this one do so in a child process, where the walk must still find the
// system attribute through the full path.
TEST_F(FolderWalkTest, SystemFilesAreFoundWhereTheKernelCannotReadAttributesRelatively)
{
    // Without user attributes there is no system file to find.
    if (!xattrs)
        GTEST_SKIP() << "the file system of the temporary folder has no user attributes";
#ifndef __x86_64__
    GTEST_SKIP() << "the filter below is written for x86-64";
#else
    // Each answer gets its own child because an installed seccomp filter cannot be removed.
    for (const int answer : {ENOSYS, EPERM}) {
        SCOPED_TRACE(answer);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Calls from another architecture pass. On x86-64 the listed call is answered with the
            // chosen errno, and every other call is allowed.
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 464, 0, 1),  // getxattrat
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | quint32(answer)),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            sock_fprog program{sizeof filter / sizeof filter[0], filter};
            // No-new-privs must be set before an unprivileged process may install a filter. Exit
            // code 2 separates setup failure from a wrong result.
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
                || ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0)
                ::_exit(2);
            FolderWalk::Options o;
            o.mask = "*.txt";
            o.attributeHiddenFolders = false;
            // The child reports through its exit status: 0 only when a.txt is found and both the
            // system file and the file below the hidden folder are left out.
            const QStringList got = FolderWalk(o).collect(root);
            const bool right = got.contains(root + "a.txt") && !got.contains(root + "system.txt")
                               && !got.contains(root + "attr/f.txt");
            ::_exit(right ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        // A signal or a nonzero status fails this answer's case.
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
#endif
}

} // namespace
