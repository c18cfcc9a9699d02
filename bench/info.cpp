// Picture header speed, each against a floor in the same program: the JPEG header walk over
// 2 000 generated 256 KB pictures against reading each file whole (what a decoder would at least
// do), and writing IPTC into a 4 MB picture against reading and rewriting the same bytes.
#include "core/info/FileHeaderJPEG.h"
#include "core/info/PictureSave.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace varnelle;

namespace {

QByteArray Seg(quint8 marker, const QByteArray &payload)
{
    // The length field is big-endian and counts its own two bytes plus the payload. For example, a
    // 6-byte payload gives the length bytes 0x00 0x08.
    QByteArray s("\xFF", 1);
    s.append(char(marker));
    s.append(char((payload.size() + 2) >> 8));
    s.append(char((payload.size() + 2) & 0xFF));
    return s + payload;
}

QByteArray Picture(int bytes)
{
    QByteArray p("\xFF\xD8", 2);
    p += Seg(0xE0, QByteArray("JFIF\0\x01\x02\x01\x00\x48\x00\x48\x00\x00", 14));
    p += Seg(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(20000, 'e'));
    p += Seg(0xFE, "bench");
    p += Seg(0xDB, QByteArray(130, '\x01'));
    p += Seg(0xC0, QByteArray("\x08\x0B\xB8\x0F\xA0\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 15));
    p += Seg(0xDA, QByteArray("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
    // The filler is sized so the file ends at exactly `bytes`: the bytes already built plus the
    // filler plus the two-byte end marker.
    QByteArray scan(bytes - p.size() - 2, '\x5A');
    return p + scan + QByteArray("\xFF\xD9", 2);
}

double BestMs(int rounds, const std::function<void()> &work)
{
    // Starting far above any real time means the first round always sets `best`. The result is the
    // fastest round, which filters out outside load.
    double best = 1e18;
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

void Figure(const char *name, double value, const char *unit)
{
    std::printf("figure %s %.3f %s\n", name, value, unit);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.jpg"));
    {
        QFile f(big);
        const QByteArray b = Picture(4 * 1024 * 1024);
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
            return 1;
    }
    const std::vector<IptcEntry> entries = {{IptcFieldIndex(QStringLiteral("Keywords")),
                                             QStringLiteral("a, b, c")},
                                            {IptcFieldIndex(QStringLiteral("City")),
                                             QStringLiteral("Bonn")}};
    int n = 0;
    const double write = BestMs(5, [&] {
        // `n` is shared by both timed loops, so every round writes a file name no earlier round
        // used.
        const QString out = dir.filePath(QStringLiteral("w%1.jpg").arg(n++));
        if (!PictureSave::Write(big, out, entries, false))
            std::exit(3);
    });
    // The floor: the same bytes read whole and written to a new file, nothing else.
    const double copy = BestMs(5, [&] {
        QFile in(big), out(dir.filePath(QStringLiteral("c%1.jpg").arg(n++)));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    });
    Figure("iptc_write_4mb", write, "ms");
    Figure("iptc_write_4mb_rewrite_floor", copy, "ms");
    Figure("iptc_write_vs_rewrite", write / copy, "ratio");

    const QByteArray pic = Picture(256 * 1024);
    QStringList files;
    for (int i = 0; i < 2000; ++i) {
        files << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QFile f(files.back());
        if (!f.open(QIODevice::WriteOnly) || f.write(pic) != pic.size())
            return 1;
    }
    int width = 0;
    const double walk = BestMs(3, [&] {
        // Summing the widths keeps the header walks from being optimized away, and it feeds the
        // check below.
        for (const QString &f : files)
            width += TJPEGHeader::ReadFile(f).Width;
    });
    qint64 bytes = 0;
    const double whole = BestMs(3, [&] {
        for (const QString &f : files) {
            QFile in(f);
            if (in.open(QIODevice::ReadOnly))
                bytes += in.readAll().size();
        }
    });
    // Over three rounds of 2000 files, the sum equals 3 × 2000 × 4000 only if every walk returned
    // a width of 4000. Otherwise the program exits with code 2 before printing.
    if (width != 3 * 2000 * 4000)
        return 2;  // every walk must have found the frame header
    Figure("jpeg_header_2000", walk, "ms");
    Figure("jpeg_header_2000_read_whole_floor", whole, "ms");
    Figure("jpeg_header_vs_read_whole", walk / whole, "ratio");

    return 0;
}
