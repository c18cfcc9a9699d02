/*
 * Tests several small widgets. TGradientFill is checked for its defaults, its colour-count
 * clamping and its painted bands, TSimpleProgressBar for its limits and bar geometry, and
 * TMarqueeProgressBar for animating only while active. TUpDownLong is checked with its text box,
 * steps, wrap and veto, TURLLabel for its colours and click-to-open, and TShellImages for its icon
 * cache and reload.
 */
#include "gui/common/Gfvcl.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/ShellImages.h"
#include "gui/common/URLLabel.h"
#include "gui/common/UpDownLong.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(GradientFill, DefaultsClampingAndPaintedBands)
{
    TGradientFill fill;
    EXPECT_EQ(fill.size(), QSize(105, 105));
    EXPECT_EQ(fill.BeginColor(), QColor(0, 0, 255));
    EXPECT_EQ(fill.EndColor(), QColor(Qt::black));
    EXPECT_EQ(fill.FillDirection(), fdTopToBottom);
    EXPECT_EQ(fill.NumberOfColors(), 16);
    EXPECT_FALSE(fill.AutoSize());
    // The colour count is held between 1 and 255: 0 becomes 1, and 300 becomes 255.
    fill.setNumberOfColors(0);
    EXPECT_EQ(fill.NumberOfColors(), 1);
    fill.setNumberOfColors(300);
    EXPECT_EQ(fill.NumberOfColors(), 255);

    fill.resize(30, 45);
    fill.setBeginColor(Qt::white);
    fill.setEndColor(QColor(0xC0, 0xC0, 0xC0));
    // One band per colour, so 255 bands while the count stays at 255.
    EXPECT_EQ(fill.Bands().size(), 255u);
    QImage img = fill.grab().toImage();
    // Top to bottom: the first row has the begin colour, and the last row, y 44 of 45, has the end
    // colour.
    EXPECT_EQ(img.pixelColor(15, 0), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(15, 44), QColor(0xC0, 0xC0, 0xC0));

    fill.setFillDirection(fdRightToLeft);
    fill.setNumberOfColors(2);
    img = fill.grab().toImage();
    // Right to left puts the end colour at x 0 and the begin colour at the right edge.
    EXPECT_EQ(img.pixelColor(0, 20), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(img.pixelColor(29, 20), QColor(Qt::white));
}

TEST(SimpleProgressBar, MaxPositionAndBarGeometry)
{
    TSimpleProgressBar bar;
    EXPECT_EQ(bar.size(), QSize(20, 100));
    EXPECT_EQ(bar.Color(), QColor(Qt::white));
    // Max is raised to at least 1 and the position is held at Max, so 150 becomes 100.
    bar.setMax(0);
    EXPECT_EQ(bar.Max(), 1);
    bar.setMax(100);
    bar.setPosition(150);
    EXPECT_EQ(bar.Position(), 100);

    bar.setPosition(50);  // horizontal: bottom-aligned, height trunc(0.5 * (100 - 2))
    EXPECT_EQ(bar.BarGeometry().height(), 49);
    EXPECT_EQ(bar.BarGeometry().bottom(), bar.contentsRect().bottom());
    bar.setOrientation(pbVertical);  // vertical: left-aligned, width trunc(0.5 * (20 - 2))
    EXPECT_EQ(bar.BarGeometry().width(), 9);
    EXPECT_EQ(bar.BarGeometry().left(), bar.contentsRect().left());
    bar.show();  // a hidden widget gets its resize event only when shown
    bar.resize(40, 100);
    // A width of 40 gives trunc(0.5 * (40 - 2)) = 19.
    EXPECT_EQ(bar.BarGeometry().width(), 19);
    bar.setPosition(-5);
    // A negative position draws no bar.
    EXPECT_EQ(bar.BarGeometry().width(), 0);
}

TEST(MarqueeProgressBar, RunsOnlyWhileActive)
{
    TMarqueeProgressBar bar;
    bar.resize(200, 20);
    EXPECT_EQ(bar.AnimationSpeed(), 60);
    bar.setAnimationSpeed(5);
    // The block offset moves only while the bar is active and returns to 0 when it stops.
    bar.setActive(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.BlockOffset() > 0; }, 2000));
    bar.setActive(false);
    EXPECT_EQ(bar.BlockOffset(), 0);
}

