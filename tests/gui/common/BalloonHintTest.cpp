/*
 * Checks that ShowBalloonHint creates one hint window per handle and reuses it on later calls,
 * which add their tool's text and take over the title, icon and colours. It also checks that the
 * hint shows after its delay on enter, hides on leave and forgets a deleted tool.
 */
#include "gui/common/BalloonHint.h"
#include "gui/common/itDialogs.h"

#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;

TEST(BalloonHint, OneWindowPerHandleWithToolsColoursAndDelays)
{
    QWidget window;
    auto *a = new QPushButton("a", &window);
    auto *b = new QPushButton("b", &window);
    window.setGeometry(300, 300, 300, 200);  // away from the pointer
    a->setGeometry(20, 20, 80, 30);
    b->setGeometry(150, 20, 80, 30);
    window.show();
    TBalloonHint *handle = nullptr;
    ShowBalloonHint(a, biWarning, "Careful", handle, Qt::darkBlue, Qt::yellow, "text of a");
    ASSERT_NE(handle, nullptr);
    TBalloonHint *first = handle;
    ShowBalloonHint(b, biInformation, "Note", handle, Qt::black, Qt::white, "text of b");
    // The filled handle is reused, so the first tool's text survives the second call.
    EXPECT_EQ(handle, first);
    EXPECT_EQ(handle->toolText(a), "text of a");
    EXPECT_EQ(handle->toolText(b), "text of b");
    EXPECT_EQ(handle->title(), "Note");
    EXPECT_EQ(handle->icon(), biInformation);
    EXPECT_EQ(handle->textColor(), QColor(Qt::black));
    EXPECT_EQ(handle->backColor(), QColor(Qt::white));
    EXPECT_EQ(handle->initialDelay(), 500);
    EXPECT_EQ(handle->visibleDelay(), 10000);
    EXPECT_EQ(handle->reshowDelay(), 250);
    EXPECT_TRUE(handle->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(handle->testAttribute(Qt::WA_ShowWithoutActivating));

    // Resting over a tool shows the hint after the initial delay; leaving hides it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(a, &enter);
    // Not at once: the hint waits for its initial delay.
    EXPECT_FALSE(handle->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return handle->isVisible(); }, 2000));
    EXPECT_EQ(handle->activeTool(), a);
    // Showing without activation keeps focus off the hint.
    EXPECT_EQ(window.focusWidget() == handle, false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(a, &leave);
    EXPECT_FALSE(handle->isVisible());

    delete b;  // a destroyed tool is forgotten
    EXPECT_FALSE(handle->hasTool(b));
    // The test owns the handle and deletes it itself.
    delete handle;
}
