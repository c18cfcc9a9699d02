#pragma once
// Which tool wrote the undo record: kept in a small side file beside the record
// ("<record>.owner"), so the record keeps its format and no tool reverts another tool's record.

#include <QString>

namespace varnelle {

/// The side file of a record.
QString ProtocolOwnerPath(const QString &protocolPath);
/// Stores the owner id (a tool's registry name, e.g. "FileRename"; "RenameSort" for a sort run of
/// the same tool). Written before the record's first entry. False when it cannot be written.
bool WriteProtocolOwner(const QString &protocolPath, const QString &owner);
/// The stored owner id; empty when there is none (an older record: only the file rename tool wrote
/// records then, so callers treat empty as "FileRename").
QString ReadProtocolOwner(const QString &protocolPath);
/// Removes the side file (the record was undone or emptied).
bool ClearProtocolOwner(const QString &protocolPath);

} // namespace varnelle
