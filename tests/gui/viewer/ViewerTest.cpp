// The file viewer's page choice and fitting, the media strip, and the thumbnail hint's sizes and
// positions, on real generated files.
#include "gui/viewer/FileViewer.h"
#include "gui/viewer/MediaPage.h"
#include "gui/viewer/PicturePage.h"
#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/frmHaupt.h"
#include "gui/viewer/ThumbHint.h"
#include "gui/viewer/ThumbHintTool.h"
#include "gui/viewer/ViewerRules.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace varnelle;

namespace {

// Saves a solid RGB32 image of the given size into the temporary folder, with the format following
// the name's extension, and returns its path. A failed save marks the test as failed but still
// returns the path.
QString WriteImage(const QTemporaryDir &dir, const char *name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(QLatin1String(name));
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST(ViewerRules, PagesFitAndTimes)
{
    const QStringList pictures = PictureExtensions();
    // The list holds extensions with their leading dot, and the page cases below rely on .jpg
    // being in it.
    ASSERT_TRUE(pictures.contains(".jpg") && pictures.contains(".png"));
    struct PageCase { const char *file; ViewerPage page; };
    // Only the extension decides the page. A name without one, or a .txt name, falls to Blank. The
    // office and flash types still get the WebBrowser page, although DocumentViewForFile marks
    // them NotShown below.
    const PageCase pages[] = {
        {"/x/clip.MPEG", ViewerPage::Movies},   // extensions compared without case
        {"/x/song.mp3", ViewerPage::Movies},
        {"/x/notes.txt", ViewerPage::Blank},
        {"/x/photo.JPG", ViewerPage::Pictures},
        {"/x/manual.pdf", ViewerPage::WebBrowser},
        {"/x/index.html", ViewerPage::WebBrowser},
        {"/x/README", ViewerPage::Blank},
        {"/x/letter.DOC", ViewerPage::WebBrowser},
        {"/x/sheet.xls", ViewerPage::WebBrowser},
        {"/x/talk.pps", ViewerPage::WebBrowser},
        {"/x/film.swf", ViewerPage::WebBrowser},
        {"/x/saved.mht", ViewerPage::WebBrowser},
        {"/x/page.htm", ViewerPage::WebBrowser},
    };
    for (const PageCase &c : pages)
        EXPECT_EQ(PageForFile(QLatin1String(c.file), pictures), c.page) << c.file;
    struct DocumentCase { const char *file; DocumentView view; };
    // The WebBrowser page is split further: .pdf (in upper case here) gets the Pdf view, .html,
    // .htm and .mht get the Web view, and the rest get NotShown.
    const DocumentCase documents[] = {
        {"/x/manual.PDF", DocumentView::Pdf},
        {"/x/index.html", DocumentView::Web},
        {"/x/page.htm", DocumentView::Web},
        {"/x/saved.mht", DocumentView::Web},
        {"/x/letter.DOC", DocumentView::NotShown},
        {"/x/sheet.xls", DocumentView::NotShown},
        {"/x/talk.pps", DocumentView::NotShown},
        {"/x/film.swf", DocumentView::NotShown},
    };
    for (const DocumentCase &c : documents)
        EXPECT_EQ(DocumentViewForFile(QLatin1String(c.file)), c.view) << c.file;

    struct FitCase { QSize picture, area, shown; };
    // Fitting into 391x257: for 1000x500, width 391 gives height 500*391/1000 = 195.5, kept as
    // 195. A 60x60 picture in an 80x80 area keeps its size. For 1000x900, the width step gives a
    // height near 352, which is above 257, so the height sets the scale: 1000*257/900 = 285.5,
    // kept as 285.
    const FitCase fits[] = {
        {{1000, 500}, {391, 257}, {391, 195}},
        {{100, 50}, {80, 80}, {80, 40}},
        {{50, 100}, {80, 80}, {40, 80}},
        {{60, 60}, {80, 80}, {60, 60}},
        {{1000, 900}, {391, 257}, {285, 257}},   // still too high after the first step
    };
    for (const FitCase &c : fits)
        EXPECT_EQ(FitPicture(c.picture, c.area), c.shown) << c.picture.width() << "x" << c.picture.height();

    // The argument is in milliseconds and is shown as minutes and two-digit seconds: 125400 ms is
    // 125 s, so 2:05, and the leftover 400 ms is dropped.
    EXPECT_EQ(MediaPositionText(125400), QStringLiteral("2:05"));
    EXPECT_EQ(MediaPositionText(0), QStringLiteral("0:00"));
    // The result is the centred square on the shorter side: 400x200 gives side 200 at x =
    // (400-200)/2 = 100, and 200x300 gives side 200 at y = 50.
    EXPECT_EQ(MediaDisplayRect({400, 200}), QRect(100, 0, 200, 200));
    EXPECT_EQ(MediaDisplayRect({200, 300}), QRect(0, 50, 200, 200));
}

TEST(FileViewer, ShowsPagesAndDropsStalePictures)
{
    QTemporaryDir dir;
    const QString wide = WriteImage(dir, "wide.png", {1000, 500});
    const QString small = WriteImage(dir, "small.jpg", {120, 80});
    TFileViewer viewer;
    viewer.resize(391, 257);
    viewer.show();
    // The fitted sizes in this test depend on the viewer really being 391x257 once it is shown.
    EXPECT_EQ(viewer.size(), QSize(391, 257));
    // No such file is written; the Movies page and the enabled track bar follow from the name
    // alone.
    viewer.setFilePath(dir.filePath("clip.MPEG"));
    EXPECT_EQ(viewer.currentPage(), ViewerPage::Movies);
    EXPECT_TRUE(viewer.mediaPage()->trackBar()->isEnabled());
    viewer.setFilePath(wide);  // a picture while the player is open closes the player
    EXPECT_EQ(viewer.currentPage(), ViewerPage::Pictures);
    EXPECT_FALSE(viewer.mediaPage()->trackBar()->isEnabled());
    // switching on at once: only the newest picture ends up shown
    viewer.setFilePath(small);
    // The spy is made after both pictures were requested, so the loop tests isLoading instead of
    // counting signals, and a loaded signal sent earlier does no harm.
    QSignalSpy loaded(viewer.picturePage(), &PicturePage::loaded);
    while (viewer.picturePage()->isLoading())
        ASSERT_TRUE(loaded.wait(10000));
    // 120x80 fits inside the viewer and keeps its size; 391x195 would mean the wide picture had
    // been kept.
    EXPECT_EQ(viewer.picturePage()->picture().size(), QSize(120, 80));
    viewer.setFilePath(dir.filePath("notes.txt"));
    EXPECT_EQ(viewer.currentPage(), ViewerPage::Blank);
    // Reset clears the path and goes back to the Blank page.
    viewer.Reset();
    EXPECT_EQ(viewer.FilePath(), QString());
    EXPECT_EQ(viewer.currentPage(), ViewerPage::Blank);
}

TEST(FileViewer, OfficeDocumentsSayTheyCannotBeShown)
{
    QTemporaryDir dir;
    const QString letter = dir.filePath(QStringLiteral("letter.doc"));
    QFile f(letter);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A few bytes are enough, because the file only has to exist and not be empty.
    f.write("\xD0\xCF\x11\xE0");
    f.close();
    TFileViewer viewer;
    viewer.resize(391, 257);
    viewer.show();
    viewer.setFilePath(letter);
    EXPECT_EQ(viewer.currentPage(), ViewerPage::WebBrowser);
    // For a type the viewer cannot show, the WebBrowser page holds a QLabel notice.
    auto *notice = qobject_cast<QLabel *>(viewer.browserWidget());
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("cannot be shown here")));
    // Changing the language rewrites the notice already on screen.
    viewer.setLanguage(lgGerman);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("nicht angezeigt")));
    // The same label is kept, only emptied, so the pointer taken above stays usable for the checks
    // that follow.
    viewer.setFilePath(dir.filePath(QStringLiteral("gone.xls")));  // a missing file: the page stays empty
    EXPECT_EQ(viewer.browserWidget(), notice);
    EXPECT_TRUE(notice->text().isEmpty());
    viewer.setFilePath(letter);
    EXPECT_FALSE(notice->text().isEmpty());
    viewer.Reset();
    EXPECT_TRUE(notice->text().isEmpty());
}

