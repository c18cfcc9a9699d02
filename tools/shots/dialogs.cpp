// Gallery of the shared dialogs and small controls: writes one PNG per piece into argv[1].

#include "gui/common/BalloonHint.h"
#include "gui/common/Gfvcl.h"
#include "gui/common/ProgressBars.h"
#include "gui/common/URLLabel.h"
#include "gui/common/UpDownLong.h"
#include "gui/common/VSTComboBoxFilter.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileList.h"
#include "gui/common/FileRenamingPreview.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace varnelle;

namespace {

// Set in main before any save runs. Every PNG path is built from it.
QString outDir;

void save(QWidget *w, const QString &name)
{
    const QString path = outDir + "/dialogs_" + name + ".png";
    w->grab().save(path);
    // The path is printed whether or not the save succeeded.
    std::printf("%s\n", qPrintable(path));
}

// Runs a modal call, saves its dialog once it shows, then lets `finish` close it.
void shootModal(const QString &name, const std::function<void()> &call,
                const std::function<void(QWidget *)> &finish = {})
{
    // Polls every 20 ms for a modal widget. The timer is started before `call`, so it fires inside
    // the modal loop that `call` runs. The first modal found stops polling. Then, after 150 ms, it
    // is saved and either closed or handed to `finish`. Closing it lets `call`, and so this
    // function, return.
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        timer.stop();
        // Uses the dialog as the context object, so the shot is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(150, w, [w, name, finish] {
            save(w, name);
            if (finish)
                finish(w);
            else
                w->close();
        });
    });
    timer.start();
    call();
}

