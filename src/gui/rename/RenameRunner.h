#pragma once
// The rename run and its undo as jobs on a worker thread: the plan is made on a worker, the
// question between plan and run is asked here, then the files move on a worker again. The steps
// between the jobs are FileRenameRun's, on this (the user-interface) thread.

#include "core/rename/FileRenameRun.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace varnelle {

class ExplorerList;
class MessageSink;

class RenameRunner : public QObject
{
    Q_OBJECT
public:
    explicit RenameRunner(QObject *parent = nullptr);
    /// Waits for a worker still going: a run is not cancellable.
    ~RenameRunner() override;

    /// The list re-read after an undo, asked when the undo ends.
    std::function<ExplorerList *()> listToRefresh;

    /// Plans, asks through `sink`, runs; `sink` must outlive the run. Returns at once.
    void startRename(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink);
    /// Reverts the record of `settings` on a worker.
    void startUndo(const TRenameSettings &settings, MessageSink *sink);

    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// Every run or undo ends with this, whatever stopped it.
    void finished(const varnelle::RenameRunOutcome &outcome);

private:
    void planEnded();
    void applyEnded();
    void undoEnded();
    void end();

    std::optional<FileRenameRun> m_run;
    bool m_busy = false;
    std::unique_ptr<Job<Expected<RenamePlan, RenameCheck>>> m_planJob;
    std::unique_ptr<Job<RenameRunReport>> m_applyJob;
    std::unique_ptr<Job<RenameUndoReport>> m_undoJob;
};

} // namespace varnelle
