// Screenshots of the file rename tool: German and English, narrow and wide, each option in turn,
// the second pages and the Functions tab, and the preview with conflict marks. Writes PNG files
// into the folder given as argv[1].

#include "gui/rename/FileRenaming.h"
#include "gui/common/FileRenamingPreview.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>

using namespace varnelle;

namespace {

// Five rounds of event processing with 20 ms sleeps, about 100 ms in total.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

/// The preview of a batch where some new names will fail: marked rows, reasons, the count.
void savePreviewWithConflicts(const QString &out)
{
    // Creates seven empty files. By index, the new names send IMG_0003 and IMG_0004 both to
    // "Holiday 3.jpg". IMG_0002 gets "Holiday 2.jpg", which another source holds while being
    // renamed itself. IMG_0005 goes under "notes", which is a file, and "notes" keeps its name.
    QTemporaryDir tmp;
    const QString root = tmp.path() + QLatin1Char('/');
    const QStringList names = {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0004.jpg", "IMG_0005.jpg",
                               "Holiday 2.jpg", "notes"};
    QStringList oldNames;
    for (const QString &n : names) {
        QFile f(root + n);
        // Opening for writing creates the empty file. The result is not checked.
        f.open(QIODevice::WriteOnly);
        oldNames.append(root + n);
    }
    const QStringList newNames = {root + "Holiday 1.jpg", root + "Holiday 2.jpg", root + "Holiday 3.jpg",
                                  root + "Holiday 3.jpg", root + "notes/Holiday 5.jpg", root + "Holiday 6.jpg",
                                  root + "notes"};
    for (const auto &[language, tag] : {std::pair{lgEnglish, "en"}, std::pair{lgGerman, "de"}}) {
        TFilenamePreview preview;
        preview.setLanguage(language);
        preview.resize(560, 260);
        preview.show();
        preview.setFileNamesOld(oldNames);
        preview.setFileNamesNew(newNames);
        QEventLoop loop;
        // Connected before ShowNames, so a MarksShown emitted during that call still ends the
        // loop. Otherwise 5 s end it.
        QObject::connect(&preview, &TFilenamePreview::MarksShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        preview.ShowNames();
        loop.exec();
        save(&preview, out, QStringLiteral("filerename_preview_conflicts_%1").arg(QLatin1String(tag)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // One tool serves every shot, so each pass must reset the state the previous one changed.
    TFileRename tool;
    tool.setLogicalSorting(true);
    tool.setDllList({QStringLiteral("libvarnelle_example_upper.so")});
    tool.show();

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    const struct { int width; const char *tag; } widths[] = {{772, "narrow"}, {1100, "wide"}};

    for (const auto &lang : languages) {
        tool.setLanguage(lang.language);
        for (const auto &w : widths) {
            tool.resize(w.width, 177);
            // Returns to the general layer each pass, because the previous pass ended on the
            // Functions layer.
            tool.setActiveLayer(rlGeneral);
            // Walks every integer from roNumberIndex to roExternal as an option. The number is
            // zero-padded to two digits, for example "option03".
            for (int option = roNumberIndex; option <= roExternal; ++option) {
                tool.setOption(TRenameOption(option));
                const QString base = QStringLiteral("filerename_%1_%2_option%3")
                                         .arg(QLatin1String(lang.tag), QLatin1String(w.tag))
                                         .arg(option, 2, 10, QLatin1Char('0'));
                save(&tool, out, base);
                // the second page of the narrow layout
                if (w.width < 1070) {
                    for (QPushButton *b : tool.findChildren<QPushButton *>(QStringLiteral("ButtonAdditionalOptions"))) {
                        // Clicks the first button of that name that is shown and belongs to the
                        // tool's own window. It then presses each visible Back button, so the next
                        // option starts on the first page.
                        if (b->isVisibleTo(&tool) && b->window() == &tool && b->isVisible()) {
                            b->click();
                            save(&tool, out, base + QStringLiteral("_second"));
                            for (QPushButton *back : tool.findChildren<QPushButton *>(QStringLiteral("ButtonBack")))
                                if (back->isVisible())
                                    back->click();
                            break;
                        }
                    }
                }
            }
            tool.setActiveLayer(rlFunctions);
            save(&tool, out, QStringLiteral("filerename_%1_%2_functions").arg(QLatin1String(lang.tag), QLatin1String(w.tag)));
            // the preview button down
            tool.setPreviewActive(true);
            save(&tool, out, QStringLiteral("filerename_%1_%2_preview").arg(QLatin1String(lang.tag), QLatin1String(w.tag)));
            tool.setPreviewActive(false);
        }
    }
    savePreviewWithConflicts(out);
    return 0;
}
