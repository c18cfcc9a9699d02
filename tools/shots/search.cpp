// Screenshots of the search form over its result page after a search of a generated tree, in
// German and English. Writes PNG files into the folder given as argv[1].

#include "gui/search/FileSearch.h"
#include "gui/search/SearchResultList.h"
#include "gui/search/SearchResultPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

using namespace varnelle;

namespace {

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void MakeTree(const QString &root)
{
    // mkpath also creates missing parents, so the order of these folders does not matter.
    const char *folders[] = {"Berichte 2008", "Berichte 2008/Entwurf", "Fotos", "Musik"};
    for (const char *f : folders)
        QDir().mkpath(root + QLatin1String(f));
    const char *files[] = {"Berichte 2008/report-januar.txt", "Berichte 2008/report-februar.txt",
                           "Berichte 2008/Entwurf/report-maerz.txt", "Fotos/report-urlaub.txt",
                           "Musik/playlist.txt", "notes.txt", "todo.txt", "Fotos/liste.txt"};
    // File n (counting from 1) gets 1200*n bytes. So report-januar.txt is 1200 bytes and liste.txt
    // is 9600.
    int n = 0;
    for (const char *f : files) {
        QFile file(root + QLatin1String(f));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1200 * ++n, 'x'));
    }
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
    QTemporaryDir tree;
    // The root ends in "/", so MakeTree appends its relative paths without a separator.
    const QString root = tree.path() + QStringLiteral("/Dokumente/");
    MakeTree(root);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout reparents both widgets to `window`, which deletes them when it goes out of scope.
    auto *search = new TFileSearch;
    auto *page = new SearchResultPage;
    layout->addWidget(search);
    layout->addWidget(page, 1);
    // The search writes its results into the result page's list and status bar.
    search->setVirtualExplorerEasyListview(page->list());
    search->setStatusBar(page->statusBar());
    window.resize(1000, 560);
    window.show();

    search->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->setText(QStringLiteral("*.txt"));
    search->findChild<QLineEdit *>(QStringLiteral("EditLocation"))->setText(root);
    bool ok = true;
    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &l : languages) {
        search->setLanguage(l.language);
        page->setLanguage(l.language);
        search->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->setText(QStringLiteral("*.txt"));
        search->Find();
        // Searching is polled every 20 ms for at most 100 rounds (about 2 s), followed by 300 ms
        // for painting. A search still running after that is grabbed as it is.
        for (int i = 0; i < 100 && search->Searching(); ++i)
            Wait(20);
        Wait(300);
        // The file is search_de.png or search_en.png. `ok` turns false if either save fails.
        ok &= window.grab().save(out + QStringLiteral("/search_%1.png").arg(QLatin1String(l.tag)));
    }
    return ok ? 0 : 1;
}
