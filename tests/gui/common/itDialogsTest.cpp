/*
 * Drives the modal dialogs of itDialogs through OnModal, which hands each test's callback the
 * shown dialog; the callback inspects it and ends it by key or button, and the blocking call then
 * returns its result. inspect gathers the title, the button captions left to right, the default
 * button's object name and whether an Image label exists. The tests cover the message dialog's
 * localized titles, captions, defaults and keys, the text input query, the folder picker with its
 * start-folder rules, and the frame, gradient and drag-to-move helpers.
 */
#include "gui/common/itDialogs.h"

#include "ModalDriver.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace varnelle;
using varnelle::test::OnModal;

namespace {

struct Seen
{
    QString title;
    QStringList captions;  // left to right
    // Holds the object name rather than the caption, so it reads the same in every language.
    QString defaultButton;
    // True when a QLabel named Image is present.
    bool hasIcon = false;
};

Seen inspect(QWidget *w)
{
    Seen s;
    s.title = w->windowTitle();
    auto buttons = w->findChildren<QPushButton *>();
    // Sorting by x puts the captions in on-screen order, whatever order the buttons were created
    // in.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    for (QPushButton *b : buttons) {
        s.captions << b->text();
        // If several buttons were default, the rightmost one would be recorded.
        if (b->isDefault())
            s.defaultButton = b->objectName();
    }
    s.hasIcon = w->findChild<QLabel *>("Image") != nullptr;
    return s;
}

} // namespace

TEST(LangMessageDlg, TitlesCaptionsDefaultsAndEscape)
{
    struct Case
    {
        const char *name;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        // A plain int, so a value outside the named languages can be tried; it is cast to
        // TLanguage at the call.
        int language;
        QString title;
        QStringList captions;
        QString defaultButton;
        int key;  // pressed on the dialog
        int result;
    };
    // Buttons follow a fixed order whatever order the set was written in; Yes or OK is default,
    // else Retry; Escape gives No, Cancel, or Ok when OK stands alone; an unknown language gives
    // empty title and captions but working buttons.
    const Case cases[] = {
        {"confirm German, Escape", mtConfirmation, mbYes | mbNo, lgGerman, "Bestätigung",
         {"&Ja", "&Nein"}, "Yes", Qt::Key_Escape, mrNo},
        {"confirm German, Enter", mtConfirmation, mbYes | mbNo, lgGerman, "Bestätigung",
         {"&Ja", "&Nein"}, "Yes", Qt::Key_Return, mrYes},
        {"OK alone, Escape", mtInformation, mbOK, lgEnglish, "Information", {"OK"}, "OK",
         Qt::Key_Escape, mrOk},
        {"warning OK/Cancel English", mtWarning, mbOK | mbCancel, lgEnglish, "Warning",
         {"OK", "Abort"}, "OK", Qt::Key_Escape, mrCancel},
        {"order follows the set, not the call", mtError, mbNo | mbYes | mbCancel, lgFrench, "Erreur",
         {"&Oui", "&Non", "Interrompre"}, "Yes", Qt::Key_Escape, mrCancel},
        {"Retry is the default without OK and Yes", mtWarning, mbAbort | mbRetry | mbIgnore, lgSpanish,
         "Advertencia", {"&Cancelar", "&Repetir", "&Ignorar"}, "Retry", Qt::Key_Return, mrRetry},
        {"Dutch all-buttons", mtInformation, mbYesToAll | mbNoToAll | mbAll, lgDutch, "Informatie",
         {"&Alle", "&Nee", "&Ja"}, "All", Qt::Key_Return, mrAll},  // no default: the focused first
        {"language outside the five", mtWarning, mbYes | mbNo, 7, "", {"", ""}, "Yes",
         Qt::Key_Escape, mrNo},
    };
    for (const Case &c : cases) {
        Seen seen;
        OnModal([&](QWidget *w) {
            seen = inspect(w);
            // The key goes to the focused widget when there is one, so Return hits the focused
            // button.
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key(c.key));
        });
        // The \r in the text is a line break, as the custom-type test checks on the Message label.
        const int result = LangMessageDlg("Text\rsecond line", c.type, c.buttons, TLanguage(c.language));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(seen.title, c.title) << c.name;
        EXPECT_EQ(seen.captions, c.captions) << c.name;
        EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.name;
        EXPECT_TRUE(seen.hasIcon) << c.name;
    }
}

