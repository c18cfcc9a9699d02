/*
 * Measures a folder for the folder statistic: one row for the folder's own files and one for each
 * visible direct subfolder with everything below it. StatisticFolders picks the rows.
 * RunFolderStatistic shares them among up to four threads that call MeasureSubtree, a recursive
 * walk over open directory handles, and keeps the rows in their planned order. The rest turns
 * sizes into the "Content" texts and values and builds the pie's slices and colours.
 */
#include "core/sysinfo/FolderStatistic.h"

#include "core/common/Allgemein.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/PathNames.h"
#include "core/sysinfo/DriveInfos.h"
#include "core/sysinfo/SysinfoTexts.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <cmath>
#include <vector>

namespace varnelle {

namespace {

using platform::EntryKind;

constexpr quint32 HiddenOrSystem = platform::faHidden | platform::faSystem;

struct Walker
{
    JobControl *control = nullptr;
    SubtreeFigures figures;
    // path grows by one name on entering a child folder and is cut back on return, so it always
    // names the folder whose entries are read.
    QByteArray path;  ///< the folder being read, with a trailing "/"; for attribute reads only
    // Counts files since the last cancel check: cancellation is polled once per 1024 files and at
    // every folder.
    qint64 sinceCheck = 0;

    bool cancelled()
    {
        return control && control->cancelled();
    }

    // One attribute read per folder; most fail fast, as folders rarely carry stored attributes.
    bool flagged(const platform::FastDir &dir, const char *name, quint32 bits) const
    {
        const qint64 stored = dir.storedDosBits(name, path);
        // A zero or negative result counts as not flagged, so a folder whose attributes cannot be
        // read is entered and counted.
        return stored > 0 && (stored & bits);
    }

