// The pane's named commands, pastes run as a job, and what the bars and the report view show.

#include "core/common/SizeFormat.h"
#include "gui/explorer/ExplorerFileOps.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPane.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// ASSERT in a void helper returns only from the helper, so the calling test keeps running.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// Entry names sorted by name, including hidden ones but without . and ...
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class ExplorerActionsTest : public ::testing::Test
{
protected:
    // Each test starts with a fresh temporary root holding folder Sub, b.txt of 100 bytes and
    // a10.txt of 10 bytes, plus an English pane sized 900x600.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        QDir(root).mkdir(QStringLiteral("Sub"));
        writeFile(root + "/b.txt", QByteArray(100, 'b'));
        writeFile(root + "/a10.txt", QByteArray(10, 'a'));
        pane.resize(900, 600);
        pane.setLanguage(lgEnglish);
    }

    // Looks a command up by its name; an unknown name fails the test and skips the trigger instead
    // of dereferencing null.
    void trigger(const char *name)
    {
        QAction *a = pane.Action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Clears the selection first, so only path is selected for the command that follows.
    void select(const QString &path)
    {
        pane.ClearSelection();
        ASSERT_TRUE(pane.SetSelected(path, true));
    }
    // Waits for the paste started by the last command.
    void waitForTransfer(QSignalSpy &finished)
    {
        // A small paste can already have ended, leaving TransferFinished in the spy; then there is
        // nothing left to wait for.
        if (finished.isEmpty())
            ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(pane.TransferRunning());
    }

    QTemporaryDir tmp;
    QString root;
    // Declared after tmp, so the pane is destroyed before the temporary folder is removed.
    TExplorerPane pane;
};

} // namespace

