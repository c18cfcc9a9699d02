/*
 * Presents a byte array or an open file as a size plus a read function. BlockCursor keeps one
 * block of such a source in memory, so nearby small reads reuse it.
 */
#include "core/info/ByteSource.h"

#include "core/platform/BlockFile.h"

namespace varnelle {

ByteSource ByteSource::fromBytes(QByteArray bytes)
{
    ByteSource s;
    s.size = bytes.size();
    // Negative arguments fail. An offset at or past the end succeeds with empty bytes, and mid
    // cuts a read short at the end.
    s.read = [bytes](qint64 offset, qint64 length, QByteArray *out) {
        if (offset < 0 || length < 0)
            return false;
        *out = offset >= bytes.size() ? QByteArray() : bytes.mid(offset, length);
        return true;
    };
    return s;
}

ByteSource ByteSource::fromFile(const QString &path, int *osError)
{
    // Shared, so every copy of the returned source keeps the same open file alive.
    auto file = std::make_shared<platform::BlockFile>();
    ByteSource s;
    if (!file->open(path, platform::BlockFile::ReadOnly)) {
        if (osError)
            *osError = file->osError();
        // A size of -1 with no reader makes isValid false.
        s.size = -1;
        return s;
    }
    s.size = file->size();
    s.read = [file](qint64 offset, qint64 length, QByteArray *out) {
        return file->readAt(offset, length, out);
    };
    return s;
}

// Only a reference to the source is kept, so the source must outlive the cursor.
BlockCursor::BlockCursor(const ByteSource &source, qint64 blockSize)
    : m_source(source), m_blockSize(blockSize)
{
}

QByteArray BlockCursor::bytes(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= m_source.size || !m_source.read)
        return {};
    length = std::min(length, m_source.size - offset);
    const bool inside = m_start >= 0 && offset >= m_start
                        && offset + length <= m_start + m_block.size();
    if (!inside) {
        // Requests bigger than a block bypass the window and leave it unchanged.
        if (length > m_blockSize) {
            QByteArray out;
            ++m_reads;
            return m_source.read(offset, length, &out) ? out : QByteArray();
        }
        ++m_reads;
        // The new window starts at the requested offset. With 64 KiB blocks, bytes(100, 4) loads
        // 100 to 65635, a later bytes(200, 50) costs no read, and bytes(50, 4) reloads.
        if (!m_source.read(offset, m_blockSize, &m_block)) {
            m_start = -1;
            m_block.clear();
            return {};
        }
        m_start = offset;
    }
    return m_block.mid(offset - m_start, length);
}

} // namespace varnelle
