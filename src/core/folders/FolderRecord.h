#pragma once
// The undo record of a folder rename as it is written: pairs of lines (old path, new path), CR LF,
// UTF-8. Pairs are queued and written a batch at a time with one write call, always before the
// moves they cover; a pair whose move fails or never happens is cut out again, so the record names
// the moves done plus at most the batch still under way when the process dies. The old record is
// replaced atomically at the first write; finish() leaves an empty record when nothing was moved.

#include "core/common/ProtocolFile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace varnelle {

class FolderRecord
{
public:
    explicit FolderRecord(const QString &path);

    /// Queues the pair "folder + from", "folder + to" (folder encoded, ending in "/"); nothing is
    /// written yet. False for a name the record cannot hold (a line break): nothing is queued.
    bool queue(const QByteArray &folder, const QByteArray &from, const QByteArray &to);
    /// Pairs queued since the last clear().
    qsizetype queued() const { return qsizetype(m_starts.size()); }
    /// Writes every queued pair with one write call; a short write is cut back to the last whole
    /// pair (the record's writer does that) and fails.
    bool writeQueued();
    /// The move of queued pair k failed: its pair goes, the pairs queued after it are written again.
    bool drop(qsizetype k);
    /// The pairs from queued pair k on will not be moved (a cancel): they go.
    bool cutAt(qsizetype k);
    /// Forgets the queue (its pairs stay in the record).
    void clear();
    /// Closes the record (an empty one when no pair was written); false when it cannot be written.
    bool finish();

    QString path() const { return m_file.Path(); }
    /// The writer itself, for the start of a run (UndoService::beginRecord).
    ProtocolFile &file() { return m_file; }
    QString errorString() const { return m_file.ErrorString(); }

private:
    qint64 offsetOf(qsizetype k) const { return m_base + m_starts[size_t(k)] - m_dropped; }

    ProtocolFile m_file;
    QByteArray m_queue;              ///< the queued pairs as stored
    std::vector<qsizetype> m_starts; ///< where each queued pair starts in m_queue
    qint64 m_base = 0;               ///< record size where the queue starts
    qsizetype m_dropped = 0;         ///< bytes of queued pairs dropped so far (all before the next)
};

} // namespace varnelle
