// The duplicate finder panel and its result window on generated folders: roots, groups, marks,
// deletion to the trash, the empty-folder cleaner, and the picture preview.
#include "core/common/ItemListExplorer.h"
#include "gui/cleanup/FileDuplicates.h"
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"
#include "support/ScriptedMessageSink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// Creates any missing parent folders before writing.
void Write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The trash folder is derived from XDG_DATA_HOME, so the count of files there depends on that
// variable.
QString TrashFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files";
}

// The panel is wired to a list showing the data folder, an editable filter starting at "*.*",
// scripted message answers, and English captions.
class DuplicatesPanelTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString data;
    ItemListExplorer list;
    ScriptedMessageSink sink;
    QComboBox filter;
    TFileDuplicates panel;

    void SetUp() override
    {
        data = dir.path() + "/data";
        QDir().mkpath(data);
        list.SetCurrentFolder(data);
        filter.setEditable(true);
        filter.setEditText("*.*");
        panel.setVirtualExplorerEasyListview(&list);
        panel.setVSTComboBoxFilter(&filter);
        panel.setMessageSink(&sink);
        panel.setLanguage(lgEnglish);
    }

    template <class T> T *Child(const char *name) const
    {
        T *child = panel.findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Waits up to ten seconds for the search or deletion, which runs in the background, and fails
    // the test if the panel stays busy.
    void Settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !panel.isBusy(); }, 10000)); }
    void Search()
    {
        Child<QPushButton>("ButtonSearchDuplicates")->click();
        Settle();
    }
    QStringList GroupPaths(size_t g) const
    {
        QStringList paths;
        for (const DuplicateEntry &e : panel.Duplicates().at(g))
            paths << e.path;
        return paths;
    }
};

} // namespace

TEST_F(DuplicatesPanelTest, ThreeCopiesMakeOneGroupShownInTheResultWindow)
{
    // a, b and sub/c share the same 10 bytes. d.bin and e.bin are also 10 bytes long but differ in
    // content, and f.bin has 7 bytes. So only one group of three remains.
    for (const char *name : {"a.bin", "b.bin", "sub/c.bin"})
        Write(data + "/" + name, "0123456789");
    Write(data + "/d.bin", "9876543210");
    Write(data + "/e.bin", "other size");
    Write(data + "/f.bin", "size 7!");
    // empty path list: the folder the list shows, with its subfolders
    Child<QPushButton>("ButtonSearchDuplicates")->click();
    EXPECT_TRUE(Child<QPushButton>("ButtonAbort")->isVisibleTo(&panel));
    EXPECT_FALSE(Child<QPushButton>("ButtonSearchDuplicates")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("ButtonAddPath")->isEnabled());
    Settle();
    ASSERT_EQ(panel.Duplicates().size(), 1u);
    // The expected order puts the subfolder's copy between a and b.
    EXPECT_EQ(GroupPaths(0), QStringList({data + "/a.bin", data + "/sub/c.bin", data + "/b.bin"}));
    EXPECT_TRUE(Child<QPushButton>("ButtonViewResult")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("ButtonAbort")->isVisibleTo(&panel));

    TShowFoundDuplicatesDlg *result = panel.resultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    // The result window opens by itself at a fixed size. Its group caption is the copy count
    // followed by the first file's name.
    EXPECT_EQ(result->size(), QSize(692, 446));
    auto *groups = result->findChild<QListWidget *>("ListBoxGroups");
    ASSERT_EQ(groups->count(), 1);
    EXPECT_EQ(groups->item(0)->text(), "(3x) a.bin");
}

