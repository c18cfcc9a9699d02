// The explorer pane on real temporary folders: what tools read through ExplorerList, live updates,
// views, thumbnails and the pane's own file operations.

#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/explorer/ExplorerStatusBar.h"
#include "gui/explorer/ThumbnailLoader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Drives a TExplorerPane over a fresh temporary folder and checks what it reports through Items,
// selection, status fields and its model. Each fixture folder holds one subfolder with one file,
// text files of 100, 10 and 2000 bytes, a zip archive and a dot-file, so the expected orders and
// sizes below follow from those contents. Tests on outside changes poll with the QTRY macros,
// because watcher notices only arrive while the event loop runs. The static tests at the end check
// SizeText, the status field widths and NaturalCompare without a pane.
void writeFile(const QString &path, const QByteArray &data = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// Keeps only the names, in the order given, so a whole listing compares as one QStringList.
QStringList names(const QList<ExplorerItem> &items)
{
    QStringList out;
    for (const ExplorerItem &i : items)
        out.append(i.name);
    return out;
}

// The pane is declared after tmp, so it is destroyed first, while the folder it shows still
// exists.
class ExplorerPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // tmp.path() has no trailing slash, which matches how CurrentFolder reports folders.
        root = tmp.path();
        QDir(root).mkdir(QStringLiteral("Sub"));
        writeFile(root + "/b.txt", QByteArray(100, 'b'));
        writeFile(root + "/a10.txt", QByteArray(10, 'a'));
        // A2.txt sorts before a10.txt because case is ignored and 2 < 10 by value. Its 2000 bytes
        // plus the 100 of b.txt give the 2100 checked in the selection test.
        writeFile(root + "/A2.txt", QByteArray(2000, 'a'));
        // Two bytes are enough: the listing expects the archive among the folders.
        writeFile(root + "/archive.zip", "PK");
        // A leading dot makes it hidden, so it appears only when a filter asks for hidden items.
        writeFile(root + "/.hidden");
        writeFile(root + "/Sub/inner.txt");
        // A real size gives the views geometry for the hit tests and visualRect checks.
        pane.resize(900, 600);
    }

    QTemporaryDir tmp;
    QString root;
    TExplorerPane pane;
};

// Keeps every folder and drops names ending in .txt. This shows that the pane consults the filter
// only when it next enumerates.
struct NoTxt : ExplorerEnumerationFilter
{
    bool Includes(const QString &name, bool folder) const override
    {
        return folder || !name.endsWith(QLatin1String(".txt"));
    }
};

} // namespace

TEST_F(ExplorerPaneTest, ListsFolderInDisplayOrderWithFlags)
{
    QSignalSpy changed(&pane, &TExplorerPane::FolderChanged);
    // A trailing slash is accepted and trimmed away.
    ASSERT_TRUE(pane.BrowseTo(root + "/"));
    EXPECT_EQ(pane.CurrentFolder(), root);  // no trailing "/"
    EXPECT_EQ(changed.count(), 1);

    // folders (zip archives among them) first, then files in natural order; hidden ones left out
    const QList<ExplorerItem> items = pane.Items();
    // Within the folders, archive.zip comes before Sub. Among the files, digit runs compare by
    // value and case is ignored.
    EXPECT_EQ(names(items), (QStringList{"archive.zip", "Sub", "A2.txt", "a10.txt", "b.txt"}));
    EXPECT_EQ(pane.ItemCount(), 5);
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[0].folder);
    EXPECT_TRUE(items[1].folder);
    EXPECT_FALSE(items[2].folder);
    EXPECT_EQ(items[1].path, root + "/Sub");
    for (const ExplorerItem &i : items)
        EXPECT_FALSE(i.selected);

    // A missing path and a file path both fail and leave the shown folder unchanged.
    EXPECT_FALSE(pane.BrowseTo(root + "/missing"));
    EXPECT_FALSE(pane.BrowseTo(root + "/b.txt"));
    EXPECT_EQ(pane.CurrentFolder(), root);

    // The filesystem root keeps its single slash.
    ASSERT_TRUE(pane.BrowseTo(QStringLiteral("/")));
    EXPECT_EQ(pane.CurrentFolder(), QStringLiteral("/"));
}