// A frameless demo window with a three-colour vertical gradient, inset 21 px on each side, under
// the painted dialog frame.
class FramedDemo : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        {
            // The painter lives in its own block, so it has ended before PaintDialogFrame paints.
            // Qt allows only one active painter on a widget at a time.
            QPainter p(this);
            DrawGradientBands(p, rect().adjusted(21, 21, -21, -21), gdTopToBottom,
                              {QColor(255, 255, 255), QColor(0xC0, 0xC0, 0xC0), QColor(80, 120, 200)});
        }
        PaintDialogFrame(this);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QIcon::setThemeSearchPaths({"/usr/share/icons"});
    QIcon::setThemeName("Adwaita");
    QGuiApplication::setApplicationDisplayName("Varnelle V2.06");
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outDir);

    shootModal("message_confirm_de", [] {
        LangMessageDlg("Sollen die 12 markierten Dateien wirklich umbenannt werden ?", mtConfirmation,
                       mbYes | mbNo, lgGerman);
    });
    shootModal("message_warning_en", [] {
        LangMessageDlg("The destination folder doesn`t exist.\rPlease choose another one.", mtWarning,
                       mbOK | mbCancel | mbHelp, lgEnglish);
    });
    shootModal("message_error_fr", [] {
        LangMessageDlg("Le fichier ne peut pas être renommé.", mtError, mbAbort | mbRetry | mbIgnore,
                       lgFrench);
    });
    shootModal("message_info_es", [] {
        LangMessageDlg("Información de prueba con un texto bastante largo que se ajusta a varias líneas "
                       "cuando supera la mitad del ancho de la pantalla.",
                       mtInformation, mbOK, lgSpanish);
    });
    shootModal("message_custom_nl", [] {
        LangMessageDlg("Alle bestanden overschrijven?", mtCustom, mbYes | mbNo | mbYesToAll | mbNoToAll,
                       lgDutch);
    });
    shootModal("input_query", [] {
        QString text = "Urlaub 2008";
        LangInputQuery("Neuer Name", "Bitte geben Sie den neuen Namen ein:", text, lgGerman);
    });
    shootModal("select_folder", [] {
        QString folder = "/usr/share";
        SelectFolder(folder, "Select Directory", "Please select the destination directory:", lgEnglish);
    });
    shootModal("select_folder_de", [] {
        QString folder;  // opens on the root node, whose label follows the language
        SelectFolder(folder, "Verzeichnis auswählen", "Bitte wählen Sie das gewünschte Zielverzeichnis aus:",
                     lgGerman);
    });

    FramedDemo framed;
    // Has no system frame. InstallDragToMove is applied before show.
    framed.setWindowFlags(Qt::FramelessWindowHint);
    framed.resize(320, 200);
    auto *framedLabel = new QLabel("Borderless window: drag it anywhere", &framed);
    framedLabel->setGeometry(30, 80, 260, 30);
    framedLabel->setAlignment(Qt::AlignCenter);
    InstallDragToMove(&framed);
    framed.show();

    TFilenamePreview preview;
    preview.resize(520, 300);
    QStringList oldNames, newNames;
    // Builds 40 old/new pairs. For example, i = 1 gives IMG_4701.JPG and "Holiday 001.jpg",
    // because the number is zero-padded to three digits.
    for (int i = 1; i <= 40; ++i) {
        oldNames << QString("/home/user/Pictures/IMG_%1.JPG").arg(4700 + i);
        newNames << QString("/home/user/Pictures/Holiday %1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    }
    preview.setFileNamesOld(oldNames);
    preview.setFileNamesNew(newNames);
    preview.ShowNames();
    preview.setLanguage(lgEnglish);
    preview.show();

    TFileList fileList;
    fileList.resize(420, 260);
    fileList.setFiles({"/music/Album/Track 10.mp3", "/music/Album/Track 2.mp3", "/music/Album/Intro.mp3",
                       "/music/Other/Bonus 1.mp3"});
    fileList.show();

    QWidget controls;
    controls.setWindowTitle("Controls");
    auto *grid = new QGridLayout(&controls);
    // `fill` keeps its defaults. `fill2` runs from white to grey in 255 steps, left to right.
    auto *fill = new TGradientFill;
    fill->setFixedSize(105, 105);
    auto *fill2 = new TGradientFill;
    fill2->setFixedSize(105, 105);
    fill2->setBeginColor(Qt::white);
    fill2->setEndColor(QColor(0xC0, 0xC0, 0xC0));
    fill2->setNumberOfColors(255);
    fill2->setFillDirection(fdLeftToRight);
    grid->addWidget(fill, 0, 0);
    grid->addWidget(fill2, 0, 1);
    auto *filter = new TVSTComboBoxFilter;
    grid->addWidget(filter, 1, 0, 1, 2);
    auto *edit = new QLineEdit;
    edit->setFixedWidth(100);
    // A 140×30 holder carries the 100-px line edit at y = 4 with the up-down control beside it.
    // The control is tied to the edit, has a maximum of 1,000,000 and starts at 70,000.
    auto *upDownHolder = new QWidget;
    upDownHolder->setFixedSize(140, 30);
    edit->setParent(upDownHolder);
    edit->setGeometry(0, 4, 100, 22);
    auto *upDown = new TUpDownLong(upDownHolder);
    upDown->setMax(1000000);
    upDown->setAssociate(edit);
    upDown->setPosition(70000);
    grid->addWidget(upDownHolder, 2, 0);
    auto *link = new TURLLabel;
    grid->addWidget(link, 2, 1);
    // `simple` is 20×100 with the default orientation. `simpleV` is 160×20 and set to pbVertical.
    auto *simple = new TSimpleProgressBar;
    simple->setFixedSize(20, 100);
    simple->setColor(QColor(0, 128, 0));
    simple->setPosition(65);
    auto *simpleV = new TSimpleProgressBar;
    simpleV->setFixedSize(160, 20);
    simpleV->setOrientation(pbVertical);
    simpleV->setColor(QColor(0, 0, 160));
    simpleV->setPosition(40);
    grid->addWidget(simple, 3, 0);
    grid->addWidget(simpleV, 3, 1);
    auto *marquee = new TMarqueeProgressBar;
    marquee->setActive(true);
    grid->addWidget(marquee, 4, 0, 1, 2);
    controls.show();

    TBalloonHint *balloon = nullptr;
    ShowBalloonHint(edit, biWarning, "Value too large", balloon, Qt::black, QColor(255, 255, 225),
                    "The counter cannot go beyond 1,000,000.\nPlease choose a smaller start value.");

    // Runs 600 ms after app.exec starts. It saves the four windows, pops the balloon at the
    // controls' point (20, 20) in screen coordinates, saves it 200 ms later and quits. The lambdas
    // capture locals by reference, and those locals stay alive because main is still inside
    // app.exec.
    QTimer::singleShot(600, [&] {
        save(&framed, "frame");
        save(&preview, "preview");
        save(&fileList, "filelist");
        save(&controls, "controls");
        balloon->popUp(edit, controls.mapToGlobal(QPoint(20, 20)));
        QTimer::singleShot(200, [&] {
            save(balloon, "balloon");
            app.quit();
        });
    });
    // The modal shots above ran in their own nested loops. This loop only drives the timed shots.
    return app.exec();
}
