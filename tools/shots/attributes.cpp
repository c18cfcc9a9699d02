// Screenshots of the attribute and date changer: the files and the folders instance in German
// and English, narrow (each grid page) and wide, and the 12-hour entry. Writes PNG files into the
// folder given as argv[1].

#include "gui/attributes/FileAttributes.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

using namespace varnelle;

namespace {

// Runs a local event loop for 100 ms so that pending layout and paint events are handled before a
// grab. The single-shot timer ends the loop, so the call always returns after about that time.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    // Settles first, so the picture shows the widget after the latest property change rather than
    // a half-updated state.
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    const struct { TUseAttrFor kind; const char *tag; } kinds[] = {{uafFiles, "files"}, {uafFolders, "folders"}};
    for (const auto &kind : kinds) {
        // One tool per kind. The kind is set before show and stays the same for both language
        // passes.
        TFileAttributes tool;
        tool.setUseAttributesFor(kind.kind);
        tool.show();
        for (const auto &lang : languages) {
            tool.setLanguage(lang.language);
            const QString base = QStringLiteral("attributes_%1_%2_").arg(QLatin1String(kind.tag), QLatin1String(lang.tag));
            // Each language pass starts back at 24 hours, because the previous pass ended on 12
            // hours.
            tool.setTimeFormat(tf24Hours);
            tool.resize(772, 177);
            tool.showPage(0);
            save(&tool, out, base + QStringLiteral("narrow_datetime"));
            tool.showPage(1);
            save(&tool, out, base + QStringLiteral("narrow_increment"));
            // Returns to page 0 before widening, so the wide shots start from the date and time
            // page.
            tool.showPage(0);
            tool.resize(1200, 177);
            save(&tool, out, base + QStringLiteral("wide"));
            tool.setTimeFormat(tf12Hours);
            tool.setDateFormat(dfMMDDYYYY);
            save(&tool, out, base + QStringLiteral("wide_12h_mdy"));
            // Puts the date order back to dfDDMMYYYY, so the next language's shots are not taken
            // in MM/DD order.
            tool.setDateFormat(dfDDMMYYYY);
        }
    }
    return 0;
}