TEST_F(ExplorerPaneTest, SelectionCountsAndSizes)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    // The spy is made after BrowseTo, so it counts only the calls below. GE allows a single change
    // to emit more than once.
    QSignalSpy sel(&pane, &TExplorerPane::SelectionChanged);
    EXPECT_EQ(pane.FirstSelectedPath(), QString());
    EXPECT_TRUE(pane.SetSelected(root + "/b.txt", true));
    EXPECT_TRUE(pane.SetSelected(root + "/Sub", true));
    EXPECT_TRUE(pane.SetSelected(root + "/A2.txt", true));
    // An unknown path selects nothing and returns false.
    EXPECT_FALSE(pane.SetSelected(root + "/nothing", true));
    EXPECT_GE(sel.count(), 3);

    // Selected items come back in display order, not in the order they were selected.
    EXPECT_EQ(names(pane.SelectedItems()), (QStringList{"Sub", "A2.txt", "b.txt"}));
    EXPECT_EQ(pane.FirstSelectedPath(), root + "/Sub");
    EXPECT_EQ(pane.SelectedCount(), 3);
    // 100 bytes from b.txt plus 2000 from A2.txt.
    EXPECT_EQ(pane.SelectedSize(), 2100);  // folders count 0
    const QList<ExplorerItem> items = pane.Items();
    EXPECT_TRUE(items[1].selected);
    EXPECT_FALSE(items[3].selected);

    // status bar: number, marked, size text
    EXPECT_EQ(pane.StatusField(1), QStringLiteral("Markiert: 3"));
    // The size field uses the same formatting as the static SizeText.
    EXPECT_EQ(pane.StatusField(2), TExplorerPane::SizeText(2100));
    // The fields checked before this use the pane's default language. Switching it relabels the
    // count field.
    pane.setLanguage(lgEnglish);
    EXPECT_EQ(pane.StatusField(0), QStringLiteral("Number: 5"));

    EXPECT_TRUE(pane.SetSelected(root + "/Sub", false));
    EXPECT_EQ(pane.SelectedCount(), 2);
    pane.SelectAll();
    EXPECT_EQ(pane.SelectedCount(), 5);
    // the report view selects whole rows: still five items, not five times five cells
    pane.SetViewMode(ExplorerViewMode::Report);
    EXPECT_EQ(pane.SelectedCount(), 5);
    pane.ClearSelection();
    EXPECT_EQ(pane.SelectedCount(), 0);
    // With nothing selected the size field is empty, which matches SizeText(0) giving an empty
    // string.
    EXPECT_EQ(pane.StatusField(2), QString());
}

TEST_F(ExplorerPaneTest, FiltersWhatTheListShows)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    // With only the first flag set, only folders remain. The next call shows files and the
    // dot-file, but no folders.
    pane.SetFilter({true, false, false});
    EXPECT_EQ(names(pane.Items()), (QStringList{"archive.zip", "Sub"}));
    pane.SetFilter({false, true, true});
    EXPECT_EQ(names(pane.Items()), (QStringList{".hidden", "A2.txt", "a10.txt", "b.txt"}));
    // Folders and files without hidden ones, the state kept for the rest of the test.
    pane.SetFilter({true, true, false});

    // the filter box under the tree is attached to the list: choosing a mask re-reads it
    TVSTComboBoxFilter *box = pane.FilterBox();
    ASSERT_NE(box, nullptr);
    // The picture is written before a mask is chosen, so seeing it proves that choosing a mask
    // re-reads the folder.
    writeFile(root + "/pic.bmp");
    box->SelectItem(box->findText(QStringLiteral("*.bmp")));
    EXPECT_EQ(names(pane.Items()), (QStringList{"Sub", "pic.bmp"}));  // a zip folder only through the mask
    box->SelectItem(box->findText(QStringLiteral("*.*")));
    // Six: the five fixture items plus pic.bmp, with hidden items still off.
    EXPECT_EQ(pane.ItemCount(), 6);
    QFile::remove(root + "/pic.bmp");
    // Brings the list back to the five fixture items before the enumeration filter is tried.
    pane.Refresh();

    // noTxt lives on the stack, so it is detached with nullptr before the test ends.
    NoTxt noTxt;
    pane.SetEnumerationFilter(&noTxt);
    EXPECT_EQ(pane.ItemCount(), 5);  // only the next enumeration consults it
    pane.Refresh();
    EXPECT_EQ(names(pane.Items()), (QStringList{"archive.zip", "Sub"}));
    pane.SetEnumerationFilter(nullptr);
    pane.Refresh();
    EXPECT_EQ(pane.ItemCount(), 5);

}

