/*
 * Keeps one batch of rename pairs in memory and mirrors it into the record. writeQueued appends
 * the whole queue and notes where it starts. cutAt truncates the record at a pair, and drop
 * truncates it and writes the later pairs again. A pair's offset is m_base plus its start in the
 * queue, less the bytes dropped before it.
 */
#include "core/folders/FolderRecord.h"

namespace varnelle {

FolderRecord::FolderRecord(const QString &path) : m_file(path) {}

bool FolderRecord::queue(const QByteArray &folder, const QByteArray &from, const QByteArray &to)
{
    for (const QByteArray *part : {&folder, &from, &to})
        if (part->contains('\n') || part->contains('\r'))
            return false;  // the record's line pattern would shift
    m_starts.push_back(m_queue.size());
    m_queue.append(folder).append(from).append("\r\n").append(folder).append(to).append("\r\n");
    return true;
}

bool FolderRecord::writeQueued()
{
    // The record's size before the append is where pair 0 of this batch lands; each batch starts
    // with nothing dropped.
    m_base = m_file.Size();
    m_dropped = 0;
    return m_file.AppendEncoded(m_queue);
}

bool FolderRecord::drop(qsizetype k)
{
    const qsizetype next = k + 1 < queued() ? m_starts[size_t(k + 1)] : m_queue.size();
    if (!m_file.TruncateTo(offsetOf(k)))
        return false;
    // E.g. pairs at 0, 40 and 90 in a 130-byte queue: drop(1) truncates to m_base+40, adds 50 here
    // and rewrites bytes 90..129, so pair 2 now sits at m_base+90-50.
    m_dropped += next - m_starts[size_t(k)];
    return next == m_queue.size() || m_file.AppendEncoded(QByteArray::fromRawData(m_queue.constData() + next,
                                                                                   m_queue.size() - next));
}

bool FolderRecord::cutAt(qsizetype k)
{
    return m_file.TruncateTo(offsetOf(k));
}

void FolderRecord::clear()
{
    m_queue.resize(0);  // keeps the buffer for the next batch
    m_starts.clear();
}

bool FolderRecord::finish()
{
    return m_file.Finish();
}

} // namespace varnelle
