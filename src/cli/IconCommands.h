#pragma once
// varnelle-cli icons: the icons inside programs, libraries and icon files, listed or saved.

#include <QStringList>

namespace varnelle::cli {

/// Runs "icons list|save ..." (args without the word "icons"); returns the exit status.
int RunIcons(const QStringList &args);

} // namespace varnelle::cli
