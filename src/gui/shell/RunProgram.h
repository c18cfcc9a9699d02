#pragma once
// The program's start: its own command line, then the window once its application object exists.

#include <QApplication>
#include <QStringList>

#include <optional>

namespace varnelle {

/// What "varnelle --help" prints; the manual page is made from the same text.
extern const char *const ProgramUsage;

/// "--help" or "--version" before any "--": prints and gives the exit status; nullopt to start
/// the program. Runs before the application object exists, so it needs no display.
std::optional<int> InfoOption(int argc, char **argv);
/// The PATH arguments left once the application has taken its own options (-platform, -style,
/// ...); false with an error text for an option the program does not know.
bool ProgramPaths(int argc, char **argv, QStringList *paths, QString *error);

/// The program once its application object exists: style and icon theme, the main window, the
/// language dialog on a first start, the paths it was started with, the message loop. Returns the
/// loop's exit code after the window is gone.
int RunProgram(QApplication &app, const QStringList &paths = {});

} // namespace varnelle
