// The clean-up tools inside the real main window: their places on Data Garbage, the filter boxes
// while the JPEG tester is active, and a move run undone through the window's Undo entry.
#include "core/cleanup/CleanupTestFiles.h"
#include "core/common/ProtocolOwner.h"
#include "core/shell/Settings.h"
#include "gui/cleanup/FileDuplicates.h"
#include "gui/cleanup/FileJpegTester.h"
#include "gui/common/ToolPage.h"
#include "gui/common/UndoController.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/frmHaupt.h"
#include "support/ScriptedMessageSink.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnelle;
using namespace varnelle::test;

namespace {

// Fotos holds an intact JPEG, the same stream cut to 120 bytes, and a text file; only the cut one
// should count as defective.
class CleanupToolsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString photos, work;
    ScriptedMessageSink sink;
    std::unique_ptr<TFormHaupt> w;

    void SetUp() override
    {
        photos = dir.path() + "/Fotos";
        work = dir.path() + "/work";
        QDir().mkpath(work);
        writeFile(photos + "/gut.jpg", jpegStream(jfif()));
        writeFile(photos + "/kaputt.jpg", jpegStream(jfif()).left(120));
        writeFile(photos + "/text.txt", "kein Bild");
        TSettings::DeleteKey();
        TSettings s = TSettings::Read();
        s.leftStartFolder = photos + "/";
        s.rightStartFolder = dir.path() + "/";
        s.workingFolder = work + "/";
        ASSERT_TRUE(s.Write());
        // German captions are chosen, which the German button and undo texts below depend on.
        ASSERT_TRUE(TSettings::WriteLanguage(0, false));  // German
        w = std::make_unique<TFormHaupt>();
        sink.SetDefaultAnswer(mrYes);
        w->setMessageSink(&sink);
        w->resize(1400, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    void TearDown() override
    {
        w.reset();
        // The stored settings are deleted again after the window is gone, so later tests do not
        // start from this test's folders.
        TSettings::DeleteKey();
    }

    // Returns null when the window has no tester by that name, which the first test checks before
    // using it.
    TFileJpegTester *Tester() const { return w->findChild<TFileJpegTester *>("FileJpegTester01"); }
    void ShowDataGarbage()
    {
        auto *tabs = w->findChild<QTabWidget *>("PageControlHaupt");
        ASSERT_NE(tabs, nullptr);
        QWidget *page = w->findChild<QWidget *>("TabSheetDatenMuell");
        ASSERT_NE(page, nullptr);
        tabs->setCurrentWidget(page);
    }
};

} // namespace

TEST_F(CleanupToolsTest, JpegTesterIsTheVisibleDataGarbageToolAndNarrowsTheFilterBoxes)
{
    ShowDataGarbage();
    ASSERT_NE(Tester(), nullptr);
    // Showing Data Garbage makes the JPEG tester the active tool.
    EXPECT_EQ(w->ActiveTool(), w->Tool("JpegMove"));
    auto *sub = w->findChild<QTabWidget *>("PageControlDatenMuell");
    ASSERT_EQ(sub->count(), 1);  // the duplicate finder exists without its tab
    EXPECT_EQ(sub->tabText(0), "JPEGs");
    ASSERT_NE(w->Tool("FileDuplicates"), nullptr);
    EXPECT_NE(w->findChild<TFileDuplicates *>("FileDuplicates01"), nullptr);
    // The duplicate finder is created and registered as a tool, but it is not active.
    EXPECT_FALSE(w->isActive(w->Tool("FileDuplicates")));

    // While the JPEG tester is active, the filter boxes of both panes are locked to the JPEG mask.
    for (PaneSide side : {PaneSide::Left, PaneSide::Right}) {
        TVSTComboBoxFilter *box = w->explorer(side)->FilterBox();
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->currentText(), "*.jpg|*.jpeg");
    }
    EXPECT_EQ(Tester()->findChild<QPushButton *>("ButtonSearchInvalid")->text(), "Defekte Dateien suchen");

    // On to Files → Rename: the boxes open up again with the mask they had before.
    w->findChild<QTabWidget *>("PageControlHaupt")->setCurrentWidget(w->findChild<QWidget *>("TabSheetDateien"));
    // On Files the rename tool becomes active, and the boxes go back to the "*.*" mask they had
    // before, which again includes the text file.
    EXPECT_EQ(w->ActiveTool(), w->Tool("FileRename"));
    for (PaneSide side : {PaneSide::Left, PaneSide::Right}) {
        TVSTComboBoxFilter *box = w->explorer(side)->FilterBox();
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->currentText(), "*.*");
        EXPECT_TRUE(box->Includes("text.txt", false));
    }
}

TEST_F(CleanupToolsTest, MoveRunOffersUndoMoveAndTheUndoEntryPutsTheFileBack)
{
    ShowDataGarbage();
    TExplorerPane *left = w->explorer(PaneSide::Left);
    // Under the JPEG mask the pane lists two of the three files, with the text file hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return left->ItemCount() == 2; }, 5000)) << left->ItemCount();
    left->SelectAll();
    w->bindTools(PaneSide::Left);
    // With option 1 the defective file is moved: it appears in the working folder under Defekt
    // with a Defekt1_ prefix and is gone from Fotos.
    Tester()->findChild<QRadioButton *>("RadioInvalidFiles1")->setChecked(true);
    Tester()->findChild<QPushButton *>("ButtonSearchInvalid")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tester()->isBusy(); }, 10000));

    const QString moved = work + "/Defekt/Defekt1_kaputt.jpg";
    EXPECT_TRUE(QFile::exists(moved));
    EXPECT_FALSE(QFile::exists(photos + "/kaputt.jpg"));
    QAction *undo = w->Action("Undo");
    EXPECT_EQ(undo->text(), QString::fromUtf8("&Rückgängig: Verschieben"));
    EXPECT_TRUE(undo->isEnabled());
    // The window's undo entry and the protocol file both name the JpegMove owner, which connects
    // the Undo entry to this tool.
    EXPECT_EQ(w->undoController().ownerId(), "JpegMove");
    EXPECT_EQ(ReadProtocolOwner(work + "/Protokoll.txt"), "JpegMove");

    undo->trigger();
    // The undo runs in the background, so the checks wait until the controller is no longer
    // running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->undoController().isRunning(); }, 10000));
    EXPECT_TRUE(QFile::exists(photos + "/kaputt.jpg"));
    EXPECT_FALSE(QFile::exists(moved));
    EXPECT_FALSE(undo->isEnabled());
    // After the undo, the entry is disabled and no owner is left.
    EXPECT_TRUE(w->undoController().ownerId().isEmpty());

    // A copy run reports no undo.
    left->SelectAll();
    // Option 0 copies instead of moving. The entry stays disabled but keeps its last caption.
    Tester()->findChild<QRadioButton *>("RadioInvalidFiles0")->setChecked(true);
    Tester()->findChild<QPushButton *>("ButtonSearchInvalid")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tester()->isBusy(); }, 10000));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QString::fromUtf8("&Rückgängig: Verschieben"));
}
