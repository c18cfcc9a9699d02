// Rename engine speed: name computation for the live preview, and the run and undo against a bare
// loop of renameat2(RENAME_NOREPLACE) over the same files.
#include "core/common/ItemListExplorer.h"
#include "core/common/MessageSink.h"
#include "core/rename/FileRenameRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace varnelle;

namespace {

constexpr int FileCount = 100000;

class YesSink : public MessageSink
{
public:
    // Answers yes whenever yes is offered, and OK otherwise, so no question can stop a timed run.
    int LangMessageDlg(const QString &, TMsgDlgType, TMsgDlgButtons buttons, TLanguage, int) override
    {
        return buttons.testFlag(mbYes) ? mrYes : mrOk;
    }
};

QString FileName(int i) { return QStringLiteral("Holiday Photo %1 of 2024.jpg").arg(i, 6, 10, QChar(u'0')); }

// Fills the selection with the same 100 000 names that MakeFiles creates, in the same order. The
// folder must end with '/'.
void Select(ItemListExplorer &list, const QString &folder)
{
    list.Clear();
    list.Reserve(FileCount);
    for (int i = 0; i < FileCount; ++i) {
        const QString name = FileName(i);
        list.Append({folder + name, name, true, false});
    }
}

enum class Case { NumberIndex, Replace, Functions };

void Configure(TRenameSettings &s, Case c)
{
    // Resetting to defaults first stops fields set for one case from carrying over into the next.
    s = TRenameSettings();
    s.Language = lgEnglish;
    switch (c) {
    case Case::NumberIndex:
        s.Option = roNumberIndex;
        s.MainName = "Picture ";
        s.Positions = 6;
        s.StartValue = "1";
        break;
    case Case::Replace:
        s.Option = roReplace;
        s.SymbolSeries = "Photo";
        s.ReplaceThrough = "Picture";
        break;
    case Case::Functions:
        s.Layer = rlFunctions;
        s.FunctionExpression = "<N:ZSA8:ZED ;_:LVG>";
        break;
    }
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

/// Gather + compute as the preview does it: median wall and CPU milliseconds of several runs (the
/// CPU time stays meaningful when other work shares the machine).
std::pair<double, double> ComputeMs(Case c)
{
    ItemListExplorer list;
    Select(list, "/photos/2024/");
    YesSink sink;
    TRenameSettings s;
    Configure(s, c);
    std::vector<double> wall, cpu;
    for (int r = 0; r < 9; ++r) {
        const double c0 = CpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        FileRenameRun(s, &sink).previewInline(RenameSource::FromSelection(list));
        wall.push_back(Ms(std::chrono::steady_clock::now() - t0));
        cpu.push_back(CpuMs() - c0);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    // With nine runs, index 4 is the median. Wall and CPU times are sorted on their own, so the
    // two medians may come from different runs.
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void BM_Compute(benchmark::State &state, Case c)
{
    ItemListExplorer list;
    Select(list, "/photos/2024/");
    YesSink sink;
    TRenameSettings s;
    Configure(s, c);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileRenameRun(s, &sink).previewInline(RenameSource::FromSelection(list)));
    // Reporting items processed makes the benchmark output show names per second as well as time.
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK_CAPTURE(BM_Compute, number_index, Case::NumberIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compute, replace, Case::Replace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compute, three_functions, Case::Functions)->Unit(benchmark::kMillisecond);

void MakeFiles(const QString &folder)
{
    for (int i = 0; i < FileCount; ++i) {
        const QByteArray p = QFile::encodeName(folder + FileName(i));
        // O_EXCL leaves an existing file untouched instead of truncating it.
        const int fd = ::open(p.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

/// The baseline: a bare loop renaming every file (from prefix `from` to prefix `to`).
double RawRenameMs(const QString &folder, const QString &from, const QString &to)
{
    // The path pairs are built before the timer starts, so only the renames are timed.
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    pairs.reserve(FileCount);
    for (int i = 0; i < FileCount; ++i)
        pairs.emplace_back(QFile::encodeName(folder + from + FileName(i)), QFile::encodeName(folder + to + FileName(i)));
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto &[a, b] : pairs)
        ::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
    return Ms(std::chrono::steady_clock::now() - t0);
}

struct RunFigures
{
    double raw = 0, run = 0, rawBack = 0, undo = 0;           // wall
    double rawCpu = 0, runCpu = 0, rawBackCpu = 0, undoCpu = 0;  // CPU of this process (user + system)
};

RunFigures MeasureRunAndUndo(const QString &folder, const QString &work)
{
    RunFigures f;
    double c0 = CpuMs();
    // The first pass renames to the "raw_" prefix and the second renames back, so the files keep
    // their names for the tool's run.
    f.raw = RawRenameMs(folder, "", "raw_");
    f.rawCpu = CpuMs() - c0;
    c0 = CpuMs();
    f.rawBack = RawRenameMs(folder, "raw_", "");
    f.rawBackCpu = CpuMs() - c0;

    ItemListExplorer list;
    Select(list, folder);
    YesSink sink;
    TRenameSettings s;
    s.Language = lgEnglish;
    s.Option = roInsert;
    s.InsertText = "run_";
    s.WorkingDirectory = work;
    c0 = CpuMs();
    auto t0 = std::chrono::steady_clock::now();
    // The run inserts "run_", and its undo below restores the names, so every round starts from
    // the files MakeFiles made.
    FileRenameRun(s, &sink).runInline(RenameSource::FromSelection(list));
    f.run = Ms(std::chrono::steady_clock::now() - t0);
    f.runCpu = CpuMs() - c0;
    c0 = CpuMs();
    t0 = std::chrono::steady_clock::now();
    FileRenameRun(s, &sink).undoInline(&list);
    f.undo = Ms(std::chrono::steady_clock::now() - t0);
    f.undoCpu = CpuMs() - c0;
    return f;
}

/// Runs in a fresh child process: one whole run over the files, then prints the peak resident size.
int MemoryChild(const QString &folder, const QString &work)
{
    ItemListExplorer list;
    Select(list, folder);
    YesSink sink;
    TRenameSettings s;
    s.Option = roInsert;
    s.InsertText = "mem_";
    s.WorkingDirectory = work;
    // Run and undo happen here, in a separate process, so the peak reflects one run alone and not
    // the benchmarks or rounds done before it.
    FileRenameRun(s, &sink).runInline(RenameSource::FromSelection(list));
    FileRenameRun(s, &sink).undoInline(&list);
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("%lld\n", line.mid(6).trimmed().split(' ').first().toLongLong());
    return 0;
}

double PeakMemoryMb(const QString &folder, const QString &work)
{
    int out[2];
    if (::pipe(out) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::execl("/proc/self/exe", "bench_rename", "--memory-child", folder.toLocal8Bit().constData(),
                work.toLocal8Bit().constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char buffer[64] = {};
    // A single read is enough for the one short number the child prints.
    const ssize_t n = ::read(out[0], buffer, sizeof buffer - 1);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    // Converts kB to MB. For example, 204800 gives 200.0. It returns -1 if the pipe, the child or
    // the read fails.
    return n > 0 ? std::atof(buffer) / 1024.0 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before benchmark::Initialize, so the child never runs the benchmarks.
    if (argc == 4 && std::strcmp(argv[1], "--memory-child") == 0)
        return MemoryChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto &[name, c] : {std::pair{"number_index", Case::NumberIndex}, std::pair{"replace", Case::Replace},
                                  std::pair{"three_functions", Case::Functions}}) {
        const auto [wall, cpu] = ComputeMs(c);
        std::printf("figure compute_%s_100k %.1f ms\n", name, wall);
        std::printf("figure compute_%s_100k_cpu %.1f ms\n", name, cpu);
    }

    // With this variable set, the program stops after the compute figures and creates no files.
    if (std::getenv("BENCH_RENAME_COMPUTE_ONLY"))  // for profiling the name computation alone
        return 0;

    QTemporaryDir tmp(QDir::tempPath() + "/bench_rename_XXXXXX");
    const QString folder = tmp.path() + "/files/";
    const QString work = tmp.path() + "/work/";
    QDir().mkpath(folder);
    QDir().mkpath(work);
    MakeFiles(folder);

    std::vector<RunFigures> rounds;
    // five rounds, each with its own baseline, so that other load on the machine evens out
    for (int r = 0; r < 5; ++r)
        rounds.push_back(MeasureRunAndUndo(folder, work));
    auto median = [&](double RunFigures::*field) {
        std::vector<double> v;
        for (const RunFigures &f : rounds)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // ratio of the totals over all rounds: a burst of other load in one round weighs less
    auto totalRatio = [&](double RunFigures::*num, double RunFigures::*den) {
        double n = 0, d = 0;
        for (const RunFigures &f : rounds) {
            n += f.*num;
            d += f.*den;
        }
        return n / d;
    };
    std::printf("figure raw_rename_100k %.0f ms\n", median(&RunFigures::raw));
    std::printf("figure rename_run_100k %.0f ms\n", median(&RunFigures::run));
    std::printf("figure undo_100k %.0f ms\n", median(&RunFigures::undo));
    std::printf("figure rename_run_vs_raw %.2f ratio\n", totalRatio(&RunFigures::run, &RunFigures::raw));
    std::printf("figure undo_vs_raw %.2f ratio\n", totalRatio(&RunFigures::undo, &RunFigures::rawBack));
    std::printf("figure rename_run_vs_raw_cpu %.2f ratio\n", totalRatio(&RunFigures::runCpu, &RunFigures::rawCpu));
    std::printf("figure undo_vs_raw_cpu %.2f ratio\n", totalRatio(&RunFigures::undoCpu, &RunFigures::rawBackCpu));
    std::printf("figure rename_peak_memory_100k %.1f MB\n", PeakMemoryMb(folder, work));
    return 0;
}
