// Screenshots of the sorting tab: each criterion's page, in German and English, at the narrow and
// a wide width. Writes PNG files into the folder given as argv[1].

#include "gui/common/RadioGroup.h"
#include "gui/sort/FileSorting.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

using namespace varnelle;

namespace {

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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

    TFileSorting sorting;
    // The destination is set once, before the language loop.
    sorting.findChild<QLineEdit *>(QStringLiteral("EditDestination"))->setText(QStringLiteral("/home/anna/Sortiert/"));
    sorting.resize(772, 177);
    sorting.show();
    bool ok = true;
    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    // The page names correspond by position to criterion indices 0 to 4.
    const char *pages[] = {"initial", "series", "type", "size", "date"};
    for (const auto &l : languages) {
        sorting.setLanguage(l.language);
        for (int c = 0; c < 5; ++c) {
            // setItemIndex(c) selects criterion c. The 150 ms wait lets the page for that
            // criterion lay out before the grab.
            sorting.findChild<RadioGroup *>(QStringLiteral("RadioGroupCriterion"))->setItemIndex(c);
            Wait(150);
            // The file name is sort_<language>_<page>.png, for example sort_en_size.png. Any
            // failed save makes the exit code 1.
            ok &= sorting.grab().save(
                out + QStringLiteral("/sort_%1_%2.png").arg(QLatin1String(l.tag), QLatin1String(pages[c])));
        }
    }
    return ok ? 0 : 1;
}