TEST(LangMessageDlg, CloseBoxGivesCancelAndEscapeWithoutEscapeButtonStays)
{
    bool stillOpen = false;
    OnModal([&](QWidget *w) {
        QTest::keyClick(w, Qt::Key_Escape);  // Abort/Retry/Ignore have no Escape button
        // Escape without an escape button leaves the dialog open; closing the window afterwards
        // makes the call return mrCancel.
        stillOpen = w->isVisible();
        w->close();
    });
    EXPECT_EQ(LangMessageDlg("x", mtError, mbAbort | mbRetry | mbIgnore, lgEnglish), mrCancel);
    EXPECT_TRUE(stillOpen);
}

TEST(LangMessageDlg, EnterPressesTheFocusedButton)
{
    OnModal([](QWidget *w) {
        // With focus on No, Enter presses No rather than the default Yes.
        auto *no = w->findChild<QPushButton *>("No");
        no->setFocus();
        QTest::keyClick(no, Qt::Key_Return);
    });
    EXPECT_EQ(LangMessageDlg("?", mtConfirmation, mbYes | mbNo, lgEnglish), mrNo);
}

TEST(LangMessageDlg, CustomTypeHelpButtonAndLineBreaks)
{
    // With mtCustom the title is the application display name and no icon is shown.
    QGuiApplication::setApplicationDisplayName("Varnelle V2.06");
    int helpAsked = -1;
    SetHelpContextHandler([&](int context) { helpAsked = context; });
    Seen seen;
    QString message;
    bool openAfterHelp = false;
    OnModal([&](QWidget *w) {
        seen = inspect(w);
        message = w->findChild<QLabel *>("Message")->text();
        // Help calls the installed handler with the context passed to LangMessageDlg, here 42, and
        // leaves the dialog open.
        w->findChild<QPushButton *>("Help")->click();
        openAfterHelp = w->isVisible();
        w->findChild<QPushButton *>("OK")->click();
    });
    // Both \r\n and a lone \r become \n in the Message label.
    EXPECT_EQ(LangMessageDlg("one\r\ntwo\rthree", mtCustom, mbOK | mbHelp, lgGerman, 42), mrOk);
    // The help handler is global, so it is cleared before the checks and the later tests.
    SetHelpContextHandler(nullptr);
    EXPECT_EQ(seen.title, "Varnelle V2.06");
    EXPECT_FALSE(seen.hasIcon);
    EXPECT_EQ(seen.captions, (QStringList{"OK", "&Hilfe"}));
    EXPECT_EQ(message, "one\ntwo\nthree");
    EXPECT_EQ(helpAsked, 42);
    EXPECT_TRUE(openAfterHelp);
}

TEST(LangMessageDlg, GuiMessageSinkShowsTheDialogOverItsParent)
{
    QWidget parent;
    // The sink shows its dialogs parented to the widget given at construction.
    GuiMessageSink sink(&parent);
    QWidget *shownParent = nullptr;
    OnModal([&](QWidget *w) {
        shownParent = w->parentWidget();
        w->findChild<QPushButton *>("No")->click();
    });
    EXPECT_EQ(sink.LangMessageDlg("?", mtConfirmation, mbYes | mbNo, lgEnglish), mrNo);
    EXPECT_EQ(shownParent, &parent);
}

