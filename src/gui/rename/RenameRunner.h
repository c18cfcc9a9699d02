#pragma once
// The rename run and its undo as jobs on a worker thread. Questions and failure messages are
// asked on the user-interface thread while the worker waits; the window stays responsive.

#include "core/common/ItemListExplorer.h"
#include "core/rename/RenameSettings.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

namespace varnelle {

class MessageSink;
template <class Report> class Job;

struct RenameRunReport
{
    bool undo = false;          ///< an undo, not a run
    bool renamed = false;       ///< a confirmed run went through
    bool undoPossible = false;  ///< false for a copy run
    QStringList oldNames;
    QStringList newNames;
    int lastNumberEnding = 0;
};

class RenameRunner : public QObject
{
    Q_OBJECT
public:
    explicit RenameRunner(QObject *parent = nullptr);
    ~RenameRunner() override;

    /// Gathers, computes, asks through `sink` and renames on a worker; `items` is a copy of the
    /// selection and the shown folder. `sink` must outlive the run.
    void startRename(const TRenameSettings &settings, const ItemListExplorer &items,
                     const std::optional<QStringList> &fileList, int lastNumberEnding, MessageSink *sink);
    /// Reverts the record named by the settings on a worker.
    void startUndo(const TRenameSettings &settings, MessageSink *sink);

    bool isBusy() const { return bool(m_job); }

Q_SIGNALS:
    void finished(const varnelle::RenameRunReport &report);

private:
    void jobEnded();

    /// Set when the runner goes: a question still waiting is answered No.
    std::shared_ptr<std::atomic<bool>> m_abandoned = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<Job<RenameRunReport>> m_job;
};

} // namespace varnelle
