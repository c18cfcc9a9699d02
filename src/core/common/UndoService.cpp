/*
 * Keeps one process-wide registry from owner id to undo function, guarded by a single mutex, and
 * sends each record's undo to the function of the tool that owns it. The owner is the id in the
 * record's side file, or else the one id registered as answering for unnamed records. undo takes
 * the record's lock only to check that it is free and not empty, releases it, and then calls the
 * owner's function, which locks again itself. beginRecord runs at a run's start: it empties the
 * record, then names or clears its owner.
 */
#include "core/common/UndoService.h"

#include "core/common/MoveRunStrings.h"
#include "core/common/ProtocolFile.h"
#include "core/common/ProtocolOwner.h"
#include "core/common/RecordLock.h"
#include "core/platform/FileIdentity.h"
#include <QHash>
#include <mutex>

namespace varnelle {

namespace {

constexpr TLangText NothingToUndo = {
    "Er is niets ongedaan te maken.", "There is nothing to undo.", "Il n'y a rien à annuler.",
    "Es gibt nichts rückgängig zu machen.", "No hay nada que deshacer."};

struct Registry
{
    std::mutex lock;
    QHash<QString, UndoFunction> undos;
    QString unnamedOwner;
};

Registry &registry()
{
    // A function-local static, so it is built once, on first use, and C++ makes that first
    // construction thread-safe.
    static Registry r;
    return r;
}

UndoFunction find(const QString &ownerId)
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> guard(r.lock);
    // An id with no registration, the empty id included, gives nullptr, which canUndo and undo
    // read as "no owner with an undo".
    return r.undos.value(ownerId, nullptr);
}

UndoReport refused(const QString &text, TMsgDlgType type = mtWarning)
{
    UndoReport report;
    report.outcome = UndoOutcome::Refused;
    report.messages.append(UndoMessage{text, type});
    return report;
}

} // namespace

void UndoService::registerUndo(const QString &ownerId, UndoFunction undo, bool ownsUnnamed)
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> guard(r.lock);
    r.undos.insert(ownerId, undo);
    // Only one id answers for unnamed records: a later registration with ownsUnnamed replaces the
    // earlier one.
    if (ownsUnnamed)
        r.unnamedOwner = ownerId;
}

QString UndoService::ownerOf(const QString &record)
{
    const QString stored = storedOwner(record);
    if (!stored.isEmpty())
        return stored;
    Registry &r = registry();
    const std::lock_guard<std::mutex> guard(r.lock);
    return r.unnamedOwner;
}

QString UndoService::storedOwner(const QString &record)
{
    return ReadProtocolOwner(record);
}

bool UndoService::canUndo(const QString &record)
{
    return find(ownerOf(record)) != nullptr;
}

UndoReport UndoService::undo(const QString &record, JobControl &control, TLanguage language)
{
    {
        // the owner's undo takes the lock again for its walk; this one only looks
        RecordLock lock(record);
        // take() fails when another run or undo holds the lock; the message names the record.
        if (!lock.take())
            return refused(LangStr(MoveRunStrings::RecordBusy, language).arg(record));
        const platform::FileStatus status = platform::StatPath(record, false);
        // Only an existing file of size zero counts as empty; a missing record falls through to
        // the owner lookup.
        if (status.kind == platform::EntryKind::File && status.size == 0) {
            UndoReport report;
            report.outcome = UndoOutcome::NothingToUndo;
            report.messages.append(UndoMessage{LangStr(NothingToUndo, language), mtInformation});
            return report;
        }
    }
    const QString owner = ownerOf(record);
    const UndoFunction undo = find(owner);
    if (!undo)
        return refused(LangStr(MoveRunStrings::RecordOfOtherTool, language).arg(owner));
    return undo(record, control, language);
}

bool UndoService::beginRecord(ProtocolFile &record, const QString &ownerId, QString *error)
{
    // an empty append replaces the old record by an empty one before anything else happens
    if (!record.AppendEncoded(QByteArray())) {
        if (error)
            *error = record.ErrorString();
        return false;
    }
    // When the side file cannot be written, the error text is that file's path, not a system
    // message.
    const bool named = ownerId.isEmpty() ? ClearProtocolOwner(record.Path())
                                         : WriteProtocolOwner(record.Path(), ownerId);
    if (!named && error)
        *error = ProtocolOwnerPath(record.Path());
    return named;
}

} // namespace varnelle