    void walk(const platform::FastDir &dir, bool counted)
    {
        std::vector<platform::RawEntry> entries;
        std::string pool;
        dir.readAll(&entries, &pool);
        for (const platform::RawEntry &e : entries) {
            const char *name = pool.data() + e.nameOffset;
            EntryKind kind = e.kind;
            platform::EntryStat st;
            if (kind == EntryKind::Unknown) {  // file systems without entry types
                if (!dir.stat(name, &st))
                    continue;
                kind = st.isFolder ? EntryKind::Folder : st.isFile ? EntryKind::File : EntryKind::Other;
            }
            if (kind == EntryKind::File) {
                // For an entry of unknown kind, st was already filled above; only entries typed
                // File need their own stat here.
                if (e.kind == EntryKind::File && !dir.stat(name, &st))
                    continue;  // gone meanwhile
                figures.size += quint64(st.size);
                // No attribute read per file: it would double the cost of the walk, and the
                // system bit is all it could find (set only by the attribute tool here).
                if (counted)
                    ++figures.files;
                if (++sinceCheck >= 1024) {
                    sinceCheck = 0;
                    if (cancelled())
                        return;
                }
            } else if (kind == EntryKind::Folder) {
                if (cancelled())
                    return;
                // Once a folder is not counted, nothing below it is: false passes down the whole
                // subtree, while its file sizes still add up.
                const bool sub = counted && name[0] != '.' && !flagged(dir, name, HiddenOrSystem);
                if (sub)
                    ++figures.folders;  // listed, even when it cannot be read below
                platform::FastDir child;
                // A folder that cannot be opened keeps its count but adds nothing from below
                // itself.
                if (!dir.openChild(name, &child))
                    continue;
                const qsizetype keep = path.size();
                path.append(name).append('/');
                walk(child, sub);
                path.truncate(keep);
            }
            // links count 0 and are not followed; devices, pipes and sockets have no size here
        }
    }
};

quint64 ownFilesSize(const QString &folder)
{
    platform::FastDir dir;
    if (!dir.open(platform::EncodePath(folder)))
        return 0;
    std::vector<platform::RawEntry> entries;
    std::string pool;
    dir.readAll(&entries, &pool);
    quint64 total = 0;
    for (const platform::RawEntry &e : entries) {
        // Only files lying directly in the folder count here. Entries of unknown kind go through
        // the stat, which keeps regular files only.
        if (e.kind != EntryKind::File && e.kind != EntryKind::Unknown)
            continue;
        platform::EntryStat st;
        if (dir.stat(pool.data() + e.nameOffset, &st) && st.isFile)
            total += quint64(st.size);
    }
    return total;
}

double roundTo(double value, int decimals)
{
    // roundTo(1.23456, 4) gives 12345.6, which rounds to 12346, which gives 1.2346.
    const double f = std::pow(10.0, decimals);
    return std::round(value * f) / f;
}

constexpr double MiB = 1024.0 * 1024.0;
constexpr quint64 GiB = quint64(1) << 30;

} // namespace

SubtreeFigures MeasureSubtree(const QString &folder, JobControl *control)
{
    Walker w;
    w.control = control;
    w.path = platform::EncodePath(IncludeTrailingPathDelimiter(folder));
    platform::FastDir dir;
    if (dir.open(w.path))
        w.walk(dir, true);
    return w.figures;
}

QStringList StatisticFolders(const QString &folder)
{
    const QString base = IncludeTrailingPathDelimiter(folder);
    QStringList subs;
    platform::FastDir dir;
    const QByteArray bytes = platform::EncodePath(base);
    if (dir.open(bytes)) {
        std::vector<platform::RawEntry> entries;
        std::string pool;
        dir.readAll(&entries, &pool);
        for (const platform::RawEntry &e : entries) {
            const char *name = pool.data() + e.nameOffset;
            if (name[0] == '.' || e.kind == EntryKind::Link || e.kind == EntryKind::File || e.kind == EntryKind::Other)
                continue;
            platform::EntryStat st;
            if (e.kind == EntryKind::Unknown && (!dir.stat(name, &st) || !st.isFolder))
                continue;
            const qint64 stored = dir.storedDosBits(name, bytes);
            if (stored > 0 && (stored & HiddenOrSystem))
                continue;
            subs.append(platform::DecodePath(QByteArray(name)));
        }
    }
    // Names compare without case first, and an exact comparison breaks ties, so "A" and "a" always
    // come out as "A" before "a".
    std::sort(subs.begin(), subs.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // The folder itself is row 0; each subfolder follows as base + name + "/".
    QStringList out{base};
    for (const QString &s : subs)
        out.append(base + s + u'/');
    return out;
}

FolderStatisticReport RunFolderStatistic(const QString &folder, JobControl &control)
{
    FolderStatisticReport report;
    report.folder = IncludeTrailingPathDelimiter(folder);
    const QStringList folders = StatisticFolders(report.folder);
    report.rowCount = folders.size();
    control.setTotal(report.rowCount);
    control.setDone(0);
    // Rows are independent subtrees: a few walkers take them in turn, so the walk runs at the
    // speed of the disk rather than of one core. The rows keep their order.
    std::vector<std::optional<FolderStatisticRow>> rows(size_t(folders.size()));
    std::atomic<qsizetype> next{0};
    // Each thread claims the next index from the atomic counter, so each row is taken by one
    // thread only. Its slot in rows is written by that thread alone.
    const auto work = [&] {
        for (qsizetype i = next++; i < folders.size(); i = next++) {
            if (control.cancelled())
                return;
            control.setStep(folders[i]);
            FolderStatisticRow row;
            row.path = folders[i];
            row.name = ExtractFileName(ExcludeTrailingPathDelimiter(folders[i]));
            // Row 0 sizes only the folder's own files and leaves files and folders at -1.
            // Subfolders are measured with everything below them.
            if (i == 0) {
                row.size = ownFilesSize(folders[i]);
            } else {
                const SubtreeFigures f = MeasureSubtree(folders[i], &control);
                if (control.cancelled())
                    return;  // a half-measured row would show a wrong size
                row.size = f.size;
                row.files = f.files;
                row.folders = f.folders;
            }
            rows[size_t(i)] = row;
            control.advance();
        }
    };
    // hardware_concurrency clamped to 1..4 gives 0 to 3 helpers besides the calling thread. With 8
    // cores and 10 rows, 3 helpers start; with a single row, none does.
    const int helpers = int(std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 4)) - 1;
    std::vector<std::thread> threads;
    for (int t = 0; t < helpers && t + 1 < folders.size(); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &t : threads)
        t.join();
    // after an abort, the rows up to the first one not measured
    for (const std::optional<FolderStatisticRow> &row : rows) {
        // Rows are kept only up to the first gap. On cancel, a later row may be filled while an
        // earlier one was abandoned.
        if (!row)
            break;
        report.rows.append(*row);
    }
    // Fewer rows than planned marks the run as aborted.
    report.aborted = report.rows.size() < report.rowCount;
    return report;
}

QString ContentText(quint64 size)
{
    // Sizes below 1 GiB are shown in MiB, larger ones in GiB, rounded to 4 decimals and then
    // printed with 3: 1572864 bytes give "1.500 MByte".
    if (size < GiB)
        return DecimalText(roundTo(double(size) / MiB, 4), 3) + QStringLiteral(" MByte");
    return DecimalText(roundTo(double(size) / double(GiB), 4), 3) + QStringLiteral(" GByte");
}

double ContentMegabytes(quint64 size)
{
    if (size < GiB)
        return roundTo(roundTo(double(size) / MiB, 4), 3);
    // Rounds the same way as the text, then turns GiB into MiB: 2 GiB gives 2.000 * 1024 = 2048.0.
    return roundTo(roundTo(double(size) / double(GiB), 4), 3) * 1024.0;
}

QList<quint32> SliceColours(qsizetype rows, int tortenFarbe)
{
    const int family = std::clamp(tortenFarbe, 0, 2);
    QList<quint32> out(21, 0);
    auto rgb = [](int r, int g, int b) { return quint32(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF)); };
    // Up to 15 rows use 5, 10 or 15 shades. Each shade drops by 24, 12 or 8 in the family's
    // channel and by twice that in the other two. For 3 rows in family 0, shade 1 is 255,230,230
    // and shade 2 is 231,182,182.
    if (rows >= 1 && rows <= 15) {
        const int mainStep = rows <= 5 ? 24 : rows <= 10 ? 12 : 8;
        const int count = rows <= 5 ? 5 : rows <= 10 ? 10 : 15;
        for (int i = 1; i <= count; ++i) {
            const int main = 255 - mainStep * (i - 1);
            const int other = 230 - 2 * mainStep * (i - 1);
            out[i] = family == 0 ? rgb(main, other, other) : family == 1 ? rgb(other, main, other) : rgb(other, other, main);
        }
        return out;
    }
    // Only a row count of zero or less reaches this point; all colours then stay 0.
    if (rows < 16)
        return out;
    // From 16 rows on, the twenty shades alternate with the parity of i. The & 0xFF in rgb folds
    // each channel into a byte: for i = 1, a is 255 + 4 = 259, which becomes 3.
    for (int i = 1; i <= 20; ++i) {
        const int o = i % 2;
        const int a = 255 - ((6 * (i - 1) - 4 * o) % 256);  // may leave 0..255: wraps as a byte
        const int b = 255 - ((12 * (i - 1) - 6 * o) % 256);
        const int c = 255 - ((12 * (i - 1) - 8 * o) % 256);
        out[i] = family == 0 ? rgb(a, b, c) : family == 1 ? rgb(c, a, b) : rgb(c, b, a);
    }
    return out;
}

