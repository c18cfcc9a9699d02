#pragma once
// varnelle-cli attributes: the attribute and date changer from the command line, and the undo of
// its records. Exit statuses as in CliCommands.h.

#include <QStringList>

namespace varnelle::cli {

int RunAttributes(const QStringList &args);
/// The undo of `varnelle-cli undo` for a record this tool wrote (files or folders).
int UndoAttributeRecord(const QString &protocolPath, int language);

} // namespace varnelle::cli