TEST_F(DuplicatesPanelTest, MarkedCopiesGoToTheTrashAndElementZeroStays)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        Write(data + "/" + name, "same content");
    Write(data + "/x.jpg", "same content");  // left out by the mask
    // The mask admits .txt and .doc, so x.jpg is left out despite its identical content, and the
    // group keeps three files.
    filter.setEditText("*.txt|*.doc");
    Search();
    ASSERT_EQ(panel.Duplicates().size(), 1u);
    ASSERT_EQ(panel.Duplicates()[0].size(), 3u);
    TShowFoundDuplicatesDlg *result = panel.resultWindow();
    ASSERT_NE(result, nullptr);

    // Nothing marked yet: the message, and the window shows again.
    result->deleteMarked();
    EXPECT_EQ(sink.LastText(), "There are no marked files yet !");
    EXPECT_TRUE(result->isVisible());

    result->selectGroup(0);
    // Marking the duplicates checks every file except item 0. After item 2 is unchecked, only item
    // 1 is marked.
    result->findChild<QPushButton *>("ButtonMarkDuplicates")->click();
    auto *files = result->findChild<QListWidget *>("CheckListBoxFiles");
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(files->item(1)->checkState(), Qt::Checked);
    files->item(2)->setCheckState(Qt::Unchecked);  // the user keeps one copy

    // The trash is counted before the deletion, so files already there do not matter; exactly one
    // more .txt is expected afterwards.
    const qsizetype trashed = QDir(TrashFolder()).entryList({"*.txt"}, QDir::Files).size();
    sink.Answer(mrYes);
    result->findChild<QPushButton *>("ButtonDeleteMarked")->click();
    EXPECT_EQ(sink.LastText(), "Do you really want to delete the file ?");
    Settle();
    EXPECT_TRUE(QFile::exists(data + "/a.txt"));
    EXPECT_EQ(QDir(data).entryList({"*.txt"}, QDir::Files).size(), 2);
    EXPECT_EQ(QDir(TrashFolder()).entryList({"*.txt"}, QDir::Files).size(), trashed + 1);
    // After the deletion the result window is gone and the view button is disabled, so the old
    // groups cannot be reopened.
    EXPECT_EQ(panel.resultWindow(), nullptr);
    EXPECT_FALSE(Child<QPushButton>("ButtonViewResult")->isEnabled());
}

TEST_F(DuplicatesPanelTest, CheckedPathsAreTheRootsAndNestedOnesAreScannedOnce)
{
    Write(data + "/p/one.txt", "twin");
    Write(data + "/p/q/two.txt", "twin");
    Write(data + "/r/three.txt", "twin");
    // A trailing slash is dropped when a path is stored, and adding "p" again adds nothing.
    panel.addPath(data + "/p/");
    panel.addPath(data + "/p/q");
    panel.addPath(data + "/r");
    panel.addPath(data + "/p");  // already listed
    EXPECT_EQ(panel.paths(), QStringList({data + "/p", data + "/p/q", data + "/r"}));

    auto *paths = Child<QListWidget>("CheckListBoxPaths");
    // With every path unchecked, the search stops with a message and finds no groups.
    Child<QPushButton>("ButtonDeselectAll")->click();
    Search();
    EXPECT_EQ(sink.LastText(), "No folderpath selected yet !");
    EXPECT_TRUE(panel.Duplicates().empty());

    // p/q lies inside p, so it is scanned once. Otherwise two.txt would be listed twice, and
    // r.txt's folder stays unchecked and is not scanned.
    paths->item(0)->setCheckState(Qt::Checked);
    paths->item(1)->setCheckState(Qt::Checked);
    Search();
    ASSERT_EQ(panel.Duplicates().size(), 1u);
    EXPECT_EQ(GroupPaths(0), QStringList({data + "/p/one.txt", data + "/p/q/two.txt"}));

    sink.Clear();
    paths->clearSelection();
    // With nothing selected in the list, removing gives a message and no path is removed.
    Child<QPushButton>("ButtonRemovePath")->click();
    EXPECT_EQ(sink.LastText(), "You haven`t marked a folderpath yet !");
    paths->item(2)->setSelected(true);
    Child<QPushButton>("ButtonRemovePath")->click();
    EXPECT_EQ(panel.paths(), QStringList({data + "/p", data + "/p/q"}));
}

