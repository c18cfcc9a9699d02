// The panel inside the real main window: the File Info tab follows the selection of the list the
// user works in, and clicking quickly through many pictures never stalls the window.
#include "support/ScriptedMessageSink.h"

#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/info/FileInfoTool.h"
#include "gui/info/FileInfos.h"
#include "gui/info/JPEGInfo.h"
#include "gui/info/JpegGeneralPage.h"
#include "gui/shell/frmHaupt.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

namespace varnelle {
namespace {

// Fixture for the whole main window; each test writes its settings, then builds and shows the
// window in Start.
class FileInfoToolTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString pictures, other;
    test::ScriptedMessageSink sink;
    std::unique_ptr<TFormHaupt> w;

    void SetUp() override
    {
        // Removes the stored settings so each test starts from defaults rather than from what an
        // earlier run wrote.
        TSettings::DeleteKey();
        pictures = root.path() + "/Bilder";
        other = root.path() + "/Anderes";
        QDir().mkpath(pictures);
        QDir().mkpath(other);
    }
    // The window holds a pointer to the sink, so it is destroyed here, ahead of the fixture's
    // members.
    void TearDown() override { w.reset(); }

    void Start()
    {
        // The start folders are written before the window is constructed; the tests rely on the
        // left pane opening in the pictures folder.
        TSettings s = TSettings::Read();
        s.leftStartFolder = pictures + "/";
        s.rightStartFolder = other + "/";
        ASSERT_TRUE(s.Write());
        ASSERT_TRUE(TSettings::WriteLanguage(1, false));
        w = std::make_unique<TFormHaupt>();
        // Any question the window asks during the test is answered No.
        sink.SetDefaultAnswer(mrNo);
        w->setMessageSink(&sink);
        w->setWindowState(Qt::WindowNoState);
        w->resize(1400, 900);
        w->show();
        // The clicks below go to real widget positions, so the window must be exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // Looks up the File Info tool by its Id and returns its panel.
    TFileInfos *Panel() const { return static_cast<FileInfoTool *>(w->Tool(FileInfoTool::Id))->panel(); }
    TExplorerPane *Left() const { return w->explorer(PaneSide::Left); }
    QTabWidget *MainTabs() const { return w->findChild<QTabWidget *>("PageControlHaupt"); }

    // Searches only the top-level rows under the view's root for an exact display-text match; an
    // invalid index means the name is not listed yet.
    QModelIndex ItemIndex(TExplorerPane *pane, const QString &name) const
    {
        QAbstractItemView *view = pane->ListView();
        QAbstractItemModel *model = view->model();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex index = model->index(r, 0, view->rootIndex());
            if (index.data(Qt::DisplayRole).toString() == name)
                return index;
        }
        return {};
    }

