/*
 * Tests SystemFolders and IsInSystemFolder. The list must hold the usual top-level system folders
 * and at least one /lib folder. Membership must match whole path components and see through
 * dot-dot segments and symbolic links, while paths under the home folder and the temporary folder
 * stay outside.
 */
#include "core/platform/SystemFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace varnelle::platform;

namespace {

TEST(SystemFoldersTest, ListAndMembership)
{
    const QStringList folders = SystemFolders();
    for (const char *f : {"/usr", "/etc", "/bin", "/sbin", "/boot", "/opt", "/var", "/srv", "/proc", "/sys", "/dev"})
        EXPECT_TRUE(folders.contains(QString::fromLatin1(f))) << f;
    EXPECT_FALSE(folders.filter(QStringLiteral("/lib")).isEmpty());

    struct Case { const char *path; bool inside; };
    // /usrlocal and /etcetera show that a prefix must end at a slash. "/" counts as inside but ""
    // does not, and /var/tmp/x is outside although /var/log/x is inside.
    const Case cases[] = {
        {"/usr", true}, {"/usr/", true}, {"/usr/bin/ls", true}, {"/etc/../etc/passwd", true},
        {"/lib/x86_64-linux-gnu", true}, {"/var/log/x", true}, {"/", true},
        {"/usrlocal", false}, {"/etcetera/file", false}, {"/home/user/etc", false},
        {"/mnt/data/usr", false}, {"/var/tmp/x", false}, {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInSystemFolder(QString::fromLatin1(c.path)), c.inside) << c.path;
    EXPECT_FALSE(IsInSystemFolder(QDir::homePath() + "/Documents/a.txt"));
}

TEST(SystemFoldersTest, LinksIntoSystemFoldersCount)
{
    QTemporaryDir tmp;
    // the temporary folder itself is exempt, so point a link at /etc and check through it
    const QString link = tmp.path() + "/etc-link";
    ASSERT_EQ(::symlink("/etc", link.toUtf8().constData()), 0);
    EXPECT_FALSE(IsInSystemFolder(tmp.path() + "/file"));
    EXPECT_TRUE(IsInSystemFolder(link + "/passwd"));
    // Even a path whose tail does not exist yet is expected inside when it is reached through the
    // link.
    EXPECT_TRUE(IsInSystemFolder(link + "/not-there/yet"));
}

} // namespace
