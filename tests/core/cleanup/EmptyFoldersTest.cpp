// Empty-folder cleaner: what counts as empty, which folders may go, and subfolders trashed before
// their parents.
#include "CleanupTestFiles.h"
#include "core/cleanup/EmptyFolders.h"
#include "core/platform/FileAttributes.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>

using namespace varnelle;
using namespace varnelle::test;

// "zero" holds only zero-byte files, one of them hidden, and is expected as empty, so a file with
// no bytes counts the same as no file at all.
TEST(EmptyFolders, ZeroByteFilesAndNestedEmptyFoldersCount)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/zero/a.txt", "");
    writeFile(d + "/zero/.hidden", "");
    // Three nested folders with nothing inside: the parent and each of its subfolders are expected
    // in the list.
    QDir().mkpath(d + "/outer/inner/deepest");
    writeFile(d + "/full/sub/x", "1");
    // "full" keeps a one-byte file in "sub", so only its other subfolder "empty" is expected.
    QDir().mkpath(d + "/full/empty");
    writeFile(d + "/dotted/.git/config", "data");   // a dot folder's bytes keep its parent
    QDir().mkpath(d + "/Mixed/z");
    // "Mixed" has a file of its own and stays off the list, while its empty subfolder "z" is
    // expected.
    writeFile(d + "/Mixed/file", "1");
    JobControl control;
    EmptyFolderCounters counters;
    const EmptyFolderReport r = FindEmptyFolders({d}, control, &counters);
    // The expected list runs full, Mixed, outer, zero: alphabetical without regard to case, with
    // each parent right before its subfolders.
    EXPECT_EQ(r.folders, (QStringList{d + "/full/empty", d + "/Mixed/z", d + "/outer", d + "/outer/inner",
                                      d + "/outer/inner/deepest", d + "/zero"}));
    // Eleven folders below the root are tested: zero, outer and its two, full and its two, dotted
    // and .git, Mixed and z. The root itself is not counted.
    EXPECT_EQ(r.foldersToTest, 11);
    EXPECT_EQ(counters.tested, 11);

    // TrashFolders gets the list in the order FindEmptyFolders gave it.
    const DeleteReport del = TrashFolders(r.folders, control);
    EXPECT_EQ(del.done(), 6);
    // the deepest goes first, so every parent is still there when its turn comes
    EXPECT_EQ(del.items.front().path, d + "/zero");
    // The items run in reverse of the found list: zero, then outer/inner/deepest, outer/inner and
    // outer. Each subfolder therefore comes before its parent.
    EXPECT_EQ(del.items[1].path, d + "/outer/inner/deepest");
    // outer can only go because inner and deepest were trashed before it.
    EXPECT_FALSE(QFileInfo::exists(d + "/outer"));
    EXPECT_FALSE(QFileInfo::exists(d + "/zero"));
    // Folders with content survive the trash run untouched, down to the dot folder's file.
    EXPECT_TRUE(QFileInfo::exists(d + "/full/sub/x"));
    EXPECT_TRUE(QFileInfo::exists(d + "/dotted/.git/config"));
}

// A symbolic link makes holder non-empty, while the empty folder it points to stays listed. The
// root d is not listed itself.
TEST(EmptyFolders, LinksAreContentAndSystemFoldersStay)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir().mkpath(d + "/target");
    QDir().mkpath(d + "/holder");
    ASSERT_TRUE(QFile::link(d + "/target", d + "/holder/link"));
    JobControl control;
    EXPECT_EQ(FindEmptyFolders({d}, control).folders, QStringList{d + "/target"});
    // TrashFolders refuses a system folder itself and records SystemFolder as the reason on its
    // item.
    const DeleteReport del = TrashFolders({"/usr/share"}, control);
    EXPECT_EQ(del.items[0].reason, DeleteReason::SystemFolder);
}

