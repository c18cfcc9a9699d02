#pragma once
// The one Undo entry of the window and the tool that reported the last operation. Undo itself goes
// through the core's undo service: the record's owner (kept beside the record by the run that
// wrote it) reverts it, so after a restart, or when another instance wrote the record meanwhile,
// no tool reverts a record it did not write.

#include "core/common/LangText.h"
#include "core/common/UndoService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;

namespace varnelle {

class MessageSink;
class ToolPage;
class ToolRun;

class UndoController : public QObject
{
    Q_OBJECT
public:
    /// entry: the window's Undo action (not owned); disabled until a tool reports an operation.
    explicit UndoController(QAction *entry, QObject *parent = nullptr);
    /// Waits for an undo still under way: its files must not be left half moved back.
    ~UndoController() override;

    /// The undo record; its side file names the tool that wrote it.
    void setRecordPath(const QString &path);
    QString recordPath() const { return m_recordPath; }
    /// The record's owner as the undo service sees it; empty when there is none.
    QString recordOwner() const;
    /// Where the undo's messages go (not owned; may be null: they are dropped).
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// A tool reports an operation: caption and hint of the entry, the owner id its run wrote
    /// beside the record (a tool may use several, e.g. one for renaming and one for sorting), and
    /// whether it can be undone. The entry follows; the record's owner is the run's business.
    void setEntry(ToolPage *tool, const QString &ownerId, const TLangText &caption, const TLangText &hint,
                  bool undoPossible);
    /// A tool goes away; it is owner no longer.
    void forget(ToolPage *tool);

    /// Starts the undo of the record on a worker through the undo service. Refused (nothing is
    /// started) when the record's owner is not the tool that reported last. Returns true when
    /// the undo was started; finished() follows.
    bool undo();
    /// True while an undo runs.
    bool isRunning() const;
    /// Asks a running undo to stop at its next file; what went back stays back.
    void abort();
    /// The undo's run: its started(), progress() and finished() drive the window's strip.
    ToolRun *run() const { return m_run; }

    ToolPage *owner() const { return m_owner; }
    QString ownerId() const { return m_ownerId; }

    /// Relabels the entry: the bare "Undo: " until the next operation names itself.
    void setLanguage(TLanguage language);

Q_SIGNALS:
    /// Undo was refused; text says why in the current language.
    void refused(const QString &text);
    /// An undo ended and its messages were shown: the lists re-read now, once.
    void finished();

private:
    void undoEnded(const UndoReport &report);
    void clearOwner();

    QPointer<QAction> m_entry;
    QString m_recordPath;
    ToolPage *m_owner = nullptr;
    QString m_ownerId;
    MessageSink *m_sink = nullptr;
    TLanguage m_language = lgGerman;
    ToolRun *m_run = nullptr;
};

} // namespace varnelle
