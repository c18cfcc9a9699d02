// The options, language and about dialogs on their own and as the main window uses them.
#include "support/ScriptedMessageSink.h"

#include "core/shell/Settings.h"
#include "gui/rename/FileRenaming.h"
#include "gui/shell/frmHaupt.h"
#include "gui/shell/frmOptionen.h"
#include "gui/shell/frmSprache.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace varnelle;

namespace {

// Hands back the marker <missing> when the file cannot be opened. An absent file then fails the
// comparison instead of passing for an empty one.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the file, or empties it if it exists. Opening it for writing is enough.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Opens the native per-user settings store that the dialogs write to, so tests can read or plant
// values directly.
QSettings Store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
}

class DialogsTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString program, work;

    void SetUp() override
    {
        // Deleting the stored settings makes each test begin like a first start.
        TSettings::DeleteKey();
        program = root.path() + "/prog/";
        work = root.path() + "/work/";
        QDir().mkpath(program);
        QDir().mkpath(work);
    }
};

} // namespace

TEST_F(DialogsTest, LibraryListAddsOnceRemovesAllAndWritesTheListFile)
{
    // Two shared libraries, one of them versioned, and a text file. Only the two library names are
    // offered.
    Touch(program + "librename.so");
    Touch(program + "libextra.so.1");
    Touch(program + "liesmich.txt");
    TSettings s = TSettings::Read();
    s.workingFolder = work;
    TFormOptionen dlg(&s, program);
    QList<QStringList> handed;
    dlg.OnDllListChanged = [&](const QStringList &list) { handed << list; };
    dlg.show();

    QStringList available;
    for (int i = 0; i < dlg.ListAvailable->count(); ++i)
        available << dlg.ListAvailable->item(i)->text();
    // The offered names are sorted, so libextra.so.1 comes before librename.so.
    EXPECT_EQ(available, QStringList({"libextra.so.1", "librename.so"}));

    dlg.ListAvailable->setCurrentRow(1);
    dlg.AddDll();
    // Adding the same library a second time changes nothing and does not call OnDllListChanged.
    // That is why only two calls reach handed.
    dlg.AddDll();  // the same library again
    dlg.ListAvailable->setCurrentRow(0);
    QTest::mouseClick(dlg.BtnAddDll, Qt::LeftButton);
    EXPECT_EQ(dlg.LinkedDlls(), QStringList({"libextra.so.1", "librename.so"}));
    // The list file in the working folder holds one sorted name per line, each ending in CR LF.
    EXPECT_EQ(ReadAll(work + "DLL_Liste.txt"), "libextra.so.1\r\nlibrename.so\r\n");
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed.last(), dlg.LinkedDlls());

    // Removing a multi-selection removes every selected entry. The list file is then rewritten
    // empty and an empty list is handed on.
    dlg.ListLinked->selectAll();
    QTest::mouseClick(dlg.BtnRemoveDll, Qt::LeftButton);
    EXPECT_TRUE(dlg.LinkedDlls().isEmpty());
    EXPECT_EQ(ReadAll(work + "DLL_Liste.txt"), "");
    EXPECT_TRUE(handed.last().isEmpty());

    // A new dialog finds the stored list again.
    dlg.ListAvailable->setCurrentRow(1);
    dlg.AddDll();
    // The second dialog reads DLL_Liste.txt from the working folder when it is constructed.
    TFormOptionen again(&s, program);
    EXPECT_EQ(again.LinkedDlls(), QStringList({"librename.so"}));
}

TEST_F(DialogsTest, OkStoresValuesAndKeepsStartValueWhenBoxIsEmpty)
{
    TSettings s = TSettings::Read();
    s.workingFolder = work;
    s.startValue = 5;
    TFormOptionen dlg(&s, program);
    int applied = 0;
    dlg.OnApply = [&] { ++applied; };
    dlg.setLanguage(lgEnglish);
    dlg.show();
    EXPECT_EQ(dlg.BitBtnOK->text(), "&OK");
    EXPECT_EQ(dlg.CheckShowHidden->text(), "Show Hidden Files And Folders");
    EXPECT_EQ(dlg.EditStartwert->text(), "5");

    // With the box emptied, OK keeps startValue at 5 instead of storing an empty or zero value.
    dlg.EditStartwert->clear();
    // The time-format button with id 1 gives timeFormatIndex 1.
    dlg.ZeitButtons->button(1)->click();
    dlg.EditProtokolldatei->setText("Undo.txt");
    QTest::mouseClick(dlg.BitBtnOK, Qt::LeftButton);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(s.startValue, 5);
    EXPECT_EQ(s.timeFormatIndex, 1);
    EXPECT_EQ(s.protocolFile, "Undo.txt");
    QSettings store = Store();
    // OK writes straight to the store under the V2.00 group, including the working folder set
    // before the dialog opened.
    EXPECT_EQ(store.value("V2.00/Zeit").toInt(), 1);
    EXPECT_EQ(store.value("V2.00/Protokolldatei").toString(), "Undo.txt");
    EXPECT_EQ(store.value("V2.00/Arbeitsverzeichnis").toString(), work);

    dlg.show();
    // Shown again, the box holds the kept 5. Typing appends to it, and the letter is dropped,
    // giving "542".
    QTest::keyClicks(dlg.EditStartwert, "4a2");  // letters are refused
    EXPECT_EQ(dlg.EditStartwert->text(), "542");
}

