// The result list as a file list other tools can work on: items in match order, selection by
// path in display order, single paths added only when they exist, and a refresh that drops the
// files moved away meanwhile.
#include "gui/search/SearchResultList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(SearchResultList, BehavesAsAFileList)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    for (const char *name : {"b.txt", "a.txt", "c.txt"})
        QFile(root + QLatin1String(name)).open(QIODevice::WriteOnly);
    QDir().mkpath(root + QStringLiteral("sub"));

    TSearchResultList list;
    QList<FoundFile> batch;
    for (const char *name : {"b.txt", "a.txt", "c.txt"})
        batch << FoundFile{root, QLatin1String(name)};
    batch << FoundFile{root, QStringLiteral("sub"), 0x10, true};
    list.AddMatches(batch);
    EXPECT_EQ(list.ItemCount(), 4);  // queued matches count before they are shown
    const QList<ExplorerItem> items = list.Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].name, QStringLiteral("b.txt"));  // match order, not sorted
    EXPECT_TRUE(items[3].folder);

    EXPECT_TRUE(list.SetSelected(root + "c.txt", true));
    EXPECT_TRUE(list.SetSelected(root + "b.txt", true));
    EXPECT_FALSE(list.SetSelected(root + "none.txt", true));
    const QList<ExplorerItem> selected = list.SelectedItems();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected[0].path, root + "b.txt");  // display order
    EXPECT_EQ(list.FirstSelectedPath(), root + "b.txt");
    EXPECT_EQ(list.CurrentFolder(), QString());

    EXPECT_FALSE(list.AddItem(root + "missing.txt"));
    EXPECT_FALSE(list.AddItem(root + "a.txt"));  // listed already
    ASSERT_TRUE(QFile::rename(root + "a.txt", root + "moved.txt"));
    EXPECT_TRUE(list.AddItem(root + "moved.txt"));
    list.Refresh();
    EXPECT_EQ(list.ItemCount(), 4);
    EXPECT_EQ(list.SelectedCount(), 2);

    for (ExplorerViewMode mode : {ExplorerViewMode::LargeIcons, ExplorerViewMode::List, ExplorerViewMode::Report})
        list.SetViewMode(mode);
    EXPECT_EQ(list.ViewMode(), ExplorerViewMode::Report);
    list.Clear();
    EXPECT_EQ(list.ItemCount(), 0);
}
