// Screenshots of the main window in German and English with the rename tool and its preview, and
// of the options, language and about dialogs. argv[1]: the folder for the PNG files.
#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/rename/FileRenaming.h"
#include "gui/shell/Application.h"
#include "gui/shell/frmHaupt.h"
#include "gui/shell/frmInfo.h"
#include "gui/shell/frmOptionen.h"
#include "gui/shell/frmSprache.h"

#include <QAbstractButton>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace varnelle;

namespace {

// Lets layout, icons and the rename tool's preview job finish before the picture is taken.
void Settle(int ms = 300)
{
    // This is a fixed wait, not a condition poll. The event loop runs for `ms` milliseconds
    // whatever has or has not finished.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(QWidget *w, const QString &file)
{
    // Every grab is preceded by a 300 ms settle. The result is printed as "wrote" or "FAILED" with
    // the path, and returned so main can fold it into its exit code.
    Settle();
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

void MakePhoto(const QString &path, int hue)
{
    // The gradient runs from `hue` to (hue+40)%360, and the disc uses the opposite hue
    // (hue+180)%360, centred at x = 200 + hue%240. For hue 315: the gradient ends at 355, the disc
    // hue is 135 and x = 275.
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor::fromHsv(hue, 120, 250));
    g.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 160, 230));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(200 + hue % 240, 220), 90, 90);
    p.end();
    img.save(path, "JPG");
}

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    QTemporaryDir root;
    // The folder names contain a space and a non-ASCII letter.
    const QString photos = root.path() + "/Urlaub 2008";
    const QString work = root.path() + "/Arbeit";
    QDir().mkpath(photos + "/Ausgewählt");
    QDir().mkpath(work);
    // This writes eight files, DSC_4711.jpg to DSC_4718.jpg, with hues 0, 45, …, 315.
    for (int i = 0; i < 8; ++i)
        MakePhoto(photos + QStringLiteral("/DSC_%1.jpg").arg(4711 + i), i * 45);

    // The settings are changed and written before the main window is constructed. The left start
    // folder is the photo folder whose JPEGs are selected below.
    TSettings s = TSettings::Read();
    s.leftStartFolder = photos + "/";
    s.rightStartFolder = root.path() + "/";
    s.workingFolder = work + "/";
    s.Write();
    TSettings::WriteLanguage(0, false);

    TFormHaupt w;
    // Setting the normal window state first makes the 1600×1000 size take effect.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1600, 1000);
    w.show();
    Settle(800);

    TExplorerPane *left = w.explorer(PaneSide::Left);
    // Every left-pane item whose name ends in ".jpg" is selected. The check is case-sensitive, and
    // the "Ausgewählt" folder stays unselected.
    for (const ExplorerItem &item : left->Items())
        if (item.name.endsWith(QLatin1String(".jpg")))
            left->SetSelected(item.path, true);
    left->FocusList();
    // The rename tool and its fields are looked up by object name and used without null checks, so
    // these names must match the tool's widgets.
    auto *tool = w.findChild<TFileRename *>(QStringLiteral("FileRename01"));
    tool->findChild<QRadioButton *>(QStringLiteral("RadioGroupOptions0"))->click();
    tool->findChild<QLineEdit *>(QStringLiteral("EditMainName"))->setText(QStringLiteral("Urlaub_"));
    tool->findChild<QSpinBox *>(QStringLiteral("SpinPositions"))->setValue(3);
    tool->findChild<QSpinBox *>(QStringLiteral("SpinStartValue"))->setValue(1);
    // The preview runs with the main name "Urlaub_", 3 positions and start value 1, all set just
    // above.
    tool->findChild<QAbstractButton *>(QStringLiteral("ButtonPreview"))->click();
    Settle(800);

    bool ok = Save(&w, out + "/mainwindow_de.png");
    // The English shot reuses the same selection and tool state, with only the language changed.
    w.SetCurrentLanguage(lgEnglish);
    ok &= Save(&w, out + "/mainwindow_en.png");

    // After the language switch, the preview is clicked again before the explorer shot.
    tool->findChild<QAbstractButton *>(QStringLiteral("ButtonPreview"))->click();
    Settle();
    ok &= Save(&w, out + "/mainwindow_en_explorer.png");

    // exec() blocks in the dialog's modal loop, so the grab is scheduled first. After 600 ms the
    // timer saves the dialog and rejects it, which ends exec(). The timer uses the dialog as its
    // context object.
    auto shoot = [&](QDialog *dlg, const QString &file) {
        QTimer::singleShot(600, dlg, [&, dlg, file] {
            ok &= Save(dlg, file);
            dlg->reject();
        });
        dlg->exec();
    };
    w.optionsDialog()->setLanguage(lgEnglish);
    shoot(w.optionsDialog(), out + "/options_en.png");
    w.optionsDialog()->setLanguage(lgGerman);
    shoot(w.optionsDialog(), out + "/options_de.png");
    // The language dialog is shot without a language being set, and the about dialog only in
    // English.
    shoot(w.languageDialog(), out + "/language.png");
    w.aboutDialog()->setLanguage(lgEnglish);
    shoot(w.aboutDialog(), out + "/about_en.png");
    // The exit code is 1 if any Save reported a failure.
    return ok ? 0 : 1;
}
