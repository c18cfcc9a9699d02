#pragma once
// The MP3 tab's sort by artist and its undo as jobs on a worker thread: the plan is made on a
// worker, the question is asked here, then the files move or are copied on a worker again.
// Messages are made here, on the user-interface thread.

#include "core/rename/MP3SortRun.h"
#include "gui/common/ToolRun.h"

#include <QObject>

namespace varnelle {

class MessageSink;

struct MP3SortOutcome
{
    bool undo = false;          ///< an undo, not a sort
    bool sorted = false;        ///< a confirmed sort went through
    bool undoPossible = false;  ///< false for a copy
};

class MP3ArtistSort : public QObject
{
    Q_OBJECT
public:
    /// Its end waits for a worker still going: a sort is not cancellable.
    explicit MP3ArtistSort(QObject *parent = nullptr);

    /// Plans on a worker, asks through `sink`, moves or copies on a worker; `sink` must outlive
    /// the run. Returns at once.
    void start(const TRenameSettings &settings, const RenameSource &source, MessageSink *sink);
    /// Reverts the record of `settings` on a worker.
    void startUndo(const TRenameSettings &settings, MessageSink *sink);

    bool isBusy() const { return m_run.isBusy(); }

Q_SIGNALS:
    /// Every sort or undo ends with this, whatever stopped it.
    void finished(const varnelle::MP3SortOutcome &outcome);

private:
    void show(const RenameCheck &check) const;

    TRenameSettings m_settings;
    MessageSink *m_sink = nullptr;
    MP3SortOutcome m_outcome;
    ToolRun m_run;
};

} // namespace varnelle
