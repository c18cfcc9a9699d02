#pragma once
// The MP3 tab's long work as jobs on a worker thread: the bulk tag writer, the sort by artist and
// the sort's undo. Questions and messages are made here, on the user-interface thread.

#include "core/common/Job.h"
#include "core/rename/MP3SortRun.h"
#include "core/rename/MP3TagWriter.h"

#include <QObject>
#include <memory>

namespace varnelle {

class MessageSink;

struct MP3RunOutcome
{
    enum Kind : quint8 { WriteTags, Sort, SortUndo };
    Kind kind = WriteTags;
    bool sorted = false;        ///< a confirmed sort went through
    bool undoPossible = false;  ///< false for a copy
};

/// What the tag writer's job hands back: the check that ended it, or the report.
struct MP3WriteResult
{
    std::optional<RenameCheck> gatherCheck;
    std::optional<MP3TagCheck> planCheck;
    MP3TagReport report;
};

class MP3Runner : public QObject
{
    Q_OBJECT
public:
    explicit MP3Runner(QObject *parent = nullptr);
    ~MP3Runner() override;

    /// Checks and asks here, then gathers, plans and writes on a worker. Returns at once.
    void startWriteTags(const MP3TagParams &params, const TRenameSettings &settings, const RenameSource &source,
                        MessageSink *sink);
    /// Plans on a worker, asks here, moves or copies on a worker.
    void startSort(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink);
    void startSortUndo(const TRenameSettings &settings, MessageSink *sink);

    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// Every command ends with this, whatever stopped it.
    void finished(const varnelle::MP3RunOutcome &outcome);

private:
    void writeEnded();
    void sortPlanned();
    void sortEnded();
    void undoEnded();
    void show(const QString &text, TMsgDlgType type = mtInformation) const;
    void end();

    TRenameSettings m_settings;
    MessageSink *m_sink = nullptr;
    MP3RunOutcome m_outcome;
    bool m_busy = false;
    std::unique_ptr<Job<MP3WriteResult>> m_writeJob;
    std::unique_ptr<Job<Expected<MP3SortRunPlan, RenameCheck>>> m_planJob;
    std::unique_ptr<Job<RenameRunReport>> m_sortJob;
    std::unique_ptr<Job<RenameUndoReport>> m_undoJob;
};

} // namespace varnelle
