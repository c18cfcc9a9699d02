/*
 * Tests LocalizedDialog, a modal frameless dialog that centres on its shown parent each time it
 * opens, or on the primary screen otherwise, and relabels its OK and Abort buttons by language.
 * Also tests CaptionFontFit, which picks a type size and a layout variant for a given room and
 * caches the answer.
 */
#include "gui/common/CaptionFontFit.h"
#include "gui/common/LocalizedDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

constexpr TLangText OkText = EnDe("OK", "OK");
constexpr TLangText AbortText = EnDe("Abort", "Abbrechen");

// A minimal dialog: fixed size, OK and Abort buttons from the two texts, and a confirm that counts
// its calls.
class SampleDialog : public LocalizedDialog
{
public:
    explicit SampleDialog(QWidget *parent) : LocalizedDialog(parent)
    {
        resize(200, 120);
        ok = addOkButton(this, OkText);
        abort = addAbortButton(this, AbortText);
        ok->setGeometry(10, 80, 80, 28);
        abort->setGeometry(110, 80, 80, 28);
    }
    // Called by OK; counting it shows that Abort closes without it.
    void confirm() override
    {
        ++confirmed;
        accept();
    }
    QPushButton *ok;
    QPushButton *abort;
    int confirmed = 0;
};

// frameGeometry includes the window frame, so dialog and parent are compared by their outer
// rectangles.
QPoint centreOf(const QWidget &w) { return w.frameGeometry().center(); }

} // namespace

TEST(LocalizedDialog, OpensCentredOnItsParentEveryTime)
{
    QWidget window;
    window.setGeometry(100, 100, 700, 500);
    window.show();
    SampleDialog dialog(&window);

    // Two parent positions: the dialog must follow the parent, not return to where it was last
    // shown or dragged.
    for (const QPoint &to : {QPoint(100, 100), QPoint(300, 220)}) {
        window.move(to);
        dialog.show();
        EXPECT_LE((centreOf(dialog) - centreOf(window)).manhattanLength(), 2) << to.x();
        dialog.move(0, 0);  // the user drags it away before closing
        dialog.hide();
    }
}

TEST(LocalizedDialog, WithoutAShownParentOpensInTheScreenCentre)
{
    SampleDialog dialog(nullptr);
    dialog.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((centreOf(dialog) - screen.center()).manhattanLength(), 2);
}

TEST(LocalizedDialog, ButtonsFollowTheLanguageAndConfirmOrReject)
{
    QWidget window;
    SampleDialog dialog(&window);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    dialog.show();
    EXPECT_EQ(dialog.abort->text(), QStringLiteral("Abbrechen"));
    dialog.setLanguage(lgEnglish);  // shown: at once
    EXPECT_EQ(dialog.abort->text(), QStringLiteral("Abort"));
    EXPECT_TRUE(dialog.ok->isDefault());
    dialog.ok->click();
    EXPECT_EQ(dialog.confirmed, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    dialog.abort->click();
    // Abort rejects the dialog without calling confirm.
    EXPECT_EQ(dialog.confirmed, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(CaptionFontFit, PrefersTheLayoutThenTheLargestSizeThatFits)
{
    // a made-up layout: two columns need 300 wide, one column 200, both scale with the size
    auto need = [](qreal points, int columns) {
        return QSize(int((columns == 2 ? 300 : 200) * points / 10), int((columns == 2 ? 100 : 60) * points / 10));
    };
    struct Case
    {
        QSize room;
        qreal points;
        int variant;
    };
    // Room 270 wide: two columns need 300 at 10 pt but 270 at 9 pt, so the choice is 9 pt with
    // both columns; at 150 wide two columns fit at no size, and one column at 7.5 pt needs exactly
    // 150x45.
    const Case cases[] = {
        {{400, 200}, 10.0, 2},  // all fits at the base size
        {{270, 200}, 9.0, 2},   // smaller type before giving up the two columns
        {{150, 200}, 7.5, 1},   // two columns do not fit even at the floor
        {{100, 10}, 7.5, 1},    // nothing fits: the floor and the last variant
    };
    for (const Case &c : cases) {
        CaptionFontFit fit;
        int measured = 0;
        auto counted = [&](qreal p, int v) {
            ++measured;
            return need(p, v);
        };
        const CaptionFontFit::Choice choice = fit.choose(QStringLiteral("s"), 10.0, c.room, {2, 1}, counted);
        EXPECT_EQ(choice.points, c.points) << c.room.width();
        EXPECT_EQ(choice.variant, c.variant) << c.room.width();
        // the same state again is answered from the cache
        const int before = measured;
        fit.choose(QStringLiteral("s"), 10.0, c.room, {2, 1}, counted);
        // No measuring this time: the same text, base size, room and variants are answered from
        // the cache.
        EXPECT_EQ(measured, before);
    }
}
