/*
 * Tests RadioGroup, a titled group of radio buttons named by a prefix and an index. setTexts
 * relabels from an English-German table and resets the checked item to the first, setItemIndex
 * ignores indices outside the items, and itemChanged fires once per actual change. Hints reach
 * every button, and buttons fill their columns top to bottom.
 */
#include "gui/common/RadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

constexpr TLangText Caption = EnDe("Direction", "Richtung");
constexpr std::array<TLangText, 3> Items = {{EnDe("left", "links"), EnDe("right", "rechts"), EnDe("up", "oben")}};

// Buttons are found by their object name, the group's name prefix followed by the item index.
QRadioButton *button(const RadioGroup &g, int i)
{
    return g.findChild<QRadioButton *>(QStringLiteral("Dir") + QString::number(i));
}

} // namespace

TEST(RadioGroup, RelabelRefillsFromTheTableAndFallsBackToTheFirstItem)
{
    // Arguments: name prefix, item count, column count.
    RadioGroup group(QStringLiteral("Dir"), 3, 1, nullptr);
    EXPECT_EQ(group.count(), 3);
    EXPECT_EQ(group.itemIndex(), 0);  // never without a checked item
    group.setTexts(Caption, Items, lgGerman);
    EXPECT_EQ(group.title(), QStringLiteral("Richtung"));
    EXPECT_EQ(button(group, 1)->text(), QStringLiteral("rechts"));

    QSignalSpy changed(&group, &RadioGroup::itemChanged);
    group.setItemIndex(2);
    ASSERT_EQ(changed.count(), 1);  // once per change, for the newly checked item only
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    group.setItemIndex(7);  // outside the items: ignored
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(changed.count(), 1);

    // Relabelling resets the checked item to the first, which counts as a change and is signalled
    // with index 0.
    group.setTexts(Caption, Items, lgEnglish);
    EXPECT_EQ(group.title(), QStringLiteral("Direction"));
    EXPECT_EQ(group.itemText(2), QStringLiteral("up"));
    EXPECT_EQ(group.itemIndex(), 0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 0);

    // a refill while on the first item changes nothing, so it says nothing
    group.setTexts(Caption, Items, lgGerman);
    EXPECT_EQ(changed.count(), 2);
}

TEST(RadioGroup, HintReachesGroupAndButtonsAsToolAndStatusTip)
{
    RadioGroup group(QStringLiteral("Dir"), 2, 1, nullptr);
    group.setHint(QStringLiteral("pick one"));
    for (QWidget *w : std::initializer_list<QWidget *>{&group, button(group, 0), button(group, 1)}) {
        EXPECT_EQ(w->toolTip(), QStringLiteral("pick one"));
        EXPECT_EQ(w->statusTip(), QStringLiteral("pick one"));
    }
}

TEST(RadioGroup, ColumnsFillTopToBottom)
{
    RadioGroup group(QStringLiteral("Dir"), 5, 2, nullptr);
    group.setTexts(QStringLiteral("t"), {"a", "b", "c", "d", "e"});
    group.resize(group.sizeHint());
    group.show();
    // three rows: items 0-2 in the first column, 3-4 in the second
    EXPECT_EQ(button(group, 0)->x(), button(group, 2)->x());
    EXPECT_LT(button(group, 0)->x(), button(group, 3)->x());
    EXPECT_EQ(button(group, 0)->y(), button(group, 3)->y());
    // Back to one column, all five buttons line up at the same x, one below the other.
    group.setColumns(1);
    EXPECT_EQ(group.columns(), 1);
    group.adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(button(group, 0)->x(), button(group, 4)->x());
    EXPECT_LT(button(group, 3)->y(), button(group, 4)->y());
}