QList<PieSlice> FolderSlices(const QList<FolderStatisticRow> &rows, int tortenFarbe, TLanguage language)
{
    const QList<quint32> colours = SliceColours(rows.size(), tortenFarbe);
    QList<PieSlice> slices;
    const qsizetype n = rows.size();
    // Up to 20 rows keep their own order and colour i + 1. Sizes go through ContentMegabytes, so
    // each slice matches its row's Content text.
    if (n <= 20) {
        for (qsizetype i = 0; i < n; ++i)
            slices.append({rows[i].name, ContentMegabytes(rows[i].size), colours[i + 1]});
        return slices;
    }
    QList<const FolderStatisticRow *> sorted;
    for (const FolderStatisticRow &r : rows)
        sorted.append(&r);
    // Sorted ascending by size, with equal sizes kept in row order. The first n - 19 go into
    // Others, and the last 19, the largest, follow it with colours 2 to 20.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto *a, auto *b) { return a->size < b->size; });
    quint64 others = 0;
    for (qsizetype i = 0; i < n - 19; ++i)
        others += sorted[i]->size;
    // These values are rounded once to 3 decimals of MiB, with no GiB step, unlike the slices of
    // runs with 20 rows or fewer.
    slices.append({LangStr(SysinfoTexts::Others, language), roundTo(double(others) / MiB, 3), colours[1]});
    for (qsizetype i = n - 19; i < n; ++i)
        slices.append({sorted[i]->name, roundTo(double(sorted[i]->size) / MiB, 3), colours[slices.size() + 1]});
    return slices;
}

} // namespace varnelle
