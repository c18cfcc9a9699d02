#pragma once
// The commands of varnelle-cli: "rename" and "undo" over the file rename engine.

#include "cli/ExitCodes.h"

#include <QStringList>

namespace varnelle::cli {

/// Runs the command line (without the program name); returns the exit status.
int Run(const QStringList &args);

} // namespace varnelle::cli
