#include "core/cleanup/FileCompare.h"

#include "core/platform/BlockFile.h"

#include <cstring>
#include <memory>

namespace varnelle {

namespace {

constexpr qint64 Chunk = 256 * 1024;

// Buffers of this size would be mapped and unmapped on every call; each thread keeps its own.
char *buffer(int which)
{
    thread_local std::unique_ptr<char[]> buffers[2];
    if (!buffers[which])
        buffers[which].reset(new char[Chunk]);
    return buffers[which].get();
}

QString readError(const QString &path, const platform::BlockFile &f)
{
    return QStringLiteral("%1: %2").arg(path, qt_error_string(f.osError()));
}

bool cancelled(const JobControl *control)
{
    return control && control->cancelled();
}

quint64 mix(quint64 h, quint64 v)
{
    h ^= v * 0x9E3779B97F4A7C15ull;
    h = (h << 31) | (h >> 33);
    return h * 0xC2B2AE3D27D4EB4Full;
}

// Hashes 8 bytes at a time; the tail bytes and the length close the value.
quint64 hashBytes(quint64 h, const char *p, qint64 n)
{
    qint64 i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 v;
        std::memcpy(&v, p + i, 8);
        h = mix(h, v);
    }
    quint64 tail = 0;
    for (qint64 k = 0; i < n; ++i, ++k)
        tail |= quint64(quint8(p[i])) << (8 * k);
    return mix(h, tail ^ quint64(n));
}

Expected<quint64, QString> hashFile(const QString &path, qint64 limit, const JobControl *control)
{
    platform::BlockFile f;
    if (!f.open(path, platform::BlockFile::ReadOnly))
        return unexpected(readError(path, f));
    char *const buf = buffer(0);
    quint64 h = 0x84222325CBF29CE4ull;
    qint64 total = 0;
    while (limit < 0 || total < limit) {
        if (cancelled(control))
            return unexpected(QString());
        const qint64 want = limit < 0 ? Chunk : qMin(Chunk, limit - total);
        const qint64 n = f.readAt(total, buf, want);
        if (n < 0)
            return unexpected(readError(path, f));
        if (n == 0)
            break;
        h = hashBytes(h, buf, n);
        total += n;
    }
    return mix(h, quint64(total));
}

} // namespace

Expected<bool, QString> TFileCompare::sameContent(const QString &a, const QString &b, const JobControl *control)
{
    platform::BlockFile fa, fb;
    if (!fa.open(a, platform::BlockFile::ReadOnly))
        return unexpected(readError(a, fa));
    if (!fb.open(b, platform::BlockFile::ReadOnly))
        return unexpected(readError(b, fb));
    if (fa.size() != fb.size())
        return false;
    char *const pa = buffer(0), *const pb = buffer(1);
    for (qint64 pos = 0;; ) {
        if (cancelled(control))
            return false;
        const qint64 na = fa.readAt(pos, pa, Chunk);
        if (na < 0)
            return unexpected(readError(a, fa));
        // b is read up to na bytes; fewer means it ended first
        const qint64 nb = fb.readAt(pos, pb, na == 0 ? 1 : na);
        if (nb < 0)
            return unexpected(readError(b, fb));
        if (na == 0)
            return nb == 0;
        if (nb < na || std::memcmp(pa, pb, size_t(na)) != 0)
            return false;
        pos += na;
    }
}

Expected<quint64, QString> TFileCompare::headHash(const QString &path, const JobControl *control)
{
    return hashFile(path, HeadBlock, control);
}

Expected<quint64, QString> TFileCompare::fullHash(const QString &path, const JobControl *control)
{
    return hashFile(path, -1, control);
}

} // namespace varnelle