TEST_F(DuplicatesPanelTest, EmptyFoldersGoToTheTrashOnlyWhenTheUserAgrees)
{
    // After a Yes, only "full" is left. So besides "empty" and "empty/inner", "zero" also counts
    // as empty, although it holds a zero-byte file; this makes the three folders in the question.
    QDir().mkpath(data + "/empty/inner");
    Write(data + "/zero/a.txt", "");
    Write(data + "/full/a.txt", "x");
    struct Case
    {
        const char *name;
        int answer;
        QStringList left;
        const char *question;
    };
    const Case cases[] = {
        {"answered No", mrNo, {"empty", "full", "zero"}, "3 empty folder(s) found.\rDo you really want to delete the folder(s) ?"},
        {"answered Yes", mrYes, {"full"}, "3 empty folder(s) found.\rDo you really want to delete the folder(s) ?"},
        {"nothing left", mrYes, {"full"}, "No empty folders found."},
    };
    // The cases run in order on the same folders: No keeps all three, Yes removes them, and the
    // third run finds none.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        sink.Answer(c.answer);
        Child<QPushButton>("ButtonDeleteEmptyFolders")->click();
        Settle();
        EXPECT_EQ(sink.Texts().value(0), c.question);
        EXPECT_EQ(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot), c.left);
        // the third counter belongs to the duplicate search only
        EXPECT_FALSE(Child<QLabel>("LabelCounter2")->isHidden());
    }
}

TEST(DuplicatesResultWindow, PreviewSizeKeepsTheAspectAndOnlyShrinks)
{
    // The picture is scaled down only when it is wider or higher than the area, and the side ratio
    // is kept. For 310x100, 300/310 of 100 is 96.77, so the shown height of 96 means the result is
    // truncated.
    const QSize area(300, 220);
    struct Case
    {
        QSize picture, shown;
    };
    const Case cases[] = {
        {{100, 50}, {100, 50}},     // fits: unchanged
        {{600, 200}, {300, 100}},   // wider: the area's width
        {{400, 800}, {110, 220}},   // higher: the area's height
        {{440, 440}, {220, 220}},   // square counts as high
        {{310, 100}, {300, 96}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TShowFoundDuplicatesDlg::previewSize(c.picture, area), c.shown) << c.picture.width() << "x"
                                                                                   << c.picture.height();
    // The extension check ignores case, since ".JPG" counts.
    EXPECT_TRUE(TShowFoundDuplicatesDlg::isPictureName("/x/Photo.JPG"));
    EXPECT_TRUE(TShowFoundDuplicatesDlg::isPictureName("/x/a.png"));
    EXPECT_FALSE(TShowFoundDuplicatesDlg::isPictureName("/x/a.txt"));
}

TEST_F(DuplicatesPanelTest, ClickingAGroupOfPicturesShowsItsFirstFile)
{
    // The two identical PNGs form one group and the two text files another.
    QImage img(640, 320, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(data + "/one.png"));
    ASSERT_TRUE(QFile::copy(data + "/one.png", data + "/two.png"));
    Write(data + "/n1.txt", "same");
    Write(data + "/n2.txt", "same");
    Search();
    TShowFoundDuplicatesDlg *result = panel.resultWindow();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(panel.Duplicates().size(), 2u);
    // The order of the groups is not fixed, so the picture group's index is taken from its first
    // file's extension.
    const int pictures = panel.Duplicates()[0].front().path.endsWith(".png") ? 0 : 1;

    QSignalSpy loaded(result, &TShowFoundDuplicatesDlg::previewLoaded);
    result->selectGroup(pictures);
    ASSERT_TRUE(loaded.wait(5000));
    // The loaded image keeps its full 640x320 size, while the label shows 300x150, which keeps the
    // 2:1 shape.
    EXPECT_EQ(result->previewImage().size(), QSize(640, 320));
    const QLabel *preview = result->findChild<QLabel *>("Preview");
    EXPECT_EQ(preview->pixmap().size(), QSize(300, 150));

    result->selectGroup(1 - pictures);  // not a picture: the preview is emptied
    EXPECT_TRUE(preview->pixmap().isNull());
}