TEST(LangInputQuery, OkReturnsTheEditedTextOtherwiseUnchanged)
{
    QString text = "old";
    QStringList captions;
    bool allSelected = false;
    int maxLength = 0;
    OnModal([&](QWidget *w) {
        captions = inspect(w).captions;
        auto *edit = w->findChild<QLineEdit *>("Edit");
        // The old text starts fully selected, and the edit accepts at most 255 characters.
        allSelected = edit->selectedText() == "old";
        maxLength = edit->maxLength();
        edit->setText("new name");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(LangInputQuery("Title", "Prompt", text, lgGerman));
    EXPECT_EQ(text, "new name");
    EXPECT_EQ(captions, (QStringList{"OK", "Abbrechen"}));
    EXPECT_TRUE(allSelected);
    EXPECT_EQ(maxLength, 255);

    // Escape and Cancel both make the call return false and leave text as it was.
    for (bool viaEscape : {true, false}) {
        OnModal([&](QWidget *w) {
            auto *edit = w->findChild<QLineEdit *>("Edit");
            edit->setText("typed");
            if (viaEscape)
                QTest::keyClick(edit, Qt::Key_Escape);
            else
                w->findChild<QPushButton *>("Cancel")->click();
        });
        EXPECT_FALSE(LangInputQuery("Title", "Prompt", text, lgEnglish));
        EXPECT_EQ(text, "new name");
    }
}

namespace {

// Reads the full path the tree stores in its current item under Qt::UserRole, or "?" when there is
// no tree or no current item.
QString currentTreePath(QWidget *dialog)
{
    auto *tree = dialog->findChild<QTreeWidget *>("FolderTree");
    return tree && tree->currentItem() ? tree->currentItem()->data(0, Qt::UserRole).toString() : "?";
}

} // namespace

TEST(SelectFolder, ResultsForOkNoFolderAbortAndTheComputerNode)
{
    QTemporaryDir tmp;
    // a/b gives the picker exactly one child under a, which the Enter case selects.
    ASSERT_TRUE(QDir(tmp.path()).mkpath("a/b"));
    const QString a = tmp.path() + "/a";

    QString folder = a;
    QString startedAt;
    QString title;
    QStringList captions;
    OnModal([&](QWidget *w) {
        startedAt = currentTreePath(w);
        title = w->windowTitle();
        captions = inspect(w).captions;
        w->findChild<QPushButton *>("OK")->click();
    });
    EXPECT_TRUE(SelectFolder(folder, "Choose", "Pick one", lgGerman));
    EXPECT_EQ(startedAt, a);
    // OK returns the chosen folder with a trailing slash.
    EXPECT_EQ(folder, a + "/");
    EXPECT_EQ(title, "Choose");
    // The dialog has three buttons, and in German the middle caption is empty.
    EXPECT_EQ(captions, (QStringList{"OK", "", "&Abbrechen"}));

    // A child chosen in the tree, with Enter.
    folder = a;
    OnModal([&](QWidget *w) {
        auto *tree = w->findChild<QTreeWidget *>("FolderTree");
        QTreeWidgetItem *item = tree->currentItem();
        item->setExpanded(true);
        // Expanding a shows its single subfolder, so child(0) is b.
        ASSERT_EQ(item->childCount(), 1);
        tree->setCurrentItem(item->child(0));
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_TRUE(SelectFolder(folder, "t", "p", lgEnglish));
    EXPECT_EQ(folder, a + "/b/");

    folder = a;
    // NoFolder returns true with an empty folder.
    OnModal([](QWidget *w) { w->findChild<QPushButton *>("NoFolder")->click(); });
    EXPECT_TRUE(SelectFolder(folder, "t", "p", lgEnglish));
    EXPECT_EQ(folder, "");

    folder = a;
    // Escape returns false and leaves the folder untouched.
    OnModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(SelectFolder(folder, "t", "p", lgEnglish));
    EXPECT_EQ(folder, a);

    folder = a;
    OnModal([](QWidget *w) {
        auto *tree = w->findChild<QTreeWidget *>("FolderTree");
        tree->setCurrentItem(tree->topLevelItem(0));  // "Computer": not a local folder
        w->findChild<QPushButton *>("OK")->click();
    });
    EXPECT_TRUE(SelectFolder(folder, "t", "p", lgEnglish));
    // Confirming the Computer node also returns true with an empty folder.
    EXPECT_EQ(folder, "");
}

TEST(SelectFolder, StartFolderRulesAndTheRoot)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath("rel/.hidden"));
    const QString oldCwd = QDir::currentPath();
    // The current folder becomes tmp, so the relative and the missing names resolve against it; it
    // is restored after the loop.
    QDir::setCurrent(tmp.path());

    struct Case { QString given; QString startsAt; };
    // A hidden start folder is shown as is, and a missing folder falls back to the current folder,
    // here tmp.
    const Case cases[] = {
        {"rel", tmp.path() + "/rel"},                  // relative: expanded to a full path
        {tmp.path() + "/rel/.hidden", tmp.path() + "/rel/.hidden"},
        {tmp.path() + "/missing", tmp.path()},         // unreachable: the current folder
        {"/", "/"},
    };
    for (const Case &c : cases) {
        QString folder = c.given;
        QString startedAt;
        OnModal([&](QWidget *w) {
            startedAt = currentTreePath(w);
            w->findChild<QPushButton *>("OK")->click();
        });
        EXPECT_TRUE(SelectFolder(folder, "t", "p", lgEnglish));
        EXPECT_EQ(startedAt, c.startsAt) << c.given.toStdString();
        // The root keeps its single slash, and every other result gets one slash appended.
        EXPECT_EQ(folder, c.startsAt == "/" ? QString("/") : QString(c.startsAt + "/")) << c.given.toStdString();
    }
    QDir::setCurrent(oldCwd);
}

TEST(BrowseFolderForEdit, StartsAtTheNearestFolderAndKeepsTheBoxOnAbort)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath("a"));
    QWidget window;
    auto *edit = new QLineEdit(&window);
    // a/not/there does not exist, so the picker starts at its nearest existing ancestor, a.
    edit->setText(tmp.path() + "/a/not/there");
    QString startedAt, title, prompt;
    OnModal([&](QWidget *w) {
        startedAt = currentTreePath(w);
        title = w->windowTitle();
        prompt = w->findChild<QLabel *>("Prompt")->text();
        w->findChild<QPushButton *>("OK")->click();
    });
    BrowseFolderForEdit(edit, lgGerman);
    EXPECT_EQ(startedAt, tmp.path() + "/a");
    // OK writes the chosen folder into the edit, ending in a slash.
    EXPECT_EQ(edit->text(), tmp.path() + "/a/");
    EXPECT_EQ(title, "Verzeichnis auswählen");
    EXPECT_EQ(prompt, "Bitte wählen Sie das gewünschte Zielverzeichnis aus:");

    edit->setText("typed by hand");
    // Abort leaves the edit's text exactly as it was typed.
    OnModal([](QWidget *w) { w->findChild<QPushButton *>("Abort")->click(); });
    BrowseFolderForEdit(edit, lgEnglish);
    EXPECT_EQ(edit->text(), "typed by hand");
}

