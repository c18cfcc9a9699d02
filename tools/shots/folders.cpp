// Screenshots of the three folder tools of the Folders tab (folder rename with each option, folder
// series, folder structure), German and English. Writes PNG files into the folder given as argv[1].

#include "gui/folders/FolderRenaming.h"
#include "gui/folders/FolderSeries.h"
#include "gui/folders/FolderStructure.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

using namespace varnelle;

namespace {

/// Lets layouts and paint events run before a grab.
void settle()
{
    // A 150 ms nested event loop. It always runs the full time.
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    settle();
    w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

FolderNodes sampleTree()
{
    // Two roots: Projekt, with Bilder (Roh, Fertig), Dokumente and Rechnungen (2024, 2025), and
    // Archiv.
    return {{QStringLiteral("Projekt"),
             {{QStringLiteral("Bilder"), {{QStringLiteral("Roh"), {}}, {QStringLiteral("Fertig"), {}}}},
              {QStringLiteral("Dokumente"), {}},
              {QStringLiteral("Rechnungen"), {{QStringLiteral("2024"), {}}, {QStringLiteral("2025"), {}}}}}},
            {QStringLiteral("Archiv"), {}}};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    TFolderRename rename;
    TFolderSeries series;
    TFolderStructure structure;
    FolderNodes sample = sampleTree();
    // Sorted before it is handed over. The tree is set once and serves both languages.
    SortFolderNodes(sample, true);
    structure.setNodes(sample);
    // The casts give the braced list one element type, so all three tools can be sized and shown
    // in one loop.
    for (QWidget *w : {static_cast<QWidget *>(&rename), static_cast<QWidget *>(&series),
                       static_cast<QWidget *>(&structure)}) {
        w->resize(900, 200);
        w->show();
    }

    const struct { TLanguage language; const char *tag; } languages[] = {{lgGerman, "de"}, {lgEnglish, "en"}};
    for (const auto &lang : languages) {
        const QString tag = QLatin1String(lang.tag);
        rename.setLanguage(lang.language);
        // The same parameters for each language. Only the rule changes, from 0 to 4, so each
        // rule's shot shows all fields filled. Files are named "option0" to "option4", without
        // padding.
        FolderRenameParams p;
        p.series = QStringLiteral("_");
        p.replaceBy = QStringLiteral(" ");
        p.insertText = QStringLiteral("_old");
        p.insertPosition = 10;
        p.cutCount = 2;
        p.cutPosition = 1;
        p.caseMode = cmUpperWordBeginnings;
        p.shortenTo = 8;
        p.recursive = true;
        for (int rule = 0; rule < 5; ++rule) {
            p.rule = FolderRule(rule);
            rename.setParams(p);
            save(&rename, out, QStringLiteral("folders_%1_rename_option%2").arg(tag).arg(rule));
        }

        series.setLanguage(lang.language);
        // findChild results are used unchecked, so these line edits must exist under these object
        // names.
        series.findChild<QLineEdit *>(QStringLiteral("EditStartValue"))->setText(QStringLiteral("1"));
        series.findChild<QLineEdit *>(QStringLiteral("EditEndValue"))->setText(QStringLiteral("12"));
        series.findChild<QLineEdit *>(QStringLiteral("EditDestination"))->setText(QStringLiteral("/home/anna/Bilder/Urlaub/"));
        save(&series, out, QStringLiteral("folders_%1_series").arg(tag));

        structure.setLanguage(lang.language);
        structure.findChild<QLineEdit *>(QStringLiteral("EditFileName"))->setText(QStringLiteral("projekt"));
        save(&structure, out, QStringLiteral("folders_%1_structure").arg(tag));
    }
    return 0;
}
