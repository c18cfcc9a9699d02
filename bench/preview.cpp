// How long the preview takes to show 100 000 old/new pairs, including the first paint.

#include "gui/common/FileRenamingPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace varnelle;

namespace {

constexpr int Count = 100000;

struct Names
{
    QStringList oldNames;
    QStringList newNames;
};

const Names &names()
{
    // Built on the first call and reused afterwards, so the benchmark and main share the lists and
    // never time their construction.
    static const Names n = [] {
        Names r;
        r.oldNames.reserve(Count);
        r.newNames.reserve(Count);
        for (int i = 0; i < Count; ++i) {
            r.oldNames << QStringLiteral("/home/user/Pictures/Holiday 2008/IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0'));
            r.newNames << QStringLiteral("/home/user/Pictures/Holiday 2008/Beach %1.jpg").arg(i + 1);
        }
        return r;
    }();
    return n;
}

// Lists handed over, ShowNames, and the grid painted once.
double showOnce(TFilenamePreview &preview)
{
    // Clearing the preview and draining events before the timer starts keeps the previous grid's
    // teardown out of the measurement.
    preview.ClearPreview();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    preview.setFileNamesOld(names().oldNames);
    preview.setFileNamesNew(names().newNames);
    preview.ShowNames();
    preview.grid()->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

void BM_ShowNames100000(benchmark::State &state)
{
    TFilenamePreview preview;
    preview.resize(600, 800);
    preview.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(showOnce(preview));
}
// Google Benchmark repeats this on its own. main then takes its own median of seven, which gives
// the printed figure.
BENCHMARK(BM_ShowNames100000)->Unit(benchmark::kMillisecond);

// Baseline: the same names as one item object per cell.
double itemGridOnce()
{
    // The grid starts with 0 rows and 2 columns. Each cell gets its own item holding the name
    // after the last '/', the same text the preview shows.
    QTableWidget grid(0, 2);
    grid.resize(600, 800);
    grid.show();
    QElapsedTimer t;
    t.start();
    const Names &n = names();
    grid.setRowCount(Count);
    for (int i = 0; i < Count; ++i) {
        const QString &o = n.oldNames.at(i);
        const QString &w = n.newNames.at(i);
        grid.setItem(i, 0, new QTableWidgetItem(o.mid(o.lastIndexOf(u'/') + 1)));
        grid.setItem(i, 1, new QTableWidgetItem(w.mid(w.lastIndexOf(u'/') + 1)));
    }
    grid.viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    TFilenamePreview preview;
    preview.resize(600, 800);
    preview.show();
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i)
        runs.push_back(showOnce(preview));
    std::sort(runs.begin(), runs.end());
    // With seven runs, index 3 is the median.
    const double median = runs[runs.size() / 2];
    std::printf("figure shownames_100000 %.2f ms\n", median);
    // The better of two runs is used because each run builds a new grid, so there is no warm-up to
    // discard.
    const double baseline = std::min(itemGridOnce(), itemGridOnce());
    // Baseline divided by preview, so a higher number means a faster preview. For example, 800 ms
    // against 40 ms prints 20.0.
    std::printf("figure shownames_vs_item_grid %.1f ratio\n", baseline / median);
    benchmark::Shutdown();
    return 0;
}
