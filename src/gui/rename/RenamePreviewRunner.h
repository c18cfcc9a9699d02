#pragma once
// The live preview off the user-interface thread: changes are gathered for a short moment, then
// the names are computed on a worker. A change while a computation runs cancels it and starts
// again with the newest settings, so the preview always ends up showing what a run would do.

#include "core/rename/RenameSettings.h"
#include "core/rename/RenameTask.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace varnelle {

/// What a preview computes from: copies, so the worker touches no window.
struct RenamePreviewInput
{
    TRenameSettings settings;
    RenameSource source;
};

/// The plan, or the check that ended it.
using RenamePreviewReport = Expected<RenamePlan, RenameCheck>;

class RenamePreviewRunner : public QObject
{
    Q_OBJECT
public:
    explicit RenamePreviewRunner(QObject *parent = nullptr);
    ~RenamePreviewRunner() override;

    /// Asked on the user-interface thread when a computation starts.
    std::function<RenamePreviewInput()> takeInput;

    /// A setting changed: computes after the debounce delay.
    void schedule();
    /// Computes now (a pending delay is dropped).
    void startNow();
    /// Drops a pending or running computation; no finished() for it.
    void cancel();
    /// A computation is pending or running.
    bool isBusy() const;

    void setDebounce(int msecs) { m_debounce.setInterval(msecs); }

Q_SIGNALS:
    /// The newest computation ended (never a superseded one).
    void finished(const varnelle::RenamePreviewReport &report);

private:
    void start();
    void jobEnded();

    QTimer m_debounce;
    std::unique_ptr<Job<RenamePreviewReport>> m_job;
    bool m_again = false;
};

} // namespace varnelle