TEST_F(ExplorerPaneTest, SearchResultListAddsAndClears)
{
    // A result list that is not bound to any folder, so CurrentFolder stays empty while items come
    // from anywhere.
    TExplorerPane results(nullptr, TExplorerPane::ppList | TExplorerPane::ppStatusBar | TExplorerPane::ppViewButtons);
    EXPECT_EQ(results.CurrentFolder(), QString());
    EXPECT_TRUE(results.AddItem(root + "/b.txt"));
    EXPECT_TRUE(results.AddItem(root + "/Sub/inner.txt"));
    EXPECT_TRUE(results.AddItem(root + "/Sub"));
    EXPECT_FALSE(results.AddItem(root + "/b.txt"));  // listed once
    // A path that does not exist on disk is refused.
    EXPECT_FALSE(results.AddItem(root + "/gone.txt"));
    const QList<ExplorerItem> items = results.Items();
    // Sorted like a folder listing: the folder first, then the files by name, whatever folder they
    // live in.
    EXPECT_EQ(names(items), (QStringList{"Sub", "b.txt", "inner.txt"}));
    EXPECT_EQ(items[2].path, root + "/Sub/inner.txt");
    EXPECT_EQ(results.CurrentFolder(), QString());

    // refreshing drops results that are gone
    QFile::remove(root + "/b.txt");
    results.Refresh();
    EXPECT_EQ(names(results.Items()), (QStringList{"Sub", "inner.txt"}));
    results.Clear();
    EXPECT_EQ(results.ItemCount(), 0);
}

