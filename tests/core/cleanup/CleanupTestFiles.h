#pragma once
// Generated files for the clean-up tests: plain files, FIFOs and hand-built JPEG byte streams.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace varnelle::test {

inline QString writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
    return path;
}

inline QString makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    ::mkfifo(QFile::encodeName(path).constData(), 0644);
    return path;
}

/// Runs work on a thread and says whether it ended within two seconds. When it did not, a reader
/// stuck on one of the FIFOs is set free (a writer comes and goes), so a hang fails the test
/// instead of stopping it.
template <class Work>
bool endsWithoutBlocking(const QStringList &fifos, Work work)
{
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready)
        return true;
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        for (const QString &fifo : fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    return false;
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// FF marker + big-endian length + payload.
inline QByteArray segment(quint8 marker, const QByteArray &payload)
{
    QByteArray s("\xFF", 1);
    s += char(marker);
    const int len = int(payload.size()) + 2;
    s += char(len >> 8);
    s += char(len & 0xFF);
    return s + payload;
}

/// A JPEG-shaped stream: SOI, the given header segments, a quantisation table, SOS, scan bytes
/// (FF stuffed as FF 00) and EOI.
inline QByteArray jpegStream(const QByteArray &headers, int scanBytes = 200)
{
    QByteArray out("\xFF\xD8", 2);
    out += headers;
    out += segment(0xDB, QByteArray(65, '\x01'));
    out += segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    for (int i = 0; i < scanBytes; ++i) {
        const char c = char((i * 37) & 0xFF);
        out += c;
        if (quint8(c) == 0xFF)
            out += '\0';
    }
    return out + QByteArray("\xFF\xD9", 2);
}

inline QByteArray jfif()
{
    return segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

} // namespace varnelle::test
