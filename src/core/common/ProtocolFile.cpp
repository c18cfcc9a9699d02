#include "core/common/ProtocolFile.h"

#include "core/common/Allgemein.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FolderMoves.h"
#include "core/platform/NewFile.h"
#include "core/platform/PathNames.h"
#include "core/platform/WriteSink.h"

#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace varnelle {

namespace {

QByteArray Encode(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += ProtocolFile::EncodeLine(line);
    return bytes;
}

std::filesystem::path FsPath(const QString &path)
{
    return std::filesystem::path(platform::EncodePath(path).toStdString());
}

// An old record that cannot be replaced must not be undone as if it were this run's.
void RemoveOldRecord(const QString &path)
{
    if (platform::StatPath(path, true).kind == platform::EntryKind::File)
        platform::RemoveFile(path);
}

} // namespace

ProtocolFile::ProtocolFile(const QString &path) : m_path(path) {}

ProtocolFile::~ProtocolFile() = default;

QString ProtocolFile::PathFor(const QString &workingDirectory, const QString &fileName)
{
    return PathJoin(workingDirectory, fileName);
}

bool ProtocolFile::Start()
{
    if (m_started)
        return true;
    if (m_finished) {
        m_error = QStringLiteral("the record is already finished");
        return false;
    }
    // the temporary file is opened by its own bytes: a folder name that is not UTF-8 stays itself
    const qsizetype leaf = platform::LeafStart(m_path);
    const QString folder = leaf > 0 ? m_path.left(leaf) : QStringLiteral("./");
    auto file = std::make_unique<QFile>();
    QString tempPath;
    bool opened = false;
    for (int attempt = 0; attempt < 16 && !opened; ++attempt) {
        tempPath = folder + QStringLiteral(".%1.%2.tmp")
                                .arg(m_path.mid(leaf))
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        bool taken = false;
        const int fd = platform::OpenNewFile(tempPath, &taken, &m_error);
        // Unbuffered: nothing waits in memory; the bytes go through the write sink at their offset.
        opened = fd >= 0 && file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (fd >= 0 && !opened) {
            m_error = file->errorString();
            platform::RemoveFile(tempPath);
            break;
        }
        if (!opened && !taken)
            break;  // not a name clash: retrying will not help
    }
    if (!opened) {
        RemoveOldRecord(m_path);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(FsPath(tempPath), FsPath(m_path), ec);
    if (ec) {
        m_error = QString::fromLocal8Bit(ec.message());
        file->close();
        platform::RemoveFile(tempPath);
        RemoveOldRecord(m_path);
        return false;
    }
    m_file = std::move(file);
    m_started = true;
    return true;
}

QByteArray ProtocolFile::EncodeLine(const QString &line)
{
    return platform::EncodePath(line) + "\r\n";  // UTF-8; undecodable bytes come back as they were
}

bool ProtocolFile::WriteRaw(const QByteArray &bytes)
{
    if (!Start())
        return false;
    if (bytes.isEmpty())
        return true;
    // A short write carries no reason; writing the rest gives the system's one (a full disk), or
    // goes through after all.
    if (const int err = platform::WriteAll(m_file->handle(), bytes.constData(), bytes.size(), m_size); err != 0) {
        m_error = qt_error_string(err);
        TruncateTo(m_size);  // a half line would shift every pair behind it
        return false;
    }
    m_size += bytes.size();
    return true;
}

bool ProtocolFile::AppendEncoded(const QByteArray &bytes)
{
    return WriteRaw(bytes);
}

bool ProtocolFile::TruncateTo(qint64 size)
{
    if (!m_file || !m_file->isOpen() || size > m_size)
        return size == m_size;
    // resize() moves an unbuffered file's position only when asked to
    if (!m_file->resize(size) || !m_file->seek(size)) {
        m_error = m_file->errorString();
        return false;
    }
    m_size = size;
    return true;
}

bool ProtocolFile::AppendPair(const QString &oldPath, const QString &newPath)
{
    return AppendLines({oldPath, newPath});
}

bool ProtocolFile::AppendLines(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n')) {
            // Still replace the old record: it must not pass for this run's.
            Start();
            m_error = QStringLiteral("a line break inside an entry cannot be recorded: %1").arg(line);
            return false;
        }
    }
    return WriteRaw(Encode(lines));
}

bool ProtocolFile::Finish()
{
    if (m_finished)
        return m_started;
    const bool ok = Start();
    m_finished = true;
    if (m_file)
        m_file->close();
    return ok;
}

bool ProtocolFile::Read(const QString &path, QStringList *lines)
{
    QStringList result;
    if (!ForEachLine(path, [&](const QString &line) {
            result.append(line);
            return true;
        }))
        return false;
    if (lines)
        *lines = result;
    return true;
}

bool ProtocolFile::ForEachLine(const QString &path, const std::function<bool(const QString &)> &visit)
{
    QByteArray data;
    if (!platform::ReadRegularFile(path, MaxRecordBytes, &data))
        return false;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // no path is that long: such a file is not a record, and nothing of it is visited
    for (qsizetype from = 0; from < data.size();) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        if (end - from > MaxLineBytes)
            return false;
        from = end + 1;
    }
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = data.size();
        qsizetype stop = end;
        if (terminated && stop > start && data.at(stop - 1) == '\r')
            --stop;
        if (!visit(platform::DecodePath(QByteArray::fromRawData(data.constData() + start, stop - start))))
            break;
        start = end + 1;
    }
    return true;
}

bool ProtocolFile::Write(const QString &path, const QStringList &lines)
{
    ProtocolFile record(path);
    if (!lines.isEmpty() && !record.AppendLines(lines))
        return false;
    return record.Finish();
}

} // namespace varnelle
