#pragma once
// The program's start once its application object exists.

#include <QApplication>

namespace varnelle {

/// The program once its application object exists: style and icon theme, the main window, the
/// language dialog on a first start, the message loop. Returns the loop's exit code after the
/// window is gone.
int RunProgram(QApplication &app);

} // namespace varnelle
