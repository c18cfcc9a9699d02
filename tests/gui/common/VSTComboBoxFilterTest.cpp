/*
 * Tests the file-mask combo box TVSTComboBoxFilter: its starting items, how selecting an item
 * turns filtering on or off and makes an attached list reread, how Return or leaving the edit adds
 * a typed mask, and which names Includes lets through. The tests read FakeExplorerList's
 * EnumerationFilter and RefreshCount to see what the box installed and how often the list was
 * reread. The helpers collect item texts in order and type a mask followed by Return.
 */
#include "gui/common/VSTComboBoxFilter.h"

#include "support/FakeExplorerList.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace varnelle;
using varnelle::test::FakeExplorerList;

namespace {

// Texts are returned in list order, so a comparison also checks the sort order.
QStringList items(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// Sets the edit text directly and then sends Return to the box, which is the key that commits a
// typed mask.
void typeAndEnter(TVSTComboBoxFilter &box, const QString &text)
{
    box.lineEdit()->setText(text);
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace

TEST(FilterBox, StartsWithSortedItemsAndEverythingListed)
{
    TVSTComboBoxFilter box;
    // The items are sorted with the match-all mask first and selected, and a mask with several
    // patterns joins them with |.
    EXPECT_EQ(items(box), (QStringList{"*.*", "*.bmp", "*.jpg|*.jpeg", "*.mp3|*.mp+", "*.ttf"}));
    EXPECT_EQ(box.currentIndex(), 0);
    // With *.* selected nothing is filtered, so any file or folder is included.
    EXPECT_FALSE(box.FilterActive());
    EXPECT_EQ(box.NameFilter().Mask(), "*.*");
    EXPECT_TRUE(box.Includes("a.txt", false));
    EXPECT_TRUE(box.Includes("b.zip", true));
    box.setLanguage(lgEnglish);
    EXPECT_EQ(box.Language(), lgEnglish);
}

TEST(FilterBox, AttachingAndSelectingFiltersAndRereadsTheList)
{
    FakeExplorerList list;
    {
        TVSTComboBoxFilter box;
        // Attaching installs the box itself as the list's enumeration filter.
        box.setVirtualExplorerEasyListview(&list);
        EXPECT_EQ(list.EnumerationFilter(), &box);

        // Selecting a mask other than *.* turns filtering on and rereads the list once.
        box.SelectItem(box.findText("*.jpg|*.jpeg"));
        EXPECT_TRUE(box.FilterActive());
        EXPECT_EQ(list.RefreshCount(), 1);
        struct Case { const char *name; bool folder; bool listed; };
        // Matching ignores case (B.JPEG); folders pass whatever their name, except names ending in
        // .zip, which this mask rejects in either case.
        const Case cases[] = {
            {"a.jpg", false, true}, {"B.JPEG", false, true}, {"c.png", false, false},
            {"noext", false, false}, {"Pictures", true, true}, {"x.jpg", true, true},
            {"archive.zip", true, false}, {"ARCHIVE.ZIP", true, false},
        };
        for (const Case &c : cases)
            EXPECT_EQ(list.EnumerationFilter()->Includes(c.name, c.folder), c.listed) << c.name;

        // Choosing from the drop-down goes through the same path.
        Q_EMIT box.activated(0);
        // Index 0 is *.*, so after the activation filtering is off and the list has been reread a
        // second time.
        EXPECT_FALSE(box.FilterActive());
        EXPECT_EQ(list.RefreshCount(), 2);
        EXPECT_TRUE(box.Includes("c.png", false));
        EXPECT_TRUE(box.Includes("archive.zip", true));
    }
    EXPECT_EQ(list.EnumerationFilter(), nullptr);  // a destroyed box detaches itself
}

TEST(FilterBox, ZipFolderPassesWhenTheMaskAsksForZip)
{
    TVSTComboBoxFilter box;
    // Typing *.zip adds it as an item, so findText can then select it.
    typeAndEnter(box, "*.zip");
    box.SelectItem(box.findText("*.zip"));
    // Because the mask names zip, a .zip folder now passes as well as a .zip file.
    EXPECT_TRUE(box.Includes("data.zip", true));
    EXPECT_TRUE(box.Includes("data.zip", false));
    EXPECT_FALSE(box.Includes("data.rar", false));
}

TEST(FilterBox, EnterAddsTheMaskButKeepsTheListAndFlag)
{
    FakeExplorerList list;
    TVSTComboBoxFilter box;
    box.setVirtualExplorerEasyListview(&list);

    typeAndEnter(box, "*.gif");
    // *.gif is placed in sorted order, between *.bmp and *.jpg|*.jpeg.
    EXPECT_EQ(items(box), (QStringList{"*.*", "*.bmp", "*.gif", "*.jpg|*.jpeg", "*.mp3|*.mp+", "*.ttf"}));
    EXPECT_EQ(box.NameFilter().Mask(), "*.gif");
    // Filtering is off, so adding a mask neither rereads the list nor filters names: a.png still
    // passes.
    EXPECT_EQ(list.RefreshCount(), 0);
    EXPECT_FALSE(box.FilterActive());
    EXPECT_TRUE(box.Includes("a.png", false));

    typeAndEnter(box, "*.BMP");  // already there in another case: not added again
    // The duplicate check ignores case, so the count stays at 6.
    EXPECT_EQ(box.count(), 6);

    // With a filter on, a typed mask waits for the next selection before the list changes.
    box.SelectItem(box.findText("*.ttf"));
    EXPECT_EQ(list.RefreshCount(), 1);
    typeAndEnter(box, "*.png");
    EXPECT_EQ(list.RefreshCount(), 1);
    EXPECT_TRUE(box.FilterActive());
}

TEST(FilterBox, EnterIsSwallowedAndLeavingCommitsToo)
{
    QDialog dialog;
    // Box and default OK button share one dialog, so a Return that leaked out of the box would
    // accept the dialog.
    auto *box = new TVSTComboBoxFilter(&dialog);
    auto *ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    bool accepted = false;
    QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    box->setFocus();
    box->lineEdit()->setText("*.doc");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(accepted);
    EXPECT_GE(box->findText("*.doc"), 0);

    box->lineEdit()->setText("*.odt");
    // Losing focus commits the typed text the way Return does: it is added and becomes the current
    // mask.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    EXPECT_GE(box->findText("*.odt"), 0);
    EXPECT_EQ(box->NameFilter().Mask(), "*.odt");
}
