#pragma once
// varnelle-cli folder-rename, series and structure: the folder tools from the command line, and
// the undo of a folder rename record. Exit statuses as in CliCommands.h.

#include "core/common/LangText.h"

#include <QStringList>

namespace varnelle::cli {

int RunFolderRename(const QStringList &args);
int RunSeries(const QStringList &args);
int RunStructure(const QStringList &args);
/// Reverts a record the folder rename wrote (the caller checked its owner).
int RunFolderUndo(const QString &record, TLanguage language);

} // namespace varnelle::cli
