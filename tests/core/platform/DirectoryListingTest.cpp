// Every way of listing a folder or looking at a path tells the same kinds: a file, a folder, a
// link to each, a link whose target is missing and a FIFO.
#include "PlatformTestUtil.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/PathNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace varnelle::platform;
using namespace varnelle::test;

namespace {

TEST(DirectoryListing, EveryListingTellsTheSameKinds)
{
    QTemporaryDir tmp;
    // The folder's path as raw bytes, for the POSIX calls that make the entries.
    const QByteArray d = EncodePath(tmp.path());
    ASSERT_TRUE(writeBytes(d + "/file", "x"));
    ASSERT_EQ(::mkdir(QByteArray(d + "/folder").constData(), 0755), 0);
    ASSERT_EQ(::symlink("file", QByteArray(d + "/toFile").constData()), 0);
    ASSERT_EQ(::symlink("folder", QByteArray(d + "/toFolder").constData()), 0);
    ASSERT_EQ(::symlink("missing", QByteArray(d + "/broken").constData()), 0);
    ASSERT_EQ(::mkfifo(QByteArray(d + "/fifo").constData(), 0644), 0);

    struct Case
    {
        const char *name;
        EntryKind listed;    // DirEntry::type (links followed; a broken link stays Link)
        bool isDir, isLink;
        EntryKind resolved;  // FastDir after resolve: links followed, a broken link is Other
        EntryKind notFollowed, followed;  // EntryKindOf and StatPath
    } cases[] = {
        {"file", EntryKind::File, false, false, EntryKind::File, EntryKind::File, EntryKind::File},
        {"folder", EntryKind::Folder, true, false, EntryKind::Folder, EntryKind::Folder, EntryKind::Folder},
        {"toFile", EntryKind::File, false, true, EntryKind::File, EntryKind::Link, EntryKind::File},
        {"toFolder", EntryKind::Folder, true, true, EntryKind::Folder, EntryKind::Link, EntryKind::Folder},
        {"broken", EntryKind::Link, false, true, EntryKind::Other, EntryKind::Link, EntryKind::Other},
        {"fifo", EntryKind::Other, false, false, EntryKind::Other, EntryKind::Other, EntryKind::Other},
    };

    // Four listings are compared. ListDirectory and ListDirectoryTypes return DirEntry values.
    // ForEachEntryType reports only a name and a folder flag. FastDir returns raw entries whose
    // names sit in a shared string pool.
    std::vector<DirEntry> full, typed;
    ASSERT_TRUE(ListDirectory(tmp.path(), &full));
    ASSERT_TRUE(ListDirectoryTypes(tmp.path(), &typed));
    std::map<QString, bool> folderFlags;
    ASSERT_TRUE(ForEachEntryType(tmp.path(), [&](QByteArrayView name, bool isDir) {
        folderFlags[DecodePath(name.toByteArray())] = isDir;
    }));
    FastDir dir;
    ASSERT_TRUE(dir.open(d));
    std::vector<RawEntry> raw;
    std::string pool;
    ASSERT_TRUE(dir.readAll(&raw, &pool));
    // Each listing must hold exactly the six entries made, so "." and ".." are not reported.
    EXPECT_EQ(full.size(), std::size(cases));
    EXPECT_EQ(typed.size(), std::size(cases));
    EXPECT_EQ(raw.size(), std::size(cases));

    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString path = tmp.path() + u'/' + name;
        for (const std::vector<DirEntry> *list : {&full, &typed}) {
            const auto e = std::find_if(list->begin(), list->end(), [&](const DirEntry &x) { return x.name == name; });
            ASSERT_NE(e, list->end()) << c.name;
            EXPECT_EQ(e->type, c.listed) << c.name;
            EXPECT_EQ(e->isDir, c.isDir) << c.name;
            EXPECT_EQ(e->isLink, c.isLink) << c.name;
        }
        EXPECT_EQ(folderFlags[name], c.isDir) << c.name;
        // nameOffset points to a NUL-terminated name inside pool; it is compared to the case name
        // as a C string.
        const auto r = std::find_if(raw.begin(), raw.end(), [&](const RawEntry &x) { return name == pool.data() + x.nameOffset; });
        ASSERT_NE(r, raw.end()) << c.name;
        RawEntry entry = *r;
        // Only entries reported as Link or Unknown are resolved; all others already carry their
        // final kind.
        if (entry.kind == EntryKind::Link || entry.kind == EntryKind::Unknown)
            dir.resolve(c.name, &entry);
        EXPECT_EQ(entry.kind, c.resolved) << c.name;
        EXPECT_EQ(entry.link, c.isLink) << c.name;
        // EntryKindOf without following reports a link as Link, even a broken one. When following,
        // it reports a broken link as Other.
        EXPECT_EQ(EntryKindOf(path, false), c.notFollowed) << c.name;
        EXPECT_EQ(EntryKindOf(path, true), c.followed) << c.name;
        EXPECT_EQ(StatPath(path, false).kind, c.notFollowed) << c.name;
        // Following a broken link, StatPath reports None rather than Other, because the target
        // does not exist.
        EXPECT_EQ(StatPath(path, true).kind, c.followed == EntryKind::Other && c.isLink ? EntryKind::None : c.followed)
            << c.name;
        DirEntry one;
        ASSERT_TRUE(StatEntry(path, &one)) << c.name;
        // StatEntry on a single path must give the same type as the folder listings.
        EXPECT_EQ(one.type, c.listed) << c.name;
    }
    // A path that does not exist is None for both calls.
    EXPECT_EQ(EntryKindOf(tmp.path() + "/none", false), EntryKind::None);
    EXPECT_EQ(StatPath(tmp.path() + "/none", false).kind, EntryKind::None);
}

} // namespace
