#pragma once
// varnelle-cli attributes: the attribute and date changer from the command line (its records are
// undone by varnelle-cli undo). Exit statuses as in CliCommands.h.

#include <QStringList>

namespace varnelle::cli {

int RunAttributes(const QStringList &args);

} // namespace varnelle::cli
