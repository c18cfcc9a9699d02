#pragma once
// Where the header readers get their bytes: a file or memory. Reads go through a window of one
// block so a marker walk costs a few large reads, never one per marker.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace varnelle {

struct ByteSource
{
    qint64 size = 0;
    /// Up to `length` bytes at `offset` (fewer at the end); false on a read error.
    std::function<bool(qint64 offset, qint64 length, QByteArray *out)> read;

    static ByteSource fromBytes(QByteArray bytes);
    /// An open regular file (nullopt-like: size -1 and no reader when it cannot be opened);
    /// `osError` receives errno.
    static ByteSource fromFile(const QString &path, int *osError = nullptr);
    bool isValid() const { return size >= 0 && bool(read); }
};

/// A cached window over a source: small reads inside the window cost nothing.
class BlockCursor
{
public:
    explicit BlockCursor(const ByteSource &source, qint64 blockSize = 64 * 1024);
    /// Up to `length` bytes at `offset` (fewer at the end of the source or on a read error).
    QByteArray bytes(qint64 offset, qint64 length);
    int readCount() const { return m_reads; }

private:
    const ByteSource &m_source;
    qint64 m_blockSize;
    qint64 m_start = -1;
    QByteArray m_block;
    int m_reads = 0;
};

} // namespace varnelle