    void Click(TExplorerPane *pane, const QString &name)
    {
        QAbstractItemView *view = pane->ListView();
        const QModelIndex index = ItemIndex(pane, name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        // Scrolls first so the item's visual rectangle lies inside the viewport and the click
        // lands on it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    }

    void WaitShown(const QString &path)
    {
        // Waits until no read is running and the shown path is the target, so the checks after it
        // see the finished result; gives up after 20 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Panel()->reading() && Panel()->shownPath() == path; }, 20000))
            << path.toStdString();
    }
};

// Each seed gives another hue, seed × 37 mod 360 (seed 10 gives 10), and shifts the ellipse by
// seed mod width, so neighbouring pictures differ.
QImage Picture(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor::fromHsv(seed * 37 % 360, 200, 200));
    p.drawEllipse(QRect(seed % w, 0, w / 3, h / 3));
    return image;
}

TEST_F(FileInfoToolTest, FileInfoTabFollowsTheSelectionAndEmptiesWhenEntered)
{
    ASSERT_TRUE(Picture(120, 60, 1).save(pictures + "/wide.jpg", "JPEG"));
    QDir().mkpath(pictures + "/Ordner");
    Start();
    // The first visible tab is File Info, active at start.
    EXPECT_EQ(MainTabs()->tabText(MainTabs()->currentIndex()), "File Info");
    EXPECT_EQ(w->ActiveTool(), w->Tool(FileInfoTool::Id));
    // The list fills after the window shows, so the test waits for the picture to appear before
    // clicking it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ItemIndex(Left(), "wide.jpg").isValid(); }, 10000));

    Click(Left(), "wide.jpg");
    WaitShown(pictures + "/wide.jpg");
    EXPECT_EQ(Panel()->nameLabel()->text(), "wide.jpg ");
    EXPECT_EQ(Panel()->nameCaption()->text(), " File Name: ");
    // 120 × 60 is scaled into the 80-pixel preview box, keeping the 2:1 shape.
    EXPECT_EQ(Panel()->previewBox()->pixmap().size(), QSize(80, 40));
    // Page 2 is the JPEG page.
    EXPECT_EQ(Panel()->NoteBook()->currentIndex(), 2);
    EXPECT_EQ(Panel()->jpegPage()->generalPage()->value("Width")->text(), "120 ");

    Click(Left(), "Ordner");
    WaitShown(pictures + "/Ordner");
    EXPECT_EQ(Panel()->nameCaption()->text(), " Folder Name: ");

    // Another tab and back: the panel is emptied on entering.
    MainTabs()->setCurrentIndex(1);
    Click(Left(), "wide.jpg");
    EXPECT_EQ(Panel()->Filename(), pictures + "/Ordner");  // not followed while inactive
    MainTabs()->setCurrentIndex(0);
    EXPECT_TRUE(Panel()->Filename().isEmpty());
    EXPECT_TRUE(Panel()->nameLabel()->text().isEmpty());
}

TEST_F(FileInfoToolTest, ClickingThroughTwoHundredPicturesKeepsTheWindowResponsive)
{
    constexpr int Count = 200;
    QStringList names;
    // Widths 800 to 999 make each picture's width unique, so the last width checked below proves
    // that the last picture was read.
    for (int i = 0; i < Count; ++i) {
        names << QStringLiteral("pic_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        ASSERT_TRUE(Picture(800 + i, 600, i).save(pictures + '/' + names.last(), "JPEG", 85));
    }
    Start();
    // Clicking begins only after all 200 items are listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Left()->ItemCount() == Count; }, 20000));

    // A heartbeat on the UI thread measures the longest time the event loop was held up, while
    // a timer clicks the next picture every 5 ms.
    QElapsedTimer beat;
    qint64 longestGap = 0;
    QTimer heartbeat;
    heartbeat.setInterval(5);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        // restart returns the time since the previous beat; with a 5 ms interval, any larger value
        // is how long the event loop could not run a timer.
        longestGap = std::max(longestGap, beat.restart());
    });
    int next = 0;
    qint64 longestClick = 0;
    QTimer clicker;
    clicker.setInterval(5);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        // Stops itself after the last name, so the wait below ends with next equal to Count.
        if (next == Count) {
            clicker.stop();
            return;
        }
        QElapsedTimer t;
        t.start();
        Click(Left(), names[next++]);
        // Time spent inside one synthetic click, which includes any work the panel does
        // synchronously on the selection change.
        longestClick = std::max(longestClick, t.elapsed());
    });
    beat.start();
    heartbeat.start();
    clicker.start();
    QElapsedTimer through;
    through.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next == Count; }, 60000));
    const QString last = pictures + '/' + names.last();
    // The last click may still be reading when clicking ends; the checks below need its result on
    // screen.
    WaitShown(last);
    heartbeat.stop();
    // Recorded as test properties, which appear in the test result output, and also printed for a
    // human reader.
    RecordProperty("clickThroughMs", int(through.elapsed()));
    RecordProperty("longestClickMs", int(longestClick));
    RecordProperty("longestGapMs", int(longestGap));
    std::printf("200 clicks and the last shown: %lld ms; longest click %lld ms; longest stall %lld ms\n",
                through.elapsed(), longestClick, longestGap);

    EXPECT_EQ(Panel()->Filename(), last);
    EXPECT_EQ(Panel()->nameLabel()->text(), names.last() + ' ');
    // 999 = 800 + 200 − 1, the width of the last picture.
    EXPECT_EQ(Panel()->jpegPage()->generalPage()->value("Width")->text(), QString::number(800 + Count - 1) + ' ');
    EXPECT_EQ(Panel()->previewBox()->pixmap().size(), TFileInfos::PreviewSize({800 + Count - 1, 600}));
    // Generous bounds for a shared machine; reading the pictures on the UI thread takes longer.
    EXPECT_LT(longestClick, 500) << "a click held the window for " << longestClick << " ms";
    EXPECT_LT(longestGap, 1000) << "the event loop stalled for " << longestGap << " ms";
}

} // namespace
} // namespace varnelle