TEST_F(DialogsTest, FolderChooserOnAMissingDriveSetsTheRootWithoutOpening)
{
    TSettings s = TSettings::Read();
    TFormOptionen dlg(&s, program);
    dlg.show();
    dlg.EditStartLinks->setText("/no/such/volume/Fotos");
    // The folder does not exist, so the box is set to the root "/" and no chooser is opened.
    dlg.ChooseFolder(0);  // would block if the chooser opened
    EXPECT_EQ(dlg.EditStartLinks->text(), "/");
}

TEST_F(DialogsTest, FirstStartAsksForTheLanguageAndClearingTheBoxStopsAsking)
{
    test::ScriptedMessageSink sink;
    sink.SetDefaultAnswer(mrYes);
    auto w = std::make_unique<TFormHaupt>();
    w->setMessageSink(&sink);
    bool shown = false;
    // The zero timer fires once ShowLanguageDialogAtStart is waiting on the dialog. The lambda can
    // then inspect and answer it before the call returns.
    QTimer::singleShot(0, w.get(), [&] {
        TFormSprache *dlg = w->languageDialog();
        shown = dlg->isVisible();
        // On a first start German is preselected and showing the dialog at each start is switched
        // on.
        EXPECT_TRUE(dlg->RadioDeutsch->isChecked());
        EXPECT_TRUE(dlg->CheckBox01->isChecked());
        EXPECT_EQ(dlg->CheckBox01->text(), "bei jedem Start anzeigen");
        // Choosing English relabels the dialog's own texts at once, before OK is pressed.
        dlg->RadioEnglish->click();
        EXPECT_EQ(dlg->CheckBox01->text(), "Show at each start of program");
        EXPECT_EQ(dlg->BitBtnAbort->text(), "Abort");
        dlg->CheckBox01->setChecked(false);
        dlg->BitBtnOK->click();
    });
    w->ShowLanguageDialogAtStart();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->CurrentLanguage(), lgEnglish);
    EXPECT_EQ(w->findChild<QMenu *>("MenuDatei")->title(), "File");
    QSettings store = Store();
    // OK stores the language as 1 for English and the show-at-start flag as false.
    EXPECT_EQ(store.value("V2.00/Sprache").toInt(), 1);
    EXPECT_FALSE(store.value("V2.00/Sprachwahl").toBool());
    w.reset();

    w = std::make_unique<TFormHaupt>();
    w->setMessageSink(&sink);
    QTimer guard;  // closes the dialog should it appear after all
    bool appeared = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (w->languageDialog()->isVisible()) {
            appeared = true;
            w->languageDialog()->reject();
        }
    });
    // Polls every 10 ms. If the dialog showed up after all, it would be rejected, so the test
    // cannot hang.
    guard.start(10);
    w->ShowLanguageDialogAtStart();
    EXPECT_FALSE(appeared);
    EXPECT_EQ(w->CurrentLanguage(), lgEnglish);
    // The second window takes English from the store, including its window title.
    EXPECT_EQ(w->windowTitle(), "Varnelle V2.06 (Release: 21.03.2008)");
}

TEST_F(DialogsTest, UnknownStoredLanguageGivesGerman)
{
    QSettings store = Store();
    // 7 is not a known language number. With asking switched off, the window starts without the
    // dialog and falls back to German.
    store.setValue("V2.00/Sprache", 7);
    store.setValue("V2.00/Sprachwahl", false);
    store.sync();
    TFormHaupt w;
    EXPECT_EQ(w.CurrentLanguage(), lgGerman);
    EXPECT_EQ(w.Action("Quit")->text(), "Programm beenden");
}

TEST_F(DialogsTest, OptionsReachTheRenameToolAtOnce)
{
    QSettings store = Store();
    store.setValue("V2.00/Sprachwahl", false);
    // Planting the working folder before the window exists lets it find the list file written
    // next.
    store.setValue("V2.00/Arbeitsverzeichnis", work);
    store.sync();
    QFile list(work + "DLL_Liste.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("libnummer.so\r\n");
    list.close();

    TFormHaupt w;
    // The stored library list is offered from the start.
    EXPECT_EQ(w.findChild<TFileRename *>("FileRename01")->DllList(), QStringList({"libnummer.so"}));
    // The same zero-timer pattern answers the options dialog that the Options action opens.
    QTimer::singleShot(0, &w, [&] {
        w.optionsDialog()->EditStartwert->setText("100");
        w.optionsDialog()->EditProtokolldatei->setText("Undo.txt");
        w.optionsDialog()->BitBtnOK->click();
    });
    w.Action("Options")->trigger();
    // Right after OK, the rename tool holds the new start value and protocol file, without
    // restarting the window.
    EXPECT_EQ(w.findChild<TFileRename *>("FileRename01")->StartConst(), 100);
    EXPECT_EQ(w.findChild<TFileRename *>("FileRename01")->ProtocolFile(), "Undo.txt");
}
