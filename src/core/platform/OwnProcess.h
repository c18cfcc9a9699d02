#pragma once
// The running program itself: its own file, its standard input, and what an open stream reads.

#include <QtGlobal>

#include <cstdio>
#include <string>

namespace varnelle::platform {

/// The program's own file with links resolved, as the kernel names it; empty when it cannot be read.
std::string ProgramFilePath();

/// True when standard input is a terminal (a person may answer a question there).
bool StandardInputIsTerminal();

/// The size of the file an open stream reads when that is a regular file; -1 otherwise (a pipe,
/// a terminal, an error).
qint64 RegularFileSizeOf(std::FILE *stream);

} // namespace varnelle::platform
