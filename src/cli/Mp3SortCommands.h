#pragma once
// varnelle-cli mp3-sort: MP3 files moved (or copied) into one folder per artist.

#include <QStringList>

namespace varnelle::cli {

/// Runs "mp3-sort ARGS" (without the command word); returns the exit status.
int RunMp3Sort(const QStringList &args);

} // namespace varnelle::cli
