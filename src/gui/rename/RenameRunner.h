#pragma once
// The rename run and its undo as jobs on a worker thread: the plan is made on a worker, the
// question between plan and run is asked here, then the files move on a worker again. Messages
// are made from the reports on this (the user-interface) thread.

#include "core/rename/RenameSettings.h"
#include "core/rename/RenameTask.h"

#include <QObject>
#include <memory>

namespace varnelle {

class MessageSink;

struct RenameRunOutcome
{
    bool undo = false;          ///< an undo, not a run
    bool renamed = false;       ///< a confirmed run went through
    bool undoPossible = false;  ///< false for a copy run
    QStringList oldNames;       ///< of the plan (empty when a check ended it)
    QStringList newNames;
    int lastNumberEnding = -1;  ///< of a number-index plan, else -1
};

class RenameRunner : public QObject
{
    Q_OBJECT
public:
    explicit RenameRunner(QObject *parent = nullptr);
    /// Waits for a worker still going: a run is not cancellable.
    ~RenameRunner() override;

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
    void show(const RenameCheck &check) const;
    void end();

    TRenameSettings m_settings;
    MessageSink *m_sink = nullptr;
    RenamePlan m_plan;
    RenameRunOutcome m_outcome;
    bool m_busy = false;
    std::unique_ptr<Job<Expected<RenamePlan, RenameCheck>>> m_planJob;
    std::unique_ptr<Job<RenameRunReport>> m_applyJob;
    std::unique_ptr<Job<RenameUndoReport>> m_undoJob;
};

} // namespace varnelle
