#include "core/cleanup/FileCompare.h"

#include "core/cleanup/ReadOnlyFile.h"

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

// Opened through the platform's names: a name that is not UTF-8 still opens its own file.
QString readError(const QString &path, const ReadOnlyFile &f)
{
    return QStringLiteral("%1: %2").arg(path, f.errorString());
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
    ReadOnlyFile f(path);
    if (!f.isOpen())
        return unexpected(readError(path, f));
    char *const buf = buffer(0);
    quint64 h = 0x84222325CBF29CE4ull;
    qint64 total = 0;
    while (limit < 0 || total < limit) {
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

Expected<bool, QString> TFileCompare::sameContent(const QString &a, const QString &b)
{
    ReadOnlyFile fa(a), fb(b);
    if (!fa.isOpen())
        return unexpected(readError(a, fa));
    if (!fb.isOpen())
        return unexpected(readError(b, fb));
    if (fa.size() != fb.size())
        return false;
    char *const pa = buffer(0), *const pb = buffer(1);
    for (qint64 at = 0;; at += Chunk) {
        // readAt fills up to the end of the file, so equal files give equal counts
        const qint64 na = fa.readAt(at, pa, Chunk);
        if (na < 0)
            return unexpected(readError(a, fa));
        const qint64 nb = fb.readAt(at, pb, Chunk);
        if (nb < 0)
            return unexpected(readError(b, fb));
        if (na != nb)
            return false;
        if (na == 0)
            return true;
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
