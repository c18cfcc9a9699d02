#pragma once
// One run of the file rename tool as every caller carries it out (the window on its jobs, the
// command line, the benchmarks and tests inline): the plan's check or notices, the question, the
// failures and the check that stopped the run, and the undo's messages. The work between these
// steps (PlanRename, ApplyRename, UndoRename) runs wherever the caller likes; these steps talk to
// the sink and run on its thread.

#include "core/common/MessageSink.h"
#include "core/rename/RenameSettings.h"
#include "core/rename/RenameTask.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace varnelle {

class ExplorerList;

/// What a run or undo ended with.
struct RenameRunOutcome
{
    bool undo = false;          ///< an undo, not a run
    bool renamed = false;       ///< a confirmed run went through
    bool undoPossible = false;  ///< false for a copy run and for a run that moved no file
    bool stopped = false;       ///< a check ended the plan or stopped the run
    int failures = 0;           ///< failures of single files the user was told about
    QStringList oldNames;       ///< of the plan (empty when a check ended it)
    QStringList newNames;
    int lastNumberEnding = -1;  ///< of a number-index plan, else -1
    /// The files that really moved (old → new full path), in run order; empty for a copy run.
    QList<QPair<QString, QString>> moved;
};

class FileRenameRun
{
public:
    /// `sink` is not owned; without one, messages are dropped and the question is answered No.
    FileRenameRun(const TRenameSettings &settings, MessageSink *sink);

    const TRenameSettings &settings() const { return m_settings; }
    /// The undo record of the settings.
    QString recordPath() const;

    /// Shows the check that ended the plan, or the plan's notices, and keeps the plan. False when
    /// a check ended it.
    bool planned(Expected<RenamePlan, RenameCheck> planned);
    /// The question between plan and run: true for Yes.
    bool confirmed() const;
    const RenamePlan &plan() const { return m_plan; }
    /// Shows each failure the user is told about, then the check that stopped the run.
    void applied(const RenameRunReport &report);
    /// Shows the refusal or what could not be reverted, then re-reads `list` (when given).
    void undone(const RenameUndoReport &report, ExplorerList *list);

    const RenameRunOutcome &outcome() const { return m_outcome; }

    // The same steps on this thread, for callers without an event loop.
    /// Plans and shows its messages; false when a check ended it.
    bool previewInline(const RenameSource &source);
    /// Plans, asks, renames.
    const RenameRunOutcome &runInline(const RenameSource &source);
    /// Reverts the record, then re-reads `list` (when given).
    const RenameRunOutcome &undoInline(ExplorerList *list);

private:
    void show(const RenameCheck &check) const;
    int message(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) const;

    TRenameSettings m_settings;
    MessageSink *m_sink = nullptr;
    RenamePlan m_plan;
    RenameRunOutcome m_outcome;
};

/// The description export of the library in `settings.DllName`. Without one, shows "Function or
/// DLL not found !" through `sink` and gives a null text.
QString RenameLibraryDescription(const TRenameSettings &settings, MessageSink *sink);

} // namespace varnelle
