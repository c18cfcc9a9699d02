#include "core/cleanup/FileDuplicates.h"

#include "core/cleanup/FileCompare.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/SystemFolders.h"
#include "core/common/FindFile.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <thread>

namespace varnelle {

namespace {

struct SizedFile
{
    QString path;
    qint64 size;
};

bool lessNoCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Splits members (indexes into the run) by a hash; buckets keep the members' order.
template <class HashFn>
std::vector<std::vector<int>> splitBy(const std::vector<int> &members, HashFn hash,
                                      const std::vector<SizedFile> &run, QStringList &unreadable,
                                      const JobControl &control)
{
    std::map<quint64, std::vector<int>> buckets;
    std::vector<quint64> order;
    for (int i : members) {
        const Expected<quint64, QString> h = hash(run[i].path, &control);
        if (!h) {
            if (!control.cancelled())
                unreadable << run[i].path;
            continue;
        }
        auto &b = buckets[*h];
        if (b.empty())
            order.push_back(*h);
        b.push_back(i);
    }
    std::vector<std::vector<int>> out;
    for (quint64 h : order)
        if (buckets[h].size() > 1)
            out.push_back(std::move(buckets[h]));
    return out;
}

// Confirms a bucket byte for byte against its first member; files that differ form the next
// round. Returns the classes of identical files, each in run order.
std::vector<std::vector<int>> confirm(std::vector<int> bucket, const std::vector<SizedFile> &run,
                                      QStringList &unreadable, JobControl &control)
{
    std::vector<std::vector<int>> classes;
    while (bucket.size() > 1 && !control.cancelled()) {
        std::vector<int> same{bucket[0]}, rest;
        for (size_t k = 1; k < bucket.size(); ++k) {
            const Expected<bool, QString> eq =
                TFileCompare::sameContent(run[bucket[0]].path, run[bucket[k]].path, &control);
            if (!eq)
                unreadable << run[bucket[k]].path;
            else
                (*eq ? same : rest).push_back(bucket[k]);
        }
        if (same.size() > 1)
            classes.push_back(std::move(same));
        bucket = std::move(rest);
    }
    return classes;
}

// One same-size run, already sorted by name: its groups in the order of their element 0.
void compareRun(std::vector<SizedFile> &run, DuplicateReport &report, JobControl &control,
                DuplicateCounters *counters)
{
    std::vector<int> all(run.size());
    for (size_t i = 0; i < run.size(); ++i)
        all[i] = int(i);
    std::vector<std::vector<int>> classes;
    // a pair is compared at once: hashing first would only read both files twice
    std::vector<std::vector<int>> heads;
    if (run.size() == 2)
        heads.push_back(all);
    else
        heads = splitBy(all, TFileCompare::headHash, run, report.unreadable, control);
    for (std::vector<int> &head : heads) {
        // small files and pairs: the byte compare costs no more than a full hash
        if (run[0].size <= TFileCompare::HeadBlock || head.size() == 2) {
            for (auto &c : confirm(std::move(head), run, report.unreadable, control))
                classes.push_back(std::move(c));
            continue;
        }
        for (std::vector<int> &full : splitBy(head, TFileCompare::fullHash, run, report.unreadable, control))
            for (auto &c : confirm(std::move(full), run, report.unreadable, control))
                classes.push_back(std::move(c));
    }
    std::sort(classes.begin(), classes.end(),
              [](const std::vector<int> &a, const std::vector<int> &b) { return a[0] < b[0]; });
    for (const std::vector<int> &c : classes) {
        DuplicateGroup group;
        group.push_back({run[c[0]].path, run[c[0]].size, false});
        // the pairwise walk compares element 0 with the run from its end, so copies come last first
        for (size_t k = c.size() - 1; k >= 1; --k)
            group.push_back({run[c[k]].path, run[c[k]].size, false});
        report.found += qint64(c.size() - 1);
        if (counters)
            counters->found += qint64(c.size() - 1);
        report.groups.push_back(std::move(group));
    }
}

} // namespace

QStringList NormalizeRoots(const QStringList &roots)
{
    QStringList sorted;
    for (QString r : roots) {
        if (r.isEmpty())
            continue;
        if (!r.endsWith(u'/'))
            r += u'/';
        sorted << r;
    }
    std::sort(sorted.begin(), sorted.end(), lessNoCase);
    // A root is inside another when that one's folder lies on its real path: a link's target is
    // where the link leads, not where its name stands. Roots that cannot be found compare by text.
    std::vector<std::vector<platform::FileId>> chains;
    for (const QString &r : sorted)
        chains.push_back(platform::FolderChain(r));
    QStringList out;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        bool inside = false;
        for (qsizetype j = 0; j < sorted.size() && !inside; ++j) {
            if (j == i)
                continue;
            const auto &mine = chains[size_t(i)], &other = chains[size_t(j)];
            if (mine.empty() || other.empty()) {
                inside = sorted[i].startsWith(sorted[j]) && (sorted[i] != sorted[j] || j < i);
                continue;
            }
            const auto at = std::find(mine.begin(), mine.end(), other.front());
            inside = at != mine.end() && (at != mine.begin() || j < i);
        }
        if (!inside)
            out << sorted[i];
    }
    return out;
}

