// Folder rename speed: a recursive run over a tree of about 10 000 folders (with its write-ahead
// undo record) and its undo, against a bare renameat2(RENAME_NOREPLACE) loop over the same folders
// in the same order.
#include "core/common/Job.h"
#include "core/folders/FolderGather.h"
#include "core/folders/FolderNames.h"
#include "core/folders/FolderRenameRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

using namespace varnelle;

namespace {

// 10 folders, 10 below each, 99 below each of those: 10 010 folders.
constexpr int Top = 10, Middle = 10, Leaves = 99;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Process CPU time over all threads, user and system combined, so it includes time spent in the
// kernel doing renames.
double CpuMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Names are appended straight to `root`, so `root` must end with '/'. mkdir failures are ignored.
// The Day folders are two-digit numbers, from "Day 00" to "Day 98".
void MakeTree(const QString &root)
{
    auto mk = [](const QString &p) { ::mkdir(QFile::encodeName(p).constData(), 0755); };
    for (int a = 0; a < Top; ++a) {
        const QString pa = root + QStringLiteral("Album %1").arg(a);
        mk(pa);
        for (int b = 0; b < Middle; ++b) {
            const QString pb = pa + QStringLiteral("/Event %1").arg(b);
            mk(pb);
            for (int c = 0; c < Leaves; ++c)
                mk(pb + QStringLiteral("/Day %1").arg(c, 2, 10, QChar(u'0')));
        }
    }
}

// Builds the plan the timed run uses: insert "x_" into every folder name, recursively below
// `root`. Gathering and computing happen here, outside the rename timing.
FolderRenamePlan Plan(const QString &root)
{
    FolderRenameParams p;
    p.rule = FolderRule::Insert;
    p.insertText = QStringLiteral("x_");
    p.recursive = true;
    FolderSource source;
    source.currentFolder = root;
    const auto folders = GatherFolders(source, true);
    return *ComputeFolderNames(p, *folders);
}

/// The run's (from, to) pairs in its own order: deepest folders first, each renamed in place.
std::vector<std::pair<QByteArray, QByteArray>> RunPairs(const FolderRenamePlan &plan)
{
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    // The loop walks the plan from its end, so the deepest folders come first and each path still
    // has its parents' old names when it is renamed.
    for (qsizetype i = plan.oldNames.size() - 1; i >= 0; --i) {
        const QString &old = plan.oldNames.at(i);
        const qsizetype cut = old.lastIndexOf(u'/') + 1;
        // The new path is the old parent path plus the new name's tail after the same cut. For
        // example, ".../Event 3/Day 07" becomes ".../Event 3/x_Day 07". This relies on old and new
        // names sharing the parent part.
        pairs.emplace_back(QFile::encodeName(old), QFile::encodeName(old.left(cut) + plan.newNames.at(i).mid(cut)));
    }
    return pairs;
}

struct Figures
{
    double raw = 0, run = 0, rawBack = 0, undo = 0;
    double rawCpu = 0, runCpu = 0, rawBackCpu = 0, undoCpu = 0;
};

template <class F> std::pair<double, double> Time(F f)
{
    const double c0 = CpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return {Ms(std::chrono::steady_clock::now() - t0), CpuMs() - c0};
}

// Each pass renames the tree and then renames it back, the bare loop by hand and the tool by its
// undo. This way the next pass and the next round start from the same names.
Figures Round(const FolderRenamePlan &plan, const QString &record, bool runFirst)
{
    const auto pairs = RunPairs(plan);
    Figures f;
    auto raw = [&] {
        std::tie(f.raw, f.rawCpu) = Time([&] {
            for (const auto &[a, b] : pairs)
                ::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
        });
        std::tie(f.rawBack, f.rawBackCpu) = Time([&] {
            // Walking the pairs backwards restores the parents first. Each child's renamed path is
            // then found again under its parent's old name.
            for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
                ::syscall(SYS_renameat2, AT_FDCWD, it->second.constData(), AT_FDCWD, it->first.constData(),
                          RENAME_NOREPLACE);
        });
    };
    auto tool = [&] {
        JobControl control;
        std::tie(f.run, f.runCpu) = Time([&] { ApplyFolderRename(plan, record, control); });
        std::tie(f.undo, f.undoCpu) = Time([&] { UndoFolderRename(record, control); });
    };
    // Which goes first alternates: the second pass finds the directories warmer.
    if (runFirst) {
        tool();
        raw();
    } else {
        raw();
        tool();
    }
    return f;
}

} // namespace

int main()
{
    QTemporaryDir tmp(QDir::tempPath() + "/bench_folders_XXXXXX");
    const QString root = tmp.path() + "/tree/";
    const QString work = tmp.path() + "/work/";
    QDir().mkpath(root);
    QDir().mkpath(work);
    MakeTree(root);

    std::vector<double> planMs;
    FolderRenamePlan plan;
    for (int r = 0; r < 3; ++r)
        planMs.push_back(Time([&] { plan = Plan(root); }).first);
    std::sort(planMs.begin(), planMs.end());

    std::vector<Figures> rounds;
    // several rounds, each with its own baseline, so that other load on the machine evens out
    for (int r = 0; r < 6; ++r)
        rounds.push_back(Round(plan, work + "Protokoll.txt", r % 2 == 1));
    auto median = [&](double Figures::*field) {
        std::vector<double> v;
        for (const Figures &f : rounds)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        // With six rounds this returns v[3], the upper of the two middle values.
        return v[v.size() / 2];
    };
    auto totalRatio = [&](double Figures::*num, double Figures::*den) {
        double n = 0, d = 0;
        for (const Figures &f : rounds) {
            n += f.*num;
            d += f.*den;
        }
        // The ratio of the sums over all rounds, so one round slowed by outside load weighs only
        // its share of the total.
        return n / d;
    };
    std::printf("figure folder_count %lld folders\n", static_cast<long long>(plan.oldNames.size()));
    std::printf("figure gather_compute_10k %.0f ms\n", planMs[planMs.size() / 2]);
    std::printf("figure raw_rename_10k %.0f ms\n", median(&Figures::raw));
    std::printf("figure folder_run_10k %.0f ms\n", median(&Figures::run));
    std::printf("figure folder_undo_10k %.0f ms\n", median(&Figures::undo));
    std::printf("figure folder_run_vs_raw %.2f ratio\n", totalRatio(&Figures::run, &Figures::raw));
    std::printf("figure folder_undo_vs_raw %.2f ratio\n", totalRatio(&Figures::undo, &Figures::rawBack));
    std::printf("figure folder_run_vs_raw_cpu %.2f ratio\n", totalRatio(&Figures::runCpu, &Figures::rawCpu));
    std::printf("figure folder_undo_vs_raw_cpu %.2f ratio\n", totalRatio(&Figures::undoCpu, &Figures::rawBackCpu));
    return 0;
}