namespace {

class FramedWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { PaintDialogFrame(this); }
};

class BandsWidget : public QWidget
{
public:
    QList<QColor> colors;
    TGradientDirection direction = gdLeftToRight;
    QColor penAfter;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::magenta);
        DrawGradientBands(p, rect(), direction, colors);
        penAfter = p.pen().color();
    }
};

} // namespace

TEST(Painting, DialogFrameRingsAndGradientBands)
{
    FramedWindow framed;
    framed.resize(80, 60);
    const QImage frame = framed.grab().toImage();
    // Ring i lies i pixels in from the edge, with colour (255 - 6i, 255 - 6i, 0): ring 10 is (195,
    // 195, 0) and ring 20 is (135, 135, 0); each ring is checked on the left edge at y 30 and at
    // the bottom-right corner.
    for (int i : {0, 1, 10, 20}) {
        const int v = 255 - 6 * i;
        EXPECT_EQ(frame.pixelColor(i, 30), QColor(v, v, 0)) << "ring " << i;
        EXPECT_EQ(frame.pixelColor(79 - i, 59 - i), QColor(v, v, 0)) << "ring " << i;
    }

    BandsWidget bands;
    bands.resize(10, 4);
    // Two colours across 10 pixels from left to right, so x 0 is black, x 9 is white and x 1 is a
    // dark grey step.
    bands.colors = {Qt::black, Qt::white};
    const QImage h = bands.grab().toImage();
    EXPECT_EQ(h.pixelColor(0, 2), QColor(0, 0, 0));
    EXPECT_EQ(h.pixelColor(1, 2), QColor(28, 28, 28));
    EXPECT_EQ(h.pixelColor(9, 3), QColor(255, 255, 255));
    // DrawGradientBands must leave the painter's pen as it found it.
    EXPECT_EQ(bands.penAfter, QColor(Qt::magenta));

    bands.direction = gdTopToBottom;
    bands.resize(4, 5);
    bands.colors = {Qt::red, Qt::green, Qt::blue};
    const QImage v = bands.grab().toImage();
    // Three colours over five rows from top to bottom: row 1 is about half red and half green, and
    // the last row is the last colour.
    EXPECT_EQ(v.pixelColor(3, 1), QColor(127, 127, 0));
    EXPECT_EQ(v.pixelColor(0, 4), QColor(0, 0, 255));
}

TEST(Painting, DragToMoveFollowsTheMouse)
{
    QWidget window;
    window.resize(100, 80);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Installed on the shown window; from here a left drag moves the window by the distance the
    // mouse travels.
    InstallDragToMove(&window);
    const QPoint start = window.pos();
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        // The local position is derived from the global point, so both coordinates in the event
        // agree.
        QMouseEvent e(type, window.mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&window, &e);
    };
    const QPoint grab = start + QPoint(10, 10);
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(50, 20), Qt::LeftButton);
    // Press at grab, move by (50, 20) and release: the window must have moved by the same (50,
    // 20).
    send(QEvent::MouseButtonRelease, grab + QPoint(50, 20), Qt::NoButton);
    EXPECT_EQ(window.pos(), start + QPoint(50, 20));
    send(QEvent::MouseMove, grab + QPoint(90, 90), Qt::NoButton);  // released: stays
    EXPECT_EQ(window.pos(), start + QPoint(50, 20));
}
