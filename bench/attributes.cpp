// Attribute and date changer speed: changing the time stamps of 100 000 files (run with its undo
// record, and the undo) against a bare loop of utimensat over the same files, and against the
// floor: a bare loop of the calls a recorded change cannot do without (read the old stamps and the
// stored creation time, store the new creation time, set the other two).
#include "core/attributes/AttributeTask.h"
#include "core/attributes/StampComposer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace varnelle;

namespace {

int FileCount = 100000;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

QString FileName(int i) { return QStringLiteral("Holiday Photo %1 of 2024.jpg").arg(i, 6, 10, QChar(u'0')); }

/// The stamp both compose benchmarks set: a date and an hour, seven seconds more per target.
StampRow SampleRow()
{
    StampRow row;
    row.day = 15;
    row.month = 6;
    row.year = 2005;
    row.hour = 10;
    return row;
}

IncrementRow SampleIncrement()
{
    IncrementRow inc;
    inc.seconds = 7;
    inc.applySeconds = true;
    return inc;
}

/// The pure part: one stamp composed per target.
void BM_Compose(benchmark::State &state)
{
    const StampRow row = SampleRow();
    const IncrementRow inc = SampleIncrement();
    const QDateTime old(QDate(2001, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    qint64 i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeStamp(old, row, &inc, StampKind::LastWrite, acmDateTime, tf24Hours, i++));
}
BENCHMARK(BM_Compose);

/// The same stamp as the run composes it: wall-clock milliseconds, no QDateTime.
void BM_ComposeWall(benchmark::State &state)
{
    const StampRow row = SampleRow();
    const IncrementRow inc = SampleIncrement();
    const qint64 old = QDateTime(QDate(2001, 3, 4), QTime(5, 6, 7), Qt::UTC).toMSecsSinceEpoch();
    qint64 i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeWallStamp(old, row, &inc, StampKind::LastWrite, acmDateTime, tf24Hours, i++));
}
BENCHMARK(BM_ComposeWall);

/// The baseline: a bare loop setting last access and last write of every file.
double RawUtimensatMs(const std::vector<QByteArray> &paths, time_t when)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < paths.size(); ++i) {
        const struct timespec ts[2] = {{when, 0}, {when + time_t(i), 0}};
        ::utimensat(AT_FDCWD, paths[i].constData(), ts, 0);
    }
    return Ms(std::chrono::steady_clock::now() - t0);
}

/// The floor: per file what any recorded change of all three stamps needs, relative to the open
/// folder as the run does it (xattr calls by folder descriptor where the kernel has them).
double FloorMs(const QByteArray &folder, const std::vector<QByteArray> &names, time_t when)
{
    struct XattrArgs
    {
        quint64 value;
        quint32 size, flags;
    };
    constexpr long setXattrAt = 463, getXattrAt = 464;
    const auto t0 = std::chrono::steady_clock::now();
    const int dir = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    bool atCalls = true;
    for (size_t i = 0; i < names.size(); ++i) {
        const char *name = names[i].constData();
        struct statx stx;
        ::statx(dir, name, 0, STATX_BASIC_STATS | STATX_BTIME, &stx);
        char buf[64];
        XattrArgs get{quint64(quintptr(buf)), sizeof buf, 0};
        if (atCalls && ::syscall(getXattrAt, dir, name, 0, "user.varnelle.crtime", &get, sizeof get) < 0 &&
            errno == ENOSYS)
            atCalls = false;
        const QByteArray path = folder + '/' + names[i];
        if (!atCalls)
            ::getxattr(path.constData(), "user.varnelle.crtime", buf, sizeof buf);
        const QByteArray crtime = QByteArray::number(qint64(when + time_t(i)) * 1000000000);
        XattrArgs set{quint64(quintptr(crtime.constData())), quint32(crtime.size()), 0};
        if (atCalls)
            ::syscall(setXattrAt, dir, name, 0, "user.varnelle.crtime", &set, sizeof set);
        else
            ::setxattr(path.constData(), "user.varnelle.crtime", crtime.constData(), size_t(crtime.size()), 0);
        const struct timespec ts[2] = {{when, 0}, {when + time_t(i), 0}};
        ::utimensat(dir, name, ts, 0);
    }
    ::close(dir);
    return Ms(std::chrono::steady_clock::now() - t0);
}

