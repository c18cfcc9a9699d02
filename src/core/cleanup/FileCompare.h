#pragma once
// TFileCompare: decides whether two files hold the same bytes, and hashes files for grouping.
// Files are streamed through fixed buffers, so memory stays bounded whatever their size. Only
// regular files are read: a FIFO, socket or device is refused without blocking. A set cancel flag
// of the control ends a call at its next block.

#include "core/common/Expected.h"
#include "core/common/Job.h"

#include <QString>

namespace varnelle {

class TFileCompare
{
public:
    /// Bytes hashed by headHash(): one block at the start of a file.
    static constexpr qint64 HeadBlock = 4096;

    /// True when both files exist with the same size and every byte matches; stops at the first
    /// difference, and says false when cancelled. The error names the file that could not be read.
    static Expected<bool, QString> sameContent(const QString &a, const QString &b,
                                               const JobControl *control = nullptr);
    /// A 64-bit hash of the first HeadBlock bytes (all of a smaller file); an empty error when
    /// cancelled.
    static Expected<quint64, QString> headHash(const QString &path, const JobControl *control = nullptr);
    /// A 64-bit hash of the whole file; an empty error when cancelled.
    static Expected<quint64, QString> fullHash(const QString &path, const JobControl *control = nullptr);
};

} // namespace varnelle
