#include "core/cleanup/FileCompare.h"

#include <QFile>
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

QString readError(const QFile &f)
{
    return QStringLiteral("%1: %2").arg(f.fileName(), f.errorString());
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

Expected<quint64, QString> hashFile(const QString &path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unexpected(readError(f));
    char *const buf = buffer(0);
    quint64 h = 0x84222325CBF29CE4ull;
    qint64 total = 0;
    while (limit < 0 || total < limit) {
        const qint64 want = limit < 0 ? Chunk : qMin(Chunk, limit - total);
        const qint64 n = f.read(buf, want);
        if (n < 0)
            return unexpected(readError(f));
        if (n == 0)
            break;
        h = hashBytes(h, buf, n);
        total += n;
    }
    return mix(h, quint64(total));
}

} // namespace

Expected<bool, QString> TFileCompare::sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unexpected(readError(fa));
    if (!fb.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unexpected(readError(fb));
    if (fa.size() != fb.size())
        return false;
    char *const pa = buffer(0), *const pb = buffer(1);
    for (;;) {
        const qint64 na = fa.read(pa, Chunk);
        if (na < 0)
            return unexpected(readError(fa));
        qint64 nb = 0;
        // a short read of b is not a difference: fill up to na
        while (nb < na) {
            const qint64 r = fb.read(pb + nb, na - nb);
            if (r < 0)
                return unexpected(readError(fb));
            if (r == 0)
                return false;
            nb += r;
        }
        if (na == 0)
            return fb.read(pb, 1) == 0;
        if (std::memcmp(pa, pb, size_t(na)) != 0)
            return false;
    }
}

Expected<quint64, QString> TFileCompare::headHash(const QString &path)
{
    return hashFile(path, HeadBlock);
}

Expected<quint64, QString> TFileCompare::fullHash(const QString &path)
{
    return hashFile(path, -1);
}

} // namespace varnelle
