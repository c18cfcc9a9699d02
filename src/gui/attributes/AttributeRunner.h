#pragma once
// The attribute run and its undo as jobs on a worker thread: the targets are collected on a
// worker, the question is asked here, then the targets change on a worker again. Messages are
// made from the reports on this (the user-interface) thread.

#include "core/attributes/AttributeTask.h"

#include <QObject>
#include <memory>

namespace varnelle {

class MessageSink;

class AttributeRunner : public QObject
{
    Q_OBJECT
public:
    explicit AttributeRunner(QObject *parent = nullptr);
    ~AttributeRunner() override;

    /// Collects, asks through `sink`, changes; `sink` must outlive the run. Returns at once.
    void startRun(const TAttributeSettings &settings, const AttributeSource &source, MessageSink *sink);
    void startUndo(const QString &protocolPath, TLanguage language, MessageSink *sink);
    /// Stops the work at the next target; what was changed stays recorded.
    void abort();

    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// Progress of the change or undo: targets done of total.
    void progress(qint64 done, qint64 total);
    /// A run ended; recorded when a record was written (so it can be undone).
    void runEnded(bool recorded);
    void undoEnded();

private:
    void collectEnded();
    void applyEnded();
    void undoJobEnded();
    void message(const QString &text, int type) const;

    TAttributeSettings m_settings;
    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    bool m_busy = false;
    std::unique_ptr<Job<Expected<QStringList, AttributeCheck>>> m_collectJob;
    std::unique_ptr<Job<AttributeRunReport>> m_applyJob;
    std::unique_ptr<Job<Expected<AttributeUndoReport, AttributeCheck>>> m_undoJob;
};

} // namespace varnelle
