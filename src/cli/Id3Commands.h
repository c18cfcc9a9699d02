#pragma once
// varnelle-cli id3: show, set and remove ID3 version 1 tags, and write them in bulk from file
// names or album lists.

#include <QStringList>

namespace varnelle::cli {

/// Runs "id3 <action> ..." (args without the word "id3"); returns the exit status.
int RunId3(const QStringList &args);

} // namespace varnelle::cli