namespace {

// The one walk behind CollectFiles() and FindDuplicates(): each regular file once by its identity,
// links, FIFOs, sockets and devices left out. One lstat per match gives kind, size and identity.
std::vector<SizedFile> collectSized(const QStringList &roots, const QString &mask, JobControl &control,
                                    std::atomic<qint64> *count, bool subfolders = true)
{
    QString masks = mask;
    masks.replace(u'|', u';');
    if (masks.trimmed().isEmpty())
        masks = QStringLiteral("*");
    std::vector<SizedFile> files;
    QSet<platform::FileId> seen;
    for (const QString &root : NormalizeRoots(roots)) {
        if (control.cancelled())
            break;
        TFindFile find;
        find.criteria().files.fileName = masks;
        find.criteria().files.location = root;
        find.criteria().files.subfolders = subfolders;
        // a walk over many folders without a match still sees Abort at every folder
        find.OnFolderChange = [&](TFindFile *sender, const QString &, TFolderIgnore &) {
            if (control.cancelled())
                sender->stopSearch();
        };
        find.OnFileMatch = [&](TFindFile *sender, const QString &folder, const FoundFile &file) {
            if (control.cancelled()) {
                sender->stopSearch();
                return;
            }
            QString path = folder + file.name;
            const platform::FileStatus st = platform::StatPath(path, false);
            if (st.kind != platform::EntryKind::File || seen.contains(st.id))
                return;
            seen.insert(st.id);
            files.push_back({std::move(path), st.size});
            if (count)
                count->store(qint64(files.size()));
        };
        find.startSearch();
    }
    return files;
}

// Sorted by size, runs of equal size compared: the second half of GroupDuplicates().
DuplicateReport groupSized(std::vector<SizedFile> sized, DuplicateReport report, JobControl &control,
                           DuplicateCounters *counters);

} // namespace

QStringList CollectFiles(const QStringList &roots, const QString &mask, JobControl &control,
                         std::atomic<qint64> *count, bool subfolders)
{
    QStringList files;
    for (SizedFile &f : collectSized(roots, mask, control, count, subfolders))
        files << std::move(f.path);
    return files;
}

DuplicateReport GroupDuplicates(const QStringList &files, JobControl &control,
                                DuplicateCounters *counters)
{
    DuplicateReport report;
    report.filesToTest = files.size();
    if (counters)
        counters->stage = int(DuplicateStage::ReadSizes);
    std::vector<SizedFile> sized;
    sized.reserve(size_t(files.size()));
    QSet<platform::FileId> seen;
    for (const QString &path : files) {
        if (control.cancelled()) {
            report.cancelled = true;
            return report;
        }
        // unreadable files are caught when their first block is hashed; a second path of a file
        // already listed, and whatever is no regular file, is left out
        const platform::FileStatus st = platform::StatPath(path, true);
        if (st.kind == platform::EntryKind::None) {
            report.unreadable << path;
            continue;
        }
        if (st.kind != platform::EntryKind::File || seen.contains(st.id))
            continue;
        seen.insert(st.id);
        sized.push_back({path, st.size});
    }
    return groupSized(std::move(sized), std::move(report), control, counters);
}

