// Screenshots of the clean-up tools in German and English: the JPEG tester's two tabs, the
// duplicate finder panel, and its result window with groups and a picture preview, over files
// generated in a temporary folder. Writes PNG files into the folder given as argv[1].

#include "core/common/ItemListExplorer.h"
#include "core/shell/Settings.h"
#include "gui/cleanup/FileDuplicates.h"
#include "gui/cleanup/FileJpegTester.h"
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"
#include "gui/shell/frmHaupt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace varnelle;

namespace {

/// Lets the event loop run until `done` holds or `ms` passed (paints, job ends, previews).
void waitFor(const std::function<bool()> &done, int ms)
{
    // Checks `done` every 20 ms and quits as soon as it holds. Otherwise the single shot ends the
    // loop after `ms`. The caller is not told which of the two ended it, so a timeout passes
    // unnoticed.
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    tick.start(20);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    // The condition never holds, so this is always a plain 150 ms wait for painting.
    waitFor([] { return false; }, 150);
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void writeFile(const QString &path, const QByteArray &data)
{
    // Creates the parent folders first. If the open fails, nothing is written and no error is
    // reported.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

/// Photos (two copies of one picture), documents and same-size decoys to find duplicates in.
void makeFiles(const QString &root)
{
    // One picture is saved once and then copied twice, which gives three byte-identical JPEGs in
    // Fotos, Fotos/Kopie and Sicherung. Brief.odt and Lied.mp3 each get two identical copies.
    // Entwurf.odt is also 4096 bytes (4095 'L' plus 'x') but differs in its last byte.
    QImage img(480, 320, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(70, 130, 180));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QPoint(330, 110), 60, 60);
    p.setBrush(QColor(34, 139, 34));
    p.drawRect(0, 230, 480, 90);
    p.end();
    img.save(root + QStringLiteral("/Fotos/Urlaub_001.jpg"), "JPEG", 90);
    // QFile::copy does not create folders. Fotos/Kopie and Sicherung are made in main before this
    // runs, and Dokumente and Musik come from writeFile.
    QFile::copy(root + QStringLiteral("/Fotos/Urlaub_001.jpg"), root + QStringLiteral("/Fotos/Kopie/Urlaub_001.jpg"));
    QFile::copy(root + QStringLiteral("/Fotos/Urlaub_001.jpg"), root + QStringLiteral("/Sicherung/Strand.jpg"));
    const QByteArray letter(4096, 'L');
    writeFile(root + QStringLiteral("/Dokumente/Brief.odt"), letter);
    writeFile(root + QStringLiteral("/Sicherung/Brief.odt"), letter);
    writeFile(root + QStringLiteral("/Dokumente/Entwurf.odt"), QByteArray(4095, 'L') + 'x');
    const QByteArray song(9000, 'M');
    writeFile(root + QStringLiteral("/Musik/Lied.mp3"), song);
    writeFile(root + QStringLiteral("/Sicherung/Lied.mp3"), song);
}

/// The whole window on Data Garbage, where the JPEG tester is the visible tool.
void mainWindow(const QString &root, int language, const QString &file)
{
    // Start folders, working folder and language are stored before TFormHaupt is constructed.
    // `language` is 0 for German and 1 otherwise, as main passes it.
    TSettings s = TSettings::Read();
    s.leftStartFolder = root + QStringLiteral("/Fotos/");
    s.rightStartFolder = root + u'/';
    s.workingFolder = root + QStringLiteral("/Arbeit/");
    s.Write();
    TSettings::WriteLanguage(language, false);
    TFormHaupt w;
    w.resize(1280, 800);
    w.show();
    // The tab is switched only when both object names are found. Otherwise the window is shot on
    // whatever tab it shows.
    if (auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControlHaupt")))
        tabs->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("TabSheetDatenMuell")));
    waitFor([] { return false; }, 600);
    w.grab().save(file);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // The temporary folder and every generated file are removed when `dir` goes out of scope at
    // the end of main.
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *sub : {"/Fotos/Kopie", "/Sicherung"})
        QDir().mkpath(root + QLatin1String(sub));
    makeFiles(root);

    // `list` and `filter` are declared before the loop, so they outlive each panel that receives
    // them by pointer.
    ItemListExplorer list;
    list.SetCurrentFolder(root);
    QComboBox filter;
    filter.setEditable(true);
    filter.setEditText(QStringLiteral("*.*"));

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &lang : languages) {
        const QString tag = QLatin1String(lang.tag);

        TFileJpegTester tester;
        tester.setLanguage(lang.language);
        tester.setDestination(root + QStringLiteral("/Defekte"));
        tester.resize(1000, 177);
        tester.show();
        save(&tester, out, QStringLiteral("cleanup_%1_jpeg_search").arg(tag));
        // The result of findChild is used without a check, so the tester must contain a tab widget
        // named PageControlJpeg.
        tester.findChild<QTabWidget *>(QStringLiteral("PageControlJpeg"))->setCurrentIndex(1);
        save(&tester, out, QStringLiteral("cleanup_%1_jpeg_reduce").arg(tag));
        tester.hide();

        TFileDuplicates panel;
        panel.setLanguage(lang.language);
        panel.setVirtualExplorerEasyListview(&list);
        panel.setVSTComboBoxFilter(&filter);
        for (const char *sub : {"Dokumente", "Fotos", "Musik", "Sicherung"})
            panel.addPath(root + u'/' + QLatin1String(sub));
        panel.resize(1000, 177);
        panel.show();
        save(&panel, out, QStringLiteral("cleanup_%1_duplicates").arg(tag));

        // The search is started, then `isBusy` is polled for up to 10 s before the result window
        // is fetched.
        panel.SearchDuplicates();
        waitFor([&] { return !panel.isBusy(); }, 10000);
        TShowFoundDuplicatesDlg *result = panel.resultWindow();
        // Without a result window the program exits with 1. PNG files already written stay in
        // place.
        if (!result)
            return 1;
        bool loaded = false;
        // The handler is connected before any group is selected, so a preview signal emitted
        // during selection is not missed.
        QObject::connect(result, &TShowFoundDuplicatesDlg::previewLoaded, [&] { loaded = true; });
        // Selects each group whose first entry is a picture name. With the files from makeFiles,
        // only the Urlaub_001.jpg group qualifies.
        for (size_t g = 0; g < panel.Duplicates().size(); ++g)
            if (TShowFoundDuplicatesDlg::isPictureName(panel.Duplicates()[g].front().path))
                result->selectGroup(int(g));
        // Waits up to 5 s for the preview. On timeout the shot is taken anyway.
        waitFor([&] { return loaded; }, 5000);
        result->markDuplicates();
        save(result, out, QStringLiteral("cleanup_%1_duplicates_result").arg(tag));
        result->close();
        save(&panel, out, QStringLiteral("cleanup_%1_duplicates_after_search").arg(tag));
        mainWindow(root, lang.language == lgGerman ? 0 : 1,
                   out + QStringLiteral("/cleanup_%1_mainwindow.png").arg(tag));
    }
    return 0;
}
