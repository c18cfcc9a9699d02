// Screenshots of the tools the window hides at start, shown through the File menu's toggle and
// used there: a search with its results in the right pane, a duplicate search on the Duplicates
// sub-tab, the Computer Info tab; and the window started with two files in the rename tool's file
// list. argv[1]: the folder for the PNG files.
#include "core/shell/Settings.h"
#include "gui/cleanup/FileDuplicates.h"
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"
#include "gui/search/FileSearch.h"
#include "gui/shell/Application.h"
#include "gui/shell/frmHaupt.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace varnelle;

namespace {

void Settle(int ms = 400)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Up to ms / 20 rounds of 20 ms, for example 250 rounds for 5000. `done` is checked before each
// round, and a timeout returns silently.
template <class Done> void WaitFor(Done done, int ms)
{
    for (int i = 0; i < ms / 20 && !done(); ++i)
        Settle(20);
}

// Settles 400 ms, grabs, and prints "wrote" or "FAILED" with the path. main folds each result into
// its exit status.
bool Save(QWidget *w, const QString &file)
{
    Settle();
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

void MakePhoto(const QString &path, int hue)
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(hue, 140, 230));
    QPainter p(&img);
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 160, 200));
    p.drawEllipse(QPoint(160, 120), 70, 70);
    p.end();
    img.save(path, "JPG");
}

// Both lookups are unchecked. A missing tab widget makes the call crash.
void Open(TFormHaupt &w, const char *tab)
{
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControlHaupt"));
    tabs->setCurrentWidget(w.findChild<QWidget *>(QLatin1String(tab)));
}

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The output folder is not created here. If it is missing, each Save prints FAILED and the
    // exit status is 1.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    QTemporaryDir root;
    const QString photos = root.path() + "/Urlaub 2008";
    const QString backup = root.path() + "/Sicherung";
    const QString work = root.path() + "/Arbeit";
    for (const QString &d : {photos, backup, work})
        QDir().mkpath(d);
    for (int i = 0; i < 6; ++i)
        MakePhoto(photos + QStringLiteral("/DSC_%1.jpg").arg(4711 + i), i * 50);
    // Copies DSC_4711, DSC_4713 and DSC_4714 as Kopie_0, Kopie_2 and Kopie_3, the duplicates to be
    // found.
    for (int i : {0, 2, 3})
        QFile::copy(photos + QStringLiteral("/DSC_%1.jpg").arg(4711 + i), backup + QStringLiteral("/Kopie_%1.jpg").arg(i));

    // Stored before any window is built. Hidden tools start off, so the first shot shows the
    // window without them.
    TSettings s = TSettings::Read();
    s.leftStartFolder = photos + "/";
    s.rightStartFolder = root.path() + "/";
    s.workingFolder = work + "/";
    s.showHiddenTools = false;
    s.Write();
    TSettings::WriteLanguage(1, false);

    bool ok = true;
    {
        TFormHaupt w;
        w.setWindowState(Qt::WindowNoState);
        w.resize(1600, 1000);
        w.show();
        Settle(800);
        // Taken before the toggle, so it records the state with the tools hidden.
        ok &= Save(&w, out + "/hiddentools_off.png");
        w.Action(QStringLiteral("HiddenTools"))->trigger();  // File > Show search, duplicates and ...

        Open(w, "TabSheetSuchen");
        auto *search = w.findChild<TFileSearch *>();
        search->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->setText(QStringLiteral("*.jpg"));
        search->findChild<QLineEdit *>(QStringLiteral("EditLocation"))->setText(root.path() + "/");
        search->Find();
        // The search gets up to 5 s to finish. On timeout the shot shows whatever was found by
        // then.
        WaitFor([&] { return !search->Searching(); }, 5000);
        ok &= Save(&w, out + "/hiddentools_search.png");

        Open(w, "TabSheetDatenMuell");
        w.findChild<QTabWidget *>(QStringLiteral("PageControlDatenMuell"))->setCurrentIndex(0);
        auto *duplicates = w.findChild<TFileDuplicates *>();
        duplicates->addPath(root.path());
        duplicates->SearchDuplicates();
        // Gives the search 200 ms before isBusy is first polled, then waits up to 10 s.
        Settle(200);
        WaitFor([&] { return !duplicates->isBusy(); }, 10000);
        ok &= Save(&w, out + "/hiddentools_duplicates.png");
        // The result shot is optional. A missing window is skipped without affecting the exit
        // status.
        if (TShowFoundDuplicatesDlg *result = duplicates->resultWindow()) {
            result->markDuplicates();
            ok &= Save(result, out + "/hiddentools_duplicates_result.png");
            result->close();
        }

        Open(w, "TabSheetComputerInfo");
        Settle(1500);
        ok &= Save(&w, out + "/hiddentools_computer.png");
    }
    {
        // As "varnelle DSC_4711.jpg DSC_4713.jpg" starts it.
        TFormHaupt w;
        w.setWindowState(Qt::WindowNoState);
        w.resize(1600, 1000);
        w.show();
        Settle(800);
        // Passes one file from each of two folders to the already shown window, then waits 800 ms
        // before the shot.
        w.OpenPaths({photos + "/DSC_4711.jpg", backup + "/Kopie_3.jpg"});
        Settle(800);
        ok &= Save(&w, out + "/openfiles.png");
    }
    // Exits with 0 only if every Save succeeded.
    return ok ? 0 : 1;
}
