#pragma once
// The one Undo entry of the window and its owner: the tool that wrote the undo record last. The
// owner is also kept beside the record, so after a restart, or when another instance wrote the
// record meanwhile, no tool reverts a record it did not write.

#include "core/common/LangText.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;

namespace varnelle {

class ToolPage;

class UndoController : public QObject
{
    Q_OBJECT
public:
    /// entry: the window's Undo action (not owned); disabled until a tool reports an operation.
    explicit UndoController(QAction *entry, QObject *parent = nullptr);

    /// The undo record; its side file names the tool that wrote it.
    void setRecordPath(const QString &path);
    QString recordPath() const { return m_recordPath; }
    /// The owner id stored beside the record; empty when there is none.
    QString recordOwner() const;

    /// A tool reports an operation: caption and hint of the entry, the owner id the record keeps
    /// (a tool may use several, e.g. one for renaming and one for sorting), and whether it can be
    /// undone. An undoable operation makes the tool the owner and stores its id beside the record.
    void setEntry(ToolPage *tool, const QString &ownerId, const TLangText &caption, const TLangText &hint,
                  bool undoPossible);
    /// The owner reverted its operation: no owner, entry disabled.
    void undone(ToolPage *tool);
    /// A tool goes away; it is owner no longer.
    void forget(ToolPage *tool);

    /// Routes Undo to the owner. Refused (the owner is not called) when the record's side file
    /// names another tool. Returns true when the owner was asked to undo.
    bool undo();

    ToolPage *owner() const { return m_owner; }
    QString ownerId() const { return m_ownerId; }

    /// Relabels the entry: the bare "Undo: " until the next operation names itself.
    void setLanguage(TLanguage language);

Q_SIGNALS:
    /// Undo was refused; text says why in the current language.
    void refused(const QString &text);

private:
    void clearOwner();

    QPointer<QAction> m_entry;
    QString m_recordPath;
    ToolPage *m_owner = nullptr;
    QString m_ownerId;
    TLanguage m_language = lgGerman;
};

} // namespace varnelle