TEST(EmptyFolders, OnlyPlainFoldersAreCandidates)
{
    // each folder below is empty; the kept ones keep their parent too
    QTemporaryDir dir;
    const QString d = dir.path();
    // Each case pairs a folder below d with whether FindEmptyFolders should list it.
    const struct
    {
        const char *folder;
        bool listed;
    } cases[] = {
        {"plain", true},
        {"dot/.hidden", false},
        {"readonly/locked", false},
        {"marked/hidden", false},
        {"marked/system", false},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(QDir().mkpath(d + "/" + c.folder));
    // Takes write away from locked for everyone; a folder like that must not be listed.
    ASSERT_TRUE(QFile::setPermissions(d + "/readonly/locked", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QString error;
    // Hidden and system marks go through user extended attributes; where the file system refuses
    // them, the whole test is skipped rather than failed.
    if (!platform::SetFileAttributes(d + "/marked/hidden", platform::faHidden, &error)
        || !platform::SetFileAttributes(d + "/marked/system", platform::faSystem, &error))
        GTEST_SKIP() << "no user extended attributes here: " << error.toStdString();
    JobControl control;
    const QStringList found = FindEmptyFolders({d}, control).folders;
    for (const auto &c : cases) {
        EXPECT_EQ(found.contains(d + "/" + c.folder), c.listed) << c.folder;
        // The parent is the first path part, e.g. "marked" for "marked/hidden". It is listed
        // exactly when its only subfolder is.
        const QString parent = d + "/" + QString::fromLatin1(c.folder).section(u'/', 0, 0);
        EXPECT_EQ(found.contains(parent), c.listed) << c.folder;
    }
    // Gives the owner write back before the temporary folder is removed.
    QFile::setPermissions(d + "/readonly/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(EmptyFolders, AFolderThatCannotBeListedIsNeverEmpty)
{
    // root reads every folder: the walk runs in a child that has dropped to "nobody"
    QTemporaryDir dir;
    const QString d = dir.path();
    const struct
    {
        const char *folder;
        QFile::Permissions mode;
    } cases[] = {
        {"noread", QFile::WriteOwner | QFile::ExeOwner},    // cannot be listed
        {"nosearch", QFile::ReadOwner | QFile::WriteOwner},   // names, but nothing about them
    };
    // Without a user "nobody" to drop to, the test is skipped.
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody";
    // Others get read and search on d, so the walk running as nobody can enter it.
    ASSERT_TRUE(QFile::setPermissions(d, QFile::permissions(d) | QFile::ReadOther | QFile::ExeOther));
    for (const auto &c : cases) {
        const QString folder = d + "/" + c.folder;
        writeFile(folder + "/data", "bytes");
        // Under root the folders are handed to nobody, so their owner bits apply to the child
        // after the drop. Otherwise they already belong to the test's own user.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            ASSERT_EQ(::chown(QFile::encodeName(folder + "/data").constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        ASSERT_TRUE(QFile::setPermissions(folder, c.mode));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped first, because after setuid a process that is not root can no
        // longer change its group. Exit code 2 tells the parent that the drop failed.
        if (::geteuid() == 0 && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
            ::_exit(2);
        JobControl control;
        const QStringList found = FindEmptyFolders({d}, control).folders;
        int listed = 0;
        // Each listed case sets its own bit, noread 1 and nosearch 2. The child exits 0 when none
        // is listed, else 10 plus the bits, e.g. 13 for both; _exit ends it without running exit
        // handlers.
        for (const auto &c : cases)
            listed |= found.contains(d + "/" + c.folder) ? 1 << (&c - cases) : 0;
        ::_exit(listed ? 10 + listed : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Permissions go back before any assertion can return early, so the folders can be removed
    // whatever the result.
    for (const auto &c : cases)
        QFile::setPermissions(d + "/" + c.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "cannot drop to user nobody";
    // For example exit 12 prints 2: only nosearch was listed as empty.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "listed as empty (bit per case): " << WEXITSTATUS(status) - 10;
}

TEST(EmptyFolders, AFileWhoseNameIsNotUtf8IsContent)
{
    QTemporaryDir dir;
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    const QString d = dir.path();
    QDir().mkpath(d + "/holder");
    QDir().mkpath(d + "/empty");
    // The name is built from the encoded path plus a raw 0xE9 byte, which on its own is not valid
    // UTF-8. stdio writes it so no QString conversion touches the name.
    std::FILE *f = std::fopen(QByteArray(QFile::encodeName(d) + "/holder/caf\xe9.txt").constData(), "wb");
    ASSERT_TRUE(f);
    std::fputs("data", f);
    std::fclose(f);
    JobControl control;
    // holder must count as non-empty even though the name of its only file cannot be decoded.
    EXPECT_EQ(FindEmptyFolders({d}, control).folders, QStringList{d + "/empty"});
}