TEST_F(ExplorerActionsTest, CommandsAreMadeOnceAndTheMenusShowThem)
{
    // Each of these commands must be registered under exactly this name.
    const QStringList names = pane.ActionNames();
    for (const char *n : {"Open", "OpenDefault", "Cut", "Copy", "Paste", "PasteLink", "Rename", "Trash",
                          "Properties", "Refresh", "NewFolder", "NewLink"})
        EXPECT_TRUE(names.contains(QLatin1String(n))) << n;
    EXPECT_EQ(pane.Action(QStringLiteral("NoSuchCommand")), nullptr);
    EXPECT_EQ(pane.Action(QStringLiteral("Copy"))->text(), QStringLiteral("&Copy"));

    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ASSERT_TRUE(pane.BrowseTo(root));
    QList<QAction *> shown;
    // The hook gets the menu the pane builds and closes it on the next event-loop turn, so the
    // context menu returns.
    pane.setContextMenuHook([&](QMenu *menu, bool) {
        shown = menu->actions();
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    QAbstractItemView *view = pane.ListView();
    const QRect r = view->visualRect(pane.Model()->index(pane.Model()->RowOf(root + "/b.txt"), 0));
    // Two rounds: the second menu must hold the very same action objects, because each command is
    // made once.
    for (int round = 0; round < 2; ++round) {
        Q_EMIT view->customContextMenuRequested(r.center());
        EXPECT_TRUE(shown.contains(pane.Action(QStringLiteral("Copy")))) << "round " << round;
        EXPECT_TRUE(shown.contains(pane.Action(QStringLiteral("Trash"))));
    }
    // With only three entries, the bottom-right corner of the viewport is empty space, which
    // brings up the background menu with NewFolder and NewLink.
    Q_EMIT view->customContextMenuRequested(QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
    EXPECT_TRUE(shown.contains(pane.Action(QStringLiteral("NewFolder"))));
    EXPECT_TRUE(shown.contains(pane.Action(QStringLiteral("NewLink"))));
    EXPECT_TRUE(pane.Action(QStringLiteral("NewFolder"))->isEnabled()) << "usable outside the menu again";
}

TEST_F(ExplorerActionsTest, NewFolderNewLinkCopyCutAndPasteByName)
{
    ASSERT_TRUE(pane.BrowseTo(root));
    QSignalSpy created(&pane, &TExplorerPane::ItemCreated);
    QSignalSpy finished(&pane, &TExplorerPane::TransferFinished);

    // Two NewFolder in a row: the second one gets New Folder_1.
    trigger("NewFolder");
    trigger("NewFolder");
    EXPECT_TRUE(QFileInfo(root + "/New Folder").isDir());
    EXPECT_TRUE(QFileInfo(root + "/New Folder_1").isDir()) << "never reuses a taken name";
    EXPECT_EQ(created.count(), 2);

    select(root + "/b.txt");
    // The link gets the next free name, b_1.txt, points at b.txt and becomes the selection.
    trigger("NewLink");
    EXPECT_EQ(QFileInfo(root + "/b_1.txt").symLinkTarget(), root + "/b.txt");
    EXPECT_EQ(pane.FirstSelectedPath(), root + "/b_1.txt");

    select(root + "/b.txt");
    trigger("Copy");
    ASSERT_TRUE(pane.BrowseTo(root + "/Sub"));
    // Paste runs as a transfer, and waitForTransfer blocks until TransferFinished.
    trigger("Paste");
    waitForTransfer(finished);
    EXPECT_EQ(QFileInfo(root + "/Sub/b.txt").size(), 100);
    EXPECT_EQ(pane.FirstSelectedPath(), root + "/Sub/b.txt") << "the pasted items are selected";
    EXPECT_TRUE(QFile::exists(root + "/b.txt"));

    finished.clear();
    ASSERT_TRUE(pane.BrowseTo(root));
    select(root + "/a10.txt");
    // Cut followed by Paste moves the file, and afterwards the clipboard is empty.
    trigger("Cut");
    ASSERT_TRUE(pane.BrowseTo(root + "/Sub"));
    trigger("Paste");
    waitForTransfer(finished);
    EXPECT_TRUE(QFile::exists(root + "/Sub/a10.txt"));
    EXPECT_FALSE(QFile::exists(root + "/a10.txt"));
    EXPECT_TRUE(ExplorerFileOps::ClipboardPaths().isEmpty()) << "a cut is used up";
}

TEST_F(ExplorerActionsTest, BigPasteRunsOffTheUiThreadAndAborts)
{
    QDir(root).mkdir(QStringLiteral("big"));
    // Six files of 24 << 20 bytes, that is 24 MiB each and 144 MiB in all, so the copy is still
    // going when Paste returns.
    const QByteArray data(24 << 20, 'x');
    QStringList sources;
    for (int i = 0; i < 6; ++i) {
        sources << root + QStringLiteral("/big/f%1.bin").arg(i);
        writeFile(sources.last(), data);
    }
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ASSERT_TRUE(pane.BrowseTo(root + "/big"));
    pane.SelectAll();
    trigger("Copy");
    ASSERT_TRUE(pane.BrowseTo(root + "/Sub"));
    QSignalSpy finished(&pane, &TExplorerPane::TransferFinished);
    trigger("Paste");
    EXPECT_TRUE(pane.TransferRunning()) << "the command returns while the copy goes on";
    // Aborting at once may leave fewer than six files, and each file that does arrive must have
    // its full size.
    pane.AbortTransfer();
    waitForTransfer(finished);
    const QStringList made = entries(root + "/Sub");
    EXPECT_LT(made.size(), 6);
    for (const QString &name : made)
        EXPECT_EQ(QFileInfo(root + "/Sub/" + name).size(), data.size()) << "no half copy: " << name.toStdString();
    // The source files stay untouched after the abort.
    EXPECT_EQ(entries(root + "/big").size(), 6);
}

TEST_F(ExplorerActionsTest, ButtonsGiveStatusTipsAndTheReportFitsItsColumns)
{
    const QList<QToolButton *> buttons = pane.findChildren<QToolButton *>();
    int viewButtons = 0;
    for (QToolButton *b : buttons) {
        if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
            continue;  // the toolbars' own overflow buttons
        // Buttons with a default action belong to the drive and places bars, and their status tip
        // must equal the tool tip.
        if (QAction *place = b->defaultAction()) {
            EXPECT_EQ(place->statusTip(), place->toolTip()) << "drive and places bar";
            EXPECT_FALSE(place->statusTip().isEmpty());
        }
        // The checkable buttons are the view-mode buttons, and seven of them are expected.
        if (b->isCheckable()) {
            ++viewButtons;
            EXPECT_FALSE(b->statusTip().isEmpty());
            EXPECT_EQ(b->statusTip(), b->toolTip());
        }
    }
    EXPECT_EQ(viewButtons, 7);

    const QString longName = QStringLiteral("a rather long file name that needs room in the report view.txt");
    // 1023 bytes, so the size column must show FileSizeText(1023), the same unit the status bar
    // uses.
    writeFile(root + "/" + longName, QByteArray(1023, 'x'));
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.SetViewMode(ExplorerViewMode::Report);
    ASSERT_TRUE(pane.BrowseTo(root));
    auto *report = qobject_cast<QTreeView *>(pane.ListView());
    ASSERT_NE(report, nullptr);
    // Each column must be wider than its longest text measured in the view's font, so no text is
    // cut off.
    const QFontMetrics fm(report->font());
    const QModelIndex row = pane.Model()->index(pane.Model()->RowOf(root + "/" + longName), 0);
    const QString sizeText = row.siblingAtColumn(TExplorerModel::colSize).data().toString();
    EXPECT_EQ(sizeText, FileSizeText(1023)) << "the status bar's unit";
    const QString date = row.siblingAtColumn(TExplorerModel::colModified).data().toString();
    EXPECT_GT(report->columnWidth(TExplorerModel::colSize), fm.horizontalAdvance(sizeText));
    EXPECT_GT(report->columnWidth(TExplorerModel::colModified), fm.horizontalAdvance(date));
    EXPECT_GT(report->columnWidth(TExplorerModel::colName), fm.horizontalAdvance(longName));
}
