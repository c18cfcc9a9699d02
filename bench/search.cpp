// Search engine speed in process, on the tree of bench/search.sh (200 000 files, about 630 MB;
// generated here the same way when missing): a name search with the default criteria, content
// searches with and without case, a threaded search handing its matches over in batches, and how
// long a stop takes to answer.
#include "core/common/FindFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace varnelle;

namespace {

// The generator of bench/search.sh, in C++: same sequence, same tree.
void generateTree(const QString &root)
{
    // The generator state and its xorshift steps must stay exactly as they are, because the tree
    // has to match the one bench/search.sh builds from the same sequence.
    unsigned long long s = 88172645463325252ull;
    auto rnd = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // Each call advances the state once, so adding, removing or reordering a call changes
        // every file generated after it.
        return unsigned(s >> 11);
    };
    const char *words[] = {"alpha", "Beta", "gamma", "delta", "river", "stone", "Wolke", "haus", "line",
                           "report", "the", "and", "of", "file", "data", "Quarz", "blende", "zebra", "north", "x1"};
    const char *ext[] = {"txt", "log", "dat", "md"};
    // Holds one file's text: n is at most 6300 and the loop stops once len reaches n, so the last
    // word (six letters at most) and its separator end by byte 6306, well inside 8192.
    std::vector<char> buf(8192);
    // 20 top folders of 50 folders of 200 files each make the 200 000 files, with paths such as
    // top03/dir41/file007.txt.
    for (int a = 0; a < 20; ++a) {
        for (int b = 0; b < 50; ++b) {
            const QString dir = QStringLiteral("%1/top%2/dir%3").arg(root).arg(a, 2, 10, QChar(u'0')).arg(b, 2, 10, QChar(u'0'));
            QDir().mkpath(dir);
            for (int f = 0; f < 200; ++f) {
                const int n = int(rnd() % 6301);
                int len = 0;
                while (len < n) {
                    const char *w = words[rnd() % 20];
                    const int wl = int(std::strlen(w));
                    std::memcpy(buf.data() + len, w, size_t(wl));
                    len += wl;
                    // About one separator in twelve is a newline and the rest are spaces; len can
                    // run past n here, but only n bytes are written.
                    buf[size_t(len++)] = rnd() % 12 ? ' ' : '\n';
                }
                // Roughly one in 500 of the files longer than 20 bytes gets the content phrase;
                // the offset is below n - 12, so all 12 bytes land inside the n bytes that are
                // written.
                if (n > 20 && rnd() % 500 == 0)
                    std::memcpy(buf.data() + rnd() % unsigned(n - 12), "Quartzblende", 12);
                QFile file(QStringLiteral("%1/file%2.%3").arg(dir).arg(f, 3, 10, QChar(u'0')).arg(QLatin1String(ext[rnd() % 4])));
                if (file.open(QIODevice::WriteOnly))
                    file.write(buf.data(), n);
            }
        }
    }
    // Written last, so a tree whose generation was cut short lacks the marker and main generates
    // it again.
    QFile(root + QStringLiteral("/.complete")).open(QIODevice::WriteOnly);
}

// Takes the vector by value and sorts that copy; with the 5 runs used here it picks index 2, the
// middle time.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void figure(const char *name, double value, const char *unit)
{
    // Flushed each time, so a reader of the output sees each figure as soon as it is measured.
    std::printf("figure %s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

TSearchCriteria criteria(const QString &tree, const char *phrase, bool ignoreCase)
{
    TSearchCriteria c;
    c.files.fileName = QStringLiteral("*");
    c.files.location = tree;
    c.content.setPhrase(QString::fromUtf8(phrase));
    c.content.setIgnoreCase(ignoreCase);
    return c;
}

/// Median wall time of an inline search; *matches gets the count.
double timeInline(const TSearchCriteria &c, int runs, quint32 *matches)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        TFindFile find;
        find.setCriteria(c);
        quint32 n = 0;
        // Counts matches without keeping them, so the time measures the search and not any
        // storage; *matches ends up with the last run's count.
        find.OnFileMatch = [&n](TFindFile *, const QString &, const FoundFile &) { ++n; };
        QElapsedTimer t;
        t.start();
        find.startSearch();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        *matches = n;
    }
    return median(ms);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString tree = qEnvironmentVariable("SEARCH_TREE", QStringLiteral("/tmp/varnelle-search-tree"));
    if (!QFile::exists(tree + QStringLiteral("/.complete"))) {
        std::fprintf(stderr, "bench_search: generating %s\n", qPrintable(tree));
        generateTree(tree);
    }
    const int runs = 5;
    quint32 matches = 0;

    // An empty phrase makes this the name search; its match count feeds the rate on the next line.
    const double names = timeInline(criteria(tree, "", true), runs, &matches);
    figure("bench_search_names_ms", names, "ms");
    // Matches per second: for example, 200 000 matches in a 400 ms median give 500 000 files/s.
    figure("bench_search_names_rate", matches / (names / 1000), "files/s");
    figure("bench_search_content_ms", timeInline(criteria(tree, "Quartzblende", false), runs, &matches), "ms");
    figure("bench_search_content_nocase_ms", timeInline(criteria(tree, "Quartzblende", true), runs, &matches), "ms");
    figure("bench_search_content_wholeword_ms",
           timeInline([&] { auto c = criteria(tree, "stone", true); c.content.setWholeWord(true); return c; }(), runs,
                      &matches),
           "ms");

    // Threaded, with every match handed over to this thread.
    std::vector<double> ms;
    qint64 batches = 0, delivered = 0;
    for (int r = 0; r < runs; ++r) {
        TFindFile find;
        find.setThreaded(true);
        find.setCriteria(criteria(tree, "", true));
        // Reset each run, so the batch ratio reported below comes from the last run alone.
        batches = delivered = 0;
        QObject::connect(&find, &TFindFile::matchesFound, [&](const QList<FoundFile> &b) {
            ++batches;
            delivered += b.size();
        });
        QEventLoop loop;
        // loop.exec below blocks until this callback quits it, so the measured time covers the
        // whole search and the hand-over; the callback is set before startSearch is called.
        find.OnSearchFinish = [&](TFindFile *) { loop.quit(); };
        QElapsedTimer t;
        t.start();
        find.startSearch();
        loop.exec();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    figure("bench_search_threaded_batched_ms", median(ms), "ms");
    // Average batch size; the max keeps the division defined when no batch arrived. For example,
    // 200 000 matches in 400 batches give 500.
    figure("bench_search_matches_per_batch", double(delivered) / double(std::max<qint64>(batches, 1)), "ratio");

    // How long a stop takes to answer in the middle of a content search.
    ms.clear();
    for (int r = 0; r < runs; ++r) {
        TFindFile find;
        find.setThreaded(true);
        find.setCriteria(criteria(tree, "Quartzblende", true));
        find.startSearch();
        // The pause lets the threaded content search get under way, so the stop meets a running
        // search and only the stop call is timed.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QElapsedTimer t;
        t.start();
        find.stopSearch();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    figure("bench_search_stop_ms", median(ms), "ms");
    return 0;
}
