// Screenshots of the thumbnail hint over the main window's file list: the Files tab on a folder of
// pictures, the pointer on one row, in English and German. argv[1]: the folder for the PNG files.
#include "core/shell/Settings.h"
#include "gui/explorer/ExplorerPane.h"
#include "gui/shell/Application.h"
#include "gui/shell/ToolTabs.h"
#include "gui/shell/frmHaupt.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace varnelle;

namespace {

void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void MakePhoto(const QString &path, int hue)
{
    QImage img(800, 600, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor::fromHsv(hue, 110, 250));
    g.setColorAt(1, QColor::fromHsv((hue + 50) % 360, 200, 110));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 170, 235));
    p.drawEllipse(QPoint(260 + hue % 300, 280), 130, 130);
    p.setBrush(QColor(40, 60, 40));
    p.drawRect(0, 480, 800, 120);
    p.end();
    img.save(path, "JPG");
}

// The centre of the list row showing a file, in the viewport's coordinates.
QPoint RowOf(TExplorerPane *pane, const QString &name)
{
    const QWidget *viewport = pane->ListViewport();
    for (int y = 2; y < viewport->height(); y += 4)
        if (pane->ItemAt(QPoint(40, y)).endsWith(name))
            return {60, y};
    return {};
}

// Puts the pointer on a row and moves it there, as the mouse would, then takes the screen around
// the window (the hint is a window of its own).
bool Shoot(TFormHaupt &w, const QString &name, const QString &file)
{
    TExplorerPane *left = w.explorer(PaneSide::Left);
    QWidget *viewport = left->ListViewport();
    const QPoint row = RowOf(left, name);
    if (row.isNull()) {
        std::printf("FAILED: no row for %s\n", qPrintable(name));
        return false;
    }
    QCursor::setPos(viewport->mapToGlobal(row));
    QMouseEvent move(QEvent::MouseMove, row, viewport->mapToGlobal(row), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    Settle(1500);
    const QRect frame = w.frameGeometry();
    QPixmap shot = w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    // the screen grab leaves the pointer out: draw an arrow where it is
    const QPointF tip = QCursor::pos() - frame.topLeft();
    QPainter p(&shot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(0, 17), tip + QPointF(4.5, 13), tip + QPointF(8, 20),
                             tip + QPointF(10.5, 19), tip + QPointF(7, 12), tip + QPointF(12, 12)}));
    p.end();
    const bool ok = shot.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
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
    const QString photos = root.path() + "/Holiday 2008";
    QDir().mkpath(photos);
    for (int i = 0; i < 10; ++i)
        MakePhoto(photos + QStringLiteral("/IMG_%1.jpg").arg(2301 + i), i * 36);

    TSettings s = TSettings::Read();
    s.leftStartFolder = photos + "/";
    s.rightStartFolder = root.path() + "/";
    s.thumbsLeft = true;
    s.thumbHintSize = 300;
    s.Write();
    TSettings::WriteLanguage(0, false);

    TFormHaupt w;
    w.setWindowState(Qt::WindowNoState);
    w.move(0, 0);
    w.resize(1400, 900);
    w.show();
    Settle(1000);
    // the hint shows on the Files tab only
    auto *tabs = w.findChild<ToolTabs *>();
    for (int i = 0; tabs && i < tabs->count() && w.currentMainTab() != QLatin1String("Files"); ++i)
        tabs->setCurrentIndex(i);
    Settle(300);

    w.SetCurrentLanguage(lgEnglish);
    bool ok = Shoot(w, QStringLiteral("IMG_2304.jpg"), out + "/thumbhint_list_en.png");
    w.SetCurrentLanguage(lgGerman);
    ok &= Shoot(w, QStringLiteral("IMG_2307.jpg"), out + "/thumbhint_list_de.png");
    return ok ? 0 : 1;
}
