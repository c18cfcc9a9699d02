#pragma once
// The folder rename's long work as jobs on a worker thread: gathering and computing (for the
// preview and for a run), the run, and the undo. The question between plan and run and every
// message are shown here, on the user-interface thread.

#include "core/common/Expected.h"
#include "core/common/Job.h"
#include "core/folders/FolderGather.h"
#include "core/folders/FolderRenameRun.h"

#include <QObject>
#include <memory>

namespace varnelle {

class MessageSink;

using FolderPlanResult = Expected<FolderRenamePlan, FolderCheck>;

class FolderRenameRunner : public QObject
{
    Q_OBJECT
public:
    explicit FolderRenameRunner(QObject *parent = nullptr);
    /// Waits for a worker still going: a run is not cancellable.
    ~FolderRenameRunner() override;

    /// Gathers and computes for the preview; a request while one runs is served after it.
    void startPreview(const FolderSource &source, const FolderRenameParams &params);
    /// Plans, asks through `sink`, runs; `sink` must outlive the run.
    void startRename(const FolderSource &source, const FolderRenameParams &params, const QString &record,
                     MessageSink *sink);
    void startUndo(const QString &record, TLanguage language, MessageSink *sink);

    /// A run or an undo is going (a preview does not count).
    bool isBusy() const { return m_busy; }
    /// Blocks until every worker ended (tests, closing).
    void waitForIdle();

Q_SIGNALS:
    void previewReady(const varnelle::FolderPlanResult &plan);
    /// A run ended; renamed when it was confirmed and went through, undoPossible when the record
    /// is now its own.
    void renameFinished(bool renamed, bool undoPossible);
    void undoFinished();

private:
    static FolderPlanResult plan(const FolderSource &source, const FolderRenameParams &params, JobControl &control);
    void previewEnded();
    void planEnded();
    void applyEnded();
    void undoEnded();
    void show(const QString &text, TMsgDlgType type) const;

    FolderRenameParams m_params;
    QString m_record;
    MessageSink *m_sink = nullptr;
    bool m_busy = false;
    bool m_previewAgain = false;
    FolderSource m_nextSource;
    FolderRenameParams m_nextParams;
    std::unique_ptr<Job<FolderPlanResult>> m_previewJob;
    std::unique_ptr<Job<FolderPlanResult>> m_planJob;
    std::unique_ptr<Job<FolderRenameReport>> m_applyJob;
    std::unique_ptr<Job<FolderRenameReport>> m_undoJob;
};

} // namespace varnelle

Q_DECLARE_METATYPE(varnelle::FolderPlanResult)
