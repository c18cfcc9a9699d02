#pragma once
// varnelle-cli duplicates, empty-folders, jpeg-test and jpeg-reduce: the clean-up tools from the
// command line. Exit statuses as in CliCommands.h.

#include <QStringList>

namespace varnelle::cli {

int RunDuplicates(const QStringList &args);
int RunEmptyFolders(const QStringList &args);
/// Also "jpeg-test --undo": reverts the last record when a move run of this tool wrote it.
int RunJpegTest(const QStringList &args);
int RunJpegReduce(const QStringList &args);

} // namespace varnelle::cli
