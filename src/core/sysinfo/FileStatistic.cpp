/*
 * Builds the per-extension file statistic of one drive. ScanFileTypes walks the drive without
 * leaving its file system and groups regular files by their extension key. TFileStatistic runs
 * that scan as a background job and keeps the last result. Scan or Rescan creates the job; its
 * finished signal reaches scanEnded, which copies the report, drops the job and emits
 * OnStatisticReady. While a job exists, further Scan and Rescan calls do nothing.
 */
#include "core/sysinfo/FileStatistic.h"

#include "core/common/FolderWalk.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/FileSystemId.h"
#include "core/sysinfo/SysinfoTexts.h"

#include <QHash>

#include <algorithm>

namespace varnelle {

QString FileTypeOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    // The key keeps the dot and at most five characters after it: "x.torrent" gives ".torre", and
    // "a.tar.gz" groups under ".gz".
    return fileName.mid(dot, 6).toLower();
}

void AddToGroups(QList<TFileInfo> &groups, const QString &ext, qint64 size)
{
    for (TFileInfo &g : groups) {
        if (g.Ext == ext) {
            ++g.Count;
            g.Size += size;
            return;
        }
    }
    groups.append({ext, 1, size});
}

void SortGroups(QList<TFileInfo> &groups)
{
    std::stable_sort(groups.begin(), groups.end(), [](const TFileInfo &a, const TFileInfo &b) { return a.Size > b.Size; });
}

FileStatisticReport ScanFileTypes(const QString &root, JobControl &control)
{
    FileStatisticReport report;
    const quint64 device = platform::FileSystemIdOf(root);
    FolderWalk::Options o;
    o.systemFiles = false;
    o.dotFolders = false;
    o.attributeHiddenFolders = false;
    o.linkedFolders = false;
    // A folder whose file system id differs from the root's is not entered, so other mounts below
    // the drive are skipped.
    o.enter = [device](const QString &folder) { return platform::FileSystemIdOf(folder) == device; };
    // A hash beside the ordered groups: a drive has a few hundred types and millions of files.
    QHash<QString, qsizetype> index;
    // index maps an extension to its position in report.groups. The positions stay valid because
    // groups are only appended during the walk and are sorted only after it.
    const bool complete = FolderWalk(o).run(root, &control, [&](const QString &path, bool) {
        if (control.cancelled())
            return;  // the walk stops at its next folder
        platform::DirEntry e;
        if (!platform::StatEntry(path, &e) || e.isLink || !e.isFile())
            return;  // gone meanwhile, or a link (counted where its target lies)
        const QString ext = FileTypeOf(e.name);
        const auto it = index.constFind(ext);
        if (it == index.constEnd()) {
            index.insert(ext, report.groups.size());
            report.groups.append({ext, 1, e.size});
        } else {
            TFileInfo &g = report.groups[*it];
            ++g.Count;
            g.Size += e.size;
        }
        ++report.fileCount;
        control.advance();
    });
    // A walk that ended early, or a cancel that came after the last folder, both mark the report
    // as stopped.
    report.stopped = !complete || control.cancelled();
    SortGroups(report.groups);
    return report;
}

QList<PieSlice> FileTypeSlices(const QList<TFileInfo> &groups, TLanguage language)
{
    static const quint32 colours[] = {0x808080, 0xC0C0C0, 0xFFFF00, 0x00FF00, 0xFF0000, 0x0000FF, 0xFF00FF};
    constexpr double MB = 1024.0 * 1024.0;
    QList<PieSlice> slices;
    const qsizetype g = groups.size();
    // Groups arrive largest first. Seven or fewer groups each get a slice; with eight or more,
    // only the first six are named and the rest share the seventh colour.
    const qsizetype named = g <= 7 ? g : 6;
    for (qsizetype k = 0; k < named; ++k)
        slices.append({groups[k].Ext, double(groups[k].Size) / MB, colours[k]});
    // Outside English and German, no rest slice is added, so the pie then shows only the six
    // largest groups.
    if (g >= 8 && (language == lgEnglish || language == lgGerman)) {
        qint64 rest = 0;
        for (qsizetype k = 6; k < g; ++k)
            rest += groups[k].Size;
        slices.append({LangStr(SysinfoTexts::Other, language), double(rest) / MB, colours[6]});
    }
    return slices;
}

// ------------------------------------------------------------------------------------------------

TFileStatistic::TFileStatistic(QObject *parent) : QObject(parent) {}

TFileStatistic::~TFileStatistic() = default;

void TFileStatistic::setDrive(const QString &root)
{
    m_drive = root;
}

void TFileStatistic::Scan()
{
    // While a job runs, the call is ignored and the current scan goes on.
    if (m_job)
        return;
    m_ready = false;
    // The worker gets its own copy of the drive, so a later setDrive does not change the scan in
    // progress.
    const QString root = m_drive;
    m_job = std::make_unique<Job<FileStatisticReport>>([root](JobControl &c) { return ScanFileTypes(root, c); });
    connect(m_job.get(), &JobBase::finished, this, &TFileStatistic::scanEnded);
    m_job->start();
}

void TFileStatistic::Rescan()
{
    if (m_job)
        return;
    m_ready = false;
    m_groups.clear();
    m_fileCount = 0;
    Scan();
}

void TFileStatistic::StopScan()
{
    if (m_job)
        m_job->cancel();
}

bool TFileStatistic::waitForScan(int msecs)
{
    return !m_job || m_job->wait(msecs);
}

void TFileStatistic::scanEnded()
{
    const FileStatisticReport report = m_job->report();
    // The job is the sender of the signal being handled, so it goes to deleteLater rather than
    // being destroyed here. m_job is null afterwards, so scanning() turns false and a new Scan may
    // start.
    m_job.release()->deleteLater();
    m_groups = report.groups;
    m_fileCount = report.fileCount;
    m_ready = true;  // a stopped scan is ready with what it gathered
    Q_EMIT OnStatisticReady();
}

} // namespace varnelle
