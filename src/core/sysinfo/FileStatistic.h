#pragma once
// The file-type statistic of one drive: how many files of each type it holds and how much space
// they take. A scan walks the drive once on a worker thread (never following links, never leaving
// the drive) and can be stopped at any time.

#include "core/common/Job.h"
#include "core/common/LangText.h"
#include "core/sysinfo/StatisticSlices.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace varnelle {

/// One file-type group.
struct TFileInfo
{
    QString Ext;      ///< lower-case extension with its dot, cut after 6 characters; "" without one
    qint32 Count = 0;
    qint64 Size = 0;

    bool operator==(const TFileInfo &) const = default;
};

struct FileStatisticReport
{
    QList<TFileInfo> groups;  ///< largest size first; equal sizes keep their first-seen order
    qint64 fileCount = 0;
    bool stopped = false;     ///< the scan was stopped: the groups hold what was gathered so far
};

/// The group key of a file name: ".jpg" for "A.JPG", ".torre" for "x.torrent", "" for "README".
QString FileTypeOf(const QString &fileName);
/// Adds one file to the groups (a new group is appended at the end).
void AddToGroups(QList<TFileInfo> &groups, const QString &ext, qint64 size);
/// Largest size first; groups of equal size keep their order.
void SortGroups(QList<TFileInfo> &groups);

/// Walks a drive from its mount point: files without the system attribute, hidden files included;
/// folders whose name starts with "." or that carry the hidden or system attribute are not
/// entered, nor links or other mounts. Runs on the calling thread; checks `control` per file.
FileStatisticReport ScanFileTypes(const QString &root, JobControl &control);

/// The pie of a drive: up to 7 groups one slice each; from 8 on the first 6 and one "Other"
/// slice (English and German only) with the rest.
QList<PieSlice> FileTypeSlices(const QList<TFileInfo> &groups, TLanguage language);

/// The statistic of one drive, kept between scans.
class TFileStatistic : public QObject
{
    Q_OBJECT
public:
    explicit TFileStatistic(QObject *parent = nullptr);
    ~TFileStatistic() override;

    /// The drive's mount point (with a trailing "/").
    void setDrive(const QString &root);
    QString drive() const { return m_drive; }

    /// Starts a scan on a worker thread unless one runs; OnStatisticReady follows.
    void Scan();
    /// Forgets the last result and scans again.
    void Rescan();
    /// Stops a running scan; it ends within a few milliseconds and reports what it gathered.
    void StopScan();
    /// Waits for a running scan (tests, shutdown).
    bool waitForScan(int msecs = -1);

    bool ready() const { return m_ready; }
    bool scanning() const { return m_job != nullptr; }
    const QList<TFileInfo> &groups() const { return m_groups; }
    qint64 fileCount() const { return m_fileCount; }

Q_SIGNALS:
    void OnStatisticReady();

private:
    void scanEnded();

    QString m_drive;
    bool m_ready = false;
    QList<TFileInfo> m_groups;
    qint64 m_fileCount = 0;
    std::unique_ptr<Job<FileStatisticReport>> m_job;
};

} // namespace varnelle
