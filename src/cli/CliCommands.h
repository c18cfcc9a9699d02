#pragma once
// The commands of varnelle-cli: "rename" and "undo" over the file rename engine.

#include <QStringList>

namespace varnelle::cli {

/// Exit statuses.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailed = 1,      ///< the user declined, or files could not be renamed
    ExitCheck = 2,       ///< a check ended the command, or undo refused another tool's record (its message was printed)
    ExitUsage = 64,      ///< the command line was wrong
};

/// Runs the command line (without the program name); returns the exit status.
int Run(const QStringList &args);

} // namespace varnelle::cli