TEST(FileViewer, LargePictureIsDecodedAtTheShownSize)
{
    QTemporaryDir dir;
    const QString wide = WriteImage(dir, "wide.png", {1000, 500});
    PicturePage page;
    page.resize(391, 257);
    page.show();
    QSignalSpy loaded(&page, &PicturePage::loaded);
    page.showFile(wide);
    while (page.isLoading())
        ASSERT_TRUE(loaded.wait(10000));
    // The page keeps the picture already fitted: 1000x500 in a 391x257 page is decoded as 391x195,
    // the same size FitPicture gives, and not at 1000x500.
    EXPECT_EQ(page.picture().size(), QSize(391, 195));
}

TEST(MediaStrip, StopShowsZero)
{
    MediaPage media;
    // Stopping after opening a path that does not exist still resets the position text to 0:00 and
    // stops the strip's timer.
    media.open(QStringLiteral("/nonexistent/clip.avi"));
    media.stop();
    EXPECT_EQ(media.positionLabel()->text(), QStringLiteral("0:00"));
    EXPECT_FALSE(media.timerActive());
}

TEST(ThumbHint, SizesAndPositions)
{
    // Fitting into 350x350: 1600x1200 gives 350 by 1200*350/1600 = 262.5, kept as 262. The
    // portrait case mirrors it, and 200x100, which already fits, is kept as it is.
    EXPECT_EQ(ThumbScaledSize({1600, 1200}, 350, 350), QSize(350, 262));
    EXPECT_EQ(ThumbScaledSize({1200, 1600}, 350, 350), QSize(262, 350));
    EXPECT_EQ(ThumbScaledSize({200, 100}, 350, 350), QSize(200, 100));
    struct PosCase { QPoint cursor; QPoint at; };
    // The hint window is 4 pixels wider and higher than its 350x262 picture, as the next test
    // shows.
    const QSize window(354, 266);
    // Traced with left limit 0 and bottom limit 0 + 1000 - 30 = 970. The hint goes at x = cursor -
    // 354 - 30 while that is not left of the limit, and otherwise at cursor + 30. At (384,200), x
    // = 0 just fits; at (383,900), x = -1 does not, so x = 413. Its top is the pointer's y unless
    // y + 266 passes 970, and then it is 970 - 266 = 704.
    const PosCase cases[] = {
        {{800, 200}, {800 - 354 - 30, 200}},      // room on the left: 30 pixels left of the pointer
        {{100, 200}, {130, 200}},                 // near the screen's left edge: right of it
        {{800, 900}, {800 - 354 - 30, 0 + 1000 - 266 - 30}},  // not below the window's bottom − 30
        {{384, 200}, {0, 200}},                   // just room on the left
        {{383, 900}, {413, 704}},                 // bottom-left corner: right of the pointer, raised
    };
    for (const PosCase &c : cases)
        EXPECT_EQ(ThumbHintPosition(c.cursor, window, 0, 0, 1000), c.at) << c.cursor.x() << "," << c.cursor.y();
    // a second screen right of the first, the window lower down on it
    const PosCase second[] = {
        {{1930, 300}, {1960, 300}},               // the second screen's left edge
        {{2500, 300}, {2116, 300}},
        {{2500, 1000}, {2116, 100 + 1000 - 266 - 30}},
        {{2500, 804}, {2116, 804}},               // the hint's bottom just at the window's bottom − 30
    };
    // Traced with left limit 1920 and bottom limit 100 + 1000 - 30 = 1070. For x = 1930, 1930 -
    // 384 = 1546 is left of 1920, so x = 1960; 2500 - 384 = 2116 fits. For y = 1000 the hint would
    // end at 1266, so it moves to 1070 - 266 = 804, while y = 804 ends exactly at 1070 and stays.
    for (const PosCase &c : second)
        EXPECT_EQ(ThumbHintPosition(c.cursor, window, 1920, 100, 1000), c.at) << c.cursor.x() << "," << c.cursor.y();
}

