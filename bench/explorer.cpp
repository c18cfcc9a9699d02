// Explorer pane speed: first screen and select-all on a folder of 100 000 files, scrolling, and how
// responsive the pane stays while 1 000 photos get their thumbnails.
// Baseline: reading the same folder with QDir::entryInfoList (names, sizes, times) alone.

#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPane.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace varnelle;

namespace {

void figure(const char *name, double value, const char *unit)
{
    std::printf("figure %s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

// Creates `count` files plus 200 subfolders, so the folder holds count + 200 entries. Each file is
// opened without O_EXCL, so a file left from an earlier run is reused rather than being an error.
void makeFiles(const QString &dir, int count)
{
    QDir().mkpath(dir);
    const QByteArray base = QFile::encodeName(dir);
    for (int i = 0; i < count; ++i) {
        // Index 0, 3, 6 and so on gets ".dat" and every other index gets ".txt", so both
        // extensions appear in the sorted list. For example, file_1.txt and file_3.dat.
        const QByteArray p = base + "/file_" + QByteArray::number(i) + (i % 3 ? ".txt" : ".dat");
        const int fd = ::open(p.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Every seventh file gets 10 bytes and the rest stay empty, so sizes differ when the
            // pane sums or shows them.
            if (i % 7 == 0)
                (void)::write(fd, "some bytes", 10);
            ::close(fd);
        }
    }
    for (int i = 0; i < 200; ++i)
        QDir(dir).mkdir(QStringLiteral("folder_%1").arg(i));
}

// Time until the list has read the folder and painted its first screen.
double firstScreen(TExplorerPane &pane, const QString &dir)
{
    // Clearing the pane and draining events before the timer starts keeps leftover work from the
    // previous view or mode out of the measurement.
    pane.Clear();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    pane.BrowseTo(dir);
    QApplication::processEvents();
    // repaint() paints at once, unlike update(), so the first paint falls inside the timed span.
    pane.ListViewport()->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes the list by value, so sorting leaves the caller's list alone. With 3 values it returns the
// middle one; with an even count it returns the upper of the two middle values.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, because the platform plugin is chosen in its
    // constructor. The offscreen platform lets the pane show and paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A fixed style and icon theme make icon lookups and painting work the same on every machine
    // the figures come from.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir tmp;
    const QString big = tmp.path() + QStringLiteral("/big");
    makeFiles(big, 100000);

    // baseline: the plain Qt folder read
    QList<double> base;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const QFileInfoList l = QDir(big).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        qint64 sum = 0;
        // Summing size and modification time makes the loop actually use every QFileInfo, so the
        // timing covers the stat work and not only the name listing.
        for (const QFileInfo &fi : l)
            sum += fi.size() + fi.lastModified().toSecsSinceEpoch();
        benchmark::DoNotOptimize(sum);
        base.append(double(t.nsecsElapsed()) / 1e6);
    }
    const double baseline = median(base);
    figure("qdir_entryinfolist_100000", baseline, "ms");

    // the folder read alone (readdir, stat, sort), without any view
    {
        QList<double> runs;
        for (int i = 0; i < 3; ++i) {
            // A fresh model in each run means no state carries over from the previous load.
            TExplorerModel model;
            QElapsedTimer t;
            t.start();
            model.LoadFolder(big);
            runs.append(double(t.nsecsElapsed()) / 1e6);
        }
        figure("read_folder_100000", median(runs), "ms");
    }

    TExplorerPane pane;
    pane.resize(1200, 800);
    pane.show();
    QApplication::processEvents();

    const struct { ExplorerViewMode mode; const char *name; } modes[] = {
        {ExplorerViewMode::List, "first_screen_100000"},
        {ExplorerViewMode::Report, "first_screen_report_100000"},
        {ExplorerViewMode::LargeIcons, "first_screen_large_icons_100000"},
        {ExplorerViewMode::Thumbnails, "first_screen_thumbnails_100000"}};
    // Only the list mode's median is kept, because it is what the ratio against the plain QDir
    // read compares.
    double listFirst = 0;
    for (const auto &m : modes) {
        pane.SetViewMode(m.mode);
        QList<double> runs;
        for (int i = 0; i < 3; ++i)
            runs.append(firstScreen(pane, big));
        figure(m.name, median(runs), "ms");
        if (m.mode == ExplorerViewMode::List)
            listFirst = median(runs);
    }
    figure("first_screen_vs_qdir_ratio", listFirst / baseline, "ratio");

    pane.SetViewMode(ExplorerViewMode::List);
    pane.BrowseTo(big);
    QApplication::processEvents();
    QList<double> sel;
    for (int i = 0; i < 3; ++i) {
        // Emptying the selection before each timing makes every SelectAll select all 100 000
        // files, not find them already selected.
        pane.ClearSelection();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        pane.SelectAll();  // status bar count and size sum included
        QApplication::processEvents();
        pane.ListViewport()->repaint();
        sel.append(double(t.nsecsElapsed()) / 1e6);
    }
    figure("select_all_100000", median(sel), "ms");

    {
        QElapsedTimer t;
        t.start();
        const auto items = pane.Items();
        benchmark::DoNotOptimize(items.size());
        figure("items_100000", double(t.nsecsElapsed()) / 1e6, "ms");
    }

    // scrolling page by page with everything selected, in list and report views
    for (ExplorerViewMode m : {ExplorerViewMode::List, ExplorerViewMode::Report}) {
        pane.SetViewMode(m);
        QApplication::processEvents();
        QAbstractItemView *v = pane.ListView();
        // The list view scrolls sideways through its columns, while the report view scrolls down
        // through its rows, so each mode uses the bar that moves it.
        QScrollBar *bar = m == ExplorerViewMode::List ? v->horizontalScrollBar() : v->verticalScrollBar();
        QElapsedTimer t;
        t.start();
        const int pages = 50;
        for (int i = 0; i < pages; ++i) {
            // QScrollBar clamps the value at its maximum, so if 50 pages exceed the range, the
            // last steps stay at the end.
            bar->setValue(bar->value() + bar->pageStep());
            QApplication::processEvents();
            v->viewport()->repaint();
        }
        // The figure is the average time per page: the total time divided by 50.
        figure(m == ExplorerViewMode::List ? "scroll_page_list_100000" : "scroll_page_report_100000",
               double(t.nsecsElapsed()) / 1e6 / pages, "ms");
    }
    // Clearing the selection stops the thumbnail phase from carrying 100 000 selected items from
    // the scroll test.
    pane.ClearSelection();

    // 1 000 photos in the thumbnail view: the longest gap between two 5 ms ticks of the event loop
    // while the thumbnails fill in shows whether input would wait.
    const QString photos = tmp.path() + QStringLiteral("/photos");
    QDir().mkpath(photos);
    for (int i = 0; i < 1000; ++i) {
        QImage img(1024, 768, QImage::Format_RGB32);
        // The hue cycles with i % 360 and the white square shifts with i % 300, so neighbouring
        // photos differ. Names are zero-padded to four digits, as in photo_0042.jpg.
        img.fill(QColor::fromHsv(i % 360, 180, 200));
        QPainter p(&img);
        p.fillRect(100 + i % 300, 100, 300, 300, Qt::white);
        p.end();
        img.save(photos + QStringLiteral("/photo_%1.jpg").arg(i, 4, 10, QLatin1Char('0')), "JPEG", 85);
    }
    TThumbnailOptions opts;
    // With every thumbnail requested at once, the fill loop measures the whole load and not only
    // the visible page.
    opts.loadAllAtOnce = true;
    opts.useExifThumbnail = false;  // our test photos carry none: measure the full decode
    pane.setThumbnailOptions(opts);
    pane.SetViewMode(ExplorerViewMode::Thumbnails);
    qint64 maxGap = 0;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // restart() returns the time since the previous tick and starts a new span. The largest
        // span is the longest time the event loop was not free.
        maxGap = qMax(maxGap, tick.restart());
        // keep the user busy too: scroll a little now and then
        QScrollBar *bar = pane.ListView()->verticalScrollBar();
        // The value wraps modulo maximum + 1. For example, with a maximum of 100 and a value of
        // 98, (98 + 7) % 101 gives 4.
        bar->setValue((bar->value() + 7) % (bar->maximum() + 1));
    });
    QElapsedTimer fill;
    fill.start();
    const double open = firstScreen(pane, photos);
    // The tick timer starts only after the first screen, so the opening time does not count as one
    // long gap.
    tick.start();
    ticker.start();
    // The loop stops when no thumbnails are pending or after 120 s. Each wait returns within 50
    // ms, so the loop rechecks the count even if no events arrive.
    while (pane.PendingThumbnails() > 0 && fill.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ticker.stop();
    const double fillMs = double(fill.elapsed());
    figure("thumbnails_1000_first_screen", open, "ms");
    figure("thumbnails_1000_fill", fillMs, "ms");
    // The rate is 1000 divided by the fill time in seconds. For example, 4000 ms gives 250
    // files/s. It assumes all 1000 were done, even when the 120 s cap ended the loop.
    figure("thumbnails_1000_rate", 1000.0 / (fillMs / 1000.0), "files/s");
    figure("thumbnails_1000_max_ui_gap", double(maxGap), "ms");
    return 0;
}
