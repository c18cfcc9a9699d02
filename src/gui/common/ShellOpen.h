#pragma once
// The desktop's default action for a file or a link.

#include <QString>

class QWidget;

namespace varnelle {

/// Results below this value are failures, as the shell's result codes have it.
constexpr int ShellOpenSucceeded = 33;
constexpr int ShellOpenFileNotFound = 2;  ///< the file does not exist
constexpr int ShellOpenNoApplication = 31;  ///< nothing on this desktop opens it

/// Opens `file` with the desktop's default application, or a link ("https:", "mailto:", …) with
/// the default handler of its scheme. A relative file is taken from `workingFolder`. The desktop
/// takes no arguments for a document, so `parameters` and `showMode` are not passed on. Returns
/// ShellOpenSucceeded or a failure code. Runs on the user-interface thread; returns at once.
int ShellOpen(QWidget *parent, const QString &file, const QString &parameters = {},
              const QString &workingFolder = {}, int showMode = 1);

} // namespace varnelle
