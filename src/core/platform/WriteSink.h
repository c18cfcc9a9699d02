#pragma once
// The one door through which the writers that must never lose a file hand their bytes to the
// system: the file rewrite and new files, the undo record, and the data of a copy (a move across
// file systems included). A test installs its own sink to make a write fail at a chosen byte, so
// the disk-full and short-write paths run without a full disk.

#include <QtGlobal>

namespace varnelle::platform {

class WriteSink
{
public:
    virtual ~WriteSink() = default;
    /// Writes up to size bytes of data to fd at offset (at the file position when offset < 0).
    /// Returns the count written, which may be short, or -1 with the error number in *err.
    virtual qint64 write(int fd, const char *data, qint64 size, qint64 offset, int *err) = 0;
};

/// The sink in use: the system's unless a test installed another. Any thread.
WriteSink &CurrentWriteSink();
/// Installs sink (nullptr: the system's again) and returns the one it replaced. For tests; call it
/// while no writer runs.
WriteSink *SetWriteSink(WriteSink *sink);
/// True while a sink other than the system's is installed. Copies then take plain writes instead
/// of in-kernel copying, so that the sink sees every byte.
bool WriteSinkReplaced();

/// Writes all of data through the current sink at offset (the file position when offset < 0),
/// going on after short writes and interrupted calls; a call that writes nothing counts as a full
/// disk. Returns 0, or the error number of the call that failed.
int WriteAll(int fd, const char *data, qint64 size, qint64 offset = -1);

} // namespace varnelle::platform
