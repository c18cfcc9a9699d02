#pragma once
// The undo record of the last run: one text file, one entry per line, CR LF, UTF-8.
//
// A run writes its lines as it goes, each pair before the move it records, so a record is complete
// on disk even when the process dies in the middle of a run. The first write replaces the old
// record atomically (a new file in the same folder renamed over it); until then the old record
// stays untouched, so a run that is declined or ends before writing keeps the last undo usable.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFile;

namespace varnelle {

class ProtocolFile
{
public:
    /// A writer for the record at `path`; nothing on disk changes before the first write.
    explicit ProtocolFile(const QString &path);
    /// Closes the record. A writer that never wrote leaves the old record as it was.
    ~ProtocolFile();
    ProtocolFile(const ProtocolFile &) = delete;
    ProtocolFile &operator=(const ProtocolFile &) = delete;

    /// The record's path: working folder + file name.
    static QString PathFor(const QString &workingDirectory, const QString &fileName);

    /// Appends the old and the new path of one file with a single write call, so the pair reaches
    /// the operating system before the caller moves the file.
    bool AppendPair(const QString &oldPath, const QString &newPath);
    /// Appends lines with a single write call. A line holding CR or LF cannot be stored: nothing is
    /// written and false returned, so the record's line pattern never shifts.
    bool AppendLines(const QStringList &lines);
    /// Appends whole encoded lines (each ended by CR LF) with one write call. A failed or short
    /// write (disk full) is cut back to where the record ended before, so no half line stays.
    bool AppendEncoded(const QByteArray &bytes);
    /// Cuts the record back to `size` bytes (taking back entries whose move did not happen).
    bool TruncateTo(qint64 size);
    /// The record's length in bytes so far.
    qint64 Size() const { return m_size; }
    /// One line as stored (UTF-8, undecodable bytes as they were, CR LF).
    static QByteArray EncodeLine(const QString &line);
    /// Ends the run: a run without lines leaves an empty record. Later appends fail.
    bool Finish();
    /// Replaces the record by an empty one at once (Finish() of a writer with no lines).
    bool Empty() { return Finish(); }

    /// True once the old record has been replaced.
    bool Started() const { return m_started; }
    QString Path() const { return m_path; }
    /// What went wrong in the last failed call.
    QString ErrorString() const { return m_error; }

    /// The largest record and line read back: anything bigger is not a record of ours.
    static constexpr qint64 MaxRecordBytes = qint64(1) << 30;
    static constexpr qsizetype MaxLineBytes = 16384;

    /// Reads every line of a record (CR LF or LF); false when the file cannot be read, is no
    /// regular file (a FIFO, a device, a link), or exceeds the limits above.
    static bool Read(const QString &path, QStringList *lines);
    /// Hands the record's lines one by one to visit, which returns false to stop early; keeps only
    /// the file's bytes in memory, not a list of every line. False when the file cannot be read.
    static bool ForEachLine(const QString &path, const std::function<bool(const QString &)> &visit);
    /// Writes a whole record at once, replacing the old one atomically.
    static bool Write(const QString &path, const QStringList &lines);

private:
    bool Start();
    bool WriteRaw(const QByteArray &bytes);

    QString m_path;
    QString m_error;
    std::unique_ptr<QFile> m_file;
    bool m_started = false;
    bool m_finished = false;
    qint64 m_size = 0;
};

} // namespace varnelle