TEST(UpDownLong, ThirtyTwoBitPositionThroughItsTextBox)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    edit->setGeometry(10, 10, 80, 22);
    TUpDownLong ud(&form);
    ud.setMax(1000000);
    ud.setAssociate(edit);
    ud.setPosition(70000);
    EXPECT_EQ(ud.Position(), 70000);
    // The text box shows the position in the current locale's number format.
    EXPECT_EQ(edit->text(), QLocale().toString(70000));
    // The up-down control is placed right after the text box's right edge.
    EXPECT_EQ(ud.geometry().left(), edit->geometry().right() + 1);

    edit->setText(QLocale().toString(123456));  // typed by the user
    // Typed text is read back as the position.
    EXPECT_EQ(ud.Position(), 123456);
    ud.setThousands(false);
    EXPECT_EQ(edit->text(), "70000");
}

TEST(UpDownLong, StepsWrapRefusalAndClicks)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    TUpDownLong ud(&form);
    ud.setAssociate(edit);
    ud.setMax(10);
    ud.setIncrement(4);
    QSignalSpy clicks(&ud, &TUpDownLong::OnClick);

    // With increment 4 the clicks go 0, 4, 8, then stop at Max; each click emits OnClick with
    // btNext.
    ud.upButton()->click();
    ud.upButton()->click();
    ud.upButton()->click();  // 12 is beyond Max: stays at the end
    EXPECT_EQ(ud.Position(), 10);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.last().at(0).value<TUDBtnType>(), btNext);

    // With wrap on, stepping past Max goes to 0, and stepping back below 0 goes to Max.
    ud.setWrap(true);
    ud.Step(btNext);
    EXPECT_EQ(ud.Position(), 0);
    ud.Step(btPrev);
    EXPECT_EQ(ud.Position(), 10);

    int asked = 0;
    // OnChangingEx can veto a step: going down from 10 by 4 asks about 6, the refusal keeps 10,
    // and the handler runs once.
    ud.OnChangingEx = [&](bool &allow, int newValue, TUpDownDirection direction) {
        ++asked;
        EXPECT_EQ(newValue, 6);
        EXPECT_EQ(direction, updDown);
        allow = false;
    };
    ud.downButton()->click();
    EXPECT_EQ(ud.Position(), 10);
    EXPECT_EQ(asked, 1);
    ud.OnChangingEx = nullptr;

    QTest::keyClick(edit, Qt::Key_Down);  // arrow keys in the text box
    EXPECT_EQ(ud.Position(), 6);
    // With arrow keys off, the key leaves the position alone.
    ud.setArrowKeys(false);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(ud.Position(), 6);
}

TEST(URLLabel, ColoursFollowTheMouseAndReleaseInsideOpens)
{
    TURLLabel label;
    label.resize(100, 20);
    EXPECT_EQ(label.text(), "Click me!");
    EXPECT_TRUE(label.font().underline());
    label.setColorMoveOver(Qt::darkGreen);
    QList<QUrl> opened;
    // Opener records each URL instead of opening it and reports success.
    label.Opener = [&](const QUrl &url) { opened << url; return true; };
    // Colours: blue at rest, the move-over colour while the mouse is in, red while pressed.
    EXPECT_EQ(label.CurrentColor(), QColor(Qt::blue));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.CurrentColor(), QColor(Qt::darkGreen));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(label.CurrentColor(), QColor(Qt::red));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(label.CurrentColor(), QColor(Qt::darkGreen));
    ASSERT_EQ(opened.size(), 1);  // empty URL: the caption is opened

    label.setURL("https://example.org/page");
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 5));  // released outside
    EXPECT_EQ(opened.size(), 1);
    // Releasing outside opens nothing and returns the label to its rest colour.
    EXPECT_EQ(label.CurrentColor(), QColor(Qt::blue));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(6, 5));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), QUrl("https://example.org/page"));
}

TEST(ShellImages, IconsForFilesAndFoldersAndReload)
{
    QTemporaryDir tmp;
    QFile f(tmp.path() + "/a.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TShellImages images;
    EXPECT_FALSE(images.Icon(tmp.path()).isNull());
    EXPECT_FALSE(images.SmallIcon(tmp.path() + "/a.txt").isNull());
    EXPECT_EQ(images.LargeIcon(tmp.path() + "/a.txt").width(), 32);
    // Lookups fill the cache; Reload empties it and emits reloaded once.
    EXPECT_GT(images.CachedCount(), 0);
    QSignalSpy reloaded(&images, &TShellImages::reloaded);
    images.Reload();
    EXPECT_EQ(images.CachedCount(), 0);
    EXPECT_EQ(reloaded.count(), 1);
}
