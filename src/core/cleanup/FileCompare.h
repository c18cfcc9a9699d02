#pragma once
// TFileCompare: decides whether two files hold the same bytes, and hashes files for grouping.
// Files are streamed through fixed buffers, so memory stays bounded whatever their size.

#include "core/common/Expected.h"

#include <QString>

namespace varnelle {

class TFileCompare
{
public:
    /// Bytes hashed by headHash(): one block at the start of a file.
    static constexpr qint64 HeadBlock = 4096;

    /// True when both files exist with the same size and every byte matches; stops at the first
    /// difference. The error names the file that could not be read.
    static Expected<bool, QString> sameContent(const QString &a, const QString &b);
    /// A 64-bit hash of the first HeadBlock bytes (all of a smaller file).
    static Expected<quint64, QString> headHash(const QString &path);
    /// A 64-bit hash of the whole file.
    static Expected<quint64, QString> fullHash(const QString &path);
};

} // namespace varnelle
