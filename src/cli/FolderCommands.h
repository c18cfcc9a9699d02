#pragma once
// varnelle-cli folder-rename, series and structure: the folder tools from the command line (a
// folder rename is undone by varnelle-cli undo). Exit statuses as in CliCommands.h.

#include <QStringList>

namespace varnelle::cli {

int RunFolderRename(const QStringList &args);
int RunSeries(const QStringList &args);
int RunStructure(const QStringList &args);

} // namespace varnelle::cli
