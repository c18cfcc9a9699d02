// Screenshots of two explorer panes side by side in each of the seven views, on a sample folder of
// sub-folders, pictures, documents and an archive. Writes PNG files into the folder in argv[1].

#include "gui/explorer/ExplorerPane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

using namespace varnelle;

namespace {

// Alternates processEvents with 10 ms sleeps until `ms` have passed. It blocks rather than running
// a nested event loop.
void settle(int ms = 150)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// Writes `size` bytes of 'x'. Only the size and the suffix distinguish these files.
void writeFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(size, 'x'));
}

void makePicture(const QString &path, int i)
{
    // Every third picture (i = 0, 3, 6) is 640×800 portrait, and the rest are 640×480. Hues step
    // 47° per index, so i = 2 uses 94° and 214°. The label shown is i + 1.
    QImage img(640, i % 3 == 0 ? 800 : 480, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, img.width(), img.height());
    g.setColorAt(0, QColor::fromHsv((i * 47) % 360, 160, 230));
    g.setColorAt(1, QColor::fromHsv((i * 47 + 120) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(img.width() / 2, img.height() / 2), 120 + i * 7, 90 + i * 5);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(90);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(i + 1));
    p.end();
    // A null format lets the suffix choose the encoder. 85 is the quality.
    img.save(path, nullptr, 85);
}

void fillSample(const QString &root)
{
    QDir d(root);
    for (const char *sub : {"Holiday 2007", "Music", "Projects", "Scans"})
        d.mkdir(QString::fromLatin1(sub));
    // Numbers step by 3, from IMG_1040 to IMG_1064. IMG_1043, selected in main, is one of them.
    for (int i = 0; i < 9; ++i)
        makePicture(root + QStringLiteral("/IMG_%1.jpg").arg(1040 + i * 3), i);
    makePicture(root + QStringLiteral("/diagram.png"), 11);
    writeFile(root + "/report 2008.pdf", 184320);
    writeFile(root + "/notes.txt", 2200);
    writeFile(root + "/budget.ods", 40960);
    writeFile(root + "/song.mp3", 4'200'000);
    writeFile(root + "/backup.zip", 1'500'000);
    writeFile(root + "/setup.sh", 800);
    for (int i = 0; i < 4; ++i)
        makePicture(root + QStringLiteral("/Holiday 2007/beach_%1.jpg").arg(i + 1), i + 3);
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

    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/Pictures and files");
    QDir().mkpath(root);
    fillSample(root);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Explorer panes"));
    auto *lay = new QHBoxLayout(&window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    TExplorerPane left, right;
    lay->addWidget(&left);
    lay->addWidget(&right);
    left.setLanguage(lgEnglish);
    right.setLanguage(lgGerman);
    window.resize(1500, 700);
    // The window is shown before tree widths, folders and selections are set.
    window.show();
    left.setTreePanelWidth(230);
    right.setTreePanelWidth(230);
    left.BrowseTo(root);
    right.BrowseTo(root + QStringLiteral("/Holiday 2007"));
    left.SetSelected(root + QStringLiteral("/IMG_1043.jpg"), true);
    left.SetSelected(root + QStringLiteral("/notes.txt"), true);
    right.SetSelected(root + QStringLiteral("/Holiday 2007/beach_2.jpg"), true);
    settle(300);

    const struct { ExplorerViewMode mode; const char *name; } modes[] = {
        {ExplorerViewMode::LargeIcons, "large_icons"}, {ExplorerViewMode::SmallIcons, "small_icons"},
        {ExplorerViewMode::List, "list"},              {ExplorerViewMode::Report, "report"},
        {ExplorerViewMode::Thumbnails, "thumbnails"},  {ExplorerViewMode::Tile, "tile"},
        {ExplorerViewMode::Filmstrip, "filmstrip"}};
    for (const auto &m : modes) {
        left.SetViewMode(m.mode);
        right.SetViewMode(m.mode);
        // For each view: a 200 ms start, then polling until neither pane has pending thumbnails or
        // 10 s pass, then 300 ms more before the grab.
        QElapsedTimer t;
        t.start();
        settle(200);
        while ((left.PendingThumbnails() || right.PendingThumbnails()) && t.elapsed() < 10000)
            settle(50);
        settle(300);
        window.grab().save(out + QStringLiteral("/explorer_") + QLatin1String(m.name) + QStringLiteral(".png"));
    }

    // thumbnails without captions in bigger cells
    TThumbnailOptions big;
    big.cellSize = QSize(180, 140);
    big.hideCaptions = true;
    // Only the left pane gets the larger cells. The right pane keeps the filmstrip view from the
    // last loop pass. A fixed 1.5 s replaces thumbnail polling here.
    left.setThumbnailOptions(big);
    left.SetViewMode(ExplorerViewMode::Thumbnails);
    settle(1500);
    window.grab().save(out + QStringLiteral("/explorer_thumbnails_nocaptions.png"));

    // the search-result form: list, status bar and view buttons only
    TExplorerPane results(nullptr, TExplorerPane::ppList | TExplorerPane::ppStatusBar | TExplorerPane::ppViewButtons);
    // A pane with only list, status bar and view buttons. It has no parent and gets items from two
    // different folders.
    results.setLanguage(lgEnglish);
    results.SetViewMode(ExplorerViewMode::Report);
    results.resize(700, 300);
    results.show();
    results.AddItem(root + QStringLiteral("/IMG_1040.jpg"));
    results.AddItem(root + QStringLiteral("/Holiday 2007/beach_3.jpg"));
    results.AddItem(root + QStringLiteral("/notes.txt"));
    settle(300);
    results.grab().save(out + QStringLiteral("/explorer_search_results.png"));
    return 0;
}
