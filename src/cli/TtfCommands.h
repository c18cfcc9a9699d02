#pragma once
// varnelle-cli ttf: the names inside TrueType and OpenType font files.

#include <QStringList>

namespace varnelle::cli {

/// Runs "ttf show ..." (args without the word "ttf"); returns the exit status.
int RunTtf(const QStringList &args);

} // namespace varnelle::cli
