#pragma once
// The exit statuses every command of varnelle-cli returns.

namespace varnelle::cli {

/// Exit statuses.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailed = 1,      ///< the user declined, or files could not be renamed
    ExitCheck = 2,       ///< a check ended the command, or undo refused another tool's record (its message was printed)
    ExitUsage = 64,      ///< the command line was wrong
};

} // namespace varnelle::cli
