#pragma once
// Removing the program from disk: a detached shell script deletes the program's files once the
// program has ended, then the program folder when it is empty, then itself.

#include <QString>
#include <QStringList>

namespace varnelle {

/// Names of the files in the program folder that the script deletes besides the executable.
QStringList UninstallCompanionFiles();

/// The script text: waits until process `pid` has ended (0: no wait), deletes `exe` and the
/// companion files of `dir` (retrying for a while), removes `dir` when empty and deletes
/// `scriptPath`. Every path is single-quoted, so no file name can change what the script does.
QString UninstallScriptText(const QString &exe, const QString &dir, const QString &scriptPath, qint64 pid);

/// Quotes a text for a POSIX shell: 'a'\''b'.
QString ShellQuote(const QString &text);

struct UninstallResult
{
    bool ok = false;
    QString scriptPath;
    QString error;
};

/// Prepares and starts the uninstall script for the executable `exe` (its folder is the program
/// folder): makes the executable writable, deletes the Spanish readme, writes the script into
/// `tempDir`, makes `tempDir` the current folder and starts the script detached. Waits for
/// process `pid` to end before deleting anything. Returns at once; the caller ends the process.
UninstallResult RunUninstaller(const QString &exe, const QString &tempDir, qint64 pid);

} // namespace varnelle
