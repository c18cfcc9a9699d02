#pragma once
// The one undo of the program. The record (one file in the working folder), its lock and the side
// file naming the tool that wrote it live here; each tool registers its owner id with its undo
// function, and the window and the command line both undo through this registry, so no tool
// reverts another tool's record and nothing but a run's start names the owner.

#include "core/common/Job.h"
#include "core/common/LangText.h"
#include "core/common/MessageSink.h"

#include <QList>
#include <QString>

namespace varnelle {

class ProtocolFile;

enum class UndoOutcome : quint8 {
    Done,           ///< every entry was reverted
    Failed,         ///< some entries could not be reverted; the messages say which
    Refused,        ///< nothing was touched: no record of a registered tool, busy, or unreadable
    NothingToUndo,  ///< the record is empty: the last run changed nothing
};

/// One text of an undo's outcome, in the language it was asked for.
struct UndoMessage
{
    QString text;
    TMsgDlgType type = mtInformation;
};

struct UndoReport
{
    UndoOutcome outcome = UndoOutcome::Done;
    QList<UndoMessage> messages;  ///< in the order they are shown
    bool cancelled = false;
};

/// A tool's undo of its own record. Runs on any thread; takes the record's lock itself.
using UndoFunction = UndoReport (*)(const QString &record, JobControl &control, TLanguage language);

class UndoService
{
public:
    /// Registers the undo of one owner id (a tool may register several). ownsUnnamed: this owner
    /// answers for records without a side file (older records, written before there was one).
    /// Registering an id again replaces its function. Any thread.
    static void registerUndo(const QString &ownerId, UndoFunction undo, bool ownsUnnamed = false);

    /// The owner of the record: the id in its side file, else the one that answers for unnamed
    /// records; empty when neither exists.
    static QString ownerOf(const QString &record);
    /// The id the record's side file names, empty when there is none: a tool's own undo checks
    /// it, so that called directly it still reverts only its own record.
    static QString storedOwner(const QString &record);
    /// Whether a registered tool owns the record.
    static bool canUndo(const QString &record);
    /// Reverts the record through its owner's undo; an empty record, another run's lock or an
    /// owner without a registered undo leave everything as it is. Any thread.
    static UndoReport undo(const QString &record, JobControl &control, TLanguage language);

    /// The start of a run that writes a record: the old record is replaced by an empty one, then
    /// the side file names ownerId (an empty id: the run cannot be undone, the record belongs to
    /// no one). Until the new record has entries it is empty, so neither order of the two steps
    /// ever pairs one run's entries with another tool's name. Call with the record's lock held,
    /// before the first change. False (with error, the reason) when either cannot be written.
    static bool beginRecord(ProtocolFile &record, const QString &ownerId, QString *error = nullptr);
};

} // namespace varnelle
