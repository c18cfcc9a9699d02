// Empty-folder cleaner: what counts as empty, and subfolders trashed before their parents.
#include "CleanupTestFiles.h"
#include "core/cleanup/EmptyFolders.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

TEST(EmptyFolders, ZeroByteFilesAndNestedEmptyFoldersCount)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    writeFile(d + "/zero/a.txt", "");
    writeFile(d + "/zero/.hidden", "");
    QDir().mkpath(d + "/outer/inner/deepest");
    writeFile(d + "/full/sub/x", "1");
    QDir().mkpath(d + "/full/empty");
    writeFile(d + "/dotted/.git/config", "data");   // a dot folder's bytes keep its parent
    QDir().mkpath(d + "/Mixed/z");
    writeFile(d + "/Mixed/file", "1");
    JobControl control;
    EmptyFolderCounters counters;
    const EmptyFolderReport r = FindEmptyFolders({d}, control, &counters);
    EXPECT_EQ(r.folders, (QStringList{d + "/full/empty", d + "/Mixed/z", d + "/outer", d + "/outer/inner",
                                      d + "/outer/inner/deepest", d + "/zero"}));
    EXPECT_EQ(r.foldersToTest, 11);
    EXPECT_EQ(counters.tested, 11);

    const DeleteReport del = TrashFolders(r.folders, control);
    EXPECT_EQ(del.done(), 6);
    // the deepest goes first, so every parent is still there when its turn comes
    EXPECT_EQ(del.items.front().path, d + "/zero");
    EXPECT_EQ(del.items[1].path, d + "/outer/inner/deepest");
    EXPECT_FALSE(QFileInfo::exists(d + "/outer"));
    EXPECT_FALSE(QFileInfo::exists(d + "/zero"));
    EXPECT_TRUE(QFileInfo::exists(d + "/full/sub/x"));
    EXPECT_TRUE(QFileInfo::exists(d + "/dotted/.git/config"));
}

TEST(EmptyFolders, LinksAreContentAndSystemFoldersStay)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir().mkpath(d + "/target");
    QDir().mkpath(d + "/holder");
    ASSERT_TRUE(QFile::link(d + "/target", d + "/holder/link"));
    JobControl control;
    EXPECT_EQ(FindEmptyFolders({d}, control).folders, QStringList{d + "/target"});
    const DeleteReport del = TrashFolders({"/usr/share"}, control);
    EXPECT_EQ(del.items[0].reason, DeleteReason::SystemFolder);
}

TEST(EmptyFolders, AFileWhoseNameIsNotUtf8IsContent)
{
    QTemporaryDir dir;
    // names that are not UTF-8 are invisible to QTemporaryDir's own clean-up
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}); });
    const QString d = dir.path();
    QDir().mkpath(d + "/holder");
    QDir().mkpath(d + "/empty");
    std::FILE *f = std::fopen(QByteArray(QFile::encodeName(d) + "/holder/caf\xe9.txt").constData(), "wb");
    ASSERT_TRUE(f);
    std::fputs("data", f);
    std::fclose(f);
    JobControl control;
    EXPECT_EQ(FindEmptyFolders({d}, control).folders, QStringList{d + "/empty"});
}