namespace {

DuplicateReport groupSized(std::vector<SizedFile> sized, DuplicateReport report, JobControl &control,
                           DuplicateCounters *counters)
{
    std::sort(sized.begin(), sized.end(),
              [](const SizedFile &a, const SizedFile &b) { return a.size < b.size; });
    std::vector<std::vector<SizedFile>> runs;
    for (size_t i = 0; i < sized.size();) {
        size_t j = i + 1;
        while (j < sized.size() && sized[j].size == sized[i].size)
            ++j;
        if (j - i > 1) {
            runs.emplace_back(sized.begin() + i, sized.begin() + j);
            report.possible += qint64(j - i);
        }
        i = j;
    }
    if (counters) {
        counters->possible = report.possible;
        counters->stage = int(DuplicateStage::IdentityTest);
    }
    control.setTotal(report.possible);
    // runs are independent: a few threads take them in turn, and the parts are joined in run order
    std::vector<DuplicateReport> parts(runs.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i; (i = next++) < runs.size() && !control.cancelled();) {
            std::vector<SizedFile> &run = runs[i];
            std::sort(run.begin(), run.end(),
                      [](const SizedFile &a, const SizedFile &b) { return lessNoCase(a.path, b.path); });
            control.setStep(run.front().path);
            compareRun(run, parts[i], control, counters);
            control.advance(qint64(run.size()));
        }
    };
    const int threads = int(qBound(1u, std::thread::hardware_concurrency(), 4u));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &t : helpers)
        t.join();
    for (DuplicateReport &part : parts) {
        for (DuplicateGroup &g : part.groups)
            report.groups.push_back(std::move(g));
        report.found += part.found;
        report.unreadable += part.unreadable;
    }
    report.cancelled = control.cancelled();
    return report;
}

} // namespace

DuplicateReport FindDuplicates(const DuplicateParams &params, JobControl &control)
{
    DuplicateCounters *counters = params.counters.get();
    std::vector<SizedFile> files =
        collectSized(params.roots, params.mask, control, counters ? &counters->filesToTest : nullptr);
    DuplicateReport report;
    report.filesToTest = qint64(files.size());
    if (control.cancelled()) {
        report.cancelled = true;
        return report;
    }
    if (counters) {
        counters->filesToTest = report.filesToTest;
        counters->stage = int(DuplicateStage::ReadSizes);
    }
    return groupSized(std::move(files), std::move(report), control, counters);
}

void MarkDuplicates(std::vector<DuplicateGroup> &groups)
{
    for (DuplicateGroup &g : groups)
        for (size_t i = 0; i < g.size(); ++i)
            g[i].marked = i > 0;
}

QStringList MarkedForDeletion(const std::vector<DuplicateGroup> &groups)
{
    QStringList out;
    for (const DuplicateGroup &g : groups)
        for (const DuplicateEntry &e : g)
            if (e.marked && !platform::IsInSystemFolder(e.path))
                out << e.path;
    return out;
}

DeleteReport TrashFiles(const QStringList &paths, JobControl &control)
{
    DeleteReport report;
    control.setTotal(paths.size());
    for (const QString &path : paths) {
        if (control.cancelled()) {
            report.cancelled = true;
            break;
        }
        ItemResult<DeleteReason> item;
        item.path = path;
        QString error;
        if (platform::IsInSystemFolder(path)) {
            item.outcome = ItemOutcome::Skipped;
            item.reason = DeleteReason::SystemFolder;
        } else if (!platform::MoveToTrash(path, &error)) {
            item.outcome = ItemOutcome::Failed;
            item.reason = DeleteReason::TrashFailed;
        }
        report.items.push_back(item);
        control.advance();
    }
    return report;
}

} // namespace varnelle