TEST_F(ExplorerPaneTest, LiveUpdatesAfterOutsideChanges)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    // The selection is made before the outside changes, so that the test can show it survives
    // them.
    ASSERT_TRUE(pane.SetSelected(root + "/b.txt", true));

    writeFile(root + "/c.txt");
    // QTRY processes events while it polls, for up to 5 s, because the watcher reports
    // asynchronously.
    QTRY_VERIFY_WITH_TIMEOUT(pane.Items().size() == 6, 5000);
    // c.txt sorts after b.txt, so it is appended last.
    EXPECT_EQ(pane.Items().last().name, QStringLiteral("c.txt"));

    // A rename on disk must show as the new name present and the old one gone.
    ASSERT_TRUE(QFile::rename(root + "/a10.txt", root + "/z.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(names(pane.Items()).contains("z.txt"), 5000);
    EXPECT_FALSE(names(pane.Items()).contains("a10.txt"));

    ASSERT_TRUE(QFile::remove(root + "/A2.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(!names(pane.Items()).contains("A2.txt"), 5000);

    // the selection survived every update, and a file written by another program shows its size
    EXPECT_EQ(names(pane.SelectedItems()), QStringList{"b.txt"});
    writeFile(root + "/b.txt", QByteArray(4321, 'b'));
    // The selected size follows the rewrite of b.txt from 100 bytes to 4321.
    QTRY_COMPARE_WITH_TIMEOUT(pane.SelectedSize(), 4321, 5000);
    // Five items: six after c.txt, the rename keeps the count, and A2.txt is gone.
    EXPECT_EQ(pane.StatusField(0), QStringLiteral("Anzahl: 5"));

    // a shown folder that is removed falls back to its parent
    ASSERT_TRUE(pane.BrowseTo(root + "/Sub"));
    ASSERT_TRUE(QDir(root + "/Sub").removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(pane.CurrentFolder(), root, 5000);

    // with watching off, nothing changes until a refresh
    pane.setWatching(false);
    writeFile(root + "/d.txt");
    QTest::qWait(300);  // nothing may arrive; a short grace period is the point here
    EXPECT_FALSE(names(pane.Items()).contains("d.txt"));
    pane.Refresh();
    EXPECT_TRUE(names(pane.Items()).contains("d.txt"));
}

TEST_F(ExplorerPaneTest, RefreshKeepsSelectionOfUnchangedItems)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    pane.SetSelected(root + "/b.txt", true);
    pane.SetSelected(root + "/Sub", true);
    // With watching off, only the explicit Refresh below re-reads the folder.
    pane.setWatching(false);
    writeFile(root + "/0first.txt");
    QFile::remove(root + "/a10.txt");
    // The new contents are 19 bytes long, which is the selected size checked below.
    writeFile(root + "/b.txt", "grown to more bytes");
    pane.Refresh();
    // 0first.txt is the first of the files, and a10.txt has vanished.
    EXPECT_EQ(names(pane.Items()), (QStringList{"archive.zip", "Sub", "0first.txt", "A2.txt", "b.txt"}));
    // Sub and b.txt stay selected, even though b.txt changed size between the two reads.
    EXPECT_EQ(names(pane.SelectedItems()), (QStringList{"Sub", "b.txt"}));
    EXPECT_EQ(pane.SelectedSize(), 19);
}

TEST_F(ExplorerPaneTest, BigFolderFillsInSizesInTheBackground)
{
    // past the eager limit the list shows names first and sizes follow from a worker thread
    const QString big = root + "/big";
    QDir().mkdir(big);
    // 500 entries past the eager limit, so the deferred-size path is taken.
    const int n = int(TExplorerModel::EagerStatLimit) + 500;
    // The file sizes cycle through 0 to 6 bytes as i % 7, so f13.bin holds 13 % 7 = 6 bytes.
    for (int i = 0; i < n; ++i)
        writeFile(big + QStringLiteral("/f%1.bin").arg(i), QByteArray(i % 7, 'x'));
    // The expected total is summed the same way as the files were written.
    qint64 expected = 0;
    for (int i = 0; i < n; ++i)
        expected += i % 7;

    ASSERT_TRUE(pane.BrowseTo(big));
    EXPECT_EQ(pane.ItemCount(), n);
    // a row asked for its size gets it at once, whatever the worker has done
    TExplorerModel *m = pane.Model();
    const int row = m->RowOf(big + "/f13.bin");
    // 6 is 13 % 7, the size of f13.bin.
    EXPECT_EQ(m->index(row, 0).data(TExplorerModel::SizeRole).toLongLong(), 6);

    pane.SelectAll();
    // The longer timeout lets the worker finish reading the remaining sizes.
    QTRY_COMPARE_WITH_TIMEOUT(pane.SelectedSize(), expected, 10000);
    QTRY_VERIFY(!m->StatsPending());

    // a changed size shows after a re-read
    pane.setWatching(false);
    writeFile(big + "/f13.bin", QByteArray(1000, 'y'));
    pane.Refresh();
    // f13.bin grew from 6 bytes to 1000, so the total changes by 994.
    QTRY_COMPARE_WITH_TIMEOUT(pane.SelectedSize(), expected - 6 + 1000, 10000);
    EXPECT_EQ(pane.SelectedCount(), n);

    // sorting by size needs every size: they are read at once
    m->sort(TExplorerModel::colSize, Qt::DescendingOrder);
    // At 1000 bytes f13.bin is the largest file, so a descending sort puts it first.
    EXPECT_EQ(pane.Items().first().name, QStringLiteral("f13.bin"));
}

TEST_F(ExplorerPaneTest, EveryViewModeFindsTheItemUnderAPoint)
{
    // Shown and exposed, so visualRect and ItemAt work on real geometry.
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ASSERT_TRUE(pane.BrowseTo(root));
    QSignalSpy modes(&pane, &TExplorerPane::ViewModeChanged);
    const ExplorerViewMode all[] = {ExplorerViewMode::LargeIcons, ExplorerViewMode::SmallIcons,
                                    ExplorerViewMode::List,       ExplorerViewMode::Report,
                                    ExplorerViewMode::Thumbnails, ExplorerViewMode::Tile,
                                    ExplorerViewMode::Filmstrip};
    for (ExplorerViewMode m : all) {
        pane.SetViewMode(m);
        EXPECT_EQ(pane.ViewMode(), m);
        // Lets the newly chosen view lay itself out before its geometry is read.
        QApplication::processEvents();
        QAbstractItemView *view = pane.ListView();
        const int row = pane.Model()->RowOf(root + "/b.txt");
        const QRect r = view->visualRect(pane.Model()->index(row, 0));
        ASSERT_TRUE(r.isValid()) << int(m);
        EXPECT_EQ(pane.ItemAt(r.center()), root + "/b.txt") << int(m);
        // The bottom-right corner of the viewport holds no item with only five entries in a
        // 900x600 pane, so ItemAt returns an empty path.
        EXPECT_EQ(pane.ItemAt(QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2)), QString())
            << int(m);
    }
    // One emission for each SetViewMode call in the loop.
    EXPECT_EQ(modes.count(), 7);
}

TEST_F(ExplorerPaneTest, FolderTreeFollowsTheListAndTheListTheTree)
{
    ASSERT_TRUE(pane.BrowseTo(root + "/Sub"));
    QTreeView *tree = pane.TreeView();
    ASSERT_NE(tree, nullptr);
    // Tree nodes carry their full path under Qt::UserRole + 1, and the current node follows
    // BrowseTo.
    EXPECT_EQ(tree->currentIndex().data(Qt::UserRole + 1).toString(), root + "/Sub");

    // the user picks the parent in the tree: the list follows
    tree->setCurrentIndex(tree->currentIndex().parent());
    EXPECT_EQ(pane.CurrentFolder(), root);

    // a new subfolder shows up in the tree after a refresh
    QDir(root).mkdir(QStringLiteral("New"));
    // Without this refresh, the tree has not read New yet, and the next check would have no node
    // to land on.
    pane.RefreshTree();
    ASSERT_TRUE(pane.BrowseTo(root + "/New"));
    EXPECT_EQ(tree->currentIndex().data(Qt::UserRole + 1).toString(), root + "/New");
}

// Folders made by another program, with no refresh in between: the tree follows the list into
// one, and a branch opened again shows the ones made meanwhile.
TEST_F(ExplorerPaneTest, FolderTreeFindsFoldersMadeOutsideWithoutARefresh)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    QTreeView *tree = pane.TreeView();
    ASSERT_NE(tree, nullptr);
    const QModelIndex rootNode = tree->currentIndex();
    ASSERT_EQ(rootNode.data(Qt::UserRole + 1).toString(), root);
    // Expanding and fetching make the tree read the children of root, which at this point are only
    // Sub.
    tree->expand(rootNode);
    if (tree->model()->canFetchMore(rootNode))
        tree->model()->fetchMore(rootNode);
    ASSERT_EQ(tree->model()->rowCount(rootNode), 1);  // Sub

    QDir(root).mkdir(QStringLiteral("Other"));
    // Other is made outside the pane and with no refresh, yet the tree still follows the list into
    // it.
    ASSERT_TRUE(pane.BrowseTo(root + "/Other"));
    EXPECT_EQ(tree->currentIndex().data(Qt::UserRole + 1).toString(), root + "/Other");

    tree->collapse(rootNode);
    QDir(root).mkdir(QStringLiteral("Later"));
    // Opening the branch again lists Later as well, which appeared while the branch was collapsed.
    tree->expand(rootNode);
    QStringList names;
    for (int r = 0; r < tree->model()->rowCount(rootNode); ++r)
        names << tree->model()->index(r, 0, rootNode).data(Qt::UserRole + 1).toString().section(u'/', -1);
    EXPECT_EQ(names, QStringList({"Later", "Other", "Sub"}));
}

TEST_F(ExplorerPaneTest, ContextMenuHookAppendsEntries)
{
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ASSERT_TRUE(pane.BrowseTo(root));
    QList<bool> calls;
    QStringList lastEntries;
    // Records whether the menu was opened on items, appends an entry and collects the texts that
    // are not separators. It then closes the menu from the event loop, so the test does not wait
    // on it.
    pane.setContextMenuHook([&](QMenu *menu, bool onItems) {
        calls.append(onItems);
        menu->addAction(QStringLiteral("Rename Files"));
        lastEntries.clear();
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                lastEntries.append(a->text());
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    QAbstractItemView *view = pane.ListView();
    const QRect r = view->visualRect(pane.Model()->index(pane.Model()->RowOf(root + "/b.txt"), 0));
    // Emitting the view's signal directly runs the same handling as a right click at the centre of
    // b.txt.
    Q_EMIT view->customContextMenuRequested(r.center());
    EXPECT_EQ(calls, QList<bool>{true});
    EXPECT_EQ(lastEntries.last(), QStringLiteral("Rename Files"));
    EXPECT_EQ(pane.FirstSelectedPath(), root + "/b.txt");  // right click selects the item

    // A click on empty space passes false and offers folder-wide entries instead.
    Q_EMIT view->customContextMenuRequested(QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
    EXPECT_EQ(calls, (QList<bool>{true, false}));
    EXPECT_TRUE(lastEntries.contains(QStringLiteral("New Folder")));
    EXPECT_TRUE(lastEntries.contains(QStringLiteral("Paste")));
}

TEST_F(ExplorerPaneTest, NameEditsRenameOnDiskWithoutReplacing)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    TExplorerModel *m = pane.Model();
    // Counts the two refused edits below.
    QSignalSpy failed(m, &TExplorerModel::RenameFailed);
    const QModelIndex b = m->index(m->RowOf(root + "/b.txt"), 0);
    // An EditRole edit of the name renames the file on disk.
    EXPECT_TRUE(m->setData(b, QStringLiteral("renamed.txt"), Qt::EditRole));
    EXPECT_TRUE(QFile::exists(root + "/renamed.txt"));
    EXPECT_FALSE(QFile::exists(root + "/b.txt"));

    // an existing name is refused and both files stay as they were
    const QModelIndex r = m->index(m->RowOf(root + "/renamed.txt"), 0);
    EXPECT_FALSE(m->setData(r, QStringLiteral("a10.txt"), Qt::EditRole));
    // A name that reaches outside the folder is refused as well.
    EXPECT_FALSE(m->setData(r, QStringLiteral("../escape.txt"), Qt::EditRole));
    EXPECT_EQ(failed.count(), 2);
    // The unchanged sizes of 10 and 100 bytes show that neither file replaced the other.
    EXPECT_EQ(QFileInfo(root + "/a10.txt").size(), 10);
    EXPECT_EQ(QFileInfo(root + "/renamed.txt").size(), 100);
    EXPECT_FALSE(QFile::exists(tmp.path() + "/../escape.txt"));
}

TEST_F(ExplorerPaneTest, PasteCopiesAndMovesWithoutReplacing)
{
    QStringList errors;
    // copying into the same folder gives the next free name
    QStringList made = ExplorerFileOps::Paste({root + "/b.txt", root + "/Sub"}, root, false, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(';').toStdString();
    EXPECT_EQ(made, (QStringList{root + "/b_1.txt", root + "/Sub_1"}));
    EXPECT_TRUE(QFile::exists(root + "/Sub_1/inner.txt"));
    EXPECT_EQ(QFileInfo(root + "/b_1.txt").size(), 100);

    // a folder never goes into itself
    made = ExplorerFileOps::Paste({root + "/Sub"}, root + "/Sub", false, &errors);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(errors.size(), 1);

    // Cleared so that any later failure would show on its own.
    errors.clear();
    // With true the file is moved, so the source is gone afterwards.
    made = ExplorerFileOps::Paste({root + "/a10.txt"}, root + "/Sub", true, &errors);
    EXPECT_EQ(made, QStringList{root + "/Sub/a10.txt"});
    EXPECT_FALSE(QFile::exists(root + "/a10.txt"));

    // Sub and Sub_1 are already taken, so the new folder becomes Sub_2.
    const QString folder = ExplorerFileOps::CreateFolder(root, QStringLiteral("Sub"), nullptr);
    EXPECT_EQ(folder, root + "/Sub_2");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The link is made in Sub and points at b.txt.
    const QString link = ExplorerFileOps::CreateLink(root + "/Sub", root + "/b.txt", nullptr);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), root + "/b.txt");
}

TEST_F(ExplorerPaneTest, ThumbnailsAreMadeOffThreadAndCached)
{
    for (int i = 0; i < 3; ++i) {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(QColor(40 * i, 100, 200));
        ASSERT_TRUE(img.save(root + QStringLiteral("/pic%1.png").arg(i)));
    }
    TThumbnailOptions opts;
    opts.cellSize = QSize(100, 100);
    opts.useCache = true;
    // Requests all thumbnails as soon as the folder loads, so the pending count can reach zero.
    opts.loadAllAtOnce = true;
    pane.setThumbnailOptions(opts);
    pane.SetViewMode(ExplorerViewMode::Thumbnails);
    ASSERT_TRUE(pane.BrowseTo(root));
    // Waits until every picture has been turned into a thumbnail off the GUI thread.
    QTRY_COMPARE_WITH_TIMEOUT(pane.PendingThumbnails(), 0, 10000);

    const QString pic = root + "/pic1.png";
    const QImage thumb = pane.Model()->index(pane.Model()->RowOf(pic), 0).data(TExplorerModel::ThumbnailRole).value<QImage>();
    ASSERT_FALSE(thumb.isNull());
    // A 400x300 picture fitted into a 100x100 cell keeps 4:3, which gives 100x75.
    EXPECT_EQ(thumb.size(), QSize(100, 75));

    // freedesktop.org cache entry with URI and modification time
    const QString cacheFile = TThumbnailLoader::CacheFile(pic, 128);
    EXPECT_TRUE(cacheFile.contains(QLatin1String("/thumbnails/normal/")));
    QFile file(cacheFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cacheFile.toStdString();
    const QByteArray png = file.readAll();
    // A tEXt chunk holds the keyword, a NUL byte and the text, here the file URL of the picture.
    const QByteArray uriChunk = "tEXtThumb::URI" + QByteArray(1, '\0') + QUrl::fromLocalFile(pic).toEncoded();
    const QByteArray mtimeChunk = "tEXtThumb::MTime" + QByteArray(1, '\0')
                                  + QByteArray::number(QFileInfo(pic).lastModified().toSecsSinceEpoch());
    EXPECT_TRUE(png.contains(uriChunk));
    EXPECT_TRUE(png.contains(mtimeChunk));
    EXPECT_EQ(QImage::fromData(png).size(), QSize(128, 96));
    // Neither group nor others may read the cache file.
    EXPECT_EQ(QFileInfo(cacheFile).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // a stale cache entry (the picture changed) is made again
    const QImage fresh = TThumbnailLoader::Make(pic, 12345, opts);
    EXPECT_FALSE(fresh.isNull());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QByteArray("tEXtThumb::MTime" + QByteArray(1, 0) + "12345")));

    // a broken picture gives no thumbnail and no crash
    writeFile(root + "/broken.jpg", "not a jpeg");
    // Unreadable image data gives a null image.
    EXPECT_TRUE(TThumbnailLoader::Make(root + "/broken.jpg", 1, opts).isNull());
}

TEST(ExplorerPaneStatic, SizeTextAndStatusFieldWidths)
{
    // A copy of the default locale, put back at the end so later tests are unaffected.
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Zero and negative sizes give empty text, and sizes below 1024 stay in bytes. 1048575 / 1024
    // = 1023.999, which prints as 1024.00 KB. 1536000 / 1048576 = 1.4648, which gives 1.46 MB.
    const struct { qint64 n; const char *text; } cases[] = {
        {0, ""}, {-5, ""}, {1, "1 Bytes"}, {1023, "1023 Bytes"}, {1024, "1.00 KB"}, {1536, "1.50 KB"},
        {1048575, "1024.00 KB"}, {1536000, "1.46 MB"}, {1048576, "1.00 MB"}, {1073741824, "1.00 GB"}, {5368709120LL, "5.00 GB"}};
    for (const auto &c : cases)
        EXPECT_EQ(TExplorerPane::SizeText(c.n), QString::fromLatin1(c.text)) << c.n;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German locale uses a decimal comma.
    EXPECT_EQ(TExplorerPane::SizeText(1536), QStringLiteral("1,50 KB"));
    QLocale::setDefault(old);

    int w[3];
    // Fills the three status field widths for a given total width: 455 gives equal fields, while
    // 300 gives unequal ones.
    TExplorerStatusBar::FieldWidths(455, w);
    EXPECT_EQ((std::vector<int>{w[0], w[1], w[2]}), (std::vector<int>{110, 110, 110}));
    TExplorerStatusBar::FieldWidths(300, w);
    EXPECT_EQ((std::vector<int>{w[0], w[1], w[2]}), (std::vector<int>{86, 91, 96}));
}

TEST(ExplorerPaneStatic, NaturalOrder)
{
    // The cases cover numbers compared by value, case ignored, leading zeros ignored, a prefix
    // sorting first and a trailing letter deciding after equal numbers.
    const struct { const char *a, *b; int sign; } cases[] = {
        {"a2", "a10", -1}, {"A2", "a10", -1}, {"file", "File", 0}, {"x007", "x7", 0},
        {"b", "a", 1}, {"a", "ab", -1}, {"img12b", "img12a", 1}};
    for (const auto &c : cases) {
        const int r = TExplorerModel::NaturalCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // (r > 0) - (r < 0) reduces any result to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}
