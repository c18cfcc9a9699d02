#pragma once
// A sorting run and its undo as jobs: the files are collected, planned and their folders made on
// a worker; the question is asked here; then the files move on a worker again. Messages come from
// the values on this (the user-interface) thread.

#include "core/common/MoveRunTypes.h"
#include "core/sort/SortPlan.h"
#include "core/sort/SortSources.h"

#include <QObject>
#include <memory>

namespace varnelle {

class MessageSink;

struct SortPrepared
{
    std::optional<SortCheck> check;   ///< set when the run ends here
    SortPlan plan;
    QStringList failedFolders;        ///< folders that could not be made
    QStringList createdFolders;       ///< folders made for the run, taken back when left empty
};

class SortRunner : public QObject
{
    Q_OBJECT
public:
    explicit SortRunner(QObject *parent = nullptr);
    /// Waits for a worker still going.
    ~SortRunner() override;

    /// Collects, plans, asks through `sink`, runs; `sink` must outlive the run. Returns at once.
    void startSort(const TSortParams &params, const SortSource &source, const QString &protocolPath,
                   TLanguage language, MessageSink *sink);
    void startUndo(const QString &protocolPath, TLanguage language, MessageSink *sink);
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// A confirmed run went through; undoPossible is false for a copy run.
    void sorted(bool undoPossible);
    void undone();
    /// Every run or undo ends with this, whatever stopped it.
    void finished();

private:
    void prepared();
    void applied();
    void undoEnded();
    void message(const QString &text, int type) const;
    void end();
    /// The busy cursor while a job works (not while a question is open).
    void busyCursor(bool on);

    TSortParams m_params;
    QString m_record;
    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    bool m_busy = false;
    bool m_cursor = false;
    std::unique_ptr<Job<SortPrepared>> m_prepareJob;
    std::unique_ptr<Job<RenameRunReport>> m_applyJob;
    std::unique_ptr<Job<RenameUndoReport>> m_undoJob;
    SortPlan m_plan;
};

} // namespace varnelle
