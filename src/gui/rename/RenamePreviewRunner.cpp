#include "gui/rename/RenamePreviewRunner.h"

#include "core/common/CommandAbort.h"
#include "core/common/Job.h"
#include "core/rename/FileRenameEngine.h"

namespace varnelle {

RenamePreviewRunner::RenamePreviewRunner(QObject *parent) : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(150);
    connect(&m_debounce, &QTimer::timeout, this, &RenamePreviewRunner::start);
}

RenamePreviewRunner::~RenamePreviewRunner()
{
    // Job<Report>'s own members go before its base waits for the worker: wait here
    if (m_job) {
        m_job->cancel();
        m_job->wait();
    }
}

void RenamePreviewRunner::schedule()
{
    if (m_job)
        m_job->cancel();  // its result would be stale; the timer starts the newest
    m_debounce.start();
}

void RenamePreviewRunner::startNow()
{
    m_debounce.stop();
    start();
}

void RenamePreviewRunner::cancel()
{
    m_debounce.stop();
    m_again = false;
    if (m_job)
        m_job->cancel();
}

bool RenamePreviewRunner::isBusy() const { return m_debounce.isActive() || m_job || m_again; }

void RenamePreviewRunner::start()
{
    if (m_job) {
        // one worker at a time: the running one stops at its next check, then this starts again
        m_job->cancel();
        m_again = true;
        return;
    }
    m_again = false;
    if (!takeInput)
        return;
    auto input = std::make_shared<const RenamePreviewInput>(takeInput());
    m_job = std::make_unique<Job<RenamePreviewReport>>([input](JobControl &control) {
        return compute(*input, [&control] { return control.cancelled(); });
    });
    connect(m_job.get(), &JobBase::finished, this, &RenamePreviewRunner::jobEnded);
    m_job->start();
}

void RenamePreviewRunner::jobEnded()
{
    std::unique_ptr<Job<RenamePreviewReport>> job = std::move(m_job);
    const bool stale = job->control().cancelled() || m_again || m_debounce.isActive();
    RenamePreviewReport report = job->report();
    job.release()->deleteLater();  // still inside its own signal
    if (m_again) {
        start();
        return;
    }
    if (!stale)
        Q_EMIT finished(report);
}

RenamePreviewReport RenamePreviewRunner::compute(const RenamePreviewInput &input,
                                                 const std::function<bool()> &cancelled)
{
    RenamePreviewReport report;
    FileRenameEngine engine;
    ItemListExplorer items = input.items;
    RecordingMessageSink sink;
    engine.SetSettings(input.settings);
    engine.SetExplorerList(&items);
    engine.SetMessageSink(&sink);
    engine.SetLastNumberEnding(input.lastNumberEnding);
    if (input.fileList) {
        const QStringList paths = *input.fileList;
        engine.FileListPaths = [paths] { return paths; };
    }
    // called per folder of a recursive walk: a superseded preview stops there
    engine.OnProcessEvents = [&cancelled] {
        if (cancelled())
            throw CommandAbort();
    };
    report.computed = engine.Preview();
    report.cancelled = cancelled();
    report.oldNames = engine.OldNames();
    report.newNames = engine.NewNames();
    report.lastNumberEnding = engine.LastNumberEnding();
    report.messages = sink.messages();
    return report;
}

} // namespace varnelle