TAttributeSettings DateTimeSettings(const QString &work)
{
    TAttributeSettings s;
    s.mode = acmDateTime;
    s.language = lgEnglish;
    for (StampRow *r : {&s.created, &s.lastWrite, &s.lastAccess}) {
        r->day = 15;
        r->month = 6;
        r->year = 2005;
        r->hour = 10;
    }
    s.incCreated.seconds = s.incLastWrite.seconds = 1;
    s.incCreated.applySeconds = s.incLastWrite.applySeconds = true;
    s.protocolPath = work + "Protokoll.txt";
    return s;
}

struct Round
{
    double raw = 0, run = 0, rawBack = 0, undo = 0, floor = 0;
};

Round Measure(const std::vector<QByteArray> &paths, const QStringList &targets, const QString &work,
              const QByteArray &folder, const std::vector<QByteArray> &names)
{
    Round r;
    r.raw = RawUtimensatMs(paths, 1300000000);
    r.floor = FloorMs(folder, names, 1200000000);
    const TAttributeSettings s = DateTimeSettings(work);
    JobControl control;
    auto t0 = std::chrono::steady_clock::now();
    const AttributeRunReport report = ApplyAttributes(s, targets, control);
    r.run = Ms(std::chrono::steady_clock::now() - t0);
    if (report.stopped || report.items.done() != targets.size())
        std::fprintf(stderr, "run: %d of %d done\n", report.items.done(), int(targets.size()));
    r.rawBack = RawUtimensatMs(paths, 1400000000);
    t0 = std::chrono::steady_clock::now();
    UndoAttributes(s.protocolPath, control);
    r.undo = Ms(std::chrono::steady_clock::now() - t0);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const char *n = std::getenv("BENCH_ATTRIBUTES_FILES"))  // a smaller tree for a quick look
        FileCount = std::max(1, std::atoi(n));

    QTemporaryDir tmp(QDir::tempPath() + "/bench_attributes_XXXXXX");
    const QString folder = tmp.path() + "/files/";
    const QString work = tmp.path() + "/work/";
    QDir().mkpath(folder);
    QDir().mkpath(work);
    std::vector<QByteArray> paths, names;
    QStringList targets;
    for (int i = 0; i < FileCount; ++i) {
        targets << folder + FileName(i);
        names.push_back(QFile::encodeName(FileName(i)));
        paths.push_back(QFile::encodeName(targets.last()));
        const int fd = ::open(paths.back().constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    // three rounds, each with its own baselines, so that other load on the machine evens out
    std::vector<Round> rounds;
    for (int r = 0; r < 3; ++r)
        rounds.push_back(Measure(paths, targets, work, QFile::encodeName(tmp.path() + "/files"), names));
    auto median = [&](double Round::*field) {
        std::vector<double> v;
        for (const Round &f : rounds)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto totalRatio = [&](double Round::*num, double Round::*den) {
        double n = 0, d = 0;
        for (const Round &f : rounds) {
            n += f.*num;
            d += f.*den;
        }
        return n / d;
    };
    const QByteArray k = QByteArray::number(FileCount / 1000) + "k";
    std::printf("figure raw_utimensat_%s %.0f ms\n", k.constData(), median(&Round::raw));
    std::printf("figure attributes_run_%s %.0f ms\n", k.constData(), median(&Round::run));
    std::printf("figure attributes_undo_%s %.0f ms\n", k.constData(), median(&Round::undo));
    std::printf("figure attributes_run_vs_raw %.2f ratio\n", totalRatio(&Round::run, &Round::raw));
    std::printf("figure attributes_undo_vs_raw %.2f ratio\n", totalRatio(&Round::undo, &Round::rawBack));
    std::printf("figure attributes_floor_%s %.0f ms\n", k.constData(), median(&Round::floor));
    std::printf("figure attributes_floor_vs_raw %.2f ratio\n", totalRatio(&Round::floor, &Round::raw));
    std::printf("figure attributes_run_vs_floor %.2f ratio\n", totalRatio(&Round::run, &Round::floor));
    return 0;
}
