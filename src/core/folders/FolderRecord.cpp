#include "core/folders/FolderRecord.h"

#include "core/platform/PathNames.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace varnelle {

FolderRecord::FolderRecord(const QString &path) : m_path(path) {}

FolderRecord::~FolderRecord() = default;

bool FolderRecord::start()
{
    if (m_file)
        return true;
    const QFileInfo target(m_path);
    auto file = std::make_unique<QFile>();
    bool opened = false;
    for (int attempt = 0; attempt < 16 && !opened; ++attempt) {
        file->setFileName(target.absolutePath() + QStringLiteral("/.%1.%2.tmp")
                                                      .arg(target.fileName())
                                                      .arg(QRandomGenerator::global()->generate(), 8, 16,
                                                           QLatin1Char('0')));
        opened = file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        if (!opened && !QFileInfo::exists(file->fileName()))
            break;
    }
    if (!opened) {
        m_error = file->errorString();
        QFile::remove(m_path);  // an old record must not pass for this run's
        return false;
    }
    // The new record replaces the old one in one step: never half of each.
    if (std::rename(QFile::encodeName(file->fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        file->remove();
        QFile::remove(m_path);
        return false;
    }
    m_file = std::move(file);
    return true;
}

bool FolderRecord::append(const QString &oldPath, const QString &newPath)
{
    for (const QString *line : {&oldPath, &newPath}) {
        if (line->contains(u'\r') || line->contains(u'\n')) {
            m_error = QStringLiteral("a line break inside a path cannot be recorded: %1").arg(*line);
            return false;
        }
    }
    if (!start())
        return false;
    const QByteArray bytes = platform::EncodePath(oldPath) + "\r\n" + platform::EncodePath(newPath) + "\r\n";
    if (m_file->write(bytes) != bytes.size()) {
        m_error = m_file->errorString();
        m_file->resize(m_committed);
        m_file->seek(m_committed);
        return false;
    }
    m_previous = m_committed;
    m_committed += bytes.size();
    return true;
}

bool FolderRecord::dropLast()
{
    if (!m_file || m_committed == m_previous)
        return false;
    if (!m_file->resize(m_previous) || !m_file->seek(m_previous)) {
        m_error = m_file->errorString();
        return false;
    }
    m_committed = m_previous;
    return true;
}

bool FolderRecord::finish()
{
    if (!start())
        return false;
    m_file->close();
    return true;
}

} // namespace varnelle
