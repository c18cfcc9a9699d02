#pragma once
// varnelle-cli sort: files into subfolders named after their initial, a series, their type, size
// or date (a move run is undone by varnelle-cli undo).

#include <QStringList>

namespace varnelle::cli {

int RunSort(const QStringList &args);

} // namespace varnelle::cli
