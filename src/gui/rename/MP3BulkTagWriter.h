#pragma once
// The MP3 tab's bulk tag writer: checks its settings and asks here, then gathers the files, plans
// and writes their tags on a worker thread. Messages are made here, on the user-interface thread.

#include "core/common/Job.h"
#include "core/rename/MP3TagWriter.h"
#include "core/rename/RenameItemSource.h"

#include <QObject>
#include <memory>
#include <optional>

namespace varnelle {

class MessageSink;

/// What the writer's job hands back: the check that ended it, or the report.
struct MP3WriteResult
{
    std::optional<RenameCheck> gatherCheck;
    std::optional<MP3TagCheck> planCheck;
    MP3TagReport report;
};

class MP3BulkTagWriter : public QObject
{
    Q_OBJECT
public:
    explicit MP3BulkTagWriter(QObject *parent = nullptr);
    /// Waits for a worker still going: files half written are not left behind.
    ~MP3BulkTagWriter() override;

    /// Checks and asks through `sink` here, then gathers, plans and writes on a worker; `sink`
    /// must outlive the run. Returns at once.
    void start(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
               MessageSink *sink);

    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// Every run ends with this, whatever stopped it.
    void finished();

private:
    void written();
    void show(const QString &text, TMsgDlgType type = mtInformation) const;
    void end();

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    bool m_busy = false;
    std::unique_ptr<Job<MP3WriteResult>> m_job;
};

} // namespace varnelle