TEST(ThumbHint, ShowsPicturesOnceAndHidesOthers)
{
    QTemporaryDir dir;
    const QString big = WriteImage(dir, "big.jpg", {1600, 1200});
    TThumbForm hint;
    hint.setMaxSize(350);
    hint.move(300, 300);  // away from the pointer: hovering the hint hides it
    QSignalSpy decoded(&hint, &TThumbForm::decoded);
    hint.ShowThumbnail(big);
    // Decoding runs in the background and ends with decoded, and the visibility and size checks
    // only hold after it.
    ASSERT_TRUE(decoded.wait(10000));
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.picture().size(), QSize(350, 262));
    // The window is 4 pixels wider and higher than the 350x262 picture.
    EXPECT_EQ(hint.size(), QSize(354, 266));
    hint.hide();
    hint.ShowThumbnail(big);  // the same item again: nothing is shown
    // The repeated path does not even start a decode, so no signal is waited for here.
    EXPECT_FALSE(hint.isDecoding());
    EXPECT_FALSE(hint.isVisible());
    // A path that is no picture, here one never written, leaves the hint hidden.
    hint.ShowThumbnail(dir.filePath("notes.txt"));
    EXPECT_FALSE(hint.isVisible());
}

// In the window: the first hover with the pointer near the screen's top-left shows the hint beside
// the pointer (placed before it maps, not where it last was), and a context menu over the list
// sends the hint away.
TEST(ThumbHint, FirstHoverShowsItBesideThePointerAndAContextMenuHidesIt)
{
    QTemporaryDir dir;
    const QString picture = WriteImage(dir, "bild.jpg", {400, 300});
    // The stored settings are deleted before and after the test, so earlier runs leave nothing
    // behind; the values below are written before the main window is built.
    TSettings::DeleteKey();
    TSettings settings = TSettings::Read();
    settings.leftStartFolder = dir.path() + u'/';
    settings.thumbsLeft = true;
    ASSERT_TRUE(settings.Write());
    TFormHaupt w;
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Makes the files tab current so the panes' list is on screen.
    w.findChild<QTabWidget *>("PageControlHaupt")->setCurrentWidget(w.findChild<QWidget *>("TabSheetDateien"));
    auto *tool = dynamic_cast<ThumbHintTool *>(w.Tool(QLatin1String(ThumbHintTool::Id)));
    ASSERT_NE(tool, nullptr);
    TExplorerPane *pane = w.explorer(PaneSide::Left);
    // The folder is listed later, so the test waits up to 5 s for the picture's row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->Model()->RowOf(picture) >= 0; }, 5000));
    QAbstractItemView *view = pane->ListView();
    ASSERT_NE(view, nullptr);
    // The centre of the picture's cell, in viewport coordinates, is the point handed to
    // listMouseMove and later mapped to the screen.
    const QPoint item = view->visualRect(pane->Model()->index(pane->Model()->RowOf(picture), 0)).center();

    // Records the hint's geometry at its Show event, that is, where it was placed before being
    // mapped; it returns false so the event still goes on.
    struct ShownAt : QObject
    {
        QRect geometry;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                geometry = static_cast<QWidget *>(watched)->geometry();
            return false;
        }
    } shownAt;
    TThumbForm *hint = tool->hint();
    hint->installEventFilter(&shownAt);
    // The pointer sits near the screen's top-left, and the geometry check below requires that the
    // shown hint does not cover it.
    QCursor::setPos(20, 20);
    QSignalSpy decoded(hint, &TThumbForm::decoded);
    tool->listMouseMove(PaneSide::Left, item);
    ASSERT_TRUE(decoded.wait(10000));
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(shownAt.geometry.isValid());
    EXPECT_FALSE(shownAt.geometry.contains(QPoint(20, 20))) << shownAt.geometry.x() << "," << shownAt.geometry.y();

    // the pointer over the list keeps the hint; a context menu there hides it
    QCursor::setPos(view->viewport()->mapToGlobal(item));
    // With the pointer over the listed item, a watch call leaves the hint shown.
    tool->watch();
    ASSERT_TRUE(hint->isVisible());
    QMenu menu;
    menu.addAction(QStringLiteral("Umbenennen"));
    menu.popup(view->viewport()->mapToGlobal(item));
    // Waits for the menu to become the active popup; the watch call that follows then hides the
    // hint.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    tool->watch();
    EXPECT_FALSE(hint->isVisible());
    menu.close();
    TSettings::DeleteKey();
}
