#include "gui/rename/RenameRunner.h"

#include "core/common/CommandAbort.h"
#include "core/common/Job.h"
#include "core/rename/FileRenameEngine.h"
#include "gui/rename/UiThreadMessageSink.h"

namespace varnelle {

RenameRunner::RenameRunner(QObject *parent) : QObject(parent) {}

// A run is not cancellable: the job waits for it to end, only a waiting question is answered No.
RenameRunner::~RenameRunner()
{
    m_abandoned->store(true);
    // Job<Report>'s own members go before its base waits for the worker: wait here
    if (m_job)
        m_job->wait();
}

void RenameRunner::startRename(const TRenameSettings &settings, const ItemListExplorer &items,
                               const std::optional<QStringList> &fileList, int lastNumberEnding,
                               MessageSink *sink)
{
    if (m_job)
        return;
    auto ask = std::make_shared<UiThreadMessageSink>(this, sink, m_abandoned);
    m_job = std::make_unique<Job<RenameRunReport>>([=](JobControl &) {
        RenameRunReport report;
        FileRenameEngine engine;
        ItemListExplorer list = items;
        engine.SetSettings(settings);
        engine.SetExplorerList(&list);
        engine.SetMessageSink(ask.get());
        engine.SetLastNumberEnding(lastNumberEnding);
        if (fileList) {
            const QStringList paths = *fileList;
            engine.FileListPaths = [paths] { return paths; };
        }
        engine.OnRename = [&report](bool undoPossible) {
            report.renamed = true;
            report.undoPossible = undoPossible;
        };
        try {
            engine.RenameFiles();
        } catch (const CommandAbort &) {
        }
        report.oldNames = engine.OldNames();
        report.newNames = engine.NewNames();
        report.lastNumberEnding = engine.LastNumberEnding();
        return report;
    });
    connect(m_job.get(), &JobBase::finished, this, &RenameRunner::jobEnded);
    m_job->start();
}

void RenameRunner::startUndo(const TRenameSettings &settings, MessageSink *sink)
{
    if (m_job)
        return;
    auto ask = std::make_shared<UiThreadMessageSink>(this, sink, m_abandoned);
    m_job = std::make_unique<Job<RenameRunReport>>([=](JobControl &) {
        RenameRunReport report;
        report.undo = true;
        FileRenameEngine engine;
        engine.SetSettings(settings);
        engine.SetMessageSink(ask.get());
        engine.Undo();
        return report;
    });
    connect(m_job.get(), &JobBase::finished, this, &RenameRunner::jobEnded);
    m_job->start();
}

void RenameRunner::jobEnded()
{
    std::unique_ptr<Job<RenameRunReport>> job = std::move(m_job);
    const RenameRunReport report = job->report();
    job.release()->deleteLater();  // still inside its own signal
    Q_EMIT finished(report);
}

} // namespace varnelle
