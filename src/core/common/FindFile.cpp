/*
 * Runs a SearchScan over a prepared TTargetSearch inside a Job, either on the caller's thread
 * within startSearch or on the job's own thread. The Sink turns the scan's reports into counter
 * updates and the OnFolderChange and OnFileMatch calls, and queues matches in a mutex-guarded list
 * when matchesFound is connected. deliverBatch drains that list on the owner's thread after a full
 * batch, on each progress signal and in finishSearch. finishSearch is the single exit and returns
 * at once when nothing runs, so both stopSearch and the job's finished signal may reach it.
 */
#include "core/common/FindFile.h"

#include "core/common/Job.h"
#include "core/common/SearchScan.h"

#include <QMetaMethod>

namespace varnelle {

namespace {

// Matches are handed over in batches of this size; smaller rests go with the next progress poll
// (every 100 ms) or the finish, so the owner's list grows in a few large steps.
constexpr qsizetype kBatch = 2048;

} // namespace

/// Forwards the scan's reports to the component's events, on the search thread.
class TFindFile::Sink final : public SearchSink
{
public:
    Sink(TFindFile *owner, JobControl *control) : m_owner(owner), m_control(control) {}

    TFolderIgnore folderChange(const QString &folder, quint16 depth) override
    {
        m_owner->m_depth = depth;
        m_owner->m_folders.fetch_add(1, std::memory_order_relaxed);
        m_control->setStep(folder);
        TFolderIgnore ignore = fiNone;
        if (m_owner->OnFolderChange)
            m_owner->OnFolderChange(m_owner, folder, ignore);
        return ignore;
    }

    void fileMatch(const FoundFile &file) override
    {
        m_owner->m_files.fetch_add(1, std::memory_order_relaxed);
        if (m_owner->OnFileMatch)
            m_owner->OnFileMatch(m_owner, file.folder, file);
        // m_batches is read once in startSearch, so connecting matchesFound during a search takes
        // effect only from the next search.
        if (m_owner->m_batches)
            m_owner->queueMatch(file);
    }

private:
    TFindFile *m_owner;
    JobControl *m_control;
};

TFindFile::TFindFile(QObject *parent) : QObject(parent) {}

TFindFile::~TFindFile()
{
    // Set before stopSearch so that finishSearch skips OnSearchFinish and deletes the job at once
    // instead of calling deleteLater.
    m_destroying = true;
    stopSearch();
    // stopSearch waits only on the owner's thread; this covers the other cases.
    if (m_job)
        m_job->wait();
}

quint32 TFindFile::foldersSearched() const
{
    return m_folders.load(std::memory_order_relaxed);
}

quint32 TFindFile::filesFound() const
{
    return m_files.load(std::memory_order_relaxed);
}

void TFindFile::startSearch()
{
    if (m_searching)
        return;
    m_searching = true;
    m_stopRequested = false;
    m_folders = 0;
    m_files = 0;
    m_depth = 0;
    m_report = {};
    m_active = std::make_unique<TTargetSearch>(TTargetSearch::prepare(m_criteria));
    m_batches = isSignalConnected(QMetaMethod::fromSignal(&TFindFile::matchesFound));
    if (OnSearchBegin)
        OnSearchBegin(this);
    m_job = std::make_unique<Job<SearchReport>>([this](JobControl &c) { return runScan(c); });
    // OnSearchBegin may call stopSearch while m_job is still null, so that cancel never reached a
    // job; this carries the request over.
    if (m_stopRequested)
        m_job->cancel();
    if (m_threaded) {
        connect(m_job.get(), &JobBase::finished, this, &TFindFile::jobFinished);
        // Pending matches below a full batch are flushed before each progress report.
        connect(m_job.get(), &JobBase::progress, this, [this](qint64, qint64, const QString &step) {
            deliverBatch();
            Q_EMIT progress(foldersSearched(), filesFound(), step);
        });
        m_job->start();
        return;
    }
    // Unthreaded, the job runs here; an exception from a handler still finishes the search before
    // it is rethrown.
    try {
        m_job->run();
    } catch (...) {
        finishSearch();
        throw;
    }
    finishSearch();
}

SearchReport TFindFile::runScan(JobControl &control)
{
    if (m_threaded)
        QThread::currentThread()->setPriority(m_priority);
    Sink sink(this, &control);
    SearchScan scan(*m_active, &sink, &control);
    scan.setFullDetails(m_fullDetails);
    scan.run();
    return {scan.foldersSearched(), scan.filesFound(), control.cancelled()};
}

void TFindFile::stopSearch()
{
    if (!m_searching || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_job)
        m_job->cancel();
    if (OnSearchAbort)
        OnSearchAbort(this);
    // From the search thread's own events there is nothing to wait for: the scan ends next.
    if (m_threaded && m_job && QThread::currentThread() == thread()) {
        // finishSearch disconnects the job, so jobFinished does not run a second time for this
        // search.
        m_job->wait();
        finishSearch();
    }
}

void TFindFile::queueMatch(const FoundFile &file)
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        m_pending.append(file);
        if (m_pending.size() < kBatch)
            return;
        // exchange keeps at most one queued deliverBatch outstanding; matches keep collecting
        // until it runs, so one delivery can carry more than 2048.
        post = m_threaded && !m_deliveryPosted.exchange(true);
    }
    if (!m_threaded)
        deliverBatch();
    else if (post)
        QMetaObject::invokeMethod(this, &TFindFile::deliverBatch, Qt::QueuedConnection);
}

void TFindFile::deliverBatch()
{
    QList<FoundFile> batch;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        // The flag is cleared under the lock, so a match appended after this drain can post a new
        // delivery.
        m_deliveryPosted = false;
        batch.swap(m_pending);
    }
    if (!batch.isEmpty())
        Q_EMIT matchesFound(batch);
}

void TFindFile::jobFinished()
{
    finishSearch();
}

void TFindFile::finishSearch()
{
    if (!m_searching)
        return;
    // The job has no report when it threw; the counters then stand in.
    if (m_job && m_job->hasReport())
        m_report = m_job->report();
    else
        m_report = {foldersSearched(), filesFound(), false};
    m_report.stopped = m_stopRequested;
    deliverBatch();
    if (!m_destroying && OnSearchFinish)
        OnSearchFinish(this);
    m_active.reset();
    if (m_job) {
        // Threaded, this may run inside the job's own signal: let the event loop free it.
        Job<SearchReport> *job = m_job.release();
        job->disconnect(this);
        if (m_threaded && !m_destroying)
            job->deleteLater();
        else
            delete job;
    }
    // The flag is cleared last, so a startSearch made from OnSearchFinish returns without
    // starting.
    m_searching = false;
}

} // namespace varnelle
