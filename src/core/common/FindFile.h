#pragma once
// TFindFile: walks folder trees and reports every file or folder that meets the criteria, on the
// caller's thread or on a worker thread of its own. No user interface and no texts.
//
// Threaded, OnFileMatch and OnFolderChange run on the search thread; OnSearchBegin, OnSearchAbort
// and OnSearchFinish on the owner's thread. Owners that show results connect matchesFound(): the
// matches reach the owner's thread in batches, in match order, and all of them before
// OnSearchFinish.

#include "core/common/FoundFile.h"
#include "core/common/SearchCriteria.h"
#include "core/common/SearchSink.h"
#include "core/common/TargetSearch.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace varnelle {

template <class Report> class Job;
class SearchScan;

/// What a finished search did.
struct SearchReport
{
    quint32 folders = 0;   ///< folders searched
    quint32 files = 0;     ///< matches reported
    bool stopped = false;
};

class TFindFile : public QObject
{
    Q_OBJECT
public:
    explicit TFindFile(QObject *parent = nullptr);
    /// Stops a running search and waits for it; OnSearchFinish does not fire then.
    ~TFindFile() override;

    const TSearchCriteria &criteria() const { return m_criteria; }
    TSearchCriteria &criteria() { return m_criteria; }
    void setCriteria(const TSearchCriteria &criteria) { m_criteria = criteria; }
    bool threaded() const { return m_threaded; }
    void setThreaded(bool threaded) { m_threaded = threaded; }
    QThread::Priority threadPriority() const { return m_priority; }
    void setThreadPriority(QThread::Priority priority) { m_priority = priority; }
    /// Read size, attributes and all three time stamps of every match (costs a stat and two
    /// extended-attribute reads per match); off, only what the criteria need is read.
    void setFullDetails(bool full) { m_fullDetails = full; }

    std::function<void(TFindFile *sender, const QString &folder, const FoundFile &file)> OnFileMatch;
    std::function<void(TFindFile *sender, const QString &folder, TFolderIgnore &ignore)> OnFolderChange;
    std::function<void(TFindFile *sender)> OnSearchBegin;
    std::function<void(TFindFile *sender)> OnSearchFinish;
    std::function<void(TFindFile *sender)> OnSearchAbort;

    bool searching() const { return m_searching.load(); }
    bool stopRequested() const { return m_stopRequested.load(); }
    /// Depth of the folder being scanned; read it from the search thread's events only.
    quint16 depth() const { return m_depth; }
    /// The prepared search while one runs, else null.
    const TTargetSearch *activeSearch() const { return m_active.get(); }
    /// Folders searched and matches so far; safe from any thread.
    quint32 foldersSearched() const;
    quint32 filesFound() const;
    /// The report of the last finished search.
    const SearchReport &lastReport() const { return m_report; }

    /// Starts a search unless one runs. Threaded it returns at once; otherwise it returns when
    /// the search is finished (an exception of a handler finishes it and is passed on).
    void startSearch();
    /// Asks the running search to stop; threaded, returns after the search thread ended, and
    /// OnSearchFinish has fired by then.
    void stopSearch();

Q_SIGNALS:
    /// Matches since the last batch, on the owner's thread: when 2048 have gathered, at the
    /// progress poll (every 100 ms) and before OnSearchFinish.
    void matchesFound(const QList<varnelle::FoundFile> &batch);
    /// About every 100 ms while a threaded search runs, on the owner's thread.
    void progress(quint32 folders, quint32 files, const QString &folder);

private:
    class Sink;
    SearchReport runScan(class JobControl &control);
    void queueMatch(const FoundFile &file);
    void deliverBatch();
    void finishSearch();
    void jobFinished();

    TSearchCriteria m_criteria;
    bool m_threaded = false;
    bool m_fullDetails = false;
    QThread::Priority m_priority = QThread::NormalPriority;
    std::atomic<bool> m_searching{false};
    std::atomic<bool> m_stopRequested{false};
    bool m_destroying = false;
    quint16 m_depth = 0;
    std::unique_ptr<TTargetSearch> m_active;
    std::unique_ptr<Job<SearchReport>> m_job;
    std::atomic<quint32> m_folders{0};
    std::atomic<quint32> m_files{0};
    SearchReport m_report;

    std::mutex m_pendingLock;
    QList<FoundFile> m_pending;
    std::atomic<bool> m_deliveryPosted{false};
    bool m_batches = false;   ///< matchesFound() is connected: collect matches for it
};

} // namespace varnelle
