#pragma once
// The MP3 tab's bulk tag writer: checks its settings and asks here, then gathers the files, plans
// and writes their tags on a worker thread. Messages are made here, on the user-interface thread.

#include "core/rename/MP3TagWriter.h"
#include "core/rename/RenameItemSource.h"
#include "gui/common/ToolRun.h"

#include <QObject>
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
    /// Its end waits for a worker still going: a file is not left half written.
    explicit MP3BulkTagWriter(QObject *parent = nullptr);

    /// Checks and asks through `sink` here, then gathers, plans and writes on a worker; `sink`
    /// must outlive the run. Returns at once.
    void start(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
               MessageSink *sink);

    /// Asking or writing.
    bool isBusy() const { return m_asking || m_run.isBusy(); }

Q_SIGNALS:
    /// Every run ends with this, whatever stopped it.
    void finished();

private:
    /// The checks and questions before the run; false ends the command.
    bool ask(const MP3TagParams &params);
    void written(const MP3WriteResult &result);
    void show(const QString &text, TMsgDlgType type = mtInformation) const;

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    bool m_asking = false;
    ToolRun m_run;
};

} // namespace varnelle
