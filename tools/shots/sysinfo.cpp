// Screenshots of the computer information's four tabs and of the folder statistic, in German and
// English. The "Files" tab and the folder statistic show a generated folder tree, so the pictures
// do not depend on (or walk) the machine's disks. Writes PNG files into the folder given as argv[1].

#include "core/sysinfo/SystemInfoData.h"
#include "gui/sysinfo/DriveInfos.h"
#include "gui/sysinfo/FileStatisticView.h"
#include "gui/sysinfo/FolderStatistic.h"
#include "gui/sysinfo/SystemInfos.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace varnelle;

namespace {

// Lets layouts, charts and queued results settle by running the event loop for a while.
void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void makeTree(const QString &root)
{
    const struct { const char *folder; const char *ext; int files; int kb; } parts[] = {
        {"Fotos", "jpg", 40, 900}, {"Musik", "mp3", 25, 3500}, {"Dokumente", "pdf", 30, 300},
        {"Dokumente", "odt", 20, 60}, {"Projekte/src", "cpp", 60, 12}, {"Projekte/src", "h", 40, 3},
        {"Videos", "mkv", 3, 40000}, {"Archiv", "zip", 6, 8000}, {"Notizen", "txt", 50, 2}, {"", "log", 4, 150},
    };
    for (const auto &p : parts) {
        const QString dir = root + u'/' + QLatin1String(p.folder);
        QDir().mkpath(dir);
        for (int i = 0; i < p.files; ++i) {
            QFile f(dir + QStringLiteral("/file%1.%2").arg(i).arg(QLatin1String(p.ext)));
            if (f.open(QIODevice::WriteOnly))
                f.resize(qint64(p.kb) * 1024 * (1 + i % 3));  // sparse: costs no disk space
        }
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
    makeTree(tree.path());

    TComputerInfo info(nullptr, false);
    info.resize(720, 300);
    // figures as the sampler would hand them over
    MemoryStatus memory;
    memory.totalPhysical = quint64(16) << 30;
    memory.availablePhysical = quint64(11) << 30;
    memory.totalVirtual = quint64(24) << 30;
    memory.availableVirtual = quint64(19) << 30;
    info.systemInfos()->ShowLoad(23.5);
    info.systemInfos()->ShowMemory(memory);
    info.systemInfos()->showProcessor(SpeedText(2600.0), true);
    info.fileStatistics()->setDrives({tree.path() + u'/'});
    info.show();

    TFolderStatistic folder;
    folder.setTortenFarbe(2);
    folder.resize(480, 1100);
    folder.show();

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    const char *tabs[] = {"drives", "harddrives", "system", "files"};
    for (const auto &lang : languages) {
        info.setLanguage(lang.language);
        for (int t = 0; t < 4; ++t) {
            info.pages()->setCurrentIndex(t);
            if (t == 3)
                settle(1500);  // the first opening scans the tree
            save(&info, out, QStringLiteral("computerinfo_%1_%2").arg(QLatin1String(lang.tag), QLatin1String(tabs[t])));
        }
        info.fileStatistics()->pages()->setCurrentIndex(1);
        save(&info, out, QStringLiteral("computerinfo_%1_files_graphic").arg(QLatin1String(lang.tag)));
        info.fileStatistics()->pages()->setCurrentIndex(0);

        folder.setLanguage(lang.language);
        folder.setActFolder(QString());
        folder.setActFolder(tree.path());
        folder.waitForRun();
        save(&folder, out, QStringLiteral("folderstatistic_%1").arg(QLatin1String(lang.tag)));
    }
    return 0;
}
